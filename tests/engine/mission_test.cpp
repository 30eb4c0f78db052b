/*
 * Plays small drawn stages and checks what becomes of goals, moves, time bombs, food and the
 * colour pool. A test describes its board in a TestStage, Start puts it into play, a swap or a
 * direct call moves the game on, and the results are read back from the managers and cells. Some
 * tests alter one TestStage and start it again, so their later steps build on earlier ones.
 */
#include "board/items/collectable_items.h"
#include "board/items/time_bomb_item.h"
#include "core/game_manager.h"
#include "core/window_manager.h"
#include "support/stage_fixture.h"
#include "ui/ui_three_match.h"

namespace marzipan {
namespace {

using testing::ElementsAre;
using testing::Pair;

class MissionTest : public StageFixture {
protected:
    static std::vector<std::pair<MissionKind, int>> Goals(const std::vector<MissionInfo>& list) {
        std::vector<std::pair<MissionKind, int>> goals;
        goals.reserve(list.size());
        for (const MissionInfo& goal : list) goals.emplace_back(goal.kind, goal.count);
        return goals;
    }

    // The cast is unchecked, so the cell must hold a time bomb.
    static int Fuse(CellPosition cell) { return static_cast<TimeBombItem*>(Cell(cell).m_item)->m_TimeBombCnt(); }

