#pragma once

#include <string_view>

#include "platform/scene/component.h"
#include "platform/system/named_enum.h"

namespace marzipan {

// clang-format off
/// Every request that a local service answers. The words of a name go from the general to the particular.
MZ_NAMED_ENUM(ServiceCall,
    ads_connect, ads_load_banner, ads_load_interstitial, ads_load_rewarded, ads_load_native, ads_show,
    store_connect, store_purchase,
    attribution_verify, push_token,
    games_signin, games_report, games_open, games_write, games_read);
// clang-format on

/// How a request is answered: well, with a failure, never, well but only after `kLateSeconds`, which every caller
/// waits for, or well but only after `kOverdueSeconds`, when every caller has given up waiting.
MZ_NAMED_ENUM(ServiceFault, ok, fail, silent, late, overdue);

/// Tells the local services how to misbehave. It outlasts scenes, so it can be set before the game starts.
namespace ServiceFaults {

inline constexpr float kLateSeconds = 5;
inline constexpr float kOverdueSeconds = 30;

void Set(ServiceCall call, ServiceFault fault);
/// For the call of that name, or all whose names begin with those words, or "all": failing "ads_load" leaves the game
/// without advertisements. Returns whether the name means anything.
bool Set(std::string_view name, ServiceFault fault);
ServiceFault Get(ServiceCall call);

}  // namespace ServiceFaults

/// A stand-in for an online service that works on this device alone. Its answers end with the scene.
class LocalService : public Component {
protected:
    /// Calls `answer` on a later frame, or never, as the fault table says.
    void Answer(ServiceCall call, std::function<void(bool success)> answer);
};

}  // namespace marzipan
