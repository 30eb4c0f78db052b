/*
 * Checks how single cells search, burst, refill and pass pieces on, on small stages written as
 * rows of letters. A test starts a stage, sets states or layers that the letters can't express,
 * bursts cells through Hit and reads the board once it has come to rest. Tests that need a moment
 * in the middle of a burst call Brust themselves and wait for it. Without Refill the emptied cells
 * stay empty, which shows where a piece came from.
 */
#include <fmt/core.h>

#include "board/board_fixture.h"
#include "board/items/item_manager.h"
#include "board/items/time_bomb_item.h"
#include "board/panels/defence_panels.h"
#include "core/data/piece_tables.h"

namespace marzipan {
namespace {

using enum PanelType;
using CellTest = BoardFixture;

TEST_F(CellTest, AreasComeInIndexOrderAndEndAtTheEdge) {
    Start(TestStage());
    EXPECT_EQ(Places(Cell({4, 4}).GetBoardAround(1, true)), "3,3 4,3 5,3 3,4 5,4 3,5 4,5 5,5");
    // The flag leaves out the centre, as in the line above, but at distance 0 the cell itself is
    // still returned.
    EXPECT_EQ(Places(Cell({4, 4}).GetBoardAround(0, true)), "4,4");
    EXPECT_EQ(Places(Cell({0, 0}).GetBoardAround(1, false)), "0,0 1,0 0,1 1,1");
    // The centre is the block of four from 7,7 to 8,8, which is left out. The ring around it would
    // reach 9, beyond the last index 8, so only its upper and left part remains.
    EXPECT_EQ(Places(Cell({7, 7}).GetBoardAround2X2(1, true)), "6,6 7,6 8,6 6,7 6,8");
    EXPECT_EQ(Places(Cell({6, 2}).GetBoardDir(SQR_DIR::TOPRIGHT)), "6,2 7,1 8,0");
    // The limit counts the starting cell: 2 gives the cell and one neighbour.
    EXPECT_EQ(Places(Cell({6, 2}).GetBoardDir(SQR_DIR::LEFT, 2)), "6,2 5,2");
}

TEST_F(CellTest, FindsLinesAndTheFirstSquare) {
    // The cell at 4,4 is not part of its own result. A line needs two alike cells along one axis,
    // so the lone neighbour at 5,4 in the second case is dropped. Two neighbours around a corner
    // count only if the diagonal cell closes the square, and of two squares in the last case only
    // the lower right one is added to the row.
    const struct {
        std::vector<Point> alike;
        const char* found;
    } cases[] = {
        {{{2, 4}, {3, 4}, {5, 4}, {6, 4}}, "3,4 2,4 5,4 6,4"},
        {{{4, 3}, {4, 5}, {5, 4}}, "4,3 4,5"},
        {{{3, 4}, {4, 5}}, ""},
        {{{3, 4}, {4, 5}, {3, 5}}, "4,5 3,4 3,5"},
        {{{3, 4}, {5, 4}, {4, 5}, {3, 5}, {5, 5}}, "3,4 5,4 4,5 5,5"},
    };
    for (const auto& [alike, found] : cases) {
        Start(TestStage().Piece({4, 4}, ItemType::Normal, ColorType::RED));
        // Colours are set once the stage is running, and the search follows without a step in
        // between, so nothing bursts first.
        for (const auto [x, y] : alike) Cell({x, y}).m_item->SetColor(ColorType::RED);
        EXPECT_EQ(Places(Cell({4, 4}).FindMatchesAround()), found);
    }
}

TEST_F(CellTest, BusyAndFrozenPiecesMatchNothingButThoseBehindBarsDo) {
    Start(TestStage({"RR.RR"}).Layer({0, 0}, Lolly_Cage).Layer({4, 0}, Ice_Cage));
    Board& middle = Cell({2, 0});
    middle.m_item->SetColor(ColorType::RED);
    // The caged piece at 0,0 counts, the iced one at 4,0 does not.
    EXPECT_EQ(Places(middle.FindMatchesAround()), "1,0 0,0 3,0");
    Cell({3, 0}).IsDropAnim = true;
    EXPECT_EQ(Places(middle.FindMatchesAround()), "1,0 0,0");
    Cell({0, 0}).IsItemBrusting = true;
    // Only 1,0 is left beside the middle, and two in a row are no match.
    EXPECT_EQ(Places(middle.FindMatchesAround()), "");
}

TEST_F(CellTest, AColumnMovesDownTogetherThroughGapsAndTakesTheSeedFromTheTop) {
    Start(TestStage({"G", "R", "#", "Y", "G"}).Refill());
    // Set after Start, which resets the tutorial seed.
    Board::ListSeed = {ColorType::YELLOW, ColorType::RED};
    Board::IsTutorialSeed = true;
    Hit({{0, 3}, {0, 4}});

    std::string column;
    for (int y = 0; y < 5; ++y) column += Row(y)[0];
    // The green and red pieces fall past the gap to the bottom. Yellow, the first seed, enters
    // first and so ends up below red. With the list used up, the seed mode switches itself off.
    EXPECT_EQ(column, "RY_GR");
    EXPECT_FALSE(Board::IsTutorialSeed);
}

TEST_F(CellTest, ACellUnderABlockIsFedFromEitherSideAndKeepsToTheSideThatGave) {
    Start(TestStage({"RXG", ".Y."}));
    // The remembered side decides the first time, so the green piece slides in from the right.
    // Then only the red one on the left remains, and the memory must change with it.
    Cell({1, 1}).Side_Dir = SQR_DIR::TOPRIGHT;
    Hit({{1, 1}});
    EXPECT_EQ(ColorAt({1, 1}), ColorType::GREEN);
    EXPECT_EQ(Cell({1, 1}).Side_Dir, SQR_DIR::TOPRIGHT);

    Hit({{1, 1}});
    EXPECT_EQ(ColorAt({1, 1}), ColorType::RED);
    EXPECT_EQ(Cell({1, 1}).Side_Dir, SQR_DIR::TOPLEFT);
}

TEST_F(CellTest, APieceFallsStraightBeforeItSlides) {
    Start(TestStage({"RXX", "YG"}));
    // The red piece could drop to 0,1 or slide to 1,1, as both are empty now.
    Hit({{0, 1}, {1, 1}});
    EXPECT_EQ(Row(1).substr(0, 2), "R_");
}

TEST_F(CellTest, ACellWithTwoSourcesTakesFromTheOneThatHasAPiece) {
    // Several seeds, so that a random choice between the two sources can't pass by luck. The cell
    // above is empty; the piece has to come from the left.
    for (int seed = 1; seed <= 6; ++seed) {
        driver.SetSeed(seed);
        Start(TestStage({"X_X", "RG"}).Falls({1, 1}, {DROP_DIR::U, DROP_DIR::L}));
        Hit({{1, 1}});
        EXPECT_EQ(Row(1).substr(0, 2), "_R");
    }
}

TEST_F(CellTest, ASpawnPointFeedsTheCellBelowItAndTheCellUnderAGapBesideIt) {
    TestStage stage({"XX#X", "XX##", "XXRG", "XXXX"});
    // Replaces all panels of the cell with the spawn point alone. It lies above 2,2 and diagonally
    // above 3,2, whose own upper neighbour is a gap.
    stage.Refill().panels[TestStage::IndexOf({2, 1})].listinfo = {{Creator_Empty, -1, 0, {}}};
    Start(stage);
    Hit({{2, 2}, {3, 2}});
    EXPECT_NE(TypeAt({2, 2}), ItemType::None);
    EXPECT_NE(TypeAt({3, 2}), ItemType::None);
}

TEST_F(CellTest, ASpawnerGivesItsKindWhenItIsDueAndPlainPiecesOtherwise) {
    TestStage stage({"_._", "R.G"});
    stage.Layer({0, 0}, Creator_Key_TimeBomb).Layer({2, 0}, Creator_Key);
    // With all three counts at 1 and no time bomb on the board, one is due at the first drop.
    stage.TimeBomb_MinExist = stage.TimeBomb_MaxExist = stage.TimeBomb_SpawnCnt = 1;
    Start(stage);
    Hit({{0, 1}, {2, 1}});
    EXPECT_EQ(TypeAt({0, 1}), ItemType::TimeBomb);
    EXPECT_EQ(TypeAt({2, 1}), ItemType::Normal);
}

TEST_F(CellTest, AWarpHandsAPieceOnWithItsStateWhicheverWayItsEndsFace) {
    for (const DROP_DIR exitDirection : {DROP_DIR::U, DROP_DIR::R}) {
        TestStage stage({"R.G.Y...Y", "X.X"});
        stage.Piece({0, 0}, ItemType::TimeBomb).Falls({8, 0}, {exitDirection});
        // The last number pairs an entrance with its exit: 2 leads from 0,0 to 8,0 and 1 from 2,0
        // to 4,0. The blocks below both entrances keep the pieces from simply falling.
        stage.Layer({0, 0}, Warp_In, -1, 2).Layer({8, 0}, Warp_Out, -1, 2);
        stage.Layer({2, 0}, Warp_In, -1, 1).Layer({4, 0}, Warp_Out, -1, 1);
        Start(stage);
        // A counter changed by hand shows whether the piece itself travels or a new one is made at
        // the exit.
        static_cast<TimeBombItem*>(Cell({0, 0}).m_item)->SetTimeBombCnt(4);

        Hit({{8, 0}, {4, 0}});
        EXPECT_EQ(Row(0), "_P_BGOBPR");
        EXPECT_EQ(static_cast<TimeBombItem*>(Cell({8, 0}).m_item)->m_TimeBombCnt(), 4);
    }
}

TEST_F(CellTest, TheLandingTestEndsWhereWarpsLeadIntoACircle) {
    // The first cell leads to the second, and the second and third lead to each other.
    TestStage stage;
    stage.Layer({0, 0}, Warp_In, -1, 1).Layer({2, 0}, Warp_Out, -1, 1).Layer({2, 0}, Warp_In, -1, 2);
    stage.Layer({4, 0}, Warp_Out, -1, 2).Layer({4, 0}, Warp_In, -1, 1);
    Start(stage.Falls({8, 8}, {DROP_DIR::U, DROP_DIR::List}));
    // The call has to come back at all: following the warps without noting the visited cells would
    // go round between the last two forever.
    EXPECT_TRUE(Cell({0, 0}).CheckLastDrop());
}

// A piece's passes count within one settle only: one that went through a warp and was later swapped back onto its
// entrance goes through again.
TEST_F(CellTest, APieceThatPassedAWarpInAnEarlierMovePassesAgain) {
    constexpr CellPosition kEntrance{0, 1}, kExit{1, 1};
    std::vector<std::string_view> rows(Stage::kSide, "#");
    rows[0] = "R#";
    rows[1] = "G.RR";
    // Leaves one swap open on the board: the last yellow piece moved one to the left makes three
    // in a row.
    rows.back() = "#....YY.Y";
    TestStage stage(rows);
    Start(stage.Layer(kEntrance, Warp_In, -1, 1).Layer(kExit, Warp_Out, -1, 1));
    // Empties the exit, so the green piece warps there and the red one above drops onto the
    // entrance.
    Hit({kExit});
    ASSERT_EQ(LetterOf(ColorAt(kExit)), 'G') << "the green piece came through the warp";
    ASSERT_EQ(LetterOf(ColorAt(kEntrance)), 'R');

    // Brings the red piece beside the two others in its row and the green one back onto the
    // entrance. The red ones burst and free the exit for a second pass.
    Swap(kExit, kEntrance);
    ASSERT_EQ(MovesLeft(), 19) << "the swap matched";
    EXPECT_EQ(LetterOf(ColorAt(kExit)), 'G') << "the green piece came through the warp again";
    EXPECT_EQ(NameOf(TypeAt(kEntrance)), NameOf(ItemType::None));
}

TEST_F(CellTest, ABurstScoresPieceAndFloorAndLeavesTheEarnedPiece) {
    Start(TestStage({"R"}).Layer({0, 0}, Wafer_floor, 2));
    Board& cell = Cell({0, 0});
    // Read before the burst, since afterwards m_item is the new bomb, whose CreateScore is added
    // below.
    const int burstScore = cell.m_item->DestoryScore + cell.GetPanel(Wafer_floor)->DestoryScore;
    const int goal = GoalLeft();
    cell.m_NextItemType = ItemType::Bomb;
    Hit({{0, 0}});

    EXPECT_EQ(TypeAt({0, 0}), ItemType::Bomb);
    EXPECT_EQ(ColorAt({0, 0}), ColorType::RED);
    EXPECT_EQ(DefenceAt({0, 0}, Wafer_floor), 1);
    EXPECT_EQ(Match().GameScore, burstScore + cell.m_item->CreateScore);
    EXPECT_EQ(GoalLeft(), goal - 1);
}

TEST_F(CellTest, AHitFindsTheRightLayer) {
    TestStage stage({".R.G", "_"});
    stage.Layer({1, 0}, Wafer_floor, 2).Layer({1, 0}, Jam, -1);
    stage.Piece({0, 0}, ItemType::Spiral).Layer({0, 0}, Wafer_floor, 2);
    stage.Piece({2, 0}, ItemType::None).Layer({2, 0}, Bread_Block, 2).Layer({2, 0}, Lolly_Cage, 2);
    stage.Layer({3, 0}, Wafer_floor, 2).Layer({3, 0}, Lolly_Cage, 2);
    Start(stage.Layer({0, 1}, Fixed_Block));
    // Both cells are hit directly, while the spiral and the bread beside them only get side hits.
    // The bread lies between the two and still loses just one layer.
    Hit({{1, 0}, {3, 0}});

    EXPECT_EQ(DefenceAt({1, 0}, Wafer_floor), 1) << "jam lets a hit through";
    EXPECT_EQ(CountOf(ItemType::Spiral), 0);
    EXPECT_EQ(DefenceAt({0, 0}, Wafer_floor), 2) << "a spiral shields its floor";
    EXPECT_EQ(DefenceAt({2, 0}, Bread_Block), 1) << "a side hit passes layers that take none";
    EXPECT_EQ(DefenceAt({2, 0}, Lolly_Cage), 2);
    EXPECT_EQ(DefenceAt({3, 0}, Lolly_Cage), 1) << "a cage takes the hit for piece and floor";
    EXPECT_EQ(DefenceAt({3, 0}, Wafer_floor), 2);
    EXPECT_EQ(ColorAt({3, 0}), ColorType::GREEN);
}

TEST_F(CellTest, ABurstThatLosesItsPieceStillReleasesTheCell) {
    for (const ItemType type : {ItemType::Normal, ItemType::Mystery}) {
        // After 2 frames the burst is still in its delay of 0.1 seconds, after 10 it is past it.
        // In both cases the cell must finish without its piece and still hit the floor once.
        for (const int frames : {2, 10}) {
            Start(TestStage({"R"}).Piece({0, 0}, type).Layer({0, 0}, Wafer_floor, 2));
            Cell({0, 0}).Brust({.delay = 0.1f});
            driver.Wait(frames);
            Cell({0, 0}).ItemDestroy();
            PlayOut();
            EXPECT_EQ(TypeAt({0, 0}), ItemType::None);
            EXPECT_EQ(DefenceAt({0, 0}, Wafer_floor), 1);
        }
    }
}

// Every outcome, on and off a belt: the piece, how it looks, and each layer that an outcome may bring, with its hits.
TEST_F(CellTest, AMysteryTurnsIntoWhatItsRowSaysButIntoNoLayerOnABelt) {
    using Outcome = MysteryItemType;
    using enum ItemType;
    constexpr ColorType kRed = ColorType::RED, kNone = ColorType::None;
    // Several entries in pieces mean that either may come. A defence of 0 means that no layer is
    // brought, so the default layer then has no effect.
    const struct {
        Outcome outcome;
        std::vector<ItemType> pieces;
        ColorType color;
        PanelType layer = Bread_Block;
        int defence = 0;
    } cases[] = {
        {Outcome::Normal, {Normal}, kRed},
        {Outcome::Line, {Line_X, Line_Y}, kRed},
        {Outcome::Bomb, {Bomb}, kRed},
        {Outcome::XLine, {Line_X}, kRed},
        {Outcome::Rainbow, {Rainbow}, kNone},
        {Outcome::Normal_Ice, {Normal}, kRed, Ice_Cage, 1},
        {Outcome::Line_Ice, {Line_X, Line_Y}, kRed, Ice_Cage, 1},
        {Outcome::Bomb_Ice, {Bomb}, kRed, Ice_Cage, 1},
        {Outcome::XLine_Ice, {Line_X}, kRed, Ice_Cage, 1},
        {Outcome::Rainbow_Ice, {Rainbow}, kNone, Ice_Cage, 1},
        {Outcome::Bread1, {None}, kNone, Bread_Block, 1},
        {Outcome::Bread2, {None}, kNone, Bread_Block, 2},
        {Outcome::Bread3, {None}, kNone, Bread_Block, 3},
        {Outcome::Bread4, {None}, kNone, Bread_Block, 4},
        {Outcome::Bread5, {None}, kNone, Bread_Block, 5},
        {Outcome::IceCream, {None}, kNone, IceCream_Block, 1},
        {Outcome::JellyBear, {JellyBear}, kRed},
        {Outcome::Spiral, {Spiral}, kNone},
        {Outcome::TimeBomb, {TimeBomb}, kRed},
        {Outcome::Normal_Lolly, {Normal}, kRed, Lolly_Cage, 1},
        {Outcome::Chameleon, {Chameleon}, kRed},
        {Outcome::Butterfly, {Butterfly}, kRed},
    };
    ASSERT_EQ(std::size(cases), MysteryData::kColumns);
    constexpr CellPosition kAt{0, 4};
    constexpr std::array kLayers = {Bread_Block, Ice_Cage, Lolly_Cage, IceCream_Block};
    for (std::size_t column = 0; column < std::size(cases); ++column) {
        const auto& [outcome, pieces, color, layer, defence] = cases[column];
        // The index serves both as table column and as outcome, so the two orders must agree.
        ASSERT_EQ(static_cast<std::size_t>(outcome), column) << "one row for each outcome, in order";
        // A belt carries no layers, so there an outcome that brings one gives way to a plain piece.
        for (const bool onBelt : {false, true}) {
            SCOPED_TRACE(fmt::format("{}{}", NameOf(outcome), onBelt ? " on a belt" : ""));
            const bool givesWay = onBelt && defence > 0;
            Start(TestStage({"", "", "", "", "R"}).Piece(kAt, ItemType::Mystery));
            MysteryData& table = *ItemManager::Instance->m_MysteryData;
            // Clears the row and gives a single column all the weight, which makes the outcome
            // certain. InitTotal must follow, as the sums it builds depend on the row.
            table.List_Prob[0] = {};
            table.List_Prob[0][column] = 1;
            table.InitTotal();
            Cell(kAt).IsConveyerBeltBoard = onBelt;

            // Looked at before the turn goes on, which would let a bear climb.
            Cell(kAt).Brust(kRangeBurst);
            ASSERT_TRUE(driver.WaitUntil([&] { return !Cell(kAt).IsItemBrusting; }));
            EXPECT_THAT(givesWay ? std::vector{Normal} : pieces, testing::Contains(TypeAt(kAt)));
            EXPECT_EQ(ColorAt(kAt), givesWay ? kRed : color);
            EXPECT_EQ(WrongLooks(), "");
            for (const PanelType each : kLayers) {
                // Looks at all four layers, so one that appears by mistake is found too. Bread3
                // leaves 3 on the bread off a belt and 0 everywhere on it.
                EXPECT_EQ(DefenceAt(kAt, each), each == layer && !givesWay ? defence : 0) << NameOf(each);
            }
        }
    }
}

TEST_F(CellTest, NothingOfAStageLeftInMidBurstReachesTheNext) {
    // Leaves as much as possible unfinished: an earned bomb, a hit beside ice cream, a burst a
    // full second away, a jam and a tutorial seed.
    Start(TestStage({"R_G", "Y"}).Layer({1, 0}, IceCream_Block, 2).Layer({0, 0}, Wafer_floor));
    Cell({0, 0}).m_NextItemType = ItemType::Bomb;
    Cell({0, 0}).Brust({});
    Cell({2, 0}).Brust({.range = true, .delay = 1});
    Cell({0, 1}).JamPanelCreate(1);
    Board::ListSeed = {ColorType::RED};
    Board::IsTutorialSeed = true;

    Start(TestStage({"R.G"}));
    EXPECT_FALSE(IceCreamPanel::m_IceCreamBrust);
    EXPECT_FALSE(Board::IsTutorialSeed);
    EXPECT_FALSE(Cell({0, 1}).IsJamBoard);
    const int score = Cell({0, 0}).m_item->DestoryScore;
    Hit({{0, 0}});
    // An empty first cell means that the earned bomb is forgotten, and the green piece still
    // standing means that the delayed burst never arrived. The score holds the piece alone,
    // without the old floor.
    EXPECT_EQ(Row(0).substr(0, 3), "_PG");
    EXPECT_EQ(Match().GameScore, score);
}

}  // namespace
}  // namespace marzipan
