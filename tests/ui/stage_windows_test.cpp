/*
 * Drives the windows around a stage, from the goals shown before it to the pause, the offer to
 * continue and the result, and checks what each choice costs, saves and leads to. The helpers end
 * a stage by setting the match's state or step and then wait for the window that follows, so no
 * board has to be played out. Several tests repeat a click by calling the handler right after the
 * tap, since a window that is closing must not pay, grant or leave twice. Gold, stars and progress
 * are set before the step that reads them, and expected totals build on the earlier steps of the
 * same test.
 */
#include <fmt/core.h>

#include "playtest/layout_probe.h"
#include "support/reward_box_open.h"
#include "ui/reward_box.h"
#include "ui/stage_item_manager.h"
#include "ui/stage_screen_fixture.h"
#include "ui/windows/game_continue_window.h"
#include "ui/windows/game_result_window.h"
#include "ui/windows/item_buy_window.h"
#include "ui/windows/mission_window.h"
#include "ui/windows/pause_window.h"

namespace marzipan {
namespace {

using testing::ElementsAre;

// The references returned by the helpers lead to the live save record and windows, so a value
// needed for a later comparison has to be copied.
class StageWindows : public StageScreenFixture {
protected:
    static StageSaveData& Record(int stage) { return *Progress().SSD_GetData(stage); }
    static GameResultWindow& Result() { return Window<GameResultWindow>(WindowIds::game_result_window); }
    static GameContinueWindow& Offer() { return Window<GameContinueWindow>(WindowIds::game_continue_window); }

    /// Ends a play of the stage with that score; stars come at 1000, 2000 and 3000.
    void Clear(int stage, int score) {
        // The score is set after the start, because starting a stage puts it back to 0. Setting
        // GameClear then ends the play without a single move, so 1999 gives one star and 3000
        // gives three.
        TestStage record;
        record.scoreStar1 = 1000, record.scoreStar2 = 2000, record.scoreStar3 = 3000;
        driver.StartStage(record, stage);
        Match().GameScore = score;
        Match().SetMatchState(MatchState::GameClear);
        AwaitWindow("game_result_window");
    }

    // Takes the moves away and runs the step that judges the stage. It returns once the offer is
    // the top window and has come to rest.
    void RunOutOfMoves() {
        Match().m_CSD->limit_Move = 0;
        Match().SetStep(StepType::Mission);
        AwaitWindow("game_continue_window");
    }

