#include "platform/online/local_reporting.h"

#include <fmt/core.h>

#include "platform/online/local_store.h"
#include "platform/storage/json.h"
#include "platform/storage/user_data.h"

namespace marzipan {
namespace {

constexpr std::size_t kMaxFileSize = 1 << 20;

/// A JSON object on one line.
class Line {
public:
    Line& Raw(std::string_view name, std::string_view json) {
        m_members += fmt::format("{}{}:{}", m_members.empty() ? "" : ",", QuoteJson(name), json);
        return *this;
    }
    Line& Add(std::string_view name, const std::string& text) { return Raw(name, QuoteJson(text)); }
    Line& Add(std::string_view name, std::int64_t number) { return Raw(name, std::to_string(number)); }
    Line& Add(const Revenue& revenue) {
        return Raw("revenue", fmt::format("{:.6g}", revenue.amount)).Add("currency", revenue.currency);
    }
    Line& Add(const EventParameters& parameters) {
        Line nested;
        for (const EventParameter& parameter : parameters) {
            std::visit([&](const auto& value) { nested.Add(parameter.name, value); }, parameter.value);
        }
        return Raw("parameters", nested.Json());
    }

    std::string Json() const { return "{" + m_members + "}"; }
    void Write() const { UserData::Append(LocalReporting::kFile, Json() + "\n", kMaxFileSize); }

private:
    std::string m_members;
};

Line Begin(const std::string& kind) {
    return Line().Add("time", Clock::UtcNow().ToString()).Add("kind", kind);
}

VerificationState Examine(const std::string& productId, const std::string& purchaseToken) {
    if (purchaseToken.empty()) return VerificationState::NotVerified;
    return LocalStore::MatchesProduct(purchaseToken, productId) ? VerificationState::Passed : VerificationState::Failed;
}

}  // namespace

void LocalReporting::LogEvent(const std::string& name, const EventParameters& parameters) {
    Begin("event").Add("name", name).Add(parameters).Write();
}

void LocalReporting::SetCurrentScreen(const std::string& name, const std::string& screenClass) {
    Begin("screen").Add("name", name).Add("class", screenClass).Write();
}

void LocalReporting::TrackEvent(const AttributionEvent& event) {
    Line line = Begin("attribution").Add("token", event.token).Add(event.callbackParameters);
    if (event.revenue) line.Add(*event.revenue);
    if (!event.transactionId.empty()) line.Add("transaction", event.transactionId);
    line.Write();
}

void LocalReporting::TrackAdRevenue(const AdRevenue& report) {
    Line line = Begin("ad_revenue").Add("source", report.source).Add("network", report.network);
    line.Add(report.revenue).Add(report.callbackParameters).Write();
}

void LocalReporting::SetPushToken(const std::string& token) {
    // Whoever has the token can send to the device, so only its arrival is noted.
    if (!token.empty()) Begin("push_token").Write();
}

void LocalReporting::VerifyPurchase(const std::string& productId, const std::string& purchaseToken, const std::string&,
                                    Verdict answer) {
    Answer(ServiceCall::attribution_verify, [answer, state = Examine(productId, purchaseToken)](bool success) {
        answer(success ? state : VerificationState::Unknown);
    });
}

void LocalReporting::Subscribe(std::function<void(const std::string&)> onToken,
                               std::function<void(const PushMessage&)> onMessage) {
    m_onMessage = std::move(onMessage);
    Answer(ServiceCall::push_token, [onToken](bool success) {
        if (success) onToken("local-" + Clock::UtcNow().ToString());
    });
}

void LocalReporting::Deliver(PushMessage message) {
    if (m_onMessage) Invoke(0, [this, message] { m_onMessage(message); });
}

}  // namespace marzipan
