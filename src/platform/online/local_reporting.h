#pragma once

#include "platform/online/faults.h"
#include "platform/online/reporting.h"

namespace marzipan {

/// Analytics, attribution and push messaging that tell nobody: each report is a line of JSON in a file of the
/// player's data.
class LocalReporting : public LocalService, public Analytics, public Attribution, public PushMessaging {
public:
    static constexpr std::string_view kFile = "events.jsonl";

    void LogEvent(const std::string& name, const EventParameters& parameters) override;
    void SetCurrentScreen(const std::string& name, const std::string& screenClass) override;

    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AdRevenue& report) override;
    void SetPushToken(const std::string& token) override;
    void VerifyPurchase(const std::string& productId, const std::string& purchaseToken,
                        const std::string& developerPayload, Verdict answer) override;

    void Subscribe(std::function<void(const std::string&)> onToken,
                   std::function<void(const PushMessage&)> onMessage) override;
    /// Plays the part of a sender.
    void Deliver(PushMessage message);

private:
    std::function<void(const PushMessage&)> m_onMessage;
};

}  // namespace marzipan
