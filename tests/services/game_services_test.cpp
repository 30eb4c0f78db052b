/*
 * Tests saving to and loading from the cloud, and the views of the game center, against the local
 * game services. Requests go through GPGS_Manager and end in a notice whose text tells success
 * from failure and names the step that failed. To see what the cloud holds, the tests change the
 * local progress and load again; a value that differs locally shows whether a load took effect.
 * Some tests go past the manager to the platform itself, to plant broken saves or those of another
 * device.
 */
#include "core/table_data_manager.h"
#include "platform/online/local_game_services.h"
#include "platform/storage/preferences.h"
#include "services/gpgs_manager.h"
#include "services/in_app_purchaser.h"
#include "services/services_fixture.h"
#include "support/scratch.h"
#include "ui/stage_item_manager.h"
#include "ui/stand_ins/game_center_views.h"

namespace marzipan {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Type = GPGS_Manager::SaveGameType;

class GameCenter : public ServicesFixture {
protected:
    static GameServices& Platform() { return *Scene::Current().FindComponent<LocalGameServices>(); }

    /// Gives the notice that it ends with.
    std::string Request(Type type) {
        // Settling also sits out the time limit of a step that never answers. If no notice is on
        // top, the text given back names the window that is, so a comparison fails with a useful
        // message.
        GPGS_Manager::Instance->OpenSavedGame(GPGS_Manager::kSavedGameName, type, true, true, LoadingType::Circle);
        driver.Settle();
        return TakeNotice();
    }

    SavedGameMetadata OpenBehindTheGamesBack() {
        SavedGameMetadata opened;
        // The callback writes into a local variable, so the answer has to come within the two
        // frames waited here.
        Platform().OpenSavedGame(GPGS_Manager::kSavedGameName, [&](auto, const auto& game) { opened = game; });
        driver.Wait(2);
        return opened;
    }

    // Takes the description of an earlier opening, which may be out of date by now. That is how a
    // test brings about a conflict.
    void Commit(const SavedGameMetadata& game, const std::string& bytes) {
        Platform().CommitSavedGame(game, bytes, [](auto, const auto&) {});
        driver.Wait(2);
    }