    // The gift has to arrive before it can be opened and to finish opening before it can be
    // collected, hence a settling before each tap.
    void CollectGift() {
        driver.Settle();
        driver.Tap("Open");
        driver.Settle();
        Press("Collect");
    }
};

TEST_F(StageWindows, TheMissionWindowStartsPlayByItselfOrWithExtraMoves) {
    // The goal names no amount. It follows from the two wafer floors laid here, which is why the
    // window shows 2.
    Start(TestStage()
              .Layer({0, 0}, PanelType::Wafer_floor)
              .Layer({1, 0}, PanelType::Wafer_floor)
              .Goal(MissionType::Wafer, MissionKind::Wafer));
    Match().StartGame();
    // The window closes by itself: after 170 frames it still holds the stage back, and after 210
    // play has begun.
    driver.Wait(170);
    EXPECT_EQ(Match().m_MatchState, MatchState::PrepareGame);
    EXPECT_EQ(Window<MissionWindow>(WindowIds::mission_window).m_mission[0]->GetInChildren<UILabel>()->GetText(), "2");
    driver.Wait(40);
    EXPECT_EQ(Match().m_MatchState, MatchState::Playing);

    Match().StartGame();
    LetWindowsMove();
    Press("ExtraMoves");
    // Giving up the video grants nothing but does stop the timer, so after 600 frames, nearly
    // three times the usual stay, the window is still there.
    AbandonVideo();
    driver.Wait(600);
    ASSERT_EQ(TopWindow(), "mission_window") << "its timer has stopped";
    Press("ExtraMoves");
    WatchVideo();
    driver.Settle();
    // The watched video adds 3 moves to the limit of 20, and the abandoned one before it added
    // none.
    EXPECT_EQ(MovesLeft(), 23);

    // The video pays for that window only: the next stage's, closed without one, starts at its own limit.
    constexpr int kNextLimit = 12;
    Start(TestStage().Moves(kNextLimit));
    Match().StartGame();
    AwaitWindow("mission_window");
    Press("Start");
    driver.Settle();
    EXPECT_EQ(MovesLeft(), kNextLimit) << "the moves of the video watched on the stage before";
}

TEST_F(StageWindows, AStageReplayedDuringTheAddedMovesPopStartsWithoutIt) {
    constexpr int kLimit = 20;
    Start(TestStage().Moves(kLimit));
    Match().StartGame();
    LetWindowsMove();
    Press("ExtraMoves");
    WatchVideo();
    SceneObject& pop = *Display().m_moveCountAni;
    ASSERT_TRUE(pop.ActiveSelf());
    // Tapped without the 30 frames that Press would wait, so that the replay is chosen while the
    // pop is still running.
    driver.Tap("Pause");
    driver.Tap("Replay");
    // Looked at as soon as the replay's goals come in, while the pop left behind would still be running.
    ASSERT_TRUE(driver.WaitUntil([] { return TopWindow() == "mission_window"; }));
    // The pop carries the extra moves. If it outlived its stage, the replay would get more than
    // its 20.
    ASSERT_EQ(MovesLeft(), kLimit) << "the moves of the pop reached the replay";
    EXPECT_FALSE(pop.ActiveSelf()) << "the pop of the stage left shows on the replay";
}

TEST_F(StageWindows, TheMissionWindowShowsTheFourGoalsInPlay) {
    TestStage stage;
    // The panels alone make a goal that is not listed: a covered stele over two cells, shown as 1.
    for (int x : {0, 1}) stage.Layer({x, 0}, PanelType::Stele, 1, 0).Layer({x, 0}, PanelType::Stele_Hide);
    // Five colours ask for 10 to 50. With the stele that is six goals for a window that shows
    // four, so 40 and 50 drop out and the stele comes first.
    for (int color = 1; color <= 5; ++color) stage.Goal(MissionType::OrderN, MissionKind(color), 10 * color);
    Start(stage);
    Match().StartGame();
    AwaitWindow("mission_window");
    std::vector<std::string> shown;
    for (SceneObject* goal : Window<MissionWindow>(WindowIds::mission_window).m_mission) {
        // Hidden entries are passed over, so the result also tells how many goals are on show.
        if (goal->ActiveSelf()) shown.push_back(goal->GetInChildren<UILabel>()->GetText());
    }
    EXPECT_THAT(shown, testing::ElementsAre("1", "10", "20", "30"));
}

TEST_F(StageWindows, ReplayingFromThePauseCountsAFailureOnlyWhenNearlyLost) {
    // The border lies between 6 and 5 moves left: replaying with 6 adds nothing to the streak of
    // failures, and with 5 it adds one.
    for (const auto& [moves, failures] : {std::pair{6, 0}, {5, 1}}) {
        driver.StartStage(TestStage().Moves(moves), 3);
        Press("Pause");
        Press("Replay");
        EXPECT_EQ(TopWindow(), "mission_window");
        EXPECT_EQ(Record(3).m_failCnt, failures);
    }
    // The total counts both replays, even the one that left the streak alone.
    EXPECT_EQ(Record(3).m_totalFailCnt, 2);
}

TEST_F(StageWindows, ThePausesSwitchesEachFollowTheirOwnSound) {
    driver.StartStage(TestStage(), 3);
    // All four combinations are needed. With both sounds on or both off, a switch that followed
    // the wrong sound would still look right.
    for (const bool music : {false, true}) {
        for (const bool effects : {false, true}) {
            SCOPED_TRACE(fmt::format("music {}, effects {}", music, effects));
            // Set before the pause opens, so that the window takes its state from the options as
            // they are now.
            Progress().gameOption.Bg_Snd = music;
            Progress().gameOption.Effect_Snd = effects;
            Press("Pause");
            const auto& pause = Window<PauseWindow>(WindowIds::pause_window);
            EXPECT_EQ(pause.m_bgSoundOn->ActiveSelf(), music);
            EXPECT_EQ(pause.m_bgSoundOff->ActiveSelf(), !music);
            EXPECT_EQ(pause.m_effectOn->ActiveSelf(), effects);
            EXPECT_EQ(pause.m_effectOff->ActiveSelf(), !effects);
            Press("Resume");
        }
    }
}

TEST_F(StageWindows, AnAdBreakLetsNoSecondChoiceThrough) {
    Progress().gameInfo.currentStage = 30;
    StageItemManager::Instance->CompleteStage = 29;
    driver.StartStage(TestStage(), 30);
    // Enough time must have passed since the last break for an advertisement to be due; the
    // assertion confirms that one is.
    Clock::Jump(TimeSpan::FromMinutes(5));
    ASSERT_TRUE(AdManager::Instance->IsInterstitial());

    Press("Pause");
    driver.Tap("Quit");
    auto& pause = Window<BackBaseWindow>(WindowIds::pause_window);
    // A second way out, taken while the first is waiting for the advertisement. The window has to
    // stay and ignore it.
    pause.BackButtonClick();
    LetWindowsMove();
    EXPECT_TRUE(pause.IsLive());
    WatchVideo();
    EXPECT_TRUE(GameManager::EqualCurrentGameState(GAMESTATE::WorldMap));
    // Quit and the back button together count as one failure.
    EXPECT_EQ(Record(30).m_totalFailCnt, 1);
}

TEST_F(StageWindows, LeavingTheStageTakesTheOfferThatCameMeanwhileAlong) {
    Progress().gameInfo.currentStage = 30;
    StageItemManager::Instance->CompleteStage = 29;
    driver.StartStage(TestStage(), 30);
    Clock::Jump(TimeSpan::FromMinutes(5));
    ASSERT_TRUE(AdManager::Instance->IsInterstitial());

    Press("Pause");
    Press("Quit");
    // The last move's cascade ends while the advertisement before the map is on.
    Match().m_CSD->limit_Move = 0;
    // The same steps as in RunOutOfMoves(), without its wait for the offer to be the top window:
    // here it has to be found merely open while the advertisement runs.
    Match().SetStep(StepType::Mission);
    ASSERT_TRUE(driver.WaitUntil([] { return WindowManager::Instance->IsActive(WindowIds::game_continue_window); }));
    WatchVideo();
    driver.Settle();
    ASSERT_TRUE(GameManager::EqualCurrentGameState(GAMESTATE::WorldMap));
    // The board has to be gone along with its windows, as an offer left open could bring the stage
    // back behind the map.
    EXPECT_FALSE(Match().m_gameField->ActiveSelf());
    EXPECT_FALSE(WindowManager::Instance->IsActive(WindowIds::game_continue_window))
        << "its way out would replay the stage behind the map";
    // Quitting and running out of moves fall into the same play, which fails once.
    EXPECT_EQ(Record(30).m_totalFailCnt, 1);
}

/// The last move's cascade ends the stage while the pause window waits for an advertisement break to replay or quit.
/// The player's choice runs once the advertisement has closed, and once; the window of the stage's end goes with it,
/// and the play is counted once: by its clear, or as one failure.
TEST_F(StageWindows, AChoiceThatWaitsForAnAdBreakRunsAfterItWhenTheStageEndsMeanwhile) {
    constexpr int kStage = 30;
    // One way for a stage to end: the board, the swap that ends it, and the window that should
    // open.
    struct End {
        std::string_view name;
        TestStage stage;
        CellPosition from, to;
        WindowIds window;
    };
    // Nine rows of blocks with five open cells in the fifth. The swap matches its three reds, and
    // without a refill nothing remains to be matched.
    std::vector<std::string_view> hopeless(Stage::kSide, "#########");
    hopeless[4] = "###RR.R##";
    // One move and one match of three reds: a goal of 3 is met by it, while a goal of 30 is still
    // open when the moves have run out.
    const auto lastMove = [](int goal) {
        return TestStage({"RR.R"}).Refill().Moves(1).Goal(MissionType::OrderN, MissionKind::Red, goal);
    };
    const End ends[] = {{"cleared", lastMove(3), {3, 0}, {2, 0}, WindowIds::game_result_window},
                        {"out of moves", lastMove(30), {3, 0}, {2, 0}, WindowIds::game_continue_window},
                        {"out of matches", TestStage(hopeless), {6, 4}, {5, 4}, WindowIds::game_over_window}};
    for (const End& end : ends) {
        for (const std::string_view choice : {"Replay", "Quit"}) {
            SCOPED_TRACE(fmt::format("{}, {}", end.name, choice));
            const bool clears = end.window == WindowIds::game_result_window;
            Progress().gameInfo.currentStage = kStage;
            StageItemManager::Instance->CompleteStage = kStage - 1;
            driver.StartStage(end.stage, kStage);
            Clock::Jump(TimeSpan::FromMinutes(5));
            ASSERT_TRUE(AdManager::Instance->IsInterstitial());
            // A copy, as the record itself changes while the stage is played.
            const StageSaveData before = Record(kStage);

            driver.Swap(end.from, end.to);
            // Only a few frames pass before the choice is tapped, so the cascade is still running
            // when the advertisement starts. The assertion on the end's window makes sure of that
            // order.
            driver.Wait(2);
            WindowManager::Instance->Open(WindowIds::pause_window);
            driver.Wait(2);
            driver.Tap(choice);
            ASSERT_TRUE(AdManager::Instance->IsShowAd);
            ASSERT_FALSE(WindowManager::Instance->IsActive(end.window)) << "the stage ends under the advertisement";
            ASSERT_TRUE(driver.WaitUntil([&] { return WindowManager::Instance->IsActive(end.window); }));
            LetWindowsMove();
            // The stage has ended, but neither the replay nor the way to the map has begun, and
            // the pause window is still open to carry the choice out.
            EXPECT_TRUE(GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch));
            EXPECT_EQ(Match().m_MatchState, clears ? MatchState::GameClear : MatchState::GameFail)
                << "nothing has run under the advertisement";
            EXPECT_TRUE(WindowManager::Instance->IsActive(WindowIds::pause_window));

            // Closes the advertisement, which lets the waiting choice run.
            Press("Close");
            driver.Settle();
            if (choice == "Replay") {
                EXPECT_TRUE(GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch));
                EXPECT_EQ(Match().m_MatchState, MatchState::Playing);
                // Neither the pause nor the window of the stage's end may stay over the board of
                // the replay.
                EXPECT_THAT(Driver::Windows(), testing::IsEmpty()) << "over the board";
            } else {
                EXPECT_TRUE(GameManager::EqualCurrentGameState(GAMESTATE::WorldMap));
                EXPECT_FALSE(Match().m_gameField->ActiveSelf());
                for (const WindowIds id : {WindowIds::pause_window, end.window})
                    EXPECT_FALSE(WindowManager::Instance->IsActive(id)) << NameOf(id);
            }
            const StageSaveData& after = Record(kStage);
            // The play ends and is left too, yet it is counted once, under clears or under
            // failures. A clear puts the streak back to 0, and a failure adds 1 to it.
            EXPECT_EQ(after.m_totalPlayCnt - before.m_totalPlayCnt, 1);
            EXPECT_EQ(after.m_totalClearCnt - before.m_totalClearCnt, clears ? 1 : 0);
            EXPECT_EQ(after.m_totalFailCnt - before.m_totalFailCnt, clears ? 0 : 1);
            EXPECT_EQ(after.m_failCnt, clears ? 0 : before.m_failCnt + 1) << "the streak of failures";
            // Whatever the map has opened by itself is closed, so that the next round starts with
            // no window up.
            WindowManager::Instance->CloseAll();
        }
    }
}

