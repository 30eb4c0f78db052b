/*
 * Sets off special pieces, pairs, boosters and butterfly flights on staged boards and checks which
 * cells, layers and goals they touch. A test describes a TestStage, passes it to Start, triggers
 * the ability by a swap, a direct Brust or a routine of the ability manager, and then lets driver
 * run frames. Combine stops as soon as the pair's ability has begun, so that the middle of a
 * strike can be inspected, while Rest runs on until it is over. Goals and drawable colours that a
 * test writes straight into the running match are written after Start and before the draw they are
 * to steer.
 */
#include <set>

#include <fmt/core.h>

#include "abilities/ability_manager.h"
#include "board/items/special_items.h"
#include "playtest/board_check.h"
#include "playtest/bot.h"
#include "support/random_stage.h"
#include "support/stage_fixture.h"

namespace marzipan {
namespace {

using enum ItemType;
using testing::AllOf;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAreArray;

// Neighbours in the middle row, given as column and row. A cell's index is row * 9 + column, so
// these are 39 and 40.
constexpr CellPosition kLeft{3, 4}, kRight{4, 4};
// Two tests below take the dragged piece from this list; the one that loses a piece of the pair
// also takes the target from it, which makes 6 * 6 = 36 ordered pairs.
constexpr ItemType kCombiners[] = {Butterfly, Line_X, Line_C, Bomb, Rainbow, Ghost};

class AbilityTest : public StageFixture {
protected:
    static AbilityManager& Abilities() { return *AbilityManager::Instance; }

    // Gives the pair no colour of its own. A test that needs one places the piece again with a
    // colour, and the later call wins.
    static TestStage PairStage(ItemType left, ItemType right) {
        return TestStage().Piece(kLeft, left).Piece(kRight, right).Refill();
    }

    /// Drags the left piece onto the right one, and runs until their ability has begun.
    void Combine() {
        driver.Swap(kLeft, kRight);
        // A fatal failure here leaves only this helper, and the calling test goes on with its next
        // line.
        ASSERT_TRUE(driver.WaitUntil([] { return Match().m_StepType == StepType::Matching; }));
    }

