#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/json.h"

namespace marzipan {

MZ_NAMED_ENUM(NotificationImportance, None, Low, Default, High);
MZ_NAMED_ENUM(LockScreenVisibility, Secret, Private, Public);

/// A kind of notification, which the player can turn up or down as a whole.
struct NotificationChannel {
    std::string id, name, description;
    NotificationImportance importance = NotificationImportance::Default;
    bool showsBadge = false, lights = false, vibrates = false, bypassesDoNotDisturb = false;
    LockScreenVisibility lockScreen = LockScreenVisibility::Public;

    MZ_JSON_FIELDS(id, name, description, importance, showsBadge, lights, vibrates, bypassesDoNotDisturb, lockScreen)
};

struct Notification {
    std::string channel, title, body;
    DateTime fireTime;  // local
    bool repeatsDaily = false, bigText = false, showsTime = false;

    MZ_JSON_FIELDS(channel, title, body, fireTime, repeatsDaily, bigText, showsTime)
};

/// Notifications that the system shows at a set time.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    /// The service of this system.
    static NotificationService& Current();

    virtual std::optional<NotificationChannel> FindChannel(std::string_view id) const = 0;
    /// Replaces a channel with the same id.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Its notifications go with it.
    virtual void DeleteChannel(std::string_view id) = 0;

    /// Dropped when its channel does not exist.
    virtual void Schedule(const Notification& notification) = 0;
    virtual std::vector<Notification> Scheduled() const = 0;
    /// Both those that wait and those that are showing.
    virtual void CancelAll() = 0;
};

}  // namespace marzipan