TEST_F(StageWindows, LeavingTheStageTakesAnOpenRewardBoxAlong) {
    Progress().gameInfo.currentStage = 30;
    StageItemManager::Instance->CompleteStage = 29;
    driver.StartStage(TestStage(), 30);
    RewardBox::Instance->PlayRewardBox(false);
    OpenRewardBox(driver);

    // The last move's cascade fails the stage under the open box, and the player gives up.
    RunOutOfMoves();
    Press("GiveUp");
    Press("Close");
    ASSERT_TRUE(driver.WaitUntil([] { return GameManager::EqualCurrentGameState(GAMESTATE::WorldMap); }));
    driver.Settle();
    // The list holds the map's own daily reward and nothing else, which proves that the box has
    // left.
    EXPECT_THAT(Driver::Windows(), ElementsAre("daily_reward_window")) << "the box would stand over the map's own";
}

TEST_F(StageWindows, TheBannersRetryWaitsForWindowsThatNeedItsRoom) {
    Start(TestStage());
    const SceneObject& banner = *Scene::Current().Root().Find("TopBanner");
    for (const WindowIds id : {WindowIds::pause_window, WindowIds::shop_window}) {
        Match().StartGame();  // finds the banner already up, which counts as none ready
        Rest();
        BaseWindow& window = *WindowManager::Instance->Open(id);
        // Long enough for the banner to try again while the window is open, and it must stay away
        // for that time.
        driver.Wait(180);
        EXPECT_FALSE(banner.ActiveInHierarchy());
        window.Close();
        LetWindowsMove();
        // The retry was put off and not dropped: the banner returns once the window has closed.
        EXPECT_TRUE(banner.ActiveInHierarchy());
    }
}

