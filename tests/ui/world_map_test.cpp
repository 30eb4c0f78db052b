/*
 * Plays the world map as a player meets it: progress, gold or stars are set, the map is opened or
 * entered again, and the tests tap or drag and then read buttons, windows, labels and saved data.
 * Values put into progress before OpenMap are there when the map is built. EnterAgain forces a
 * fresh entry, on which the pop-up tests depend, and Clock::Jump makes things due. Settle lets
 * movement finish before buttons are read or tapped, while the test of interrupted animations uses
 * a short wait instead.
 */
#include <fmt/core.h>

#include "core/player_asset_manager.h"
#include "core/time_manager.h"
#include "engine/match_manager.h"
#include "platform/online/faults.h"
#include "platform/widgets/widgets.h"
#include "playtest/layout_probe.h"
#include "support/map_fixture.h"
#include "ui/menu_manager.h"
#include "ui/stage_item.h"
#include "ui/stage_item_manager.h"
#include "ui/ui_world_map.h"
#include "ui/windows/ad_reward_window.h"
#include "ui/world_map_ui.h"

namespace marzipan {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class WorldMapTest : public MapFixture {
protected:
    static StageItemManager& List() { return *StageItemManager::Instance; }
    static const std::string& GoldShown() { return WorldMapUI::Instance->m_myCoin->GetText(); }

    /// Returns the windows that the map opens.
    static std::vector<std::string> EnterAgain() {
        // Windows left from the last entry would otherwise be counted among those that the new one
        // opens.
        Windows().CloseAll();
        // The detour through Main makes the step to WorldMap a real change of state even when the
        // map is already up.
        Game().SetGameState(GAMESTATE::Main);
        Game().SetGameState(GAMESTATE::WorldMap);
        return Driver::Windows();
    }
};

TEST_F(WorldMapTest, TheNextStageIsInViewAndTakesATouchAndTheLockedOneAfterItDoesNot) {
    OpenMap();
    for (const int height : {1136, 1500}) {
        Screen::Resize(640, height);
        // 299 is the highest that still has a locked stage after it, 300; ending on 4 jumps back
        // down the list and leaves stage 2 cleared for the tap below.
        for (const int next : {1, 8, 17, 41, 299, 4}) {
            SCOPED_TRACE(fmt::format("stage {} at height {}", next, height));
            // This changes the live progress only, so Init has to lay the list out anew for it.
            Progress().gameInfo.currentStage = next;
            List().Init(true);
            driver.Settle();
            EXPECT_THAT(Driver::Buttons(), Contains(fmt::format("Stage{}", next)));
            EXPECT_THAT(Driver::Buttons(), Not(Contains(fmt::format("Stage{}", next + 1))));
        }
    }
    driver.Tap("Stage2");
    driver.Wait(2);
    EXPECT_EQ(MatchManager::Instance->m_StageIndex, 2);
}

TEST_F(WorldMapTest, AfterAFirstClearTheNextStageWearsItsColourAndOnlyTheLockedOnesAreGrey) {
    progress.gameInfo.currentStage = 5;
    OpenMap();
    List().IsNewStageClear = true;  // the marker waits for the clear's animation, so the cover alone shows the way
    List().Init(true);
    driver.Settle();
    for (const auto& [stage, cover] : {std::pair{5, "stage_orange"}, {6, "stage_grey"}, {7, "stage_grey"}}) {
        SCOPED_TRACE(fmt::format("stage {}", stage));
        const StageItem* item = List().FindStageToStageIndex(stage);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->m_Cover->ActiveSelf());
        EXPECT_EQ(item->m_Cover->Get<UISprite>()->sprite->name, cover);
    }
}