    // Calls ContinueBonus directly instead of tapping the window, then waits for the board to rest
    // so that moves, presents and fuses can be read.
    void Continue(GameContinueType type) {
        ASSERT_THAT(Driver::Windows(), ElementsAre("game_continue_window"));
        WindowManager::Instance->CloseAll();
        Missions().ContinueBonus(type);
        ASSERT_TRUE(driver.WaitUntil(Driver::IsBoardAtRest));
    }
};

TEST_F(MissionTest, GoalsAreCountedFromTheBoardAndOnlyFourArePlayed) {
    TestStage stage({"__"});
    // Bread of 3 replaces the 99 asked for, the cracker counts once despite its 4, and the wafers
    // give 2 + 3 = 5. The steles share the value 54 and make one goal, though no Goal call names
    // it. That fills the four places, so red is dropped.
    stage.Layer({0, 0}, PanelType::Bread_Block, 3).Layer({1, 0}, PanelType::Cracker, 4);
    stage.Layer({4, 4}, PanelType::Wafer_floor, 2).Layer({5, 4}, PanelType::Wafer_floor, 3);
    for (int x : {0, 1}) stage.Layer({x, 6}, PanelType::Stele, 1, 54).Layer({x, 6}, PanelType::Stele_Hide);
    stage.Goal(MissionType::OrderN, MissionKind::Bread, 99).Goal(MissionType::OrderN, MissionKind::Cracker);
    stage.Goal(MissionType::Wafer, MissionKind::Wafer).Goal(MissionType::OrderN, MissionKind::Red, 5);
    Start(stage);
    EXPECT_THAT(Goals(Missions().List_MsInfo_PC),
                ElementsAre(Pair(MissionKind::Stele, 1), Pair(MissionKind::Bread, 3), Pair(MissionKind::Cracker, 1),
                            Pair(MissionKind::Wafer, 5)));
}

TEST_F(MissionTest, ReportsFillTwinGoalsInTurnAndReachTheDisplayLater) {
    TestStage stage({"RR.R"});
    Start(stage.Goal(MissionType::OrderN, MissionKind::Red, 2).Goal(MissionType::OrderN, MissionKind::Red, 5));
    // The three matched reds are spent in list order: two take the first goal from 2 to 0, the
    // third takes the second from 5 to 4.
    driver.Swap({3, 0}, {2, 0});
    ASSERT_TRUE(driver.WaitUntil([] { return GoalLeft(1) < 5; }));
    const auto counted = ElementsAre(Pair(MissionKind::Red, 0), Pair(MissionKind::Red, 4));
    EXPECT_THAT(Goals(Missions().List_MsInfo_PC), counted);
    EXPECT_EQ(Missions().List_MsInfo_UI[0].count, 2);
    driver.Wait(180);
    EXPECT_THAT(Goals(Missions().List_MsInfo_UI), counted);

    // With the flag off, the same match leaves the first goal at 2.
    stage.isOrderNMission = false;
    Start(stage);
    Swap({3, 0}, {2, 0});
    EXPECT_EQ(GoalLeft(), 2);
}

TEST_F(MissionTest, MeetingTheGoalBeatsTheLastMoveAndATimeBomb) {
    TestStage stage({"RR.R"});
    // One match of three reds meets the goal, spends the only move and burns down the fuse of 1,
    // so all three endings fall due in the same turn.
    stage.Goal(MissionType::OrderN, MissionKind::Red, 3).Moves(1).Piece({4, 4}, ItemType::TimeBomb);
    stage.TimeBomb_FirstCount = 1;
    Start(stage);
    Swap({3, 0}, {2, 0});
    EXPECT_EQ(Match().m_MatchState, MatchState::GameClear);
    EXPECT_TRUE(Match().isFirstClear);
    EXPECT_EQ(Progress().gameInfo.currentStage, 2);

    // Progress survives a new Start, so this second win is a replay and must not advance the stage
    // again.
    Start(stage);
    Swap({3, 0}, {2, 0});
    EXPECT_FALSE(Match().isFirstClear);
    EXPECT_EQ(Progress().gameInfo.currentStage, 2);
}

TEST_F(MissionTest, AContinueBringsMovesPresentsAndLongerFuses) {
    TestStage stage({"RR.R"});
    stage.Moves(1).Piece({4, 4}, ItemType::TimeBomb);
    stage.TimeBomb_FirstCount = 3;
    Start(stage);
    Swap({3, 0}, {2, 0});
    EXPECT_EQ(Missions().m_FailType, FailType::Limit_Move);
    Continue(GameContinueType::MovePlus_Item2);
    EXPECT_EQ(MovesLeft(), 5);
    EXPECT_EQ(Fuse({4, 4}), 5);
    EXPECT_EQ(CountOf(ItemType::Bomb), 1);
    EXPECT_EQ(CountOf(ItemType::Rainbow), 1);

    // Once a bomb has gone off, every bomb gains the moves, even one with moves to spare.
    constexpr CellPosition kLaterBomb{6, 4};
    stage.TimeBomb_FirstCount = 1;
    stage.Piece(kLaterBomb, ItemType::TimeBomb);
    for (const auto& [moves, afterwards] : {std::pair{3, 5}, {8, 7}}) {
        Start(stage.Moves(moves));
        // Both bombs start with a fuse of 1, so this one is lengthened to outlast the swap: 4
        // burns to 3, then gains 5 to make 8. Moves are only topped up to 5: 3 - 1 = 2 becomes 5,
        // but 8 - 1 = 7 stays.
        static_cast<TimeBombItem*>(Cell(kLaterBomb).m_item)->SetTimeBombCnt(4);
        Swap({3, 0}, {2, 0});
        EXPECT_EQ(Missions().m_FailType, FailType::TimeBombOver);
        ASSERT_EQ(Fuse(kLaterBomb), 3);
        Continue(GameContinueType::Bomb_MovePlus);
        EXPECT_EQ(MovesLeft(), afterwards);
        EXPECT_EQ(Fuse({4, 4}), 5);
        EXPECT_EQ(Fuse(kLaterBomb), 8);
    }
}

// The warning caption is the only one on the stage's panel with a sign in it.
TEST_F(MissionTest, TheFewMovesWarningComesOnceOnTheMoveThatLeavesFive) {
    constexpr int kMoves = 7, kCaptionFrames = 2 * Time::kFramesPerSecond;
    const auto warningShown = [] {
        return std::ranges::any_of(UI_ThreeMatch::Instance->m_objPanel->Children(),
                                   [](const auto& child) { return child->ActiveSelf() && child->Find("Sign"); });
    };
    Start(TestStage().Moves(kMoves));
    std::vector<int> warnedWith;
    while (MovesLeft() > 1) {
        Missions().MoveLimitApply();
        if (warningShown()) warnedWith.push_back(MovesLeft());
        // Lets the caption go before the next move; otherwise one warning could be noted for two
        // moves.
        driver.Wait(kCaptionFrames);
        ASSERT_FALSE(warningShown()) << "the caption outstays its time";
    }
    EXPECT_THAT(warnedWith, ElementsAre(5));
}

TEST_F(MissionTest, FoodComesAtItsIntervalInItsColumnAndNoMoreThanTheGoalAsks) {
    TestStage stage({"RR.R.GG.G"});
    stage.Refill().Goal(MissionType::Food, MissionKind::Parfait, 1);
    stage.foodSpawnLine = {true, false, false, false, false, false, true, true};
    stage.food_MaxExist = stage.food_SpawnCnt = 3;
    stage.food_Interval = 2;
    Start(stage);
    // This match clears spawn column 0, but the interval of 2 holds the food back. The second
    // clears columns 5 to 7, where 6 and 7 may spawn; the goal of 1 still allows only one food,
    // despite the limits of 3.
    Swap({3, 0}, {2, 0});
    EXPECT_EQ(FoodItem::m_Count, 0);
    Swap({8, 0}, {7, 0});
    EXPECT_EQ(FoodItem::m_Count, 1);
    EXPECT_EQ(TypeAt({6, 0}), ItemType::Misson_Food4);
}

TEST_F(MissionTest, RepeatedFailuresThinOutAColourThatNoGoalNeeds) {
    using enum ColorType;
    const struct {
        int failures;
        std::vector<ColorType> pool;
        int leftOutOfTen;
    } cases[] = {
        {3, {RED, YELLOW, GREEN, BLUE, PURPLE, ORANGE}, 0},
        {4, {RED, YELLOW, GREEN, PURPLE, ORANGE, BLUE}, 3},
        {9, {RED, YELLOW, PURPLE, ORANGE, GREEN}, 8},
    };
    TestStage stage({"_"});
    // The goal needs orange and the cracker carries purple, so neither may be the colour that is
    // thinned out.
    stage.Goal(MissionType::OrderN, MissionKind::Orange, 50)
        .Layer({0, 0}, PanelType::Cracker, static_cast<int>(PURPLE));
    driver.StartUp();
    for (const auto& test : cases) {
        // Set before Start, which settles the colour pool.
        Progress().SSD_GetData(1)->m_failCnt = test.failures;
        Start(stage);
        EXPECT_EQ(Match().m_AppearColor, test.pool);

        constexpr int kDraws = 6000;
        int drawn = 0;
        for (int i = 0; i < kDraws; ++i) drawn += Match().GetRandomColor() == test.pool.back();
        // The thinned colour stands last in the pool and loses part of its even share: after 4
        // failures 6000 * 0.7 / 6 = 700 draws, after 9 only 6000 * 0.2 / 5 = 240.
        const double expected = kDraws * (1 - test.leftOutOfTen / 10.0) / static_cast<double>(test.pool.size());
        EXPECT_NEAR(drawn, expected, expected / 5);
    }
}

}  // namespace
}  // namespace marzipan
