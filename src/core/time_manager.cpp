/*
 * Keeps the game's time-based state: ad cool-downs, the daily reward, the count of days played,
 * the rate stage and two daily hot times with their gifts and notifications. Cool-downs and day
 * changes run on UTC plus an offset measured in `Init`, while hot times follow the device's local
 * clock. Lasting state sits in one record, loaded in `Init` and saved with each change. Before
 * that, setters of the record do nothing and queries give a fixed or cautious answer. The
 * interstitial count and the time of the last one live only in memory.
 */
#include "core/time_manager.h"

#include "core/game_data.h"
#include "core/player_asset_manager.h"
#include "core/saturate.h"
#include "core/table_data_manager.h"
#include "core/window_manager.h"
#include "platform/online/notifications.h"
#include "platform/system/log.h"
#include "platform/system/network_time.h"
#include "services/ad_manager.h"
#include "ui/windows/ad_reward_window.h"

namespace marzipan {
namespace {

constexpr std::string_view kRecordKey = "TimeDataSave";
constexpr TimeSpan kInterstitialSpacing = TimeSpan::FromSeconds(120);
constexpr int kInterstitialsBeforeOffer = 10;
constexpr int kFirstRateStage = 24, kRateStageStep = 50;
constexpr TimeSpan kDay = TimeSpan::FromDays(1);
constexpr const char* kChannelId = "HotTime";

/// One of the day's two hot times.
struct HotTime {
    int startHour, endHour;
    DateTime TimeManager::TimeDataSave::*giftMark;