TEST_F(WorldMapTest, DraggingScrollsWithoutStartingAStageAndRefillsTheRows) {
    progress.gameInfo.currentStage = 121;
    // Saved before the map opens, so that the row of stage 2 finds its two stars when the drags
    // bring it into view.
    StageSaveData{.m_stageIdx = 2, .m_bestStartCnt = 2}.Save();
    OpenMap();
    // Twelve drags of 600 units carry the list from around stage 121 down to stage 1; a drag taken
    // for a tap would have left the WorldMap state.
    for (int i = 0; i < 12; ++i) driver.Drag({250, 850}, {250, 250}, 10);
    driver.Settle();
    EXPECT_EQ(Game().GetGameState(), GAMESTATE::WorldMap);
    EXPECT_THAT(Driver::Buttons(), IsSupersetOf({"Stage1", "Stage8", "Stage20"}));
    EXPECT_EQ(List().FindStageToStageIndex(2)->stageData.startCount, 2);
}

TEST_F(WorldMapTest, WithEveryStageClearedPlayDoesNothing) {
    // 301 is one past the last stage, so there is nothing for Play to start.
    progress.gameInfo.currentStage = 301;
    OpenMap();
    EXPECT_THAT(Driver::Buttons(), Contains("Stage300"));
    driver.Tap("Play");
    EXPECT_EQ(Game().GetGameState(), GAMESTATE::WorldMap);
}

TEST_F(WorldMapTest, AnEntryShowsOnlyTheFirstPopUpThatIsDue) {
    progress.gameInfo.currentStage = 30;
    StartUp();
    TimeManager& time = *TimeManager::Instance;
    for (int i = 0; i < 11; ++i) time.SetAdRemove(/*bReset=*/false);
    // The next day's hot time, with the daily reward, the ad-free offer and the rating all due too.
    Clock::Jump(TimeSpan::FromHours(27));
    EXPECT_THAT(EnterAgain(), ElementsAre("ad_reward_window"));
    // Three other pop-ups are due, yet they stay back now and appear only in the entries after the
    // second jump.
    EXPECT_THAT(EnterAgain(), IsEmpty());

    Clock::Jump(TimeSpan::FromHours(2));
    // An entry with isNextLevel set opens nothing and uses nothing up: the three windows below
    // still come, one per entry and in this order.
    UI_WorldMap::Instance->isNextLevel = true;
    EXPECT_THAT(EnterAgain(), IsEmpty());
    for (const char* due : {"daily_reward_window", "ad_free_window", "rate_window"}) {
        EXPECT_THAT(EnterAgain(), ElementsAre(due));
    }
    EXPECT_THAT(EnterAgain(), IsEmpty());
}

TEST_F(WorldMapTest, TheHotTimeGiftIsOpenedAndItsGoldSaved) {
    OpenMap();
    Clock::Jump(TimeSpan::FromHours(27));
    ASSERT_THAT(EnterAgain(), ElementsAre("ad_reward_window"));
    for (const char* button : {"Open", "Collect"}) {
        driver.Settle();
        driver.Tap(button);
    }
    driver.Settle();
    EXPECT_THAT(Driver::Windows(), IsEmpty());
    EXPECT_EQ(GoldShown(), "500");
    EXPECT_EQ(GameData::LoadData()->gameAsset.MyGold, 500);
}

TEST_F(WorldMapTest, NewGoldIsCountedUpInStepsWithInputLocked) {
    progress.gameAsset.MyGold = 100;
    OpenMap();
    PlayerAssetManager::Instance->AddCoin(130, true);
    std::vector<std::string> shown{GoldShown()};
    ASSERT_TRUE(driver.WaitUntil([&] {
        // Only changes of the label are recorded, and the wait ends when IsTouch is true again.
        // From 100 the label climbs by 50 to 250, past the goal, and then settles on 100 + 130 =
        // 230.
        if (GoldShown() != shown.back()) shown.push_back(GoldShown());
        return Game().IsTouch;
    }));
    EXPECT_THAT(shown, ElementsAre("100", "150", "200", "250", "230"));
}

