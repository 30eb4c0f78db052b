#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "platform/storage/json.h"
#include "platform/system/clock.h"

namespace marzipan {

/// The game's clock and every rule of time outside a stage. Cool-downs, days and advertisement spacing run on the
/// device's clock as corrected by a time server; hot time follows the local clock. It outlives scene loads.
class TimeManager : public Component {
public:
    static inline TimeManager* Instance = nullptr;

    static constexpr int COOL_TIME_COIN = 180;  // seconds
    static constexpr int COOL_TIME_GIFT = 1800;
    static constexpr int HOT_TIME1_START = 11, HOT_TIME1_END = 13;  // local hours
    static constexpr int HOT_TIME2_START = 20, HOT_TIME2_END = 22;

    /// The timers that survive a restart.
    struct TimeDataSave {
        DateTime m_adRewardCoin;    // when the cool-down ends
        DateTime m_adRewardGift;    // likewise
        DateTime m_dailyReward;     // when it was last given
        DateTime m_hotTimeReward1;  // the gift is due once the local time is past this
        DateTime m_hotTimeReward2;
        DateTime m_lastPlayTime;
        int m_dayCounter = 1;
        int m_adRemove = 0;  // only carried along
        int m_rateStage = 0;
        bool m_notification = false;

        /// The stored record, or else a fresh one, which is saved at once.
        static TimeDataSave Load(DateTime now);
        void Init(DateTime now);
        void Save() const;

        MZ_JSON_FIELDS(m_adRewardCoin, m_adRewardGift, m_dailyReward, m_hotTimeReward1, m_hotTimeReward2,
                       m_lastPlayTime, m_dayCounter, m_adRemove, m_rateStage, m_notification)
    };

    ~TimeManager() override;

    /// Asks the time server, which may block for three seconds, loads the record and schedules the notifications.
    void Init();

    /// In UTC.
    DateTime Now() const;

    void SetAdCoinCoolTime();
    TimeSpan GetAdCoinCoolTime() const;
    bool IsAdCoinCoolTime() const;

    void SetAdGiftCoolTime();
    TimeSpan GetAdGiftCoolTime() const;
    bool IsAdGiftCoolTime() const;

    void SetDailyReward();
    /// Never without network time, since the device's clock is the player's to set.
    bool IsDailyReward() const;

    /// The number of days played, today included.
    int GetDayCounter();

    /// Whether enough time has passed for another interstitial.
    bool IsAdTime() const;
    void SetAdTime();

    /// Counts an interstitial or, with `bReset`, notes that the ad-free offer has been made in this run.
    void SetAdRemove(bool bReset);
    bool IsAdRemove() const;

    void SetRateStage();
    bool IsRateStage(int currentStage) const;

    bool IsHotTime() const;
    /// Opens the gift window, once in each hot time.
    void HotTimeReward();

    bool IsNotification() const;
    void SetNotification(bool bNoti);
    void Initialize_Notification();

    void Awake() override;
    void OnApplicationQuit() override;

private:
    /// Sets a field of the record, if there is one, and saves it.
    void Stamp(DateTime TimeDataSave::*field, int secondsAhead = 0);
    TimeSpan CoolTimeLeft(DateTime TimeDataSave::*end) const;

    std::optional<DateTime> m_netTime;
    double m_offsetTimeSec = 0;
    DateTime m_adTime;
    int m_adRemove = 0;
    std::optional<TimeDataSave> m_timeDataSave;  // absent until Init
    bool m_noShowAdRemove = false;
};

}  // namespace marzipan