TEST_F(StageWindows, BoostersAreBoughtOnce) {
    Assets().MyItemCnt = {0, 0, 0};
    Assets().MyGold = 5000;
    Start(TestStage());
    Press("C_Item2");
    driver.Tap("Buy");
    // A second purchase while the window is closing. It would cost another 600 and bring 8
    // boosters where the pack holds 4.
    Window<ItemBuyWindow>(WindowIds::item_buy_window).itembuy();
    LetWindowsMove();
    EXPECT_EQ(Assets().MyGold, 5000 - 600);
    EXPECT_THAT(Assets().MyItemCnt, ElementsAre(0, 4, 0));
    EXPECT_EQ(Display().m_cashItemLabels[1]->GetText(), "4");
    // Buying a booster does not arm it, so touches still swap pieces.
    EXPECT_EQ(Match().m_TouchState, TouchState::Switching);
}

TEST_F(StageWindows, GoldThatIsJustEnoughPaysForABoosterAndAContinue) {
    constexpr int kBoosterPrice = 600, kContinuePrice = 800;
    Assets().MyItemCnt = {0, 0, 0};
    // Exactly the price, so a check that asked for more than the price would refuse the purchase.
    Assets().MyGold = kBoosterPrice;
    // Stage 21 is the first where continuing is no longer free.
    driver.StartStage(TestStage(), 21);
    Press("C_Item2");
    driver.Tap("Buy");
    Window<ItemBuyWindow>(WindowIds::item_buy_window).itembuy();
    LetWindowsMove();
    EXPECT_EQ(Assets().MyGold, 0);
    EXPECT_THAT(Assets().MyItemCnt, ElementsAre(0, 4, 0));

    RunOutOfMoves();
    Press("Continue");
    // The first continue of a play is paid for with a video, so the gold is set only after it, for
    // the second one.
    WatchVideo();
    driver.Settle();
    Assets().MyGold = kContinuePrice;
    RunOutOfMoves();
    driver.Tap("Continue");
    // A second click has to find the offer already taken. The gold is at 0 by then, and the shop
    // must not open either.
    Offer().Click_Continue();
    driver.Settle();
    EXPECT_EQ(Assets().MyGold, 0);
    EXPECT_EQ(MovesLeft(), 5);
    EXPECT_EQ(TopWindow(), "");
}

