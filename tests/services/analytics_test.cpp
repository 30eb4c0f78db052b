/*
 * Checks what the game reports about itself by reading back the lines of the local event log and
 * comparing them, often as whole strings. The first tests play prepared stages and look at the
 * stage, booster and token events. The Retention tests start the game again and again on one data
 * folder with a different date, so the count of days has to survive in what was saved. As the log
 * lives in that folder too, their expectations cover all runs so far and not just the latest.
 */
#include "core/debug.h"
#include "services/ad_manager.h"
#include "services/firebase_manager.h"
#include "services/in_app_purchaser.h"
#include "services/services_fixture.h"
#include "support/scratch.h"
#include "support/test_stage.h"
#include "ui/ui_three_match.h"

namespace marzipan {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using Reports = ServicesFixture;

// Builds a whole log line from its "kind" on, as Events gives it. In the format string a doubled
// brace stands for one, so Event("retention_d3", "") ends in "parameters":{}} where the last brace
// closes the line's own object.
std::string Event(std::string_view name, std::string_view parameters) {
    return fmt::format(R"("kind":"event","name":"{}","parameters":{{{}}}}})", name, parameters);
}

TEST_F(Reports, AClearedStageSendsItsEvents) {
    // Two plays are on record before the game starts. This one makes the count 3, and one clear in
    // three plays gives a rate of 33, cut off and not rounded.
    StageSaveData{.m_stageIdx = 100, .m_totalPlayCnt = 2}.Save();
    OpenMap();
    driver.StartStage(TestStage().Moves(1).Goal(MissionType::OrderN, MissionKind::Yellow, 3), 100);
    driver.Swap(TestStage::kSpareFrom, TestStage::kSpareTo);
    driver.Settle();

    // This also finds the screen's line, because its class holds the stage number behind the same
    // prefix.
    const std::vector<std::string> events = Events("Stage_");
    EXPECT_THAT(events, Contains(R"("kind":"screen","name":"ThreeMatch Screen ","class":"Stage_00100"})"));
    EXPECT_THAT(events, Contains(Event("Stage_Play", R"("Stage":100,"Count":3)")).Times(1));
    EXPECT_THAT(events, Contains(Event("Stage_Clear", R"("Stage":100,"Rate":33)")).Times(1));
    EXPECT_THAT(events, Contains(Event("Stage_Continue", R"("Stage":100,"Count":0)")).Times(1));
    EXPECT_THAT(Events("Stage_Score"), ElementsAre(HasSubstr(R"({"Stage":100,"Score":)")));
    EXPECT_THAT(Events("Stage_Star"), ElementsAre(HasSubstr(R"({"Stage":100,"Star":)")));
    EXPECT_THAT(Events("Stage_PlayTime"), ElementsAre(HasSubstr(R"({"Stage":100,"Time":)")));
    EXPECT_THAT(AttributionEvents("stage_clear_100"), SizeIs(1));
}

TEST_F(Reports, EachClearCountsOnceInTheStagesRecordAndItsRate) {
    // One failed play comes first. The first clear then makes 1 of 2, or 50, and the second 2 of
    // 3, or 66. A clear counted twice would change both the rate and the record.
    StageSaveData{.m_stageIdx = 7, .m_totalPlayCnt = 1, .m_totalFailCnt = 1}.Save();
    OpenMap();
    for (int clear = 0; clear < 2; ++clear) {
        driver.StartStage(TestStage().Moves(1).Goal(MissionType::OrderN, MissionKind::Yellow, 3), 7);
        driver.Swap(TestStage::kSpareFrom, TestStage::kSpareTo);
        driver.Settle();
    }
    EXPECT_THAT(Events("Stage_Clear"), ElementsAre(Event("Stage_Clear", R"("Stage":7,"Rate":50)"),
                                                   Event("Stage_Clear", R"("Stage":7,"Rate":66)")));
    // The record lives in the player data that reads it: keep a copy, not a reference into the temporary.
    const StageSaveData record = *GameData().SSD_GetData(7);
    EXPECT_EQ(record.m_totalPlayCnt, 3);
    EXPECT_EQ(record.m_totalClearCnt, 2);
    EXPECT_EQ(record.m_totalFailCnt, 1);
}

TEST_F(Reports, EachBoosterIsReportedUnderItsOwnName) {
    OpenMap();
    driver.StartStage(TestStage().Moves(1).Goal(MissionType::OrderN, MissionKind::Yellow, 3), 7);
    // Written straight into the counters once the stage runs, in place of using boosters. Three
    // different counts show whether any two names have been swapped.
    UI_ThreeMatch::Instance->m_cashUseCnt = {1, 2, 3};
    driver.Swap(TestStage::kSpareFrom, TestStage::kSpareTo);
    driver.Settle();
    EXPECT_THAT(Events("Item_Use"), testing::UnorderedElementsAre(Event("Item_Use", R"("Stage":7,"CashItem_H":1)"),
                                                                  Event("Item_Use", R"("Stage":7,"CashItem_B":2)"),
                                                                  Event("Item_Use", R"("Stage":7,"CashItem_L":3)")));
}

TEST_F(Reports, TokensAreHandedOnButNoSecretIsWrittenAnywhere) {
    const LogCapture log;
    // Logging is opened up as far as the test can, since a secret that is missing from a silent
    // log would prove nothing.
    Log::SetThreshold(Log::Level::Info);
    const auto setDiagnostics = [](bool on) {
        using namespace Util::Debug;
        bLog = bLogWarning = bLogError = bLogException = on;
    };
    setDiagnostics(true);
    OpenMap();
    FirebaseManager::Instance->OnTokenReceived("hush");
    EXPECT_THAT(Events("push_token"), SizeIs(2));
    // A whole receipt, and one whose parse error would quote the token.
    for (const char* order : {R"({"purchaseToken":"1.hush"})", R"({"purchaseToken":"1.hush)"}) {
        // The token sits in JSON inside a string inside JSON, so each level is quoted before the
        // next is put around it. The second order lacks its closing quote and brace, which breaks
        // the innermost level alone.
        const std::string receipt = R"({"Payload":)" + QuoteJson(R"({"json":)" + QuoteJson(order) + "}") + "}";
        InAppPurchaser::Instance->ProcessPurchase({{.id = "coin_1"}, "1", receipt});
        driver.Settle();
    }
    // These switches are global and would otherwise stay on for the tests that follow.
    setDiagnostics(false);

    // Shows that the purchases did write to the captured log before the absence of secrets is
    // taken as a result.
    ASSERT_THAT(log.lines, Contains(HasSubstr("VerifyPurchase")));
    for (const std::string& secret :
         {std::string("hush"), Settings::String("zipCode"), Settings::String("prefs.passwordA"),
          Settings::String("prefs.passwordB"), Settings::String("prefs.salt")}) {
        EXPECT_THAT(Events(secret), IsEmpty());
        EXPECT_THAT(log.lines, Contains(HasSubstr(secret)).Times(0));
    }
}

/// One player, who starts the game again and again.
class Retention : public testing::Test {
protected:
    // Ends the running game before the next one opens the same folder, so a new run knows just
    // what the last one has stored.
    void StartOn(const std::string& date) {
        driver.reset();
        driver.emplace(DriverOptions{.dataFolder = folder.Path(), .clock = date + "T09:00:00"});
        driver->StartUp();
        driver->Wait(5);
    }