    // Indices come in the order of m_ListBoard, and the tests that use ElementsAre or compare
    // whole vectors depend on that order. The predicate gets every cell, so one that reads m_item
    // unchecked needs a board without empty cells.
    static std::vector<int> CellsWhere(auto test) {
        std::vector<int> cells;
        for (Board* cell : Match().m_ListBoard) {
            if (test(*cell)) cells.push_back(cell->Index());
        }
        return cells;
    }
};

TEST_F(AbilityTest, OnlyTheHostCountsThePair) {
    using K = MissionKind;
    // The host goes by the kinds, not by the direction of the drag: Bomb is host both when it is
    // dragged onto Line_Y and when Line_C is dragged onto it.
    struct Case {
        ItemType a, b;
        K pair, host, partner;
    };
    for (const Case& c :
         {Case{Line_X, Line_C, K::Cross_Line, K::Cross, K::Line}, Case{Bomb, Line_Y, K::Bomb_Line, K::Bomb, K::Line},
          Case{Line_C, Bomb, K::Bomb_Cross, K::Bomb, K::Cross},
          Case{Line_C, Rainbow, K::Rainbow_Cross, K::Rainbow, K::Cross}}) {
        SCOPED_TRACE(NameOf(c.pair));
        TestStage stage;
        stage.Piece(kLeft, c.a, ColorType::RED).Piece(kRight, c.b, c.b == Rainbow ? ColorType::None : ColorType::RED);
        // The order of the goals fixes their indices: 0 is the pair, 1 the host and 2 the partner.
        for (const K kind : {c.pair, c.host, c.partner}) stage.Goal(MissionType::OrderS, kind, 9);
        Start(stage);
        Combine();
        // Before a cascade can make more of them.
        ASSERT_TRUE(driver.WaitUntil([] { return GoalLeft(1) < 9 && GoalLeft(2) < 9; }));
        // Each goal falls from 9 to 8. If both pieces counted the pair, goal 0 would stand at 7.
        EXPECT_THAT((std::array{GoalLeft(0), GoalLeft(1), GoalLeft(2)}), testing::Each(8));
    }
}

// Pieces come back from the pool: the pair a piece was combined with is no part of its next life.
TEST_F(AbilityTest, APooledPieceForgetsItsLastPartner) {
    using K = MissionKind;
    constexpr int kMany = 9;
    constexpr CellPosition kLater[] = {{0, 0}, {0, 1}};
    TestStage stage;
    stage.Piece(kLeft, Line_X, ColorType::RED).Piece(kRight, Line_X, ColorType::RED);
    Start(stage.Goal(MissionType::OrderS, K::Line, kMany).Goal(MissionType::OrderS, K::Line_Line, kMany));
    // These addresses are only compared later, never followed, because the pieces burst in
    // between.
    const std::set<const Item*> pair{Cell(kLeft).m_item, Cell(kRight).m_item};
    Combine();
    Rest();
    // Taken as a baseline after the board has come to rest, since cascades may have counted
    // towards both goals as well.
    const int lines = GoalLeft(0), pairs = GoalLeft(1);
    // Proves that the pair goal counts at all; without this, finding it unchanged at the end would
    // say nothing.
    ASSERT_LT(pairs, kMany);

    for (const CellPosition cell : kLater) {
        // Reuse of the same two objects is the precondition of the test. Both are made before
        // either bursts, otherwise the second call could get the first object back.
        ASSERT_TRUE(pair.contains(Cell(cell).GenItem(Line_X, ColorType::GREEN))) << "the pool hands the pair out again";
    }
    for (const CellPosition cell : kLater) Cell(cell).Brust(kRangeBurst);
    // No swap has brought the match into this step, so it is set by hand after the bursts.
    Match().SetStep(StepType::Matching);
    Rest();
    // Two line pieces that burst singly count one each towards the line goal.
    EXPECT_EQ(GoalLeft(0), lines - 2);
    EXPECT_EQ(GoalLeft(1), pairs) << "a line piece that bursts alone is no pair";
}

TEST_F(AbilityTest, RainbowConvertsThePlainPiecesOfThePartnersColor) {
    for (const ItemType kind : {Butterfly, Line_C, Bomb}) {
        // Row 0 has red at 0, 2, 4, 6 and 8, and row 2 at 18 and 20. The monster and the time bomb
        // take 18 and 20, and the bottle closes 8, so just 0, 2, 4 and 6 are left to convert, with
        // the partner itself at 40.
        Start(TestStage({"R.R.R.R.R", "", "R.R"})
                  .Piece({0, 2}, JellyMon)
                  .Piece({2, 2}, TimeBomb)
                  .Piece({8, 0}, Normal)
                  .Layer({8, 0}, PanelType::Bottle_Cage)
                  .Piece(kLeft, Rainbow)
                  .Piece(kRight, kind, ColorType::RED));
        Combine();
        // The partner's burst is the signal to look: in that same frame the converted pieces must
        // be bursting too, and they have not yet left their cells.
        ASSERT_TRUE(driver.WaitUntil([] { return Cell(kRight).IsItemBrusting; }));
        const auto converted = CellsWhere([&](Board& cell) { return cell.Holds(kind) && cell.IsItemBrusting; });
        EXPECT_THAT(converted, testing::ElementsAre(0, 2, 4, 6, TestStage::IndexOf(kRight))) << NameOf(kind);
        Rest();
    }
}

TEST_F(AbilityTest, RainbowAndPlainPieceFromJamSpreadJamOnEveryStruckCell) {
    constexpr CellPosition kStruck[] = {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {1, 2}};
    TestStage stage;
    for (const CellPosition cell : kStruck) stage.Piece(cell, Normal, ColorType::RED);
    stage.Piece(kLeft, Rainbow).Piece(kRight, Normal, ColorType::RED);
    // Jam lies under both pieces, so the result does not depend on which of the two cells the
    // strike takes it from.
    for (const CellPosition cell : {kLeft, kRight}) stage.Layer(cell, PanelType::Jam, -1);
    Start(stage);
    Swap(kLeft, kRight);
    for (const CellPosition cell : kStruck) EXPECT_TRUE(Cell(cell).IsJamBoard) << cell.x << "," << cell.y;
}

// A column piece of the colour becomes a line piece like the plain ones, so it bursts and fires a line.
TEST_F(AbilityTest, RainbowAndLineTakeTheColumnPiecesOfTheColourToo) {
    // A line fired from column 1, row 1 ends either at the right edge of its row or at the bottom
    // of its column; the wafers there record which way it went.
    constexpr CellPosition kColumn{1, 1}, kRowEnd{8, 1}, kColumnEnd{1, 8};
    TestStage stage = PairStage(Rainbow, Line_X);
    stage.Piece(kRight, Line_X, ColorType::RED).Piece(kColumn, Line_Y, ColorType::RED);
    for (const CellPosition cell : {kColumn, kRowEnd, kColumnEnd}) stage.Layer(cell, PanelType::Wafer_floor);
    Start(stage);
    Combine();
    Rest();
    EXPECT_EQ(DefenceAt(kColumn, PanelType::Wafer_floor), 0) << "the column piece was not burst";
    // One end is enough, because the converted piece may point either way.
    EXPECT_TRUE(DefenceAt(kRowEnd, PanelType::Wafer_floor) == 0 || DefenceAt(kColumnEnd, PanelType::Wafer_floor) == 0)
        << "the column piece fired no line";
}

// Many pieces are converted in several chains, and the bursts begin when just one of those has ended.
TEST_F(AbilityTest, ConversionThatIsOvertakenByItsBurstsLeavesASoundBoard) {
    for (const ItemType partner : {Butterfly, Line_X, Line_C, Bomb}) {
        TestStage stage = PairStage(Rainbow, partner);
        // With nine cells to a row, every second index gives a chequerboard: 41 red cells, none
        // side by side, and the partner's cell 40 is one of them.
        for (int cell = 0; cell < kCellCount; cell += 2) stage.colors[cell] = ColorType::RED;
        for (int seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE(testing::Message() << NameOf(partner) << ", seed " << seed);
            // Set before Start, so that the seed in the trace is enough to replay a failing game.
            driver.SetSeed(seed);
            Start(stage);
            Combine();
            Rest();
            // Holds only if the whole strike, with its conversions and cascades, was charged as
            // the one move of the swap.
            EXPECT_EQ(MovesLeft(), 19);
        }
    }
}

TEST_F(AbilityTest, LoneRainbowStrikesOneColorInOneFrame) {
    Start(TestStage().Piece(kLeft, Rainbow));
    // With a single colour to draw from, the rainbow must choose blue.
    Match().m_AppearColor = {ColorType::BLUE};
    // Recorded before the strike, because falling pieces change the list afterwards. Both lambdas
    // read m_item unchecked, which needs a piece in every cell.
    const auto blue = CellsWhere([](Board& cell) { return cell.m_item->m_Color == ColorType::BLUE; });
    const auto burst = [] { return CellsWhere([](Board& cell) { return !cell.m_item->IsVisible(); }); };

    Cell(kLeft).Brust(kRangeBurst);
    Match().SetStep(StepType::Matching);
    // Stops in the first frame in which a piece has vanished. A strike that took the blue pieces
    // one after another would show just some of them here.
    ASSERT_TRUE(driver.WaitUntil([&] { return !burst().empty(); }));
    EXPECT_EQ(burst(), blue);
    Rest();
    // The counter is static and so is shared by all rainbows and outlives the stage; a strike has
    // to bring it back to zero.
    EXPECT_EQ(RainbowItem::m_BurstCount, 0);
}

// A bottle opens to keys alone, and a monster only eats: no strike at a colour reaches the piece inside a bottle,
// nor changes it, nor takes a monster of that colour, in any frame.
TEST_F(AbilityTest, NoColourStrikeReachesIntoABottleOrTakesAMonster) {
    constexpr CellPosition kBottled[] = {{0, 0}, {8, 0}};
    constexpr CellPosition kMonster{4, 6};
    const struct {
        // Names the trace and also selects a branch below: the entry for the lone rainbow is
        // recognised by this text, so the two must be changed together.
        const char* strike;
        ItemType left = Normal, right = Normal;
    } strikes[] = {
        {"lightning"},
        {"a lone rainbow", Rainbow},
        {"a rainbow with a plain piece", Rainbow, Normal},
        {"a rainbow with a row piece", Rainbow, Line_X},
        {"a rainbow with a cross", Rainbow, Line_C},
        {"a rainbow with a bomb", Rainbow, Bomb},
        {"a rainbow with a butterfly", Rainbow, Butterfly},
        {"a rainbow with a ghost", Rainbow, Ghost},
        {"two rainbows", Rainbow, Rainbow},
    };
    for (const auto& [strike, left, right] : strikes) {
        SCOPED_TRACE(strike);
        TestStage stage({"R.R.R.R.R", "", "R.R"});
        // One bottle holds a plain red piece and the other a column piece, so a conversion of
        // either kind would show.
        stage.Piece(kBottled[1], Line_Y).Piece(kLeft, left);
        if (left == Rainbow) stage.Piece(kRight, right, right == Rainbow ? ColorType::None : ColorType::RED);
        stage.Piece(kMonster, JellyMon, ColorType::RED);
        for (const CellPosition cell : kBottled) stage.Layer(cell, PanelType::Bottle_Cage, 2);
        Start(stage);
        Match().m_AppearColor = {ColorType::RED};
        // Keeps the identity of the bottled pieces, so that a replacement of the same colour is
        // noticed as well.
        std::vector<const Item*> inside;
        for (const CellPosition cell : kBottled) inside.push_back(Cell(cell).m_item);
        // Blasts may shake it down its column.
        const Item* monster = Cell(kMonster).m_item;

        if (left != Rainbow) {
            // Lightning needs no swap: it starts from a red cell outside the bottles and is told
            // the colour.
            Abilities().StartRoutine(Abilities().ColorThunder(&Cell({2, 0}), {}, ColorType::RED));
        } else if (std::string_view(strike) == "a lone rainbow") {
            Cell(kLeft).Brust(kRangeBurst);
            Match().SetStep(StepType::Matching);
        } else {
            driver.Swap(kLeft, kRight);
        }
        // Filled by the predicate below, which is a check in every frame and not just a condition
        // to stop at. A burst that begins and ends before the board rests is therefore still
        // caught.
        std::string reached;
        ASSERT_TRUE(driver.WaitUntil([&] {
            for (std::size_t i = 0; i < std::size(kBottled) && reached.empty(); ++i) {
                const Board& cell = Cell(kBottled[i]);
                if (cell.IsItemBrusting || cell.m_item != inside[i] || cell.PieceColor() != ColorType::RED) {
                    reached = fmt::format("the piece in {},{}", cell.X, cell.Y);
                }
            }
            // The monster is looked for by address in all cells, as it may have fallen. Missing
            // from the board counts as taken.
            const auto home = std::ranges::find(Match().m_ListBoard, monster, &Board::m_item);
            if (home == Match().m_ListBoard.end() || (*home)->IsItemBrusting) reached = "the monster";
            return !reached.empty() || Driver::IsBoardAtRest() || Match().m_MatchState != MatchState::Playing;
        }));
        EXPECT_EQ(reached, "");
        // The wait broke off in the middle of the strike, so the counts below would mean nothing.
        if (!reached.empty()) continue;
        // The three are the two bottled pieces and the monster.
        EXPECT_EQ(CellsWhere([](Board& cell) { return cell.PieceColor() == ColorType::RED; }).size(), 3)
            << "the red pieces outside were struck";
        EXPECT_EQ(TypeAt(kBottled[1]), Line_Y);
        for (const CellPosition cell : kBottled) EXPECT_EQ(DefenceAt(cell, PanelType::Bottle_Cage), 2);
    }
}

TEST_F(AbilityTest, LightningKeepsTheTouchedColor) {
    // Red stands at 0 and 2, and the touched cell 4 is green. The colour passed to the lightning
    // has to win over the one now found in the cell.
    Start(TestStage({"R.R.G"}).Goal(MissionType::OrderN, MissionKind::Red, 9));
    Abilities().StartRoutine(Abilities().ColorThunder(&Cell({4, 0}), {}, ColorType::RED));
    // No frame is run after the start of the routine, so the first bursts must begin within
    // StartRoutine itself.
    EXPECT_THAT(CellsWhere([](Board& cell) { return cell.IsItemBrusting; }), testing::ElementsAre(0, 2));
}

TEST_F(AbilityTest, HammerTurnsARingIntoALine) {
    // For a ring, the last argument of the layer carries its colour instead of a strength.
    Start(TestStage({"_"}).Layer({0, 0}, PanelType::Ring, static_cast<int>(ColorType::GREEN)));
    Abilities().StartRoutine(Abilities().Hammer(&Cell({0, 0}), {}));
    driver.Wait(Time::kFramesPerSecond);
    Rest();
    // Either direction is accepted; the colour, however, must be that of the ring.
    EXPECT_THAT(TypeAt({0, 0}), testing::AnyOf(Line_X, Line_Y));
    EXPECT_EQ(ColorAt({0, 0}), ColorType::GREEN);
    // The list of rings is static, so a ring that stayed in it would outlive its cell's layer.
    EXPECT_THAT(Board::ListRingPanel, IsEmpty());
    EXPECT_FALSE(Cell({0, 0}).IsRingBoard);
}

TEST_F(AbilityTest, ShotsCarryJamUntilSomethingRefusesIt) {
    Start(TestStage({"......_"})
              .Piece({2, 0}, Line_X)
              .Layer({2, 0}, PanelType::Jam, -1)
              .Layer({6, 0}, PanelType::Bread_Block, 3));
    Cell({2, 0}).Brust(kRangeBurst);
    driver.Wait(Time::kFramesPerSecond);
    // The shot from cell 2 takes jam to 1 and 0 on the left and to 3, 4 and 5 on the right. The
    // bread at 6 refuses it, and the cells 7 and 8 behind it get none either.
    EXPECT_THAT(CellsWhere([](Board& cell) { return cell.IsJamBoard; }), testing::ElementsAre(0, 1, 2, 3, 4, 5));
}

TEST_F(AbilityTest, ButterfliesGoWhereTheyHelpMost) {
    using K = MissionKind;
    using T = MissionType;
    // By index: 0 is a free green piece, 1 a wafer, 2 the key, 3 bread, 5 food and 7 a green piece
    // in a bottle.
    const TestStage board = TestStage({"G.._", "", ""})
                                .Layer({1, 0}, PanelType::Wafer_floor)
                                .Piece({2, 0}, Key)
                                .Layer({3, 0}, PanelType::Bread_Block)
                                .Piece({5, 0}, Misson_Food1)
                                .Piece({7, 0}, Normal, ColorType::GREEN)
                                .Layer({7, 0}, PanelType::Bottle_Cage);
    struct Case {
        std::vector<MissionInfo> goals;
        std::vector<int> targets;
    };
    // Each case removes what won in an earlier one. An open wafer goal beats food and orders; with
    // no wafers left to collect, the cell below the food wins, 1 * 9 + 5 = 14. Two open orders
    // share the choice, and the bottled green at 7 is not among the targets.
    const Case cases[] = {
        {{{T::OrderN, K::Green, 5}, {T::Food, K::MintCake, 1}, {T::Wafer, K::Wafer, 1}}, {1}},
        {{{T::OrderN, K::Green, 5}, {T::Food, K::MintCake, 1}, {T::Wafer, K::Wafer, 0}}, {14}},  // under the dish
        {{{T::OrderN, K::Green, 5}, {T::OrderN, K::Bread, 1}}, {0, 3}},
        {{{T::OrderN, K::Red, 5}}, {2}},                                // the key
        {{{T::OrderN, K::Red, 5}, {T::OrderN, K::Bottle, 0}}, {1, 3}},  // any layer that breaks
    };
    Start(board);
    for (const Case& c : cases) {
        // Choosing a target moves nothing and no frame is run, so one board serves every case and
        // just the goals are exchanged.
        Missions().List_MsInfo_PC = c.goals;
        std::set<int> chosen;
        // Targets of equal worth are drawn at random. With two equally likely ones, fifty draws
        // miss one of them about once in 2^49 runs.
        for (int i = 0; i < 50; ++i) chosen.insert(Abilities().GetFlyTargetBoard(false)->Index());
        EXPECT_THAT(chosen, UnorderedElementsAreArray(c.targets));
    }
}

TEST_F(AbilityTest, TwoButterfliesHitThreeCells) {
    TestStage stage = TestStage().Piece(kLeft, Butterfly).Piece(kRight, Butterfly);
    stage.Goal(MissionType::Wafer, MissionKind::Wafer);
    // Four wafers are laid, and three hits leave one in the goal.
    for (const int x : {0, 2, 6, 8}) stage.Layer({x, 0}, PanelType::Wafer_floor);
    Start(stage);
    Swap(kLeft, kRight);
    EXPECT_EQ(GoalLeft(), 1);
}

// A rainbow keeps its cell marked for the whole of its strike, longer than a butterfly flies. A butterfly that took
// the cell for the sake of the food above would clear the mark on arrival and set the rainbow off a second time, and
// that strike would take a second colour.
TEST_F(AbilityTest, ButterflyLeavesARainbowUnderFoodToFinishItsStrike) {
    constexpr CellPosition kFood{5, 0}, kRainbow{5, 1}, kBread{8, 0}, kLaunch{5, 4};
    TestStage stage({"G"});
    stage.Piece(kFood, Misson_Food1).Piece(kRainbow, Rainbow).Layer(kRainbow, PanelType::Wafer_floor);
    stage.Piece(kBread, None).Layer(kBread, PanelType::Bread_Block);
    stage.Goal(MissionType::Food, MissionKind::StrawberryCake, 1).Goal(MissionType::OrderN, MissionKind::Bread);
    Start(stage);
    const auto purple = [] { return CellsWhere([](Board& cell) { return cell.PieceColor() == ColorType::PURPLE; }); };
    const auto untouched = purple();

    // Green is the only choice while Brust draws the first colour. Purple replaces it before any
    // frame runs, so purple pieces can be lost only to a later draw.
    Match().m_AppearColor = {ColorType::GREEN};
    Cell(kRainbow).Brust(kRangeBurst);
    Match().SetStep(StepType::Matching);
    // What a second strike would take.
    Match().m_AppearColor = {ColorType::PURPLE};
    // Launched with no frame in between, while the rainbow is still striking.
    Abilities().Ability_Butterfly(&Cell(kLaunch), ColorType::BLUE, None);
    Rest();

    EXPECT_EQ(purple(), untouched);
    EXPECT_EQ(DefenceAt(kBread, PanelType::Bread_Block), 0) << "the butterfly went for the other goal";
    // The rainbow has gone and the food has dropped one row into its cell.
    EXPECT_EQ(TypeAt(kRainbow), Misson_Food1);
}

// Whatever a cell offers the goals, a butterfly must not take it while the piece in it is bursting.
TEST_F(AbilityTest, EveryRulePassesOverACellWhosePieceIsBursting) {
    using K = MissionKind;
    using T = MissionType;
    constexpr CellPosition kFood{4, 0}, kBusy{4, 1}, kOther{0, 4};
    // The busy cell 13 would suit every rule: it lies under the food, has a wafer that breaks and
    // is free of jam. Cell 36 has just the wafer.
    const TestStage board = TestStage()
                                .Piece(kFood, Misson_Food1)
                                .Piece(kBusy, Rainbow)
                                .Layer(kBusy, PanelType::Wafer_floor)
                                .Layer(kOther, PanelType::Wafer_floor);
    struct Case {
        const char* rule;
        std::vector<MissionInfo> goals;
        bool fromJam;
    };
    // Under the food rule the only fitting cell is busy, so the choice must pass on to a later
    // rule to find the other wafer.
    const Case cases[] = {
        {"the cells under food", {{T::Food, K::StrawberryCake, 1}}, false},
        {"wafers", {{T::Wafer, K::Wafer, 2}}, false},
        {"cells that jam could cover", {}, true},
        {"any layer that breaks", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Start(board);
        // No frame runs between this burst and the draws, so the rainbow is bursting during all of
        // them.
        Cell(kBusy).Brust(kRangeBurst);
        Match().SetStep(StepType::Matching);
        Missions().List_MsInfo_PC = c.goals;
        // Enough draws to find every cell that jam could cover.
        std::set<int> chosen;
        // Among 81 equally likely cells, a given one is missed by all thousand draws about four
        // times in a million.
        for (int i = 0; i < 1000; ++i) chosen.insert(Abilities().GetFlyTargetBoard(c.fromJam)->Index());
        EXPECT_THAT(chosen, AllOf(Contains(TestStage::IndexOf(kOther)), Not(Contains(TestStage::IndexOf(kBusy)))));
        Rest();
    }
}

TEST_F(AbilityTest, GhostMakesThreeBombsAndKeepsASpecialPartnerForLast) {
    Start(TestStage().Piece(kLeft, Line_X).Piece(kRight, Ghost));
    Combine();
    ASSERT_TRUE(driver.WaitUntil([] { return CountOf(Bomb) > 0; }));
    // The wait ended at the first bomb, so all three must appear in the same frame.
    EXPECT_EQ(CountOf(Bomb), 3);
    EXPECT_FALSE(Cell(kLeft).IsItemBrusting);
    ASSERT_TRUE(driver.WaitUntil([] { return !Match().SpecialEffect; }));
    // The line piece was still whole when the bombs appeared, and goes off once the special effect
    // has ended.
    EXPECT_TRUE(Cell(kLeft).IsItemBrusting);
    Rest();
}

TEST_F(AbilityTest, BoardStaysFrozenUntilTheSecondGhostHasDone) {
    Start(PairStage(Ghost, Ghost));
    Combine();
    ASSERT_TRUE(driver.WaitUntil([] { return !Match().SpecialEffect; }));
    // If the flag were cleared after the first ghost alone, the second would still be on the board
    // and be counted here.
    driver.Wait(Time::kFramesPerSecond / 3);
    EXPECT_EQ(CountOf(Ghost), 0);
}

TEST_F(AbilityTest, PartnerThatCannotBurstGoesBackToItsCell) {
    for (const auto& [partner, host] : {std::pair(Misson_Food1, Ghost), {JellyMon, Ghost}, {JellyMon, Rainbow}}) {
        Start(PairStage(partner, host));
        // Tested again below, after the host has vanished: it must still refer to a living piece,
        // which a plain pointer could not tell.
        const PieceRef survivor = Cell(kLeft).m_item;
        Combine();
        ASSERT_TRUE(driver.WaitUntil([] { return !Cell(kRight).m_item->IsVisible(); }));
        ASSERT_TRUE(survivor);
        EXPECT_LT(Distance(survivor->Object().Position(), Cell(kLeft).GetBoardPos()), 0.01f) << NameOf(partner);
        Rest();
    }
}

TEST_F(AbilityTest, CakeBlastReachesEveryCellButOtherCakes) {
    TestStage stage({"__.....__", "__.....__"});
    // Each cake is two cells wide and two high, so the left columns 0 and 7 give cakes on columns
    // 0 to 1 and 7 to 8.
    for (const int x : {0, 7}) {
        stage.Layer({x, 0}, PanelType::Cake_A, 3).Layer({x + 1, 0}, PanelType::Cake_B, 3);
        stage.Layer({x, 1}, PanelType::Cake_C, 3).Layer({x + 1, 1}, PanelType::Cake_D, 3);
    }
    Start(stage);
    int completions = 0;
    Abilities().Ability_CakePanel(&Cell({0, 0}), [&] { ++completions; });
    ASSERT_TRUE(driver.WaitUntil([] { return !Match().SpecialEffect; }));
    // The callback must run once for the whole blast, not once for each of the cake's four parts.
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(CellsWhere([](Board& cell) { return cell.m_item && cell.m_item->IsVisible(); }), IsEmpty());
    EXPECT_EQ(DefenceAt({7, 0}, PanelType::Cake_A), 3);
    EXPECT_EQ(DefenceAt({7, 1}, PanelType::Cake_C), 3);
}

TEST_F(AbilityTest, TurnEndsThoughAPieceOfThePairVanishes) {
    for (const ItemType left : kCombiners) {
        for (const ItemType right : kCombiners) {
            for (const CellPosition lost : {kLeft, kRight}) {
                SCOPED_TRACE(testing::Message() << NameOf(left) << " -> " << NameOf(right) << " without " << lost.x);
                Start(PairStage(left, right));
                Combine();
                // Lets the ability get under way, so that the piece disappears while its routine
                // may still refer to it.
                driver.Wait(5);
                Cell(lost).ItemDestroy();
                // No expectation follows: coming to rest is itself what is asked of each of the 72
                // games.
                Rest();
            }
        }
    }
}

TEST_F(AbilityTest, NothingReachesTheNextStage) {
    const TestStage quiet = TestStage().Refill();
    Start(quiet);
    // The top row and the row of the pair serve as a fingerprint of the quiet stage.
    const std::string untouched = Row(0) + Row(4);
    for (const ItemType left : kCombiners) {
        for (const ItemType right : {Butterfly, Bomb, Rainbow}) {
            for (const int frames : {10, 50, 90}) {
                SCOPED_TRACE(testing::Message() << NameOf(left) << " -> " << NameOf(right) << " at " << frames);
                Start(PairStage(left, right));
                Combine();
                driver.Wait(frames);
                // Starts over an ability that is still running. A routine or flag that survived
                // would disturb the board, the score or the freeze checked below.
                Start(quiet);
                EXPECT_EQ(FindBoardFault(), "");
                EXPECT_EQ(Row(0) + Row(4), untouched);
                EXPECT_EQ(CountOf(Normal), kCellCount);
                EXPECT_EQ(Match().GameScore, 0);
                EXPECT_FALSE(Match().SpecialEffect);
            }
        }
    }
}

// The goals are drawn apart from the floors, as in a random stage: a butterfly sent for food once landed on a rainbow
// that was still bursting on a wafer under the food. Set MARZIPAN_CROWDED_PLAYS for more than the sample.
TEST_F(AbilityTest, BoardsCrowdedWithSpecialsComeToRest) {
    const char* wanted = std::getenv("MARZIPAN_CROWDED_PLAYS");
    // Thirty seeds are played when the variable is not set.
    const int plays = wanted ? std::atoi(wanted) : 30;
    // Butterfly and food are listed twice, so under an even draw each has 2 chances in 15 and the
    // other kinds 1.
    constexpr ItemType kCrowd[] = {Butterfly, Butterfly, Line_X,  Line_Y,    Line_C,   Bomb,         Rainbow,     Ghost,
                                   Spiral,    Donut,     Mystery, Chameleon, JellyMon, Misson_Food1, Misson_Food1};
    for (int seed = 1; seed <= plays; ++seed) {
        RandomStream random(seed);
        TestStage board;
        board.Refill().Moves(6);
        for (int i = 0; i < 40; ++i) {
            // Braces evaluate from left to right, so the column is always drawn before the row and
            // a seed gives the same board with every compiler.
            const CellPosition cell{random.Range(0, Stage::kSide), random.Range(0, Stage::kSide)};
            const ItemType piece = random.Pick(kCrowd);
            board.Piece(cell, Normal, ColorType::Rnd).Piece(cell, piece);
            // Food stands on a rainbow, whose burst outlasts the flight of a butterfly sent for the food.
            if (const CellPosition below{cell.x, cell.y + 1}; piece == Misson_Food1 && below.y < Stage::kSide) {
                // A later draw may replace this rainbow or the food above it, so not every food
                // ends up with one.
                board.Piece(below, Rainbow);
            }
        }
        driver.SetSeed(seed);
        Start(CoverBoard(seed, board));
        // Odd seeds play greedily and even ones at random, which splits the sample of thirty in
        // half.
        const PlayResult result = Bot(driver, seed % 2 ? Policy::Greedy : Policy::Random).Solve();
        // Winning and losing are both fine; what matters is that the game reaches a regular end.
        EXPECT_THAT(result.outcome, testing::AnyOf(Outcome::clear, Outcome::fail))
            << "seed " << seed << ": " << result.reason;
    }
}

}  // namespace
}  // namespace marzipan