TEST_F(StageWindows, ContinuesAreFreeUpToStageTwenty) {
    driver.StartStage(TestStage(), 20);
    for (int i = 0; i < 3; ++i) {
        RunOutOfMoves();
        EXPECT_EQ(Offer().m_continueGoldLabel->GetText(), "FREE");
        driver.Tap("Continue");
        Offer().Click_Continue();
        // After the tap and the repeated click the back button is pressed as well, which must not
        // turn the continue into giving up.
        driver.Back();
        driver.Settle();
        // The moves were at 0, so 5 means that one continue was granted; a second would make 10.
        EXPECT_EQ(MovesLeft(), 5);
    }
}

TEST_F(StageWindows, EachFailureInAPlayAddsAPieceToTheOfferUpToTwo) {
    using enum GameContinueType;
    // The offers after the first, second, third and fourth failure of one play. The last two are
    // equal because the offer grows no further.
    const struct {
        FailType fail;
        std::array<GameContinueType, 4> offers;
    } rows[] = {
        {FailType::Limit_Move, {MovePlus, MovePlus_Item1, MovePlus_Item2, MovePlus_Item2}},
        {FailType::TimeBombOver, {Bomb_MovePlus, Bomb_MovePlus_Item1, Bomb_MovePlus_Item2, Bomb_MovePlus_Item2}},
    };
    for (const auto& row : rows) {
        // A new start for each row, so the count of failures begins again and the bombs open with
        // their plain offer.
        driver.StartStage(TestStage(), 20);
        for (std::size_t failure = 0; failure < row.offers.size(); ++failure) {
            SCOPED_TRACE(testing::Message() << NameOf(row.fail) << ", failure " << failure + 1);
            // The reason is set before the state, as the offer is chosen from it when the stage
            // fails.
            Missions().m_FailType = row.fail;
            Match().SetMatchState(MatchState::GameFail);
            AwaitWindow("game_continue_window");
            // The entry on show tells the offer: its index in the list is the value of the enum,
            // so the order of both must agree.
            const auto shown = std::ranges::find_if(Offer().m_continueList, &SceneObject::ActiveSelf);
            const auto offered = static_cast<GameContinueType>(shown - Offer().m_continueList.begin());
            EXPECT_EQ(NameOf(offered), NameOf(row.offers[failure]));
            driver.Tap("Continue");
            Offer().Click_Continue();
            driver.Back();
            driver.Settle();
        }
    }
}

