#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/online/reporting.h"
#include "platform/scene/component.h"
#include "platform/storage/json.h"

namespace marzipan {

/// Sends the analytics and attribution events, and counts the days played in a row. Nobody waits for an answer.
class FirebaseManager : public Component {
public:
    /// The scene's first.
    static inline FirebaseManager* Instance = nullptr;

    /// Names an attribution event. Its value is the setting "attribution.tokens.<name>".
    struct Token {
        std::string_view name;
        std::string Value() const;
    };

    static constexpr Token log_first_open{"first_open"}, log_retention_d2{"retention_d2"},
        log_retention_d3{"retention_d3"}, log_retention_d7{"retention_d7"};
    static constexpr Token log_ad_rewardedvideo{"ad_rewardedvideo"}, log_ad_interstitial{"ad_interstitial"},
        log_ad_revenue{"ad_revenue"};
    static constexpr Token log_iap{"iap"}, log_iap_rev{"iap_rev"}, log_iap_failed{"iap_failed"},
        log_iap_unknown{"iap_unknown"}, log_iap_notverify{"iap_notverify"};
    static constexpr Token log_product_coin_1{"product_coin_1"}, log_product_coin_2{"product_coin_2"},
        log_product_coin_3{"product_coin_3"}, log_product_coin_4{"product_coin_4"},
        log_product_coin_5{"product_coin_5"}, log_product_coin_6{"product_coin_6"},
        log_product_pack_1{"product_pack_1"}, log_product_pack_2{"product_pack_2"},
        log_product_pack_3{"product_pack_3"}, log_product_ads_free{"product_ads_free"},
        log_product_coin_box{"product_coin_box"};
    static constexpr Token log_stage_clear_50{"stage_clear_50"}, log_stage_clear_100{"stage_clear_100"},
        log_stage_clear_200{"stage_clear_200"}, log_stage_clear_500{"stage_clear_500"};

    /// The days played in a row, and what has been reported of the present one.
    struct LogDataSave {
        enum RetentionLog { retention, inter_ad, reward_ad, play_retention, end };

        DateTime m_dailyFirstOpen;
        DateTime m_retentionTime;
        int m_retentionCounter = 0;  // days after the first; -1 for good once one was missed
        std::array<bool, end> m_retentionLog{};

        /// The stored record, or else a fresh one, which is saved at once.
        static LogDataSave Load(DateTime now);
        void Init(DateTime now);
        void Save() const;

        MZ_JSON_FIELDS(m_dailyFirstOpen, m_retentionTime, m_retentionCounter, m_retentionLog)
    };

    FirebaseManager(Analytics& analytics, Attribution& attribution, PushMessaging& push);
    ~FirebaseManager() override;

    Attribution& AttributionService() const { return m_attribution; }
    void Track(Token token, EventParameters callbackParameters = {});
    /// Nothing is sent for a token that the settings leave empty.
    void TrackIfSet(Token token);

    void LogEvent(const std::string& eventCategory);
    void LogEvent(const std::string& eventCategory, const std::string& eventLabel, std::int64_t value);
    void LogEvent(const std::string& eventCategory, const std::string& eventLabel, const std::string& value);
    void LogEvent(const std::string& eventCategory, const std::string& eventLabel1, std::int64_t value1,
                  const std::string& eventLabel2, std::int64_t value2);

    void LogEvent_Play(int stage, int playcnt);
    /// `playcnt` includes this play.
    void LogEvent_Clear(int stage, int clearcnt, int playcnt);
    void LogEvent_Fail(int stage, int failcnt, int playcnt);
    void LogEvent_Score(int stage, int score);
    void LogEvent_Star(int stage, int starcnt);
    void LogEvent_CashItem_H(int stage, int usecnt);
    void LogEvent_CashItem_B(int stage, int usecnt);
    void LogEvent_CashItem_L(int stage, int usecnt);
    void LogEvent_Continue(int stage, int usecnt);
    void LogEvent_PlayTime(int stage, int playtime);
    void LogEvent_AdLocation(int stage, const std::string& location);
    void LogEvent_UseGold(int stage, const std::string& type, int gold);
    void LogDayCounter(int day, int stage);

    static constexpr int kNoStage = -1;
    /// A screen outside the stages, which passes `kNoStage`, is reported only in the installation's first run.
    void LogScreen(const std::string& log, int stage);
    static std::string GetCategoryStage(int stage);

    /// Brings the count up to today.
    int GetRetentionCounter();
    void Log_Retention();
    void Log_Retention_Play();
    void Log_Retention_inter_ad();
    void Log_Retention_reward_ad();
    void Log_Daily_First_Open();

    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const PushMessage& message);

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

private:
    void LogStageEvent(const std::string& name, int stage, const std::string& label, std::int64_t value);
    void LogRetentionOnce(LogDataSave::RetentionLog kind, std::string_view prefix);

    Analytics& m_analytics;
    Attribution& m_attribution;
    PushMessaging& m_push;
    LogDataSave m_logDataSave;
    int isLogScreen = 0;
};

}  // namespace marzipan
