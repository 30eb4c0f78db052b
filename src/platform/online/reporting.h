#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/system/named_enum.h"

// The three services that hear what the player does: analytics, attribution and push messaging.
namespace marzipan {

struct EventParameter {
    std::string name;
    std::variant<std::int64_t, std::string> value;
};
using EventParameters = std::vector<EventParameter>;

class Analytics {
public:
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void SetCurrentScreen(const std::string& name, const std::string& screenClass) = 0;

protected:
    ~Analytics() = default;
};

struct Revenue {
    double amount = 0;
    std::string currency;
};

/// It has no name: the account's token stands for one.
struct AttributionEvent {
    std::string token;
    EventParameters callbackParameters;
    std::optional<Revenue> revenue;
    std::string transactionId;
};

struct AdRevenue {
    std::string source;
    Revenue revenue;
    std::string network;
    EventParameters callbackParameters;
};

MZ_NAMED_ENUM(VerificationState, Passed, Failed, Unknown, NotVerified);

class Attribution {
public:
    using Verdict = std::function<void(std::optional<VerificationState>)>;

    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AdRevenue& report) = 0;
    virtual void SetPushToken(const std::string& token) = 0;
    virtual void VerifyPurchase(const std::string& productId, const std::string& purchaseToken,
                                const std::string& developerPayload, Verdict answer) = 0;

protected:
    ~Attribution() = default;
};

struct PushMessage {
    std::string from;
};

class PushMessaging {
public:
    virtual void Subscribe(std::function<void(const std::string& token)> onToken,
                           std::function<void(const PushMessage&)> onMessage) = 0;

protected:
    ~PushMessaging() = default;
};

}  // namespace marzipan