TEST_F(StageWindows, LaterContinuesCostAVideoAndThenGold) {
    // Pays for two continues and leaves 1199, one short of the 1200 that the last one cost.
    Assets().MyGold = 800 + 1200 + 1199;
    driver.StartStage(TestStage(), 21);
    RunOutOfMoves();
    Press("Continue");
    // An abandoned video buys nothing and leaves the offer open for another try.
    AbandonVideo();
    ASSERT_EQ(TopWindow(), "game_continue_window");
    AwaitVideo();
    Press("Continue");
    WatchVideo();
    driver.Settle();

    for (const int price : {800, 1200}) {
        // Read afresh in each round, so that the difference is the price of this continue alone,
        // with the second click included.
        const int gold = Assets().MyGold;
        RunOutOfMoves();
        driver.Tap("Continue");
        Offer().Click_Continue();
        driver.Settle();
        EXPECT_EQ(gold - Assets().MyGold, price);
        EXPECT_EQ(MovesLeft(), 5);
    }

    RunOutOfMoves();
    Press("Continue");
    // Without enough gold the shop opens over the offer. The offer stays beneath it and no gold is
    // taken.
    EXPECT_THAT(Driver::Windows(), ElementsAre("game_continue_window", "shop_window"));
    EXPECT_EQ(Assets().MyGold, 1199);
    Press("Close");
    // With the shop closed, going back declines the offer. Only now is the play lost, and it
    // counts as one failure in spite of the three continues.
    driver.Back();
    LetWindowsMove();
    EXPECT_THAT(Driver::Windows(), ElementsAre("game_over_window"));
    EXPECT_EQ(Record(21).m_totalFailCnt, 1);
}

