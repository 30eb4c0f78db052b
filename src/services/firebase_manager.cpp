/*
 * Reports what the player does to two services: named events and screens go to the analytics,
 * tokens to the attribution service. The stage events are thin wrappers that end in
 * `LogStageEvent`. The retention reports share one saved record, `m_logDataSave`, which `Start`
 * loads; it counts the days played in a row and holds a flag for each kind of report, so that each
 * goes out once a day at most. Each retention report first calls `GetRetentionCounter`, which
 * moves the record on to the new day and clears the flags.
 */
#include "services/firebase_manager.h"

#include "core/debug.h"
#include "core/game_data.h"
#include "core/time_manager.h"
#include "platform/system/settings.h"

namespace marzipan {
namespace {

constexpr std::string_view kScreenKey = "LogScreen";
constexpr std::string_view kRecordKey = "LogDataSave";

// Compares dates, not hours: from 23:50 to 00:10 the next morning is one day. A clock set back
// gives a negative number.
int CalendarDaysSince(DateTime time) {
    return (TimeManager::Instance->Now().Date() - time.Date()).Days();
}

bool IsReportedDay(int day) {
    return day == 3 || day == 7 || day == 14;
}

// Rounds down, so 2 of 3 gives 66. The product is formed in 64 bits, where it cannot overflow, and
// a `whole` of zero gives 0 instead of a division by zero.
std::int64_t Percent(int part, int whole) {
    return whole > 0 ? std::int64_t{part} * 100 / whole : 0;
}

}  // namespace

// Looked up at each call under the token's name, so the settings decide which events have a token.
std::string FirebaseManager::Token::Value() const {
    return Settings::String("attribution.tokens." + std::string(name));
}

FirebaseManager::FirebaseManager(Analytics& analytics, Attribution& attribution, PushMessaging& push)
    : m_analytics(analytics), m_attribution(attribution), m_push(push) {
    // The first object made stays the instance; the destructor clears the pointer only for that
    // one, so a second object can come and go without harm to it.
    if (!Instance) Instance = this;
}

FirebaseManager::~FirebaseManager() {
    if (Instance == this) Instance = nullptr;
}

void FirebaseManager::Awake() {
    isLogScreen = SecurityPlayerPrefs::GetInt(kScreenKey, 0);
}

// The retention and daily reports work on the record loaded here and must not be called earlier.
// It needs `TimeManager`, as a fresh record starts from the current time.
void FirebaseManager::Start() {
    m_logDataSave = LogDataSave::Load(TimeManager::Instance->Now());
    m_push.Subscribe([this](const std::string& token) { OnTokenReceived(token); },
                     [this](const PushMessage& message) { OnMessageReceived(message); });
}

void FirebaseManager::OnApplicationQuit() {
    // The mark is written at the first quit and read in `Awake`, so it takes effect from the next
    // run. `LogScreen` then leaves out screens without a stage.
    if (isLogScreen != 0) return;
    SecurityPlayerPrefs::SetInt(kScreenKey, 1);
    SecurityPlayerPrefs::Save();
}

void FirebaseManager::OnTokenReceived(const std::string& token) {
    Log::Info("Received Registration Token");
    // Passed on to the attribution service; the log notes the arrival but not the token.
    m_attribution.SetPushToken(token);
}

void FirebaseManager::OnMessageReceived(const PushMessage& message) {
    Log::Info("Received a new message from: {}", message.from);
}

// Events.

void FirebaseManager::Track(Token token, EventParameters callbackParameters) {
    m_attribution.TrackEvent({.token = token.Value(), .callbackParameters = std::move(callbackParameters)});
}

// For events whose token may be left out of the settings; `Track` would send them with an empty
// one.
void FirebaseManager::TrackIfSet(Token token) {
    if (!token.Value().empty()) Track(token);
}

void FirebaseManager::LogEvent(const std::string& eventCategory) {
    m_analytics.LogEvent(eventCategory, {});
}

void FirebaseManager::LogEvent(const std::string& eventCategory, const std::string& eventLabel, std::int64_t value) {
    m_analytics.LogEvent(eventCategory, {{eventLabel, value}});
}

void FirebaseManager::LogEvent(const std::string& eventCategory, const std::string& eventLabel,
                               const std::string& value) {
    m_analytics.LogEvent(eventCategory, {{eventLabel, value}});
}

void FirebaseManager::LogEvent(const std::string& eventCategory, const std::string& eventLabel1, std::int64_t value1,
                               const std::string& eventLabel2, std::int64_t value2) {
    m_analytics.LogEvent(eventCategory, {{eventLabel1, value1}, {eventLabel2, value2}});
}

// Gives the stage events one shape: clearing stage 12 for the second time in three plays sends
// "Stage_Clear" with Stage 12 and Rate 66.
void FirebaseManager::LogStageEvent(const std::string& name, int stage, const std::string& label, std::int64_t value) {
    LogEvent(name, "Stage", stage, label, value);
}

void FirebaseManager::LogEvent_Play(int stage, int playcnt) {
    LogStageEvent("Stage_Play", stage, "Count", playcnt);
}

void FirebaseManager::LogEvent_Clear(int stage, int clearcnt, int playcnt) {
    LogStageEvent("Stage_Clear", stage, "Rate", Percent(clearcnt, playcnt));
    // The milestones compare the exact stage number, so clearing stage 51 tracks none of them.
    if (stage == 50) TrackIfSet(log_stage_clear_50);
    if (stage == 100) TrackIfSet(log_stage_clear_100);
    if (stage == 200) TrackIfSet(log_stage_clear_200);
    if (stage == 500) TrackIfSet(log_stage_clear_500);
}

void FirebaseManager::LogEvent_Fail(int stage, int failcnt, int playcnt) {
    LogStageEvent("Stage_Fail", stage, "Rate", Percent(failcnt, playcnt));
}

void FirebaseManager::LogEvent_Score(int stage, int score) {
    LogStageEvent("Stage_Score", stage, "Score", score);
}

void FirebaseManager::LogEvent_Star(int stage, int starcnt) {
    LogStageEvent("Stage_Star", stage, "Star", starcnt);
}

void FirebaseManager::LogEvent_CashItem_H(int stage, int usecnt) {
    LogStageEvent("Item_Use", stage, "CashItem_H", usecnt);
}

void FirebaseManager::LogEvent_CashItem_B(int stage, int usecnt) {
    LogStageEvent("Item_Use", stage, "CashItem_B", usecnt);
}

void FirebaseManager::LogEvent_CashItem_L(int stage, int usecnt) {
    LogStageEvent("Item_Use", stage, "CashItem_L", usecnt);
}

void FirebaseManager::LogEvent_Continue(int stage, int usecnt) {
    LogStageEvent("Stage_Continue", stage, "Count", usecnt);
}

void FirebaseManager::LogEvent_PlayTime(int stage, int playtime) {
    LogStageEvent("Stage_PlayTime", stage, "Time", playtime);
}

// The placement is the parameter's name, and its value 1 counts one showing request. `AdManager`
// passes stage 0 outside a stage.
void FirebaseManager::LogEvent_AdLocation(int stage, const std::string& location) {
    LogStageEvent("Ad_Location", stage, location, 1);
}

void FirebaseManager::LogEvent_UseGold(int stage, const std::string& type, int gold) {
    LogStageEvent("Gold_Use", stage, type, gold);
}

void FirebaseManager::LogDayCounter(int day, int stage) {
    LogEvent("Day_Counter", "Day", day, "Stage", stage);
}

// Screens with a stage are always reported; those without one only until a run has ended with a
// quit.
void FirebaseManager::LogScreen(const std::string& log, int stage) {
    if (stage == kNoStage && isLogScreen == 1) return;
    const std::string screenClass = stage == kNoStage ? "" : GetCategoryStage(stage);
    Util::Debug::Log("LogScreen() : " + log + screenClass);
    m_analytics.SetCurrentScreen(log, screenClass);
}

std::string FirebaseManager::GetCategoryStage(int stage) {
    // Padded to five digits, so that names sort by number: stage 42 becomes "Stage_00042".
    return fmt::format("Stage_{:05}", stage);
}

// Retention.

FirebaseManager::LogDataSave FirebaseManager::LogDataSave::Load(DateTime now) {
    if (const auto stored = GameData::LoadFromPlayerPrefs<LogDataSave>(kRecordKey)) return *stored;
    LogDataSave fresh;
    fresh.Init(now);
    fresh.Save();
    return fresh;
}

void FirebaseManager::LogDataSave::Init(DateTime now) {
    // Yesterday, so that the very first start counts as the first of its day.
    if (m_dailyFirstOpen == DateTime()) m_dailyFirstOpen = now - TimeSpan::FromDays(1);
    // The first day is day 0; the counter rises on the next calendar day.
    if (m_retentionTime == DateTime()) m_retentionTime = now;
    m_retentionCounter = 0;
    m_retentionLog.fill(false);
}

void FirebaseManager::LogDataSave::Save() const {
    GameData::SaveToPlayerPrefs(kRecordKey, *this);
}

// Counts days in an unbroken row, measured from the last day counted. Played on Monday, Tuesday
// and Wednesday it returns 0, 1 and 2; if the next call comes on Friday, two days have passed and
// it is -1 from then on. Later calls on the same day change nothing.
int FirebaseManager::GetRetentionCounter() {
    LogDataSave& record = m_logDataSave;
    if (record.m_retentionCounter < 0) return -1;

    const int days = CalendarDaysSince(record.m_retentionTime);
    if (days == 1) {
        record.m_retentionTime = TimeManager::Instance->Now();
        ++record.m_retentionCounter;
        // A new day, so each kind of report may go out once more.
        record.m_retentionLog.fill(false);
        record.Save();
    } else if (days > 1) {
        record.m_retentionCounter = -1;
        record.m_retentionLog.fill(true);
    }
    return record.m_retentionCounter;
}

void FirebaseManager::Log_Retention() {
    const int day = GetRetentionCounter();
    // The exchange tests and sets the flag in one step. It comes after the test for a broken row,
    // so the record is left alone then. Days without an event, such as 0 and 1, use up the flag as
    // well.
    if (day < 0 || std::exchange(m_logDataSave.m_retentionLog[LogDataSave::retention], true)) return;
    m_logDataSave.Save();

    // The two services follow different days: day 2 has only a token, day 14 only an analytics
    // event, days 3 and 7 have both.
    if (IsReportedDay(day)) LogEvent(fmt::format("retention_d{}", day));
    if (day == 2) TrackIfSet(log_retention_d2);
    if (day == 3) TrackIfSet(log_retention_d3);
    if (day == 7) TrackIfSet(log_retention_d7);
}

// The day must be fetched before the flag is read, since fetching it may clear the flags. On day 3
// the prefix "play" gives "play_retention_d3"; a broken row is -1 and so never a reported day.
void FirebaseManager::LogRetentionOnce(LogDataSave::RetentionLog kind, std::string_view prefix) {
    const int day = GetRetentionCounter();
    if (!IsReportedDay(day) || std::exchange(m_logDataSave.m_retentionLog[kind], true)) return;
    m_logDataSave.Save();
    LogEvent(fmt::format("{}_retention_d{}", prefix, day));
}

void FirebaseManager::Log_Retention_Play() {
    LogRetentionOnce(LogDataSave::play_retention, "play");
}

void FirebaseManager::Log_Retention_inter_ad() {
    LogRetentionOnce(LogDataSave::inter_ad, "inter_ad");
}

void FirebaseManager::Log_Retention_reward_ad() {
    LogRetentionOnce(LogDataSave::reward_ad, "reward_ad");
}

// Independent of the retention row, so it goes on after a missed day. The date is saved before the
// events are sent, and further calls on the same day return at once.
void FirebaseManager::Log_Daily_First_Open() {
    if (CalendarDaysSince(m_logDataSave.m_dailyFirstOpen) < 1) return;
    const DateTime now = TimeManager::Instance->Now();
    m_logDataSave.m_dailyFirstOpen = now;
    m_logDataSave.Save();

    // Year, month and day with two digits each: 7 March in a year ending in 31 becomes "31-03-07".
    const std::string date = fmt::format("{:02}-{:02}-{:02}", now.Year() % 100, now.Month(), now.Day());
    LogEvent("daily_first_open", "date", date);
    Track(log_first_open, {{"date", date}});
}

}  // namespace marzipan