TEST_F(WorldMapTest, LeavingInTheMiddleOfAnAnimationReleasesTheInputLock) {
    progress.gameInfo.currentStage = 2;
    OpenMap();
    const Action showClear = [] {
        List().IsGameEndAction = true;
        List().NowPlayEndStage = 1;
    };
    const Action addGold = [] { PlayerAssetManager::Instance->AddCoin(500, true); };
    for (const Action& animate : {showClear, addGold}) {
        EnterAgain();
        animate();
        driver.Wait(10);
        ASSERT_FALSE(Game().IsTouch);
        // Play gets through although IsTouch is false, and leaving the map must set it to true
        // again.
        driver.Tap("Play");
        EXPECT_EQ(Game().GetGameState(), GAMESTATE::ThreeMatch);
        EXPECT_TRUE(Game().IsTouch);
        driver.Wait(2);
    }
}

TEST_F(WorldMapTest, FreeGoldIsPaidForAWatchedVideoAndThenCoolsDown) {
    OpenMap();
    driver.Tap("FreeGold");
    driver.Settle();
    driver.Tap("OK");
    driver.Wait(600);
    driver.Tap("Close");
    driver.Settle();
    EXPECT_EQ(GameData::LoadData()->gameAsset.MyGold, 500);
    // Only the start of the time is compared, since the clock goes on running while the driver
    // settles.
    EXPECT_THAT(WorldMapUI::Instance->m_adCoinCoolTime->GetText(), testing::StartsWith("02:5"));
    driver.Tap("FreeGold");
    EXPECT_THAT(Driver::Windows(), IsEmpty());
}

TEST_F(WorldMapTest, TheFreeGoldsClockShowsOnlyWhileItCoolsDownNotWhenNoVideoIsReady) {
    ServiceFaults::Set("ads_load", ServiceFault::fail);
    OpenMap();
    const SceneObject& clock = *WorldMapUI::Instance->m_adCoinCoolTime->Object().Parent();
    EXPECT_FALSE(clock.ActiveSelf()) << "no video is ready, but none has been watched either";
    // Called directly, as no video can be watched here; it starts the cool-down that the clock
    // shows.
    WorldMapUI::Instance->VideoRewardResultSetting();
    EXPECT_TRUE(clock.ActiveSelf());
}

TEST_F(WorldMapTest, StarsAreExchangedForTwoDifferentBoosters) {
    progress.gameAsset.MyStar = 6;
    OpenMap();
    driver.Tap("StarGift");
    auto& box = *Windows().GetWindow<AdRewardWindow>(WindowIds::ad_reward_window);
    for (const SceneObject* button : {box.m_openBtn, box.m_RecvBtn}) {
        ASSERT_TRUE(driver.WaitUntil([button] { return button->ActiveInHierarchy(); }));
        driver.Settle();
        driver.Tap(button->name);
    }
    driver.Settle();
    // The exchange costs 5 of the 6 stars, and the 1 that remains is too little for the second tap
    // to open anything.
    EXPECT_EQ(Progress().gameAsset.MyStar, 1);
    // Two counts of 3 beside one of 2 mean two different boosters; the same one twice would give a
    // 4. Which two they are is left open.
    EXPECT_THAT(Progress().gameAsset.MyItemCnt, testing::UnorderedElementsAre(2, 3, 3));
    driver.Tap("StarGift");
    EXPECT_THAT(Driver::Windows(), IsEmpty());
}

TEST_F(WorldMapTest, TheMenuSurvivesQuickTapsAndSavesItsSwitches) {
    OpenMap();
    // An odd number of taps, so the menu ends up open: open, fold, open.
    for (int i = 0; i < 3; ++i) driver.Tap("Menu");
    driver.Settle();
    driver.Tap("Music");
    EXPECT_FALSE(GameData::LoadData()->gameOption.Bg_Snd);
    driver.Tap("Sound");
    EXPECT_FALSE(GameData::LoadData()->gameOption.Effect_Snd);
    driver.Tap("Menu");
    driver.Settle();
    EXPECT_THAT(Driver::Buttons(), Not(Contains("Music")));
}

