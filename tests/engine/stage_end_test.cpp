/*
 * Plays small stages to their end, or breaks them off part way, and checks the score, windows,
 * labels and saved progress that result. A test starts a stage and makes the swap that clears,
 * fails or busies it, then polls frame by frame until a match state or window appears. Two tests
 * sweep over frames: they disturb the stage one frame later in each round and then play a second
 * stage, whose description must equal one taken before the sweep. The managers are shared by both
 * stages, so a remnant of the first can show up in the second.
 */
#include <fmt/core.h>

#include "board/items/item_manager.h"
#include "core/game_manager.h"
#include "core/object_pool.h"
#include "core/window_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/resources.h"
#include "platform/system/device.h"
#include "platform/widgets/widgets.h"
#include "playtest/bot.h"
#include "support/stage_fixture.h"
#include "ui/ui_three_match.h"
#include "ui/windows/game_result_window.h"

namespace marzipan {
namespace {

using testing::ElementsAre;

// The last window listed counts as the top one. An empty list gives an empty name, because back()
// on an empty vector is undefined and a polling test may ask before a window has opened.
std::string TopWindowName() {
    const std::vector<std::string> open = Driver::Windows();
    return open.empty() ? "" : open.back();
}

class StageEndTest : public StageFixture {
protected:
    /// Its first swap, from 3 0 to 2 0, clears it.
    static TestStage EasyStage(int moves) {
        // The reds stand in columns 0, 1 and 3, so the swap brings a third red into column 2 and
        // meets the goal of 3. It costs one move, which leaves moves - 1 for bonus time.
        return TestStage({"RR.R"}).Refill().Moves(moves).Goal(MissionType::OrderN, MissionKind::Red, 3);
    }

    /// Its first swap, from 4 4 to 5 4, sets off a long ability and then every obstacle.
    static TestStage BusyStage() {
        using enum ConveyerBeltDir;
        TestStage stage({"_", "", "", "", ".....G", "", ".G.G...G"});
        // Goals of 500 and 50 are far more than one swap can bring in, so the sweep over this
        // stage ends with a board at rest and not with a clear.
        stage.Refill().Goal(MissionType::OrderN, MissionKind::Blue, 500).Goal(MissionType::Bear, MissionKind::Bear, 50);
        // The rainbow and the butterfly are neighbours, so swapping them sets off their
        // combination.
        stage.Piece({4, 4}, ItemType::Rainbow).Piece({5, 4}, ItemType::Butterfly);
        stage.Piece({8, 2}, ItemType::Chameleon).Piece({8, 7}, ItemType::JellyBear).Piece({0, 7}, ItemType::TimeBomb);
        stage.Layer({0, 0}, PanelType::IceCream_Creator, -1).Layer({2, 2}, PanelType::MagicColor, -1);
        stage.Layer({2, 8}, PanelType::JellyBearStart, -1);
        stage.Belt({6, 1}, {ConveyerBeltType::Start, Left, Right}).Belt({7, 1}, {ConveyerBeltType::End, Left, Right});
        stage.Bear_MaxExist = 3;
        return stage;
    }