    // Declared before the driver and therefore destroyed after it: the game is gone before its
    // folder is.
    ScratchFolder folder;
    std::optional<Driver> driver;
};

TEST_F(Retention, DaysInARowAreReportedOnceEach) {
    // The first day counts as 0, so the third one reaches 2. The dates cross a new year, where
    // comparing days of the year would break the row.
    for (const char* date : {"2026-12-30", "2026-12-31", "2027-01-01"}) StartOn(date);
    EXPECT_THAT(AttributionEvents("retention_d2"), SizeIs(1));
    EXPECT_THAT(Events("retention"), IsEmpty());

    // The second start on the same day repeats all the actions and must add no further event.
    for (int start = 0; start < 2; ++start) {
        StartOn("2027-01-02");
        driver->StartStage(TestStage());
        // The requests count for retention even when no network is there to serve them.
        AdManager::Instance->AdManagers.clear();
        AdManager::Instance->ShowInterstitial({});
        AdManager::Instance->ShowRewardedVideo("Test", {});
    }
    EXPECT_THAT(Events("retention"),
                ElementsAre(Event("retention_d3", ""), Event("play_retention_d3", ""),
                            Event("inter_ad_retention_d3", ""), Event("reward_ad_retention_d3", "")));
    EXPECT_THAT(AttributionEvents("retention_d3"), SizeIs(1));
    // Five starts on four different dates: the second start of the last day is not reported.
    EXPECT_THAT(AttributionEvents("first_open"), SizeIs(4));
    EXPECT_EQ(Events("daily_first_open").back(), Event("daily_first_open", R"("date":"27-01-02")"));
}

TEST_F(Retention, ADayThatBeginsDuringPlayKeepsTheCountGoing) {
    for (const char* date : {"2026-12-30", "2026-12-31"}) StartOn(date);
    // From nine in the morning, 16 hours lead to one o'clock on 1 January. The day is counted
    // without a new start; otherwise the start on 2 January would look like one after a missed
    // day.
    Clock::Jump(TimeSpan::FromHours(16));  // past midnight, still running
    driver->StartStage(TestStage());
    EXPECT_EQ(FirebaseManager::Instance->GetRetentionCounter(), 2);

    StartOn("2027-01-02");
    EXPECT_EQ(FirebaseManager::Instance->GetRetentionCounter(), 3);
    EXPECT_THAT(Events("retention"), ElementsAre(Event("retention_d3", "")));
}

TEST_F(Retention, TheMapIsReportedInTheFirstRunAlone) {
    for (int run = 0; run < 2; ++run) {
        StartOn("2026-03-01");
        GameManager::Instance->SetGameState(GAMESTATE::WorldMap);
        // The log is carried over, so a size of 1 in the second run means that this run has added
        // nothing.
        EXPECT_THAT(Events("WorldMap Screen"), SizeIs(1));
    }
}

TEST_F(Retention, AMissedDayEndsTheCountForGood) {
    for (const char* date : {"2026-03-01", "2026-03-03", "2026-03-04", "2026-03-05", "2026-03-06"}) StartOn(date);
    // 2 March is missing. The count drops to -1 and stays there, although four days in a row
    // follow. The daily event does not depend on it and is sent for all five dates.
    EXPECT_EQ(FirebaseManager::Instance->GetRetentionCounter(), -1);
    EXPECT_THAT(AttributionEvents("retention_d2"), IsEmpty());
    EXPECT_THAT(Events("daily_first_open"), SizeIs(5));
}

}  // namespace
}  // namespace marzipan
