#include <map>
#include <memory>
#include <ostream>

#include <fmt/core.h>

#include "board/items/creature_items.h"
#include "board/items/item_manager.h"
#include "board/panels/defence_panels.h"
#include "board/panels/inert_panels.h"
#include "core/data/piece_tables.h"
#include "engine/steps/flow_steps.h"
#include "engine/steps/matching_step.h"
#include "engine/steps/obstacle_steps.h"
#include "playtest/board_check.h"
#include "playtest/bot.h"
#include "support/stage_fixture.h"

namespace marzipan {

// Lets a failure name the steps.
void PrintTo(StepType step, std::ostream* out) {
    *out << NameOf(step);
}

namespace {

using testing::ElementsAre;

class StepsTest : public StageFixture {
protected:
    // Two moves in the top row, which leave the rest of the board as it is.
    static constexpr std::string_view kTwoMoves = "RR.R.GG.G";
    void FirstMove() { Swap({3, 0}, {2, 0}); }
    void SecondMove() { Swap({8, 0}, {7, 0}); }

    static std::vector<int> FallStarts() {
        std::vector<int> cells;
        for (const Board* cell : Match().m_ListDropStart) cells.push_back(cell->Index());
        return cells;
    }
};

TEST_F(StepsTest, RefillsStartAtTheEndOfEveryChain) {
    Start(TestStage({"", "", "", "X"}));
    EXPECT_THAT(FallStarts(), ElementsAre(18, 73, 74, 75, 76, 77, 78, 79, 80, 72));

    Start(TestStage().Falls({2, 8}, {DROP_DIR::U, DROP_DIR::List}));
    EXPECT_THAT(FallStarts(), ElementsAre(74));
}

TEST_F(StepsTest, TheUsedCellsAreCentred) {
    Start(TestStage());
    const Vector3 middle = Cell({4, 4}).GetBoardPos();
    EXPECT_NEAR(middle.x, 0, 1e-4);

    std::vector<std::string_view> rows(Stage::kSide, "###.....#");
    rows[0] = rows[1] = "#########";
    rows[2] = "###RR.R.#";
    Start(TestStage(rows));
    EXPECT_NEAR(Distance(Cell({5, 5}).GetBoardPos(), middle), 0, 1e-4);
    EXPECT_EQ(Match().TopEmptyCnt, 2);
    EXPECT_EQ(Match().BottomEmptyCnt, 0);
}

// A monster that eats a shape which also earns a special piece keeps its copies in flight longer than the eaten
// pieces take to burst. The board rests only once they are back, since each still takes touches.
TEST_F(StepsTest, TheBoardRestsOnlyAfterTheCopiesOfAnEatenShapeHaveFlown) {
    Start(TestStage({"RR", "R.R"}).Piece({0, 1}, ItemType::JellyMon));
    Swap({2, 1}, {1, 1});
    EXPECT_EQ(CountOf(ItemType::Butterfly), 1);
    ASSERT_EQ(TypeAt({0, 1}), ItemType::JellyMon);
    EXPECT_EQ(static_cast<const JellyMon*>(Cell({0, 1}).m_item)->m_EatCnt, 3);
}

// A full monster eats no more: a four through it still earns its line piece where the move was made.
TEST_F(StepsTest, AFullMonsterLeavesAShapeToItsSpecialPiece) {
    constexpr CellPosition kMonster{0, 0}, kAnchor{2, 0};
    Start(TestStage({"RR.R", "..R."}).Piece(kMonster, ItemType::JellyMon));
    static_cast<JellyMon*>(Cell(kMonster).m_item)->m_EatCnt = JellyMon::MaxEatCnt;
    Swap({2, 1}, kAnchor);
    ASSERT_EQ(TypeAt(kMonster), ItemType::JellyMon);
    EXPECT_EQ(static_cast<const JellyMon*>(Cell(kMonster).m_item)->m_EatCnt, JellyMon::MaxEatCnt);
    EXPECT_THAT(TypeAt(kAnchor), testing::AnyOf(ItemType::Line_X, ItemType::Line_Y));
}

// The opening settle skips the obstacle steps. A move runs each of them once, in order; the chameleon's new colour
// asks for another pass, which goes from the time bombs straight to the mission.
TEST_F(StepsTest, AMoveRunsThroughTheObstacleStepsOnceAndInOrder) {
    using enum StepType;
    driver.StartUp();
    const auto visited = std::make_shared<std::vector<StepType>>();
    Match().StepStarted.Subscribe(Match(), [visited](StepType step) { visited->push_back(step); });

    Start(TestStage({kTwoMoves}).Piece({6, 3}, ItemType::Chameleon, ColorType::RED));
    EXPECT_THAT(*visited, ElementsAre(Matching, TimeBomb, Mission, Wait));

    visited->clear();
    FirstMove();
    EXPECT_NE(ColorAt({6, 3}), ColorType::RED);
    EXPECT_THAT(*visited, ElementsAre(Matching, TimeBomb, IceCream, ConveyerBelt, Chameleon, MagicColor, BearJump,
                                      BearSpawn, Mission, Matching, TimeBomb, Mission, Wait));
}

// Any other list of the step objects than one step of each kind in the order of their kinds, whose pass steps follow
// the table, does not compile.
static_assert(
    !StepsFollowTable<WaitStep, ShufflingStep, MatchingStep, IceCreamStep, TimeBombStep, ConveyerBeltStep,
                      ChameleonStep, MagicColorStep, BearJumpStep, BearSpawnStep, MissionStep, ClearStep, FailStep>());
static_assert(!StepsFollowTable<WaitStep, ShufflingStep, MatchingStep, TimeBombStep, IceCreamStep, ConveyerBeltStep,
                                ChameleonStep, MagicColorStep, BearJumpStep, MissionStep, ClearStep, FailStep>());

TEST_F(StepsTest, IceCreamGrowsWhenLeftAloneAndRaisesItsGoal) {
    TestStage stage({kTwoMoves, "", "", "", "", "", "", "", "_....YY.Y"});
    stage.Layer({0, 8}, PanelType::IceCream_Block, 2).Goal(MissionType::IceCream, MissionKind::IceCream);
    stage.IceCream_Interval = 2;
    Start(stage);
    FirstMove();
    EXPECT_EQ(IceCreamPanel::m_Count, 1);
    SecondMove();
    EXPECT_EQ(DefenceAt({0, 7}, PanelType::IceCream_Block) + DefenceAt({1, 8}, PanelType::IceCream_Block), 2);
    EXPECT_EQ(GoalLeft(), 4);
}

TEST_F(StepsTest, AHitKeepsIceCreamFromGrowing) {
    Start(TestStage({kTwoMoves, "_"}).Layer({0, 1}, PanelType::IceCream_Block, 3));
    FirstMove();
    EXPECT_EQ(IceCreamPanel::m_Count, 1);
    SecondMove();
    EXPECT_EQ(IceCreamPanel::m_Count, 2);
}

// Walled in but for a belt cell, the ice cream has nowhere to grow: a belt carries its pieces on, never ice cream.
TEST_F(StepsTest, IceCreamDoesNotGrowOntoABelt) {
    using enum ConveyerBeltDir;
    TestStage stage({kTwoMoves, "", "", "X", "_RG", "X"});
    stage.Layer({0, 4}, PanelType::IceCream_Block).Goal(MissionType::IceCream, MissionKind::IceCream);
    stage.Belt({1, 4}, {ConveyerBeltType::Start, Left, Right}).Belt({2, 4}, {ConveyerBeltType::End, Left, Right});
    stage.IceCream_Interval = 1;
    Start(stage);
    const auto stillAlone = [](const char* after) {
        EXPECT_EQ(IceCreamPanel::m_Count, 1) << after;
        EXPECT_EQ(GoalLeft(), 1) << after;
    };
    FirstMove();
    stillAlone("the first move");
    SecondMove();
    stillAlone("the second move");
    SpareMove();
    stillAlone("the third move");
    for (const int x : {1, 2}) EXPECT_EQ(DefenceAt({x, 4}, PanelType::IceCream_Block), 0) << x;
}

TEST_F(StepsTest, EveryIceCreamLayerOfAStackCounts) {
    TestStage stage({kTwoMoves});
    stage.Layer({0, 4}, PanelType::IceCream_Creator).Layer({0, 4}, PanelType::IceCream_Creator);
    stage.Layer({8, 6}, PanelType::IceCream_Block).Layer({8, 6}, PanelType::IceCream_Block);
    Start(stage);
    EXPECT_EQ(IceCreamCreatorPanel::m_Count, 2);
    EXPECT_EQ(IceCreamPanel::m_Count, 2);
    EXPECT_EQ(FindBoardFault(), "");
    FirstMove();
    EXPECT_EQ(IceCreamPanel::m_Count, 3);
}

TEST_F(StepsTest, ObstaclesActOnceAMoveAndNotBeforeTheFirst) {
    using enum ConveyerBeltDir;
    TestStage stage({kTwoMoves, "", "", "", "RGY"});
    stage.Belt({0, 4}, {ConveyerBeltType::Start, Left, Right}).Belt({1, 4}, {ConveyerBeltType::Mid, Left, Right});
    stage.Belt({2, 4}, {ConveyerBeltType::End, Left, Right});
    stage.Piece({6, 3}, ItemType::Chameleon, ColorType::RED);
    stage.Piece({6, 5}, ItemType::Normal, ColorType::RED).Layer({6, 5}, PanelType::MagicColor, -1);
    stage.appearColor = {true, false, true};
    Start(stage);
    EXPECT_EQ(Row(4).substr(0, 3), "RGY");
    EXPECT_EQ(ColorAt({6, 3}), ColorType::RED);

    FirstMove();
    EXPECT_EQ(Row(4).substr(0, 3), "YRG");
    EXPECT_EQ(ColorAt({6, 3}), ColorType::GREEN);
    EXPECT_EQ(ColorAt({6, 5}), ColorType::GREEN);
}

TEST_F(StepsTest, BearsClimbAndAreLostAtTheTop) {
    TestStage stage({kTwoMoves});
    stage.Goal(MissionType::Bear, MissionKind::Bear, 5);
    stage.Piece({4, 1}, ItemType::JellyBear, ColorType::YELLOW).Piece({4, 2}, ItemType::JellyBear, ColorType::RED);
    Start(stage);
    FirstMove();
    EXPECT_EQ(TypeAt({4, 0}), ItemType::JellyBear);
    EXPECT_EQ(TypeAt({4, 1}), ItemType::JellyBear);
    SecondMove();
    EXPECT_EQ(CountOf(ItemType::JellyBear), 1);
    EXPECT_EQ(ColorAt({4, 0}), ColorType::RED);
    EXPECT_EQ(GoalLeft(), 5);
}

TEST_F(StepsTest, ABearThatJumpsDownwardsJumpsOnceAndSurvivesTheLanding) {
    TestStage stage({kTwoMoves});
    stage.Goal(MissionType::Bear, MissionKind::Bear, 5).Piece({3, 7}, ItemType::JellyBear, ColorType::RED);
    for (int y = 0; y < Stage::kSide; ++y) stage.Falls({3, y}, {DROP_DIR::D});
    Start(stage);
    SecondMove();
    EXPECT_EQ(TypeAt({3, 8}), ItemType::JellyBear);
}

TEST_F(StepsTest, BearsAppearUpToTheirLimitAndSpareSpecialPieces) {
    TestStage stage({kTwoMoves});
    stage.Goal(MissionType::Bear, MissionKind::Bear, 5).Piece({2, 8}, ItemType::Bomb);
    for (int x : {0, 2}) stage.Layer({x, 8}, PanelType::JellyBearStart, -1);
    stage.appearColor = {true, false, true};
    stage.Bear_Interval = 1;
    stage.Bear_SpawnCnt = 2;
    for (const int limit : {1, 2}) {
        stage.Bear_MaxExist = limit;
        Start(stage);
        FirstMove();
        EXPECT_EQ(TypeAt({0, 8}), ItemType::JellyBear);
        EXPECT_EQ(TypeAt({2, 8}), limit == 1 ? ItemType::Bomb : ItemType::JellyBear);
    }
}

/// Every kind that the stage rations, and how many of it may stand on the board.
struct Ration {
    const char* kind;
    int Stage::*most;
    std::vector<ItemType> pieces;
};
const Ration kRations[] = {
    {"food",
     &Stage::food_MaxExist,
     {ItemType::Misson_Food1, ItemType::Misson_Food2, ItemType::Misson_Food3, ItemType::Misson_Food4,
      ItemType::Misson_Food5, ItemType::Misson_Food6}},
    {"spirals", &Stage::Spiral_MaxExist, {ItemType::Spiral}},
    {"donuts", &Stage::Donut_MaxExist, {ItemType::Donut}},
    {"time bombs", &Stage::TimeBomb_MaxExist, {ItemType::TimeBomb}},
    {"bears", &Stage::Bear_MaxExist, {ItemType::JellyBear}},
    {"mysteries", &Stage::Mystery_MaxExist, {ItemType::Mystery}},
    {"chameleons", &Stage::Chameleon_MaxExist, {ItemType::Chameleon}},
    {"keys", &Stage::Key_MaxExist, {ItemType::Key}},
};

/// Every rationed kind wants more of itself at once than the stage allows, wherever a piece may fall in, and the
/// chameleons and the magic colour change colours on every move.
TestStage CrowdedStage() {
    constexpr int kMost = 2, kWanted = 3, kMoves = 40, kUnreachable = 999;
    TestStage stage;
    stage.Refill().Moves(kMoves).Goal(MissionType::OrderN, MissionKind::Blue, kUnreachable);
    stage.Goal(MissionType::Food, MissionKind::StrawberryCake, kUnreachable);
    stage.Goal(MissionType::Bear, MissionKind::Bear, kUnreachable);
    for (int x = 0; x < Stage::kSide; ++x) {
        stage.Layer({x, Stage::kSide - 1}, x % 2 ? PanelType::FoodArrive : PanelType::JellyBearStart, -1);
    }
    stage.Layer({4, 4}, PanelType::MagicColor, -1).Piece({2, 3}, ItemType::Chameleon, ColorType::RED);
    stage.Layer({0, 4}, PanelType::Bottle_Cage, kUnreachable);
    for (Stage::SpawnLine* line :
         {&stage.foodSpawnLine, &stage.SpiralSpawnLine, &stage.DonutSpawnLine, &stage.TimeBombSpawnLine,
          &stage.MysterySpawnLine, &stage.ChameleonSpawnLine, &stage.KeySpawnLine}) {
        *line = Stage::kEveryLine;
    }
    for (const Ration& ration : kRations) stage.*ration.most = kMost;
    stage.food_SpawnCnt = stage.Spiral_SpawnCnt = stage.Donut_SpawnCnt = stage.TimeBomb_SpawnCnt = kWanted;
    stage.Bear_SpawnCnt = stage.Mystery_SpawnCnt = stage.Chameleon_SpawnCnt = stage.Key_SpawnCnt = kWanted;
    stage.Bear_Interval = 1;
    // None goes off before the moves run out.
    stage.TimeBomb_FirstCount = kUnreachable;
    return stage;
}

// What a move sets going is looked at in every frame until the board rests again.
TEST_F(StepsTest, ALongCrowdedPlayKeepsEveryKindToItsLimitAndEveryPieceInItsOwnColour) {
    const TestStage stage = CrowdedStage();
    Start(stage);
    // A mystery that turns into a rationed kind is no spawn of it.
    MysteryData& mysteries = *ItemManager::Instance->m_MysteryData;
    mysteries.List_Prob[static_cast<int>(stage.Mystery_SettingType)] = {};
    mysteries.List_Prob[static_cast<int>(stage.Mystery_SettingType)][static_cast<int>(MysteryItemType::Bomb)] = 1;
    mysteries.InitTotal();

    // Counted on the board, not by the counters that the rations read.
    const auto onBoard = [](const Ration& ration) {
        int count = 0;
        for (const ItemType piece : ration.pieces) count += CountOf(piece);
        return count;
    };
    std::map<std::string, int> most;
    Bot bot(driver, Policy::Random);
    int moves = 0;
    for (; Driver::IsBoardAtRest() && bot.Move(); ++moves) {
        SCOPED_TRACE(fmt::format("move {}", moves + 1));
        do {
            for (const Ration& ration : kRations) {
                const int count = onBoard(ration);
                most[ration.kind] = std::max(most[ration.kind], count);
                ASSERT_LE(count, stage.*ration.most) << ration.kind;
            }
            ASSERT_EQ(WrongLooks(), "");
            driver.Wait();
        } while (!Driver::IsBoardAtRest() && Match().m_MatchState == MatchState::Playing);
    }
    EXPECT_EQ(moves, stage.limit_Move);
    // Each kind came up to its limit, so the limit was put to the test.
    for (const Ration& ration : kRations) EXPECT_EQ(most[ration.kind], stage.*ration.most) << ration.kind;
}

}  // namespace
}  // namespace marzipan