TEST_F(StageWindows, TheResultPaysEachStarOnce) {
    struct Play {
        int score, gold, stars;
        bool offersAds;
    };
    // Gold and stars are the totals after each play. 1999 brings the same star as 10 and pays
    // nothing, 3000 adds two stars and 25 gold, and 2000 falls short of the record and changes
    // nothing. The button for more gold works only after a play that paid some.
    for (const Play play : {Play{10, 5, 1, true}, {1999, 5, 1, false}, {3000, 30, 3, true}, {2000, 30, 3, false}}) {
        SCOPED_TRACE(play.score);
        const int goldBefore = Assets().MyGold;
        Clear(1, play.score);
        // Loaded from the save as soon as the window has come to rest, so the reward is stored
        // before its animation has counted up.
        const auto saved = GameData::LoadData();
        EXPECT_EQ(saved->gameAsset.MyGold, play.gold);
        EXPECT_EQ(saved->gameAsset.MyStar, play.stars);
        EXPECT_EQ(saved->gameAsset.MyReservesGold, 100 * play.stars);
        EXPECT_EQ(saved->SSD_GetData(1)->m_bestStartCnt, play.stars);
        EXPECT_EQ(Result().m_adGoldBtn->IsInteractable(), play.offersAds);

        driver.Wait(240);
        // The label shows the gain of this play and not the total: +25 after 3000 points, as 5 of
        // the 30 were paid before.
        EXPECT_EQ(Result().m_rewardGold->GetText(), "+" + std::to_string(play.gold - goldBefore));
        EXPECT_THAT(Result().m_reservesCoinLabel->GetText(),
                    testing::HasSubstr(std::to_string(100 * play.stars) + "[-]"));
    }
    // The later play with 2000 points does not lower the best score.
    EXPECT_EQ(Record(1).m_bestScore, 3000);
}

TEST_F(StageWindows, OnlyTheLastEarlyClickRunsWhenTheStarsHaveLanded) {
    Clear(1, 3000);
    // Both clicks come while the stars are still flying, so they are kept until later. The second
    // replaces the first, and the next stage opens instead of the map.
    driver.Tap("Close");
    driver.Tap("Next");
    LetWindowsMove();
    EXPECT_EQ(TopWindow(), "game_result_window");
    AwaitWindow("mission_window");
    EXPECT_EQ(Match().m_StageIndex, 2);

    Clear(2, 0);
    driver.Tap("Next");
    // Replay runs at once and discards the Next that was waiting, so the stage stays 2.
    driver.Tap("Replay");
    AwaitWindow("mission_window");
    EXPECT_EQ(Match().m_StageIndex, 2) << "the replay does not wait, and wins";

    Clear(1, 0);
    driver.Tap("Next");
    EXPECT_TRUE(driver.WaitUntil([] { return GameManager::EqualCurrentGameState(GAMESTATE::WorldMap); }))
        << "an older stage leads back to the map";
}

TEST_F(StageWindows, AnotherResultOpensWithNoGoldYetEvenAfterAReplay) {
    Clear(1, 3000);
    driver.Wait(240);
    // Leaves +30 in the label, which the next result could show again if the window did not reset
    // it.
    ASSERT_EQ(Result().m_rewardGold->GetText(), "+30");
    Press("Replay");
    AwaitWindow("mission_window");
    // Set by hand, as Clear() would start the stage anew and bypass the replay that is tested
    // here.
    Match().GameScore = 3000;
    Match().SetMatchState(MatchState::GameClear);
    AwaitWindow("game_result_window");
    EXPECT_EQ(Result().m_rewardGold->GetText(), "+0") << "the gold counts up from nothing once the first star lands";
}

