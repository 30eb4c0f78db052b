/*
 * Checks how TimeManager spaces rewards, advertisements, prompts and notifications by moving a
 * virtual clock around it. The fixture loads a scene that holds the manager; a test then sets the
 * time, runs Init, moves the clock and asks the same instance again, or reads the saved record
 * through Stored. The clock is shared between tests, so the fixture restores the system clock
 * before and after each one.
 */
#include "core/time_manager.h"

#include "core/core_data_test.h"
#include "core/game_data.h"
#include "platform/online/notifications.h"
#include "services/ad_manager.h"
#include "support/time_server.h"

namespace marzipan {
namespace {

using testing::ElementsAre;

class TimeManagerTest : public CoreDataTest {
protected:
    TimeManagerTest() {
        // A virtual clock left by another test would stand in for the time server.
        Clock::UseSystem();
        app.RegisterScene("main", [](SceneObject& root) {
            root.AddChild("time").Add<TimeManager>();
            root.AddChild("after").Add<Component>();
        });
        LoadScene();
    }
    ~TimeManagerTest() override { Clock::UseSystem(); }

    void LoadScene() {
        app.LoadScene("main");
        app.Step();
    }

    static void SetClock(const char* time) { Clock::UseVirtual(DateTime::Parse(time).value()); }

    // The clock must be set before Init runs. A second call runs Init again on the current
    // instance, much like a later start of the game.
    static TimeManager& StartAt(const char* time) {
        SetClock(time);
        TimeManager::Instance->Init();
        return *TimeManager::Instance;
    }