    // The end hour is outside: with hours 12 and 14, 13:59 counts and 14:00 doesn't. The start
    // must be the smaller number, so a hot time can't run past midnight.
    bool Contains(DateTime local) const { return local.Hour() >= startHour && local.Hour() < endHour; }
    DateTime StartOn(DateTime day) const { return day.Date() + TimeSpan::FromHours(startHour); }
    // A gift is due once local time is later than its mark. The minute's lead makes it due at the
    // very start: for a start at 12:00 the mark is 11:59.
    DateTime MarkOn(DateTime day) const { return StartOn(day) - TimeSpan::FromMinutes(1); }
};

constexpr HotTime kHotTimes[] = {
    {TimeManager::HOT_TIME1_START, TimeManager::HOT_TIME1_END, &TimeManager::TimeDataSave::m_hotTimeReward1},
    {TimeManager::HOT_TIME2_START, TimeManager::HOT_TIME2_END, &TimeManager::TimeDataSave::m_hotTimeReward2},
};

const HotTime* HotTimeAt(DateTime local) {
    for (const HotTime& hotTime : kHotTimes) {
        if (hotTime.Contains(local)) return &hotTime;
    }
    return nullptr;
}

void OpenGiftWindow() {
    if (!WindowManager::Instance) return;
    auto* window = WindowManager::Instance->Open<AdRewardWindow>(WindowIds::ad_reward_window);
    if (!window) return;
    window->SetItem(Localize(Text::HotTimeGiftTitle), Localize(Text::HotTimeGiftInfo), AdRewardWindow::ItemType::Gold,
                    AdRewardWindow::ItemType::None, PlayerAssetManager::HOT_TIME_COIN, 0, [](int, int, int) {});
}

// Keeps a channel that has default importance. One with another importance is deleted and
// registered anew under the same id.
void EnsureChannel(NotificationService& service) {
    const auto channel = service.FindChannel(kChannelId);
    if (channel && channel->importance == NotificationImportance::Default) return;
    if (channel) Log::Info("isChannel faise");
    Log::Info("RegisterNotificationChannel");
    service.DeleteChannel(kChannelId);
    service.RegisterChannel({.id = kChannelId,
                             .name = kChannelId,
                             .description = "HotTime notifications",
                             .importance = NotificationImportance::Default,
                             .showsBadge = true,
                             .lockScreen = LockScreenVisibility::Private});
}

}  // namespace

// A new record is saved at once, so the next load finds it.
TimeManager::TimeDataSave TimeManager::TimeDataSave::Load(DateTime now) {
    if (const auto stored = GameData::LoadFromPlayerPrefs<TimeDataSave>(kRecordKey)) return *stored;
    TimeDataSave fresh;
    fresh.Init(now);
    fresh.Save();
    return fresh;
}

void TimeManager::TimeDataSave::Init(DateTime now) {
    // Leaves alone what already has a value. A cool-down that ends now is over, so a new player
    // needn't wait for either ad reward.
    const auto setIfUnset = [](DateTime& field, DateTime value) {
        if (field == DateTime()) field = value;
    };
    for (DateTime* field : {&m_adRewardCoin, &m_adRewardGift, &m_lastPlayTime}) setIfUnset(*field, now);
    m_dayCounter = 1;
    m_rateStage = kFirstRateStage;
    m_notification = true;
    // A new player gets a gift today only by starting inside its hot time.
    const DateTime local = Clock::LocalNow();
    for (const HotTime& hotTime : kHotTimes) {
        // For a hot time from 12 to 14, a start at 13:00 sets today's 11:59, and the gift is due
        // at once. A start at 10:00 sets tomorrow's 11:59.
        setIfUnset(this->*hotTime.giftMark, hotTime.MarkOn(hotTime.Contains(local) ? local : local + kDay));
    }
}

void TimeManager::TimeDataSave::Save() const {
    GameData::SaveToPlayerPrefs(kRecordKey, *this);
}

TimeManager::~TimeManager() {
    // A second manager that `Awake` turned away also ends here, and must not clear the first one's
    // entry.
    if (Instance == this) Instance = nullptr;
}

void TimeManager::Awake() {
    // A scene that is loaded again brings a second one; the first has the state of this run.
    if (Instance) return Object().Destroy();
    Instance = this;
    // Under the kept root the manager outlives a change of scene.
    Object().SetParent(Scene::Current().KeptRoot());
    // Each interstitial that ends adds one to the count that `IsAdRemove` checks.
    AdManager::ShowInterstitialEndCall.Subscribe(*this, [this] { SetAdRemove(/*bReset=*/false); });
}

void TimeManager::OnApplicationQuit() {
    if (m_timeDataSave) m_timeDataSave->Save();
}

// The offset comes first, because the record and the ad time are set from `Now`. If the fetch
// fails, the offset keeps its value. Notifications come last, as they depend on the record's
// switch.
void TimeManager::Init() {
    m_netTime = NetworkTime::Fetch();
    if (m_netTime) m_offsetTimeSec = (*m_netTime - Clock::UtcNow()).TotalSeconds();
    m_timeDataSave = TimeDataSave::Load(Now());
    // Counts as an interstitial just shown, so `IsAdTime` stays false for the first 120 seconds.
    m_adTime = Now();
    m_adRemove = 0;
    Initialize_Notification();
}

DateTime TimeManager::Now() const {
    return Clock::UtcNow() + TimeSpan::FromSeconds(m_offsetTimeSec);
}

// The single way to write a time into the record, saved at once. Cool-down fields hold the moment
// of their end, not of their start.
void TimeManager::Stamp(DateTime TimeDataSave::*field, int secondsAhead) {
    if (!m_timeDataSave) return;
    (*m_timeDataSave).*field = Now() + TimeSpan::FromSeconds(secondsAhead);
    m_timeDataSave->Save();
}

TimeSpan TimeManager::CoolTimeLeft(DateTime TimeDataSave::*end) const {
    // Without a record, any positive span will do: the cool-down counts as running.
    return m_timeDataSave ? (*m_timeDataSave).*end - Now() : Clock::LocalNow().TimeOfDay();
}

void TimeManager::SetAdCoinCoolTime() {
    Stamp(&TimeDataSave::m_adRewardCoin, COOL_TIME_COIN);
}

TimeSpan TimeManager::GetAdCoinCoolTime() const {
    return CoolTimeLeft(&TimeDataSave::m_adRewardCoin);
}

bool TimeManager::IsAdCoinCoolTime() const {
    return GetAdCoinCoolTime() > TimeSpan();
}

void TimeManager::SetAdGiftCoolTime() {
    Stamp(&TimeDataSave::m_adRewardGift, COOL_TIME_GIFT);
}

TimeSpan TimeManager::GetAdGiftCoolTime() const {
    return CoolTimeLeft(&TimeDataSave::m_adRewardGift);
}

bool TimeManager::IsAdGiftCoolTime() const {
    return GetAdGiftCoolTime() > TimeSpan();
}

void TimeManager::SetDailyReward() {
    Stamp(&TimeDataSave::m_dailyReward);
}

// Due when the date differs from that of the last reward, in either direction. It is never due
// without network time.
bool TimeManager::IsDailyReward() const {
    return m_netTime && m_timeDataSave && m_timeDataSave->m_dailyReward.Date() != Now().Date();
}

// Counts days on which it is called, not days in a row: after day 1, a call on day 5 gives 2.
// Further calls on the same date change nothing.
int TimeManager::GetDayCounter() {
    if (!m_timeDataSave) return 1;
    if (m_timeDataSave->m_lastPlayTime.Date() != Now().Date()) {
        // Raised before the stamp, whose save then writes the counter and the date together.
        m_timeDataSave->m_dayCounter = SaturatedSum(m_timeDataSave->m_dayCounter, 1);
        Stamp(&TimeDataSave::m_lastPlayTime);
    }
    return m_timeDataSave->m_dayCounter;
}

bool TimeManager::IsAdTime() const {
    return Now() - m_adTime > kInterstitialSpacing;
}

void TimeManager::SetAdTime() {
    m_adTime = Now();
}

void TimeManager::SetAdRemove(bool bReset) {
    m_adRemove = bReset ? 0 : m_adRemove + 1;
    // From here on `IsAdRemove` is false, whatever the count.
    if (bReset) m_noShowAdRemove = true;
}

bool TimeManager::IsAdRemove() const {
    // The eleventh interstitial since the reset is the first to qualify.
    return !m_noShowAdRemove && m_adRemove > kInterstitialsBeforeOffer;
}

void TimeManager::SetRateStage() {
    if (!m_timeDataSave) return;
    // Goes from 24 to 74, then 124, and stops at the largest int instead of overflowing.
    m_timeDataSave->m_rateStage = SaturatedSum(m_timeDataSave->m_rateStage, kRateStageStep);
    m_timeDataSave->Save();
}

bool TimeManager::IsRateStage(int currentStage) const {
    return m_timeDataSave && currentStage >= m_timeDataSave->m_rateStage;
}

bool TimeManager::IsHotTime() const {
    return HotTimeAt(Clock::LocalNow()) != nullptr;
}

void TimeManager::HotTimeReward() {
    const DateTime local = Clock::LocalNow();
    const HotTime* hotTime = HotTimeAt(local);
    if (!hotTime || !m_timeDataSave) return;
    DateTime& mark = (*m_timeDataSave).*hotTime->giftMark;
    const bool isDue = local > mark;
    // Moved to tomorrow and saved before the window opens, so another call in the same hot time
    // finds nothing due. At 12:30 with today's mark at 11:59, the gift is due and the mark becomes
    // tomorrow's 11:59.
    if (isDue) mark = hotTime->MarkOn(local + kDay);
    m_timeDataSave->Save();
    if (isDue) OpenGiftWindow();
}

bool TimeManager::IsNotification() const {
    return m_timeDataSave && m_timeDataSave->m_notification;
}

void TimeManager::SetNotification(bool bNoti) {
    if (!m_timeDataSave) return;
    m_timeDataSave->m_notification = bNoti;
    m_timeDataSave->Save();
    // Builds the schedule anew, or removes it along with the channel.
    Initialize_Notification();
}

void TimeManager::Initialize_Notification() {
    NotificationService& service = NotificationService::Current();
    // Clearing first lets this run any number of times without doubling the reminders.
    service.CancelAll();
    if (!IsNotification()) return service.DeleteChannel(kChannelId);
    EnsureChannel(service);
    const DateTime local = Clock::LocalNow();
    for (const HotTime& hotTime : kHotTimes) {
        // Within or after the start hour, the first reminder is tomorrow's, so the fire time isn't
        // already past. For a start at 12, 11:59 schedules today and 12:00 tomorrow.
        service.Schedule({.channel = kChannelId,
                          .title = Localize(Text::HotTimeNotificationTitle),
                          .body = Localize(Text::HotTimeNotificationBody),
                          .fireTime = hotTime.StartOn(local.Hour() < hotTime.startHour ? local : local + kDay),
                          .repeatsDaily = true,
                          .bigText = true,
                          .showsTime = true});
    }
}

}  // namespace marzipan
