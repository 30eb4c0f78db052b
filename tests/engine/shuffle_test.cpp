/*
 * Checks which swaps count as moves, what happens when a board has none left, and when a hint
 * appears and which pieces it picks. The drawings are built so that the possible moves are known
 * beforehand; Start puts them into play, and the tests then question Match() or let frames pass
 * until the game shuffles, fails or hints by itself.
 */
#include "support/stage_fixture.h"

namespace marzipan {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

class ShuffleTest : public StageFixture {
protected:
    /// Without the spare move, so that the drawing holds the only ones.
    static TestStage OnlyMoves(std::vector<std::string_view> rows) {
        // Fills the drawing up to the full number of rows with empty ones.
        rows.resize(Stage::kSide);
        return TestStage(rows);
    }

    /// Those pieces still match, but offer no moves of their own.
    static TestStage Caged(TestStage stage, const std::vector<CellPosition>& cells) {
        for (CellPosition cell : cells) stage.Layer(cell, PanelType::Lolly_Cage);
        return stage;
    }

    // Gives cell indices, counted row by row with nine to a row: {2, 1} is 1 * 9 + 2 = 11.
    static std::vector<int> HintedCells() {
        std::vector<int> cells;
        for (const Board* cell : Match().m_ListBoard) {
            if (Match().HintContainsItem(cell->m_item)) cells.push_back(cell->Index());
        }
        return cells;
    }

    static bool HasMatch() {
        return std::ranges::any_of(Match().m_ListBoard, [](Board* cell) { return !cell->FindMatchesAround().empty(); });
    }
};

TEST_F(ShuffleTest, ARandomBoardBeginsWithAMoveAndWithoutAMatch) {
    TestStage stage;
    stage.colors.fill(ColorType::Rnd);
    stage.appearColor = {true, true, true, true};
    for (int seed = 1; seed <= 20; ++seed) {
        // The seed must be set before Start, which draws the random colours.
        driver.SetSeed(seed);
        Start(stage);
        EXPECT_EQ(Match().GameScore, 0) << "seed " << seed;
        EXPECT_FALSE(HasMatch());
        EXPECT_FALSE(Match().ShufflingCheck());
    }
}

TEST_F(ShuffleTest, LinesAndCombinationsAreMovesButSquaresAreNot) {
    Start(OnlyMoves({"RR", "R.R"}).Piece({7, 7}, ItemType::Bomb).Piece({8, 7}, ItemType::Line_X));
    EXPECT_EQ(Row(0).substr(0, 2), "RR");
    EXPECT_THAT(Match().GetCanSwitching(&Cell({7, 7})), ElementsAre(&Cell({8, 7})));
    EXPECT_THAT(Match().GetCanSwitching(&Cell({2, 1})), ElementsAre(&Cell({2, 0})));

    // With {2, 1} still red, moving {1, 2} upwards would complete a row of three; green leaves
    // only the square there.
    Cell({2, 1}).m_item->SetColor(ColorType::GREEN);
    Cell({1, 2}).m_item->SetColor(ColorType::RED);
    EXPECT_EQ(Match().GetCanSwitchingCount(&Cell({1, 2})), 1);  // left, into a column; upwards is only a square
}

TEST_F(ShuffleTest, ABoardWithoutAMoveIsRecolouredAroundItsSpecialPieces) {
    Start(OnlyMoves({"RRGR"}).Piece({4, 4}, ItemType::Bomb, ColorType::GREEN));
    // Uses driver.Swap so that the Shuffling state can be caught before the board comes to rest.
    driver.Swap({3, 0}, {2, 0});
    ASSERT_TRUE(driver.WaitUntil([] { return Match().m_MatchState == MatchState::Shuffling; }));
    Rest();
    EXPECT_FALSE(Match().ShufflingCheck());
    EXPECT_EQ(TypeAt({4, 4}), ItemType::Bomb);
    EXPECT_EQ(ColorAt({4, 4}), ColorType::GREEN);
    EXPECT_EQ(Cell({0, 4}).m_item->Object().LocalScale(), Vector3(1));
    EXPECT_EQ(MovesLeft(), 19);
}

TEST_F(ShuffleTest, AHopelessBoardEndsTheStageOnceWithoutAContinue) {
    std::vector<std::string_view> rows(Stage::kSide, "#########");
    // The match leaves a single piece, so no recolouring can help. The later row holds just two
    // pieces and is hopeless from the start; after 600 frames the failure must still have been
    // counted once.
    rows[4] = "###RR.R##";
    Start(TestStage(rows));
    Swap({6, 4}, {5, 4});
    EXPECT_EQ(Missions().m_FailType, FailType::ShufflingOver);
    EXPECT_THAT(Driver::Windows(), ElementsAre("game_over_window"));

    rows[4] = "###RG####";
    Start(TestStage(rows));
    driver.Wait(600);
    EXPECT_EQ(Match().CountineFail, 1);
    EXPECT_THAT(Driver::Windows(), ElementsAre("game_over_window"));
}

TEST_F(ShuffleTest, TheHintShowsTheBestMoveOfAPiece) {
    // The cages take away the lesser moves. In the second case {2, 1} going up joins all five
    // reds; uncaged, {1, 0} or {3, 0} could slide into the gap for three. In the third, {3, 2}
    // going left completes a row and a column at once.
    const struct {
        const char* name;
        TestStage stage;
        std::vector<int> cells;
    } cases[] = {
        {"three", OnlyMoves({"RR.R"}), {0, 1, 3}},
        {"five, not three", Caged(OnlyMoves({"RR.RR", "..R.."}), {{1, 0}, {3, 0}}), {0, 1, 3, 4, 11}},
        {"corner", Caged(OnlyMoves({"..R", "..R", "RR.R"}), {{2, 1}, {1, 2}}), {2, 11, 18, 19, 21}},
        {"combination", OnlyMoves({}).Piece({0, 0}, ItemType::Bomb).Piece({0, 1}, ItemType::Bomb), {0, 9}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Start(test.stage);
        driver.Wait(170);
        EXPECT_THAT(HintedCells(), testing::IsEmpty());
        driver.Wait(15);
        EXPECT_THAT(HintedCells(), UnorderedElementsAreArray(test.cells));
    }
}

TEST_F(ShuffleTest, TheFocusKeepsHintsAwayUntilTheFirstMove) {
    TestStage stage({"RRGR"});
    // Index 40 is cell {4, 4}. The 400 frames waited are well past the 185 within which a hint
    // otherwise shows.
    stage.focus = {40};
    Start(stage);
    driver.Wait(400);
    EXPECT_TRUE(Match().FocusContainsItem(Cell({4, 4}).m_item));
    EXPECT_THAT(HintedCells(), testing::IsEmpty());

    Swap({3, 0}, {2, 0});
    EXPECT_EQ(Cell({4, 4}).m_item->Object().LocalScale(), Vector3(1));
    driver.Wait(200);
    // These lie in the bottom row, columns 5, 6 and 8: the spare move that OnlyMoves leaves out.
    EXPECT_THAT(HintedCells(), ElementsAre(77, 78, 80));
}

}  // namespace
}  // namespace marzipan