    static std::vector<RecordRow*> Rows(std::string_view list) {
        return Scene::Current().Root().Find(list)->GetAllInChildren<RecordRow>();
    }
};

TEST_F(GameCenter, ASaveSurvivesAWipe) {
    progress.gameInfo.currentStage = 4;
    progress.gameAsset.MyGold = 777;
    progress.gameOption.AdsFree = true;
    StageSaveData{.m_stageIdx = 3, .m_bestScore = 4200, .m_bestStartCnt = 2}.Save();
    OpenMap();
    EXPECT_EQ(Request(Type::Save), Localize(Text::CloudSaved));

    // Clears the stored data and then rebuilds what the game holds in memory from it. The gold of
    // 0 confirms the wipe, without which the load below could pass by doing nothing.
    SecurityPlayerPrefs::DeleteAll();
    Game().GameDataLoad();
    StageItemManager::Instance->Init(true);
    ASSERT_EQ(Gold(), 0);

    EXPECT_EQ(Request(Type::Load), Localize(Text::CloudLoaded));
    EXPECT_EQ(ToJson(*GameData::LoadData()), ToJson(progress));
    EXPECT_EQ(Progress().SSD_GetData(3)->m_bestScore, 4200);
    // The current stage is 4, so three stages are complete. The load must refresh this manager
    // too, not just the progress.
    EXPECT_EQ(StageItemManager::Instance->CompleteStage, 3);
    EXPECT_FALSE(IsShown("RemoveAds"));
}

TEST_F(GameCenter, OnlyASaveThatThePlayerAsksForReplacesAGameThatIsFurtherOn) {
    progress.gameInfo.currentStage = 40;
    progress.gameOption.RateRecodeChk = true;
    OpenMap();
    Request(Type::Save);
    // A purchase saves to the cloud unasked. The lambda buys at the given stage and then loads, so
    // the stage it returns is the one that the cloud kept. The load overwrites the local progress,
    // which is why the stage is set at each call.
    const auto cloudStageAfterBuyingAt = [&](int stage, ServiceFault reading = ServiceFault::ok) {
        Progress().gameInfo.currentStage = stage;
        ServiceFaults::Set(ServiceCall::games_read, reading);
        InAppPurchaser::Instance->BuyOK("coin_1");
        driver.Settle();
        // A save that the player did not ask for ends without a notice, whether it was written or
        // not.
        EXPECT_EQ(TopWindow(), "");
        ServiceFaults::Set(ServiceCall::games_read, ServiceFault::ok);
        Request(Type::Load);
        return Progress().gameInfo.currentStage;
    };
    EXPECT_EQ(cloudStageAfterBuyingAt(2), 40);
    // When the cloud's game cannot be read, nobody can tell which is further on, so it is left as
    // it is.
    EXPECT_EQ(cloudStageAfterBuyingAt(2, ServiceFault::silent), 40);
    // At an equal stage the purchase is saved. The stage alone would not show this, but the gold
    // does.
    EXPECT_EQ(cloudStageAfterBuyingAt(40), 40);
    EXPECT_GT(Gold(), 0) << "the last purchase is in the cloud";

    // The player's own save replaces stage 40 with stage 2. From then on 2 is the mark that an
    // unasked save at stage 1 fails to reach.
    Progress().gameInfo.currentStage = 2;
    Request(Type::Save);
    EXPECT_EQ(cloudStageAfterBuyingAt(1), 2);
}

struct CloudStep {
    ServiceCall call;
    Type type;
    std::string notice;
};

/// Each step of a save and a load, with the notice that its failure ends in.
std::vector<CloudStep> CloudSteps() {
    // The codes follow a pattern: 101 for a save and 102 for a load, then 1 for opening and 2 for
    // writing or reading. Opening belongs to both, so the request decides its code.
    return {{ServiceCall::games_open, Type::Save, Localize(Text::CloudSaveFailed) + "1011"},
            {ServiceCall::games_write, Type::Save, Localize(Text::CloudSaveFailed) + "1012"},
            {ServiceCall::games_open, Type::Load, Localize(Text::CloudLoadFailed) + "1021"},
            {ServiceCall::games_read, Type::Load, Localize(Text::CloudLoadFailed) + "1022"}};
}

TEST_F(GameCenter, EachStepThatFailsOrStaysSilentGivesItsCode) {
    OpenMap();
    Request(Type::Save);
    // The cloud was saved before this change, so a failed load that still applied its data would
    // overwrite the 5.
    Progress().gameAsset.MyGold = 5;
    for (const CloudStep& step : CloudSteps()) {
        for (ServiceFault fault : {ServiceFault::fail, ServiceFault::silent}) {
            ServiceFaults::Set(step.call, fault);
            EXPECT_EQ(Request(step.type), step.notice) << NameOf(fault);
        }
        // Put right before the next step is tried, since a later step is reached only when opening
        // works.
        ServiceFaults::Set(step.call, ServiceFault::ok);
    }
    EXPECT_EQ(Gold(), 5);

    ServiceFaults::Set("games", ServiceFault::late);
    EXPECT_EQ(Request(Type::Load), Localize(Text::CloudLoaded));
    // Outlasts the time limit: a timer still running after the answer would now open a failure
    // notice.
    driver.Wait(2000);
    EXPECT_EQ(TopWindow(), "") << "no time-out follows an answer";
}

TEST_F(GameCenter, ALoadThatWaitedForTheSignInRunsOnlyAtThatSignIn) {
    progress.gameInfo.currentStage = 4;
    OpenMap();
    Request(Type::Save);
    GPGS_Manager& services = *GPGS_Manager::Instance;
    services.LogoutGPGS();

    // The load finds nobody signed in, signs in by itself and then carries on.
    EXPECT_EQ(Request(Type::Load), Localize(Text::CloudLoaded)) << "signed in for the load";
    ASSERT_TRUE(services.IsAuthenticated());
    // The cloud holds stage 4. If the waiting load were kept after it ran, the next sign-in would
    // run it again and put 4 back in place of 5.
    Progress().gameInfo.currentStage = 5;
    services.LogoutGPGS();
    services.LoginGPGS();
    driver.Settle();
    EXPECT_TRUE(services.IsAuthenticated());
    EXPECT_EQ(TopWindow(), "") << "a later sign-in loads nothing";
    EXPECT_EQ(Progress().gameInfo.currentStage, 5);
}

TEST_F(GameCenter, AStepThatAnswersAfterItsLimitHasFailedForGood) {
    OpenMap();
    Request(Type::Save);
    for (const CloudStep& step : CloudSteps()) {
        SCOPED_TRACE(step.notice);
        // Differs from whatever the cloud holds by now.
        const int gold = Gold() + 1;
        Progress().gameAsset.MyGold = gold;
        // The step does answer, but after its limit, when the request has already been given up
        // with its code.
        ServiceFaults::Set(step.call, ServiceFault::overdue);
        EXPECT_EQ(Request(step.type), step.notice);
        // Lets the late answer arrive. It must neither open a window nor change the gold.
        driver.Wait(static_cast<int>(ServiceFaults::kOverdueSeconds * Time::kFramesPerSecond));
        EXPECT_EQ(TopWindow(), "") << "the answer came after the failure";
        EXPECT_EQ(Gold(), gold);
        ServiceFaults::Set(step.call, ServiceFault::ok);
    }
}

TEST_F(GameCenter, ASaveThatIsNotCompleteLeavesTheProgressAlone) {
    progress.gameAsset.MyGold = 777;
    OpenMap();
    const std::string refusal = Localize(Text::CloudLoadFailed) + "1022";
    EXPECT_EQ(Request(Type::Load), refusal) << "nothing has been saved yet";

    const std::string whole = ToJson(GameDataSave(GameData{}));
    // Spoils a key by overwriting its first letter: "MyGold" becomes "_yGold". The text is still
    // valid JSON, but the entry is missing.
    const auto without = [&](std::string_view key) { return std::string(whole).replace(whole.find(key), 1, "_"); };
    const LogCapture quiet;
    // An empty object, bytes that are not UTF-8, a text cut in half, and a missing entry at the
    // outer and at the inner level. Each must be refused as a whole, not filled up with defaults.
    for (const std::string& bytes : {std::string("{}"), std::string("\xff\xfe"), whole.substr(0, whole.size() / 2),
                                     without("gameAsset"), without("MyGold"), without("stageSaveDatas")}) {
        Commit(OpenBehindTheGamesBack(), bytes);
        EXPECT_EQ(Request(Type::Load), refusal) << bytes;
        // Read from storage and not from memory, so a refused save that had been written down
        // would be noticed.
        EXPECT_EQ(GameData::LoadData()->gameAsset.MyGold, 777);
    }
}

TEST_F(GameCenter, ASaveIsAdoptedInOneFlushAndOneThatFailsPartwayLeavesTheOldGameWhole) {
    const ScratchFolder folder;
    // Storage moves to a real folder, because the test has to reopen it to see what a broken flush
    // has left there.
    UserData::Open(folder.Path());
    progress.gameAsset.MyGold = 777;
    for (int stage = 1; stage <= 3; ++stage) StageSaveData{.m_stageIdx = stage, .m_bestScore = stage}.Save();
    OpenMap();
    Request(Type::Save);

    GameData elsewhere{.gameInfo = {.currentStage = 9}, .gameAsset = {.MyGold = 5}};
    for (int stage = 1; stage <= 3; ++stage) *elsewhere.SSD_GetData(stage) = {.m_stageIdx = stage, .m_bestScore = 900};
    Commit(OpenBehindTheGamesBack(), ToJson(GameDataSave(elsewhere)));
    const auto stored = [] {
        std::string texts;
        for (const char* key : {"GameData", "SSD_1", "SSD_2", "SSD_3"})
            texts += SecurityPlayerPrefs::GetString(key, "");
        return texts;
    };
    const std::string before = stored();

    // One entry for the progress and one for each stage.
    const LogCapture quiet;
    // With four entries to write, breaking off after 0, 1, 2 and 3 covers each way of stopping
    // short.
    for (int written = 0; written < 4; ++written) {
        Preferences::FailNextFlushAfter(written);
        Request(Type::Load);
        // Opening the folder again drops what is in memory, so the comparison sees what reached
        // the disk. The game is then reloaded from it for the next round.
        UserData::Open(folder.Path());
        EXPECT_EQ(stored(), before) << "the flush failed after " << written << " entries";
        Game().GameDataLoad();
    }

    const int flushes = Preferences::WritingFlushes();
    EXPECT_EQ(Request(Type::Load), Localize(Text::CloudLoaded));
    // Progress and stages go out together. With two flushes, a failure between them could leave
    // new progress beside old stages.
    EXPECT_EQ(Preferences::WritingFlushes(), flushes + 1);
    UserData::Open(folder.Path());
    EXPECT_EQ(ToJson(*GameData::LoadData()), ToJson(elsewhere));
    EXPECT_EQ(GameData().SSD_GetData(3)->m_bestScore, 900);
    // The storage is shared by the whole program, so it leaves the folder before that is removed.
    UserData::OpenInMemory();
}

TEST_F(GameCenter, InAConflictASaveAfterMidnightBeatsOneFromBefore) {
    OpenMap();
    Clock::Jump(TimeSpan::FromHours(14.5));
    Request(Type::Save);
    // Keeps the description of the save from before midnight. Committing with it later, after a
    // newer save, is what makes the conflict.
    const SavedGameMetadata lateAtNight = OpenBehindTheGamesBack();

    // These minutes cross midnight. By the time of day alone the newer save would look older, so
    // the date has to count as well.
    Clock::Jump(TimeSpan::FromMinutes(45));
    Progress().gameAsset.MyGold = 20;
    Request(Type::Save);
    // Another device sends its older progress last.
    Commit(lateAtNight, ToJson(GameDataSave(GameData{.gameAsset = {.MyGold = 10}})));

    // Neither 10 nor 20, so the result can come only from the cloud.
    Progress().gameAsset.MyGold = 0;
    Request(Type::Load);
    EXPECT_EQ(Gold(), 20);
}

TEST_F(GameCenter, AViewWaitsForTheSignInAndShowsWhatWasReported) {
    OpenMap();
    ServiceFaults::Set(ServiceCall::games_signin, ServiceFault::fail);
    // The sign-in that the view asks for fails, so the game stays signed out and offers no way to
    // sign out.
    Press({"Menu", "GameCenter", "Achievements"});
    EXPECT_THAT(Driver::Buttons(), Not(Contains("SignOut")));

    ServiceFaults::Set(ServiceCall::games_signin, ServiceFault::ok);
    Press({"Leaderboard"});
    EXPECT_THAT(Driver::Windows(), ElementsAre("game_center_window", "leaderboards"));

    // The best score comes in the middle and a lower one last: 12,000 must remain, not the latest
    // report.
    for (int score : {900, 12'000, 300}) Game().GPGS_LeaderBoardUpdate(GameManager::LeaderBoard::BestScore, score);
    Game().GPGS_AchivenmentCompare(GameManager::Achivenment::StageClear, 300);
    // Closed and opened again, so that the list is filled with what has just been reported.
    Press({"Close", "Leaderboard"});
    EXPECT_EQ(Rows("leaderboards").at(0)->score->GetText(), "12,000");

    Press({"Close", "Achievements"});
    const std::vector<RecordRow*> achievements = Rows("achievements");
    ASSERT_EQ(achievements.size(), 29);
    // The count of 300 unlocks the first achievement and none of the others.
    for (const RecordRow* row : achievements) EXPECT_EQ(row->unlocked->ActiveSelf(), row == achievements.front());

    Press({"Close", "SignOut"});
    EXPECT_FALSE(GPGS_Manager::Instance->IsAuthenticated());
    EXPECT_THAT(Driver::Buttons(), Not(Contains("SignOut")));
}

}  // namespace
}  // namespace marzipan
