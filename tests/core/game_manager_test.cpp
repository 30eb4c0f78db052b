/*
 * Checks how the game starts, fits itself to the screen, counts achievements and reacts to test
 * folders. The fixture's driver moves time on, since scenes, cameras and the sign-in need some
 * before their results can be read. The tests then look at the managers' shared instances, or load
 * the player's data again to see what was stored. Screen size and environment variables belong to
 * the whole process, so tests that change them have to think of those that run later.
 */
#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>

#include "core/screen_fitting.h"
#include "core/table_data_manager.h"
#include "engine/match_manager.h"
#include "platform/system/settings.h"
#include "platform/widgets/layout.h"
#include "scenes/game_scenes.h"
#include "services/gpgs_manager.h"
#include "support/map_fixture.h"
#include "support/scratch.h"
#include "ui/stage_item_manager.h"

namespace marzipan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// On a German device.
class StartUpTest : public MapFixture {
protected:
    // Runs after MapFixture has been built, so it counts for the start-up that a test sets off
    // later.
    StartUpTest() { setenv("LANGUAGE", "de_DE", 1); }
    ~StartUpTest() override { unsetenv("LANGUAGE"); }
};

TEST_F(StartUpTest, TheFirstRunWaitsForConsentAndGoesIntoStageOneInTheDevicesLanguage) {
    // Long enough to show that the consent window does not give way by itself.
    driver.Wait(600);
    EXPECT_THAT(Driver::Windows(), ElementsAre("agreement_window"));
    EXPECT_FALSE(Game().HasStarted());

    driver.StartUp();
    driver.Wait(2);
    EXPECT_EQ(Game().GetGameState(), GAMESTATE::ThreeMatch);
    EXPECT_EQ(MatchManager::Instance->m_StageIndex, 1);
    EXPECT_EQ(TableDataManager::Instance->CurrentLanguage(), Language::DE);
    EXPECT_FALSE(GameData::LoadData()->gameOption.GamePlayFirst);
}

TEST_F(StartUpTest, ALaterRunKeepsItsLanguageAndOpensTheMapWithTheDailyReward) {
    // This is the fixture's StartUp, not the driver's used above. The language stays English
    // although the device is German, so the device decides on the first run only.
    StartUp();
    EXPECT_EQ(Game().GetGameState(), GAMESTATE::WorldMap);
    EXPECT_EQ(TableDataManager::Instance->CurrentLanguage(), Language::EN);
    EXPECT_THAT(Driver::Windows(), ElementsAre("daily_reward_window"));
}

TEST_F(StartUpTest, WithoutNetworkTimeTheMapOpensAllTheSameButGivesNoDailyReward) {
    OpenMap();
    EXPECT_EQ(Game().GetGameState(), GAMESTATE::WorldMap);
    EXPECT_THAT(Driver::Windows(), IsEmpty());
}

TEST_F(StartUpTest, ATrialFromTheEditorStartsItsStageAndLeadsBackThere) {
    // An empty scene will do, as the way back needs only its name.
    driver.App().RegisterScene("EditorMode", [](SceneObject&) {});
    RegisterGameScenes(driver.App(), {.trialStage = 3});
    ASSERT_TRUE(driver.WaitUntil([] { return MatchManager::Instance && MatchManager::Instance->m_StageIndex == 3; }));
    Windows().CloseAll();
    Game().GameEnd();
    driver.Wait(5);
    EXPECT_EQ(Scene::Current().Name(), "EditorMode");
}

using FittingTest = MapFixture;

TEST_F(FittingTest, TheCamerasFollowTheScreenAndTellTheSubscribers) {
    OpenMap();
    int changes = 0;
    GameManager::ResolutionChange.Subscribe(Game(), [&changes] { ++changes; });
    // The expected sizes match a rule: a screen taller than 16:9 scales both by its extra height,
    // rounded up to hundredths. For 1080 by 2340, 2340 / 1920 is 1.21875, which gives 1.22, and
    // 5.9 times that is 7.190625, which gives 7.2. Other screens keep 5.9 and 1.
    const struct {
        int width, height;
        float board, interface;
    } cases[] = {{1080, 1920, 5.9f, 1}, {1080, 2160, 6.64f, 1.13f}, {1080, 2340, 7.2f, 1.22f},
                 {768, 1024, 5.9f, 1},  {800, 1200, 5.9f, 1},       {1920, 1080, 5.9f, 1}};
    for (const auto& screen : cases) {
        SCOPED_TRACE(screen.height);
        Screen::Resize(screen.width, screen.height);
        driver.Wait(3);
        EXPECT_FLOAT_EQ(Game().m_matchCamera->orthographicSize, screen.board);
        EXPECT_FLOAT_EQ(Game().m_uICamera->orthographicSize, screen.interface);
    }
    // One call for each resize, even from 768 by 1024 to 800 by 1200, where neither camera
    // changes.
    EXPECT_EQ(changes, std::ssize(cases));
}