    /// Plays two moves of a stage, and describes all that can be seen of the outcome.
    std::string PlayAnother() {
        // The result depends on the same stage and bot giving the same play again. A draw, move or
        // score altered by what the previous stage left behind therefore turns up as a different
        // text.
        TestStage stage = BusyStage();
        // A plain red takes the rainbow's place, so this play does not open with the combination
        // that the swept stage uses.
        Start(stage.Piece({4, 4}, ItemType::Normal, ColorType::RED));
        Bot bot(driver, Policy::Greedy);
        for (int move = 0; move < 2; ++move) {
            bot.Move();
            Rest();
        }
        // The board is at rest by now, but the goal's shown count and the look of the pieces are
        // read below, and these extra frames give their animations time to end.
        driver.Wait(120);

        // The goal's real count and the one on display stand side by side, so a display that lags
        // behind or belongs to the last stage changes the text too.
        std::string outcome = fmt::format("score {}, moves {}, goal {} shown as {}\n", Match().GameScore, MovesLeft(),
                                          GoalLeft(), Missions().List_MsInfo_UI[0].count);
        for (int y = 0; y < Stage::kSide; ++y) outcome += Row(y) + "\n";
        for (const Board* cell : Match().m_ListBoard) {
            const Item* piece = cell->m_item;
            // A piece whose animation was cut short may keep a tint, a turn or a wrong size.
            // Colour and angle must match exactly, while the scale may be off by 0.01.
            const bool askew = piece && (piece->m_SpriteRender->color != kWhite || piece->Object().LocalAngle() != 0 ||
                                         std::abs(piece->Object().LocalScale().x - 1) > 0.01f);
            // The sweep over left stages searches for the words "looks wrong", so the two texts
            // must change together.
            if (askew) outcome += fmt::format("the piece in cell {} looks wrong\n", cell->Index());
        }
        return outcome;
    }
};

TEST_F(StageEndTest, BonusTimeMakesAPieceOfEveryMoveLeftAndBurstsThemAll) {
    constexpr int kLeft = 30;
    const auto bonusPieces = [] { return CountOf(ItemType::BonusBomb) + CountOf(ItemType::BonusCross); };
    Start(EasyStage(kLeft + 1));
    driver.Swap({3, 0}, {2, 0});
    int most = 0;
    // The bonus pieces are gone by the time the stage is clear, so their highest number has to be
    // sampled while polling. A peak of 30 means that all 30 stood on the board at once, before the
    // first was lost to a burst.
    ASSERT_TRUE(driver.WaitUntil([&] {
        most = std::max(most, bonusPieces());
        return Match().m_MatchState == MatchState::GameClear;
    }));
    EXPECT_EQ(most, kLeft);
    EXPECT_EQ(Match().GetSpecialItem(), nullptr);
    EXPECT_THAT(Driver::Windows(), ElementsAre("game_result_window"));
    driver.Wait(120);
    EXPECT_FALSE(UI_ThreeMatch::Instance->m_MatchPause->ActiveSelf());
}

// Each move that turns into a bonus piece is taken off the count at once, so the count ends at nothing.
TEST_F(StageEndTest, BonusTimeCountsTheMovesDownToNothing) {
    Start(EasyStage(4));
    driver.Swap({3, 0}, {2, 0});
    std::vector<std::string> shown;
    // A number that stays on the label for many frames is noted once. With 4 moves the swap
    // accounts for the step from 4 to 3, and bonus time for 2, 1 and 0; a number left out or shown
    // again would break the list.
    const auto look = [&] {
        const std::string moves = UI_ThreeMatch::Instance->m_moveLabel->GetText();
        if (shown.empty() || shown.back() != moves) shown.push_back(moves);
    };
    ASSERT_TRUE(driver.WaitUntil([&] {
        look();
        return Match().m_MatchState == MatchState::GameClear;
    }));
    // One more second of frames catches a label that changes after the clear.
    for (int frame = 0; frame < Time::kFramesPerSecond; ++frame) {
        driver.Wait();
        look();
    }
    EXPECT_THAT(shown, ElementsAre("4", "3", "2", "1", "0"));
}

/// Paused in the moves that the last swap sets off, the stage still ends, and the window of its end takes the pause
/// window's place instead of standing over it, with the pause window's advertisement under both.
TEST_F(StageEndTest, TheEndOfAStagePausedInItsLastMovesTakesThePauseWindowsPlace) {
    struct Case {
        std::string_view name;
        int goal;
        std::string_view window;
    };
    // The same swap brings in three reds with the last move. Against a goal of 3 that clears the
    // stage, while against 30 it runs out of moves and the continue window comes up.
    for (const Case test : {Case{"cleared", 3, "game_result_window"}, Case{"failed", 30, "game_continue_window"}}) {
        SCOPED_TRACE(test.name);
        Start(TestStage({"RR.R"}).Refill().Moves(1).Goal(MissionType::OrderN, MissionKind::Red, test.goal));
        driver.Swap({3, 0}, {2, 0});
        // Two frames let the swap get under way, so the pause falls within the moves it sets off
        // and not before them.
        driver.Wait(2);
        WindowManager::Instance->Open(WindowIds::pause_window);
        driver.Wait(2);
        ASSERT_EQ(TopWindowName(), "pause_window");
        ASSERT_TRUE(driver.WaitUntil([&] { return TopWindowName() == test.window; }));
        // An exact match of the whole list, which a pause window left underneath would fail.
        EXPECT_THAT(Driver::Windows(), ElementsAre(test.window));
        WindowManager::Instance->CloseAll();
    }
}

TEST_F(StageEndTest, AClearEndsTheFailureStreakAndWithItTheEasedReplays) {
    constexpr int kStage = 1, kFailures = 5;
    driver.StartUp();
    Progress().SSD_GetData(kStage)->m_failCnt = kFailures;
    Start(EasyStage(5));
    // Shows that the five failures do ease the stage. Without this the zero at the end would prove
    // nothing.
    ASSERT_GT(Match().m_CrazyColorProb, 0);

    driver.Swap({3, 0}, {2, 0});
    ASSERT_TRUE(driver.WaitUntil([] { return Match().m_MatchState == MatchState::GameClear; }));
    EXPECT_EQ(GameData().SSD_GetData(kStage)->m_failCnt, 0) << "as saved";

    // The easing is worked out when a stage starts, so the same stage has to be started again to
    // see it gone.
    Start(EasyStage(5));
    EXPECT_EQ(Match().m_CrazyColorProb, 0);
}

TEST_F(StageEndTest, BonusTimeEndsWhenTheBoardRunsOutOfPieces) {
    // Nothing but the first four cells of the top row holds pieces, and there is no refill. The
    // swap bursts three of the four, so bonus time soon finds no piece left to turn.
    std::vector<std::string_view> rows(Stage::kSide, "#########");
    rows[0] = "RR.R#####";
    Start(TestStage(rows).Goal(MissionType::OrderN, MissionKind::Red, 3));
    // The state is checked straight after this call, so the test relies on the fixture's Swap to
    // return with the stage played out, where driver.Swap needs a wait of its own.
    Swap({3, 0}, {2, 0});
    EXPECT_EQ(Match().m_MatchState, MatchState::GameClear);
}

TEST_F(StageEndTest, SkippingBonusTimeAtAnyFrameReachesTheResultAndLeavesNothingBehind) {
    const std::string undisturbed = PlayAnother();
    // The loop has no bound of its own: the delay before the tap grows by a frame each round,
    // until bonus time is over before the tap can come.
    for (int frame = 0;; ++frame) {
        SCOPED_TRACE(frame);
        Start(EasyStage(13));
        driver.Swap({3, 0}, {2, 0});
        ASSERT_TRUE(driver.WaitUntil([] { return UI_ThreeMatch::Instance->m_MatchPause->ActiveSelf(); }));
        driver.Wait(frame);
        if (Match().m_MatchState == MatchState::GameClear) break;

        const int before = Match().GameScore;
        driver.TapAt(Screen::Size() / 2.f);
        Rest();
        ASSERT_THAT(Driver::Windows(), ElementsAre("game_result_window"));
        // A tap that did skip leaves MatchPause set and must have raised the score. One that came
        // too late to skip leaves it unset, and then the score may stand still.
        EXPECT_TRUE(!Match().MatchPause || Match().GameScore > before);
        ASSERT_TRUE(driver.WaitUntil([] { return Match().m_StepType == StepType::Clear; }));
        ASSERT_EQ(PlayAnother(), undisturbed);
    }
}

TEST_F(StageEndTest, ASkipScoresEveryMoveLeftAndWhatIsOnTheBoardOnceAndKeepsItToTheResult) {
    constexpr int kLeft = 30;
    const auto anyBursting = [] { return std::ranges::any_of(Match().m_ListBoard, &Board::IsItemBrusting); };

    // While the moves are being turned into pieces nothing bursts, so the sum is known to the point; once the
    // pieces burst, some are gone and the sum holds at least the rest.
    for (const bool whileBursting : {false, true}) {
        SCOPED_TRACE(whileBursting ? "skipped while the pieces burst" : "skipped while the moves become pieces");
        Start(EasyStage(kLeft + 1));
        // What a move left is worth, creation and burst, for each kind of bonus piece it may become.
        std::vector<int> moveWorths;
        // One piece of each kind is made just to read its scores, and goes back to the pool at
        // once so that it does not count as part of the stage.
        for (const ItemType kind : {ItemType::BonusBomb, ItemType::BonusCross}) {
            SceneObject& object = *ItemManager::Instance->CreateItem(kind);
            moveWorths.push_back(object.Get<Item>()->CreateScore + object.Get<Item>()->DestoryScore);
            ObjectPool::Instance->Restore(object);
        }
        const auto [fewest, most] = std::ranges::minmax(moveWorths);
        driver.Swap({3, 0}, {2, 0});
        ASSERT_TRUE(driver.WaitUntil([] { return UI_ThreeMatch::Instance->m_MatchPause->ActiveSelf(); }));
        ASSERT_FALSE(anyBursting());
        if (whileBursting) ASSERT_TRUE(driver.WaitUntil(anyBursting));
        const int before = Match().GameScore;
        driver.TapAt(Screen::Size() / 2.f);
        ASSERT_TRUE(driver.WaitUntil([] { return Match().m_MatchState == MatchState::GameClear; }));

        // A skip bursts nothing more, so the special pieces left are those it scored.
        int leftOnBoard = 0;
        for (const Board* cell : Match().m_ListBoard) {
            if (cell->m_item && cell->m_item->IsSpecialItem()) leftOnBoard += cell->m_item->DestoryScore;
        }
        // If the two kinds were worth 100 and 150 points, say, the 30 moves would add between 3000
        // and 4500 to the score before the tap and the pieces left.
        const int least = before + kLeft * fewest + leftOnBoard;
        const int score = Match().GameScore;
        EXPECT_GE(score, least);
        if (!whileBursting) EXPECT_LE(score, before + kLeft * most + leftOnBoard);

        // The bursts that run on after the skip were counted in it.
        ASSERT_TRUE(driver.WaitUntil([&] {
            // Checked on each poll, so a change that is later undone is caught as well. Returning
            // true on a changed score stops the wait after one failure instead of reporting it
            // frame after frame.
            EXPECT_EQ(Match().GameScore, score);
            return Match().GameScore != score || WindowManager::Instance->IsActive(WindowIds::game_result_window);
        }));
        driver.Settle();
        EXPECT_EQ(Match().GameScore, score);
        EXPECT_EQ(
            WindowManager::Instance->GetWindow<GameResultWindow>(WindowIds::game_result_window)->m_myScore->GetText(),
            Device::GroupDigits(score));
    }
}

TEST_F(StageEndTest, AStageLeftAtAnyFrameLeavesNothingBehind) {
    const std::string undisturbed = PlayAnother();
    // The later comparisons only ask for equality, so a reference that already held crooked pieces
    // would hide the same fault in the rounds.
    EXPECT_THAT(undisturbed, testing::Not(testing::HasSubstr("looks wrong")));
    for (int frame = 0;; ++frame) {
        SCOPED_TRACE(frame);
        Start(BusyStage());
        driver.Swap({4, 4}, {5, 4});
        driver.Wait(frame);
        // Once the swap has run its whole course there are no more frames to leave it at, and the
        // sweep ends.
        if (Driver::IsBoardAtRest()) break;

        // By way of the map, or straight into a replay.
        if (frame % 2 == 0) {
            // Even frames end the game and spend 30 frames on the map. Odd ones start the next
            // stage right on top of the running one, so neighbouring frames test the two ways in
            // turn.
            Match().EndGame();
            driver.Wait(30);
        }
        ASSERT_EQ(PlayAnother(), undisturbed);
    }
}

TEST_F(StageEndTest, AStageThatCannotBeLoadedGivesANoticeAndTheMapAndCostsNothing) {
    Start(EasyStage(5));
    GameManager& game = *GameManager::Instance;
    // Stage 7 gets contents that are no archive, while 9999 lies far beyond the usual numbers, so
    // the loop meets two different stages that do not load.
    Resources::Override("Data/Stage/7.zip", "no archive");
    const int newest = game.m_GameData->gameInfo.currentStage;
    for (const int stage : {7, 9999}) {
        game.SetGameState(GAMESTATE::ThreeMatch);
        game.GameStart(stage);
        driver.Settle();
        EXPECT_EQ(game.GetGameState(), GAMESTATE::WorldMap);
        ASSERT_THAT(Driver::Windows(), testing::Contains("notice_window"));
        // Neither the newest stage reached nor the count of failures may move, or the failed load
        // would have cost the player something.
        EXPECT_EQ(game.m_GameData->gameInfo.currentStage, newest);
        EXPECT_EQ(game.m_GameData->SSD_GetData(stage)->m_failCnt, 0);
    }
}

}  // namespace
}  // namespace marzipan