    static TimeManager::TimeDataSave Stored() {
        return *GameData::LoadFromPlayerPrefs<TimeManager::TimeDataSave>("TimeDataSave");
    }
};

TEST_F(TimeManagerTest, CoolDownsRunOnTheServersClock) {
    const DateTime serverTime = DateTime::FromDate(2024, 1, 1);
    // The reply counts seconds from the start of 1900, as NTP does: 45,290 days of 86,400 seconds
    // give 3,913,056,000, the first moment of 2024.
    const TimeServer server(TimeServer::Reply(3'913'056'000, 0));
    Settings::OverrideWithText(fmt::format(R"({{"timeServer": "127.0.0.1:{}"}})", server.Port()));
    TimeManager& time = *TimeManager::Instance;
    time.Init();
    EXPECT_TRUE(time.IsDailyReward());
    time.SetAdCoinCoolTime();
    // The record holds the end of the cool-down, three minutes ahead; the tolerance covers the
    // real time that passes meanwhile.
    EXPECT_NEAR((Stored().m_adRewardCoin - serverTime).TotalSeconds(), 180, 20);
    EXPECT_TRUE(Stored().m_adRewardCoin.IsUtc());
}

TEST_F(TimeManagerTest, WithoutNetworkTimeAllButTheDailyRewardWorks) {
    Settings::OverrideWithText(R"({"timeServer": ""})");
    TimeManager& time = StartAt("2026-03-05T09:00:00");
    EXPECT_FALSE(time.IsDailyReward());
    EXPECT_FALSE(time.IsAdCoinCoolTime());
    time.SetAdCoinCoolTime();
    time.SetAdGiftCoolTime();

    StartAt("2026-03-05T09:02:59");
    EXPECT_TRUE(time.IsAdCoinCoolTime());
    SetClock("2026-03-05T09:03:00");
    // The end itself is already free: 09:00 plus three minutes is 09:03:00. Of the gift's 30
    // minutes, 27 remain.
    EXPECT_FALSE(time.IsAdCoinCoolTime());
    EXPECT_EQ(time.GetAdGiftCoolTime(), TimeSpan::FromMinutes(27));
}

TEST_F(TimeManagerTest, ANewDayBringsARewardEvenExactlyAYearLater) {
    TimeManager& time = StartAt("2026-03-05T00:00:00");
    // The second moment is one second after the first, but on a new date. The third repeats the
    // second's day and month, so a comparison that left out the year would refuse it.
    for (int days = 1; const char* day : {"2026-03-05T23:59:59", "2026-03-06T00:00:00", "2027-03-06T00:00:00"}) {
        SetClock(day);
        EXPECT_TRUE(time.IsDailyReward()) << day;
        time.SetDailyReward();
        EXPECT_FALSE(time.IsDailyReward()) << day;
        EXPECT_EQ(time.GetDayCounter(), days);
        // Asked twice because reading the counter must not advance it.
        EXPECT_EQ(time.GetDayCounter(), days++);
    }
}

TEST_F(TimeManagerTest, EachHotTimeHasOneGift) {
    TimeManager& time = StartAt("2026-03-05T12:30:00");
    const auto marksAfterVisitAt = [&](const char* visit) {
        SetClock(visit);
        time.HotTimeReward();
        return Stored().m_hotTimeReward1.ToString() + " " + Stored().m_hotTimeReward2.ToString();
    };
    // A visit at 13:00 leaves the first mark on the same day, while one at 12:59 moves it to the
    // next. The second mark already stands at the next evening, so 20:00 changes nothing.
    EXPECT_EQ(marksAfterVisitAt("2026-03-05T13:00:00"), "2026-03-05T10:59:00 2026-03-06T19:59:00");
    EXPECT_EQ(marksAfterVisitAt("2026-03-05T12:59:00"), "2026-03-06T10:59:00 2026-03-06T19:59:00");
    EXPECT_EQ(marksAfterVisitAt("2026-03-05T20:00:00"), "2026-03-06T10:59:00 2026-03-06T19:59:00");
    EXPECT_EQ(marksAfterVisitAt("2026-03-09T21:00:00"), "2026-03-06T10:59:00 2026-03-10T19:59:00");
}

TEST_F(TimeManagerTest, AdvertisementsAreSpacedAndCountedAcrossSceneLoads) {
    TimeManager& time = StartAt("2026-03-05T09:00:00");
    SetClock("2026-03-05T09:02:00");
    EXPECT_FALSE(time.IsAdTime());
    LoadScene();
    // Loading the scene again must not replace the instance, since the rest of the test uses the
    // old reference.
    ASSERT_EQ(TimeManager::Instance, &time);
    EXPECT_TRUE(time.IsAdTime());

    std::vector<int> offersAfter;
    // Of thirty advertisements only the 11th brings the offer; after SetAdRemove(true) the other
    // 19 bring none.
    for (int shown = 1; shown <= 30; ++shown) {
        AdManager::ShowInterstitialEndCall.Raise();
        if (!time.IsAdRemove()) continue;
        offersAfter.push_back(shown);
        time.SetAdRemove(true);
    }
    EXPECT_THAT(offersAfter, ElementsAre(11));
}

TEST_F(TimeManagerTest, TheRatePromptMovesOnByFiftyStages) {
    EXPECT_FALSE(TimeManager::Instance->IsRateStage(300));
    TimeManager& time = StartAt("2026-03-05T09:00:00");
    // SetRateStage moves the first prompt from 24 to 24 + 50 = 74, so 73 is still refused.
    for (const int stage : {24, 74}) {
        EXPECT_FALSE(time.IsRateStage(stage - 1));
        EXPECT_TRUE(time.IsRateStage(stage));
        time.SetRateStage();
    }
}

TEST_F(TimeManagerTest, NotificationsAnnounceTheNextHotTimesUnlessSwitchedOff) {
    const NotificationService& service = NotificationService::Current();
    const auto schedule = [&] {
        std::vector<std::string> times;
        for (const Notification& notification : service.Scheduled()) times.push_back(notification.fireTime.ToString());
        return times;
    };
    TimeManager& time = StartAt("2026-03-05T09:00:00");
    // This Init replaces the earlier schedule instead of adding to it. At exactly 11:00 the
    // morning entry already belongs to the next day, and it still comes before the evening one.
    StartAt("2026-03-05T11:00:00");
    EXPECT_THAT(schedule(), ElementsAre("2026-03-06T11:00:00", "2026-03-05T20:00:00"));

    time.SetNotification(false);
    StartAt("2026-03-05T21:00:00");
    EXPECT_THAT(schedule(), testing::IsEmpty());
    EXPECT_FALSE(service.FindChannel("HotTime"));
    time.SetNotification(true);
    EXPECT_THAT(schedule(), ElementsAre("2026-03-06T11:00:00", "2026-03-06T20:00:00"));
}

}  // namespace
}  // namespace marzipan