TEST(NotchTest, TheTopOfTheInterfaceMovesBelowItOnceHoweverOftenItIsEnabled) {
    Application app;
    Screen::Resize(1080, 2340);
    Screen::SetUnsafeBands(90, 0);
    SceneObject& bar = Scene::Current().Root().BuildChild("Bar", [](SceneObject& object) {
        auto& strip = object.Add<ScreenStretch>();
        strip.bottom = {1, -20};
        object.Add<HightController>().m_target = &strip;
        object.Add<AdsHightController>();
    });
    // Switching the bar off and on enables its components again, which must not add a second
    // shift.
    bar.SetActive(false);
    bar.SetActive(true);
    // From -20 this is one shift of 44; a second would give -108.
    EXPECT_EQ(bar.Get<ScreenStretch>()->bottom.absolute, -64);
    EXPECT_NEAR(bar.LocalPosition().y, -43.69f, 0.01f);
    // The screen's state is static and outlasts the application, so it is put back for later
    // tests.
    Screen::SetUnsafeBands(0, 0);
    Screen::Resize(Screen::kLayoutWidth, Screen::kLayoutHeight);
}

using AchievementTest = MapFixture;

TEST_F(AchievementTest, OneReportUnlocksOneStepAtMostAndNoneWhileSignedOut) {
    OpenMap();
    // The results below follow the rows that start with 2: the first step needs a combo of 3, the
    // second 5. The other rows ask for just 1 and would show up as extra steps if they were
    // counted.
    TableDataManager::Instance->m_achivement = {{0, 1}, {2, 3}, {2, 5}, {3, 1}};
    const auto stepsAfter = [](int combo) {
        Game().GPGS_AchivenmentCompare(GameManager::Achivenment::Combo, combo);
        return GameData::LoadData()->gameAchivenment.ComboIndex;
    };
    // A report while signed out is not made up for later: after the sign-in, a combo of 2 still
    // gives 0.
    EXPECT_EQ(stepsAfter(9), 0);

    GPGS_Manager::Instance->LoginGPGS();
    ASSERT_TRUE(driver.WaitUntil([] { return GPGS_Manager::Instance->IsAuthenticated(); }));
    EXPECT_EQ(stepsAfter(2), 0);
    // A combo of 9 meets both 3 and 5 but moves on one step; the next report of 5 brings the
    // second.
    EXPECT_EQ(stepsAfter(9), 1);
    EXPECT_EQ(stepsAfter(4), 1);
    EXPECT_EQ(stepsAfter(5), 2);
    EXPECT_EQ(stepsAfter(9), 2);
}

using TestModeTest = MapFixture;

TEST_F(TestModeTest, MarkerFoldersUnlockUpToTheHighestNumberNamed) {
    OpenMap();
    const ScratchFolder folder;
    const std::string& downloads = folder.Path();
    Settings::OverrideWithText(fmt::format(R"({{"testMode": {{"downloadFolder": "{}"}}}})", downloads));
    const auto make = [&](const char* setting, const char* below = "") {
        std::filesystem::create_directories(downloads + Settings::String(setting) + below);
    };

    // The digits of a name are read together, so "stage1_20" means 120 and beats 50. A name
    // without digits, or with a number too large for an int, does not count.
    for (const char* name : {"/stage1_20", "/x50", "/notes", "/99999999999999"}) make("testMode.unlockFolder", name);
    // The unlock folders have no effect until the sandbox folder exists too.
    EXPECT_FALSE(Game().ModeCheck());
    make("testMode.sandboxFolder");
    EXPECT_FALSE(GameManager::AdTest());
    EXPECT_TRUE(Game().ModeCheck());

    const auto stored = GameData::LoadData();
    EXPECT_EQ(stored->gameInfo.currentStage, 120);
    // Stages before the unlocked one get 3, and stage 120 itself is still to be played. MyStar is
    // a fixed 100, not the sum of 357 for 119 stages.
    EXPECT_EQ(stored->SSD_GetData(119)->m_bestStartCnt, 3);
    EXPECT_EQ(stored->SSD_GetData(120)->m_bestStartCnt, 0);
    EXPECT_EQ(stored->gameAsset.MyStar, 100);
    EXPECT_THAT(stored->gameAsset.CashItemCover, ElementsAre(false, false, false));
    EXPECT_EQ(StageItemManager::Instance->CompleteStage, 119);
}

TEST_F(TestModeTest, WithoutASettingTheMarkersAreLookedForInTheUsersOwnDownloads) {
    OpenMap();
    const ScratchFolder home;
    const char* const homeBefore = std::getenv("HOME");
    // Copied into a string, because setenv may invalidate the pointer that getenv returned.
    const std::string usualHome = homeBefore ? homeBefore : "";
    setenv("HOME", home.Path().c_str(), 1);
    // Otherwise a value from the real environment could lead the search away from .config in the
    // scratch home.
    unsetenv("XDG_CONFIG_HOME");
    Settings::OverrideWithText(R"({"testMode": {"downloadFolder": ""}})");
    const std::string marker = Settings::String("testMode.sandboxFolder");

    std::filesystem::create_directories(home / "Downloads" + marker);
    EXPECT_TRUE(GameManager::SandBoxMode());

    std::filesystem::create_directories(home / ".config");
    // Once this file names another folder, the marker still lying in Downloads no longer counts.
    // The $HOME in it has to be expanded to the scratch home for the last check to pass.
    home.Write(".config/user-dirs.dirs", "XDG_DOWNLOAD_DIR=\"$HOME/Hentet\"\n");
    EXPECT_FALSE(GameManager::SandBoxMode());
    std::filesystem::create_directories(home / "Hentet" + marker);
    EXPECT_TRUE(GameManager::SandBoxMode());
    setenv("HOME", usualHome.c_str(), 1);
}

}  // namespace
}  // namespace marzipan