/// An entry of the menu that opens a window folds the buttons under the menu's own, which hides them and takes every
/// touch there, and leaves them on: the menu's button fans them out again at once.
TEST_F(WorldMapTest, TheMenuFoldsAwayBehindTheWindowThatItOpens) {
    OpenMap();
    const MenuManager& menu = *UI_WorldMap::Instance->Object().GetInChildren<MenuManager>();
    const std::size_t count = menu.m_OptionObjs.size();
    const auto heights = [&menu, count] {
        std::vector<float> ys(count);
        std::ranges::transform(menu.m_OptionObjs, ys.begin(),
                               [](const SceneObject* b) { return b->LocalPosition().y; });
        return ys;
    };
    const std::vector<float> folded(count, 0);
    std::vector<float> fanned(count);
    // Button k rests k + 1 pitches from the menu's own, which takes place 0: with three buttons
    // the heights would be 1, 2 and 3 pitches.
    for (std::size_t k = 0; k < count; ++k) fanned[k] = MenuManager::kPitch * static_cast<float>(k + 1);
    for (const std::string_view entry : {"MenuShop", "Settings"}) {
        SCOPED_TRACE(entry);
        driver.Tap("Menu");
        driver.Settle();
        driver.Tap(entry);
        driver.Settle();
        Windows().CloseAll();
        driver.Settle();
        EXPECT_FALSE(menu.isOpen);
        // The fold behind a window leaves m_Option active; the fold by the Menu button at the end
        // of the loop switches it off.
        EXPECT_TRUE(menu.m_Option->ActiveSelf());
        EXPECT_EQ(heights(), folded);
        EXPECT_THAT(Driver::Buttons(), Not(Contains("Music")));
        EXPECT_THAT(FindLayoutFaults(UI_WorldMap::Instance->Object()), IsEmpty());

        driver.Tap("Menu");
        driver.Settle();
        EXPECT_TRUE(menu.isOpen);
        EXPECT_EQ(heights(), fanned);
        EXPECT_THAT(Driver::Buttons(), IsSupersetOf({"Settings", "Music", "Sound", "GameCenter", "MenuShop", "Exit"}));
        EXPECT_THAT(FindLayoutFaults(UI_WorldMap::Instance->Object()), IsEmpty());
        driver.Tap("Menu");
        driver.Settle();
        EXPECT_FALSE(menu.m_Option->ActiveSelf());
    }
}

/// Only a button wholly under the menu's own is out of sight: one that stands out from under it is a fault.
TEST_F(WorldMapTest, AFoldedMenuButtonThatStandsOutFromUnderTheMenusOwnIsAFault) {
    OpenMap();
    MenuManager& menu = *UI_WorldMap::Instance->Object().GetInChildren<MenuManager>();
    driver.Tap("Menu");
    driver.Settle();
    menu.CloseMenu();
    // The fold must finish first, or its movement could overwrite the height set below.
    driver.Settle();
    constexpr float kPeek = 30;
    const auto music = std::ranges::find(menu.m_OptionObjs, "Music", &SceneObject::name);
    ASSERT_NE(music, menu.m_OptionObjs.end());
    (*music)->SetLocalY(kPeek);
    driver.Wait(1);
    const std::vector<std::string> faults = FindLayoutFaults(UI_WorldMap::Instance->Object());
    using testing::AllOf;
    using testing::HasSubstr;
    // Music now reaches out at height 30 while Sound is still folded at 0, so Music clashes with
    // the Menu button, with that button's panel and with Sound's picture.
    EXPECT_THAT(faults, Contains(AllOf(HasSubstr("button WorldMap/Front/Bottom/Corner/Fan/Music"),
                                       HasSubstr("overlaps button WorldMap/Front/Bottom/Corner/Menu"))));
    EXPECT_THAT(faults, Contains(AllOf(HasSubstr("panel Interface/WorldMap/Front/Bottom/Corner/Menu/Look/button_blue"),
                                       HasSubstr("picture Interface/WorldMap/Front/Bottom/Corner/Fan/Music/Look"))));
    EXPECT_THAT(faults, Contains(AllOf(HasSubstr("picture Interface/WorldMap/Front/Bottom/Corner/Fan/Sound/Look"),
                                       HasSubstr("picture Interface/WorldMap/Front/Bottom/Corner/Fan/Music/Look"))));
}

}  // namespace
}  // namespace marzipan