TEST_F(StageWindows, TheResultsOffersAreGrantedOnce) {
    // The clear adds one star to these 5, so 6 are there for the exchange below.
    Assets().MyStar = 5;
    Clear(1, 0);
    driver.Settle();
    Press("AdGold");
    WatchVideo();
    // The offer has been used, so another click may not start a video.
    Result().OnClickAdGold();
    EXPECT_FALSE(AdManager::Instance->IsShowAd);
    // The star paid 5 and the video 150. The gift below adds another 150, and the label sums all
    // three to +305.
    EXPECT_EQ(Assets().MyGold, 5 + 150);

    AwaitVideo();
    Press("AdGift");
    WatchVideo();
    CollectGift();
    EXPECT_EQ(Assets().MyGold, 5 + 150 + 150);
    EXPECT_EQ(Result().m_rewardGold->GetText(), "+305");
    // The wait for the next gift is half an hour and has just begun to run.
    EXPECT_THAT(Result().m_adItemCoolLabel->GetText(), testing::StartsWith("29:"));
    // The window rises for the clock that now hangs from the gift's button.
    driver.Settle();
    EXPECT_THAT(FindLayoutFaults(Result().Object(), kBeyondResultFrame), testing::IsEmpty());

    // Emptied so that the gift can be read from the counts: two different boosters, one of each,
    // whichever they are.
    Assets().MyItemCnt = {};
    Press("StarGift");
    CollectGift();
    EXPECT_THAT(Assets().MyItemCnt, testing::UnorderedElementsAre(0, 1, 1));
    // The exchange takes 5 of the 6 stars. The one left is too few for the next, so the second
    // press opens nothing.
    EXPECT_EQ(Assets().MyStar, 1);
    Press("StarGift");
    EXPECT_EQ(TopWindow(), "game_result_window");
}

TEST_F(StageWindows, EachStarExchangeRaisesTheNextGoal) {
    Assets().MyStar = 5 + 7 - 1;  // the clear brings one more
    Clear(1, 0);
    driver.Settle();
    const struct {
        // The 12 stars pay 5 and then 7, which leaves 7 and 0, and the label gives the goal that
        // follows: 7, then 15.
        int stars;
        std::string label;
    } exchanges[] = {{7, "7/7"}, {0, "[A0A0A0]0[-]/15"}};
    for (int level = 1; const auto& after : exchanges) {
        Press("StarGift");
        CollectGift();
        EXPECT_EQ(Assets().ExchangesStar, level) << after.label;
        // The level is saved along with the gift, so that a restart does not bring back the
        // cheaper goal.
        EXPECT_EQ(GameData::LoadData()->gameAsset.ExchangesStar, level);
        EXPECT_EQ(Assets().MyStar, after.stars);
        EXPECT_EQ(Result().m_starLabel->GetText(), after.label);
        ++level;
    }
}

TEST_F(StageWindows, TheBankIsForSaleOnlyWhenFull) {
    // Each clear puts in 100 for its star: 2950 after stage 1 is not full, and stage 2 takes the
    // bank to its limit of 3000.
    Assets().MyReservesGold = 2850;
    for (const int stage : {1, 2}) {
        Clear(stage, 0);
        driver.Settle();
        Press("Bank");
        ASSERT_EQ(TopWindow(), "reserves_coin_window");
        const bool full = stage == 2;
        // The bank is the window opened last, so it is taken from the end of the back stack.
        EXPECT_EQ(WindowManager::Instance->BackStack().back()->Object().Find("Buy")->Get<UIButton>()->IsInteractable(),
                  full);
    }
    Press("Buy");
    Press("Buy");  // on the store's sheet
    driver.Settle();
    // Two stars paid 5 gold each, and the bank pays 3000 although 2850 + 200 would be 3050. It is
    // empty afterwards.
    EXPECT_EQ(Assets().MyGold, 10 + 3000);
    EXPECT_THAT(Result().m_reservesCoinLabel->GetText(), testing::HasSubstr("]0[-]"));
}

}  // namespace
}  // namespace marzipan
