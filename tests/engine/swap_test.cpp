/*
 * Lays out small boards, makes a swap or sets up a match on them, and compares the resulting
 * pieces, goals and move count with what the rules promise. Tests that judge the settled board go
 * through the fixture's Swap and check straight afterwards. Those that look midway call
 * driver.Swap, which returns while the swap is still under way, and then wait themselves.
 */
#include "support/stage_fixture.h"

namespace marzipan {
namespace {

using enum ItemType;
using SwapTest = StageFixture;

TEST_F(SwapTest, EachShapeEarnsItsSpecialPiece) {
    const struct {
        const char* name;
        std::vector<std::string_view> rows;
        CellPosition from, to;
        ItemType earned;
        int matched;
    } cases[] = {
        {"three", {"RR.R"}, {3, 0}, {2, 0}, None, 3},
        {"four in a row", {"RR.R", "..R."}, {2, 1}, {2, 0}, Line_Y, 4},
        {"four in a column", {"R", "R", ".R", "R"}, {1, 2}, {0, 2}, Line_X, 4},
        {"square", {"RR", "R.R"}, {2, 1}, {1, 1}, Butterfly, 4},
        {"square with a tail", {".RR", "RR.R"}, {3, 1}, {2, 1}, Butterfly, 5},
        {"corner", {"..R", "..R", "RR.R"}, {3, 2}, {2, 2}, Bomb, 5},
        {"tee", {".R.", ".R.", "R.R", ".R."}, {1, 3}, {1, 2}, Line_C, 5},
        {"five", {"RR.RR", "..R.."}, {2, 1}, {2, 0}, Rainbow, 5},
        {"five beats a tee", {"..R..", "..R..", "RR.RR", "..R.."}, {2, 3}, {2, 2}, Rainbow, 7},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Start(TestStage(test.rows).Goal(MissionType::OrderN, MissionKind::Red, 50));
        Swap(test.from, test.to);

        // It appears where the dragged piece arrived, and falls as far as the shape reached below that.
        CellPosition landed = test.to;
        while (test.earned != None && TypeAt(landed) == Normal && landed.y < 3) ++landed.y;
        EXPECT_EQ(TypeAt(landed), test.earned);
        // A plain three leaves an empty cell and a Rainbow has no colour, so both read as None;
        // the other earned pieces keep the red of their shape.
        const bool colorless = test.earned == None || test.earned == Rainbow;
        EXPECT_EQ(ColorAt(landed), colorless ? ColorType::None : ColorType::RED);
        EXPECT_EQ(GoalLeft(), 50 - test.matched);
        EXPECT_EQ(MovesLeft(), 19);
    }
}

TEST_F(SwapTest, OneSwapCanEarnASpecialPieceInBothCells) {
    Start(TestStage({"RRGRR", "GGRG."}));
    // Trading G and R turns the top row into RRRRR and the second into GGGG, so each cell of the
    // swap completes its own shape.
    Swap({2, 0}, {2, 1});
    EXPECT_EQ(CountOf(Rainbow), 1);
    EXPECT_EQ(CountOf(Line_Y), 1);
}

TEST_F(SwapTest, ASpecialPieceGoesElsewhereWhenTheMovedPieceLeavesOneOfItsOwn) {
    Start(TestStage({"RR.R", "..R."}).Piece({2, 1}, Mystery));
    Swap({2, 1}, {2, 0});
    EXPECT_EQ(TypeAt({1, 0}), Line_Y);
}

TEST_F(SwapTest, ACagedCellIsNeverLeftOwingASpecialPiece) {
    Start(TestStage({"RRRG"}).Layer({0, 0}, PanelType::Lolly_Cage, 3).Piece({0, 0}, Normal, ColorType::GREEN));
    ASSERT_EQ(Row(0).substr(0, 4), "GRRG");
    // Recolouring the outer pieces turns GRRG into RRRR without a swap, so no dragged piece
    // decides where the line piece goes. The cage holds {0, 0}, and {1, 0} has to take it.
    for (int x : {0, 3}) Cell({x, 0}).m_item->SetColor(ColorType::RED);
    Cell({0, 0}).IsMatchingCheck = true;
    Match().SetStep(StepType::Matching);
    Rest();
    EXPECT_EQ(TypeAt({1, 0}), Line_Y);
    EXPECT_EQ(Cell({0, 0}).m_NextItemType, None);
}

TEST_F(SwapTest, ASwapWithoutAMatchGoesBackAndCostsNothing) {
    Start(TestStage({"RG"}));
    const std::string before = Row(0);
    driver.Swap({0, 0}, {1, 0});
    ASSERT_TRUE(Match().isSwitching);
    driver.Swap(TestStage::kSpareFrom, TestStage::kSpareTo);  // ignored: one is under way
    Rest();
    EXPECT_EQ(Row(0), before);
    EXPECT_EQ(MovesLeft(), 20);
    EXPECT_EQ(Match().GameScore, 0);
}

TEST_F(SwapTest, CagedAndReservedPiecesStayWhereTheyAre) {
    Start(TestStage({"RR.R"}).Layer({3, 0}, PanelType::Lolly_Cage));
    // Were the cage ignored, either drag would line up three reds and cost a move.
    Swap({3, 0}, {2, 0});
    Swap({2, 0}, {3, 0});
    EXPECT_EQ(MovesLeft(), 20);

    Match().AdReward_Item(0);
    const Board& reserved = **std::ranges::find_if(Match().m_ListBoard, &Board::IsItemBrusting);
    // Picks a vertical neighbour that is on the board for every row: 0 gives 1, 4 gives 5 and 8
    // gives 7.
    driver.Swap({reserved.X, reserved.Y}, {reserved.X, reserved.Y == 4 ? 5 : reserved.Y + (reserved.Y < 4 ? 1 : -1)});
    EXPECT_FALSE(Match().isSwitching);
    driver.Wait(60);
    EXPECT_EQ(reserved.m_item->m_ItemType, Line_X);
    Rest();
}

TEST_F(SwapTest, ACombinationStandsWhicheverPieceIsDragged) {
    for (const auto& [from, to] : {std::pair<CellPosition, CellPosition>{{0, 0}, {1, 0}}, {{1, 0}, {0, 0}}}) {
        Start(TestStage({".G.G.G"}).Piece({0, 0}, Rainbow).Goal(MissionType::OrderN, MissionKind::Green, 10));
        Swap(from, to);
        EXPECT_EQ(CountOf(Rainbow), 0);
        // The three greens count, the Rainbow does not: 10 - 3 = 7.
        EXPECT_EQ(GoalLeft(), 7);
        EXPECT_EQ(MovesLeft(), 19);
    }
}

TEST_F(SwapTest, AMatchOnJamSpreadsItUnderAllItsPieces) {
    Start(TestStage({"RR.R"}).Layer({0, 0}, PanelType::Jam, -1).Goal(MissionType::Jam, MissionKind::Jam));
    // One of the 81 cells starts with jam, which leaves 80. The match covers {0, 0} to {2, 0} and
    // so adds two more; {3, 0} merely gave up its piece.
    EXPECT_EQ(GoalLeft(), 80);
    Swap({3, 0}, {2, 0});
    EXPECT_TRUE(Cell({2, 0}).IsJamBoard);
    EXPECT_FALSE(Cell({3, 0}).IsJamBoard);
    EXPECT_EQ(GoalLeft(), 78);
}

TEST_F(SwapTest, APieceCrossesItsFirstCellInFourteenFrames) {
    Start(TestStage({"G", "RR.R"}));
    const Item* falling = Cell({0, 0}).m_item;
    driver.Swap({3, 1}, {2, 1});
    ASSERT_TRUE(driver.WaitUntil([&] { return Cell({0, 1}).m_item == falling; }));
    // Starts at 1 because the frame in which the cell receives the piece already belongs to the
    // crossing.
    int frames = 1;
    for (; Cell({0, 1}).IsDropAnim; ++frames) driver.Wait();
    EXPECT_EQ(frames, 14);
}

}  // namespace
}  // namespace marzipan
