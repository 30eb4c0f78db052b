/*
 * Plays small stages and checks how the layers of a cell take hits, shield or change pieces, and
 * count towards goals. A test lays out cells and layers with TestStage, strikes cells with Hit,
 * and reads strengths, pictures and goals once the board has settled. Where a moment within the
 * turn matters, it calls Brust on the cell and steps the driver itself. Strengths that validation
 * would refuse go in through StartUncheckedStage. The lists of belts and rings and the cake's
 * explosion flag are static, so they belong to no single panel.
 */
#include <limits>

#include <fmt/core.h>

#include "board/board_fixture.h"
#include "board/items/creature_items.h"
#include "board/items/item_manager.h"
#include "board/items/time_bomb_item.h"
#include "board/panels/cake_panel.h"
#include "board/panels/conveyer_belt_panel.h"
#include "board/panels/jam_panel.h"
#include "board/panels/jewel_tree_panel.h"
#include "board/panels/panel_manager.h"
#include "board/panels/ring_panel.h"
#include "core/data/kinds.h"
#include "core/data/piece_tables.h"

namespace marzipan {
namespace {

using enum PanelType;

class PanelTest : public BoardFixture {
protected:
    /// A 2 x 2 obstacle in the top left corner, with a defence for each quarter.
    static TestStage Quarters(PanelType first, std::array<int, 4> defences) {
        TestStage stage({"__", "__"});
        for (int i = 0; i < 4; ++i) {
            // Relies on the four quarters of an obstacle following each other in PanelType. Index
            // 0 to 3 gives the cells 0 0, 1 0, 0 1 and 1 1, so Cake_A plus 3 puts Cake_D at 1 1.
            stage.Layer({i % 2, i / 2}, static_cast<PanelType>(static_cast<int>(first) + i), defences[i]);
        }
        return stage;
    }

    /// Pieces A, B, C on a path that runs right and then down, with nothing that could fall in or out.
    static TestStage BeltStage(std::string_view first, std::string_view second) {
        using enum ConveyerBeltDir;
        return TestStage({first, second, "XXX"})
            .Belt({0, 0}, {ConveyerBeltType::Start, Left, Right, 1})
            .Belt({1, 0}, {ConveyerBeltType::Mid, Left, Bottom, 1})
            .Belt({1, 1}, {ConveyerBeltType::End, Top, Bottom, 1});
    }
};

TEST_F(PanelTest, EveryKindHasATemplateWithArtForEveryStrength) {
    Start(TestStage());
    for (const PanelType type : MembersOf<PanelType>()) {
        // These three quarters have no template of their own. The comparison below works both
        // ways: they must lack one, and all other kinds must have one.
        const bool sharesAnother = type >= JewelTree_B && type <= JewelTree_D;
        EXPECT_EQ(PanelManager::Instance->GetPanelInfo(type) == nullptr, sharesAnother) << NameOf(type);
    }
    const std::pair<PanelType, std::size_t> pictures[] = {
        {Bread_Block, 5}, {S_Tree, 5}, {Bottle_Cage, 5}, {Wafer_floor, 3},    {Ice_Cage, 3},
        {Lolly_Cage, 3},  {Cake_D, 3}, {Stele_Hide, 3},  {IceCream_Block, 3}, {Stele, 5},
        {Cracker, 6},     {Ring, 6},   {Jam, 6},         {Default_Full, 3}};
    for (const auto& [type, count] : pictures) {
        EXPECT_EQ(PanelManager::Instance->GetPanelInfo(type)->List_Sprite.size(), count) << NameOf(type);
    }
    EXPECT_THAT(MissingSprites(), testing::IsEmpty());
}

TEST_F(PanelTest, DefenceLayersShowTheHitsLeftAndCountEachForTheirGoal) {
    const struct {
        PanelType type;
        MissionType group;
        MissionKind kind;
        bool holdsPiece;
        const char* lastPicture;
    } cases[] = {
        {Bread_Block, MissionType::OrderN, MissionKind::Bread, false, "bread_1"},
        {S_Tree, MissionType::OrderN, MissionKind::S_Tree, false, "tree_1"},
        {IceCream_Block, MissionType::IceCream, MissionKind::IceCream, false, "ice_cream_1"},
        {Ice_Cage, MissionType::OrderN, MissionKind::IceCage, true, "ice_cage_1"},
        {Lolly_Cage, MissionType::OrderN, MissionKind::LollyCage, true, "lolly_cage_1"},
        {Wafer_floor, MissionType::Wafer, MissionKind::Wafer, false, "wafer_1"},
    };
    for (const auto& [type, group, kind, holdsPiece, lastPicture] : cases) {
        SCOPED_TRACE(NameOf(type));
        // Cages need a piece inside, the other kinds an empty cell. The goal of 3 is two hits for
        // the first layer and one for the second. The second is never struck, so two hits must
        // leave exactly 1.
        Start(TestStage({holdsPiece ? "R.G" : "_._"}).Layer({0, 0}, type, 2).Layer({2, 0}, type).Goal(group, kind, 3));
        Hit({{0, 0}});
        EXPECT_EQ(SpriteAt({0, 0}, type), lastPicture);
        EXPECT_EQ(GoalLeft(), 2);
        Hit({{0, 0}});
        EXPECT_EQ(Cell({0, 0}).GetPanel(type), nullptr);
        EXPECT_EQ(GoalLeft(), 1);
    }
}

// Caged pieces match but do not burst, so a group of them is hit again after every hit on its cages. Cages of absurd
// strength would hold that turn for good.
TEST_F(PanelTest, AGroupOfCagedPiecesComesToRestWhateverTheStrengthOfItsCages) {
    TestStage stage({"R", "R", "G"});
    for (const int y : {0, 1, 2}) stage.Layer({0, y}, Lolly_Cage, std::numeric_limits<int>::max());
    Start(stage.Goal(MissionType::OrderN, MissionKind::LollyCage));
    // A cage of any greater strength is cut down to kMostLayerHits. The goal has to use the same
    // limit, or it could never reach zero.
    ASSERT_EQ(GoalLeft(), 3 * kMostLayerHits) << "the goal counts the hits that the cages can take";

    // The new colour completes the column of three. No swap brought it about, so the cell has to
    // be marked for the search for matches by hand.
    Cell({0, 2}).m_item->SetColor(ColorType::RED);
    Cell({0, 2}).IsMatchingCheck = true;
    PlayOut();
    EXPECT_EQ(GoalLeft(), 0);
}

// A matched line piece bursts a moment after the rest of its group. In a cage the cage takes that hit instead, and the
// turn must not come to rest while the hit is still on its way.
TEST_F(PanelTest, TheTurnWaitsForTheLateHitsOnCagedLinePieces) {
    TestStage stage({"R", "R", "G"});
    for (const int y : {0, 1, 2}) stage.Layer({0, y}, Lolly_Cage, 2).Piece({0, y}, ItemType::Line_X, ColorType::RED);
    Start(stage);
    Cell({0, 2}).m_item->SetColor(ColorType::RED);
    Cell({0, 2}).IsMatchingCheck = true;
    PlayOut();
    for (const int y : {0, 1, 2}) EXPECT_EQ(Cell({0, y}).GetPanel(Lolly_Cage), nullptr) << y;
}

// A stage may reach the game past validation, with layers that have no defence left. The cell hits only a layer that
// has some, so each takes one hit instead of none.
TEST_F(PanelTest, ALayerThatAStageLeftWithoutDefenceTakesOneHit) {
    const struct {
        PanelType type;
        MissionType group;
        MissionKind kind;
        bool holdsPiece;
    } cases[] = {
        {Bread_Block, MissionType::OrderN, MissionKind::Bread, false},
        {S_Tree, MissionType::OrderN, MissionKind::S_Tree, false},
        {IceCream_Block, MissionType::IceCream, MissionKind::IceCream, false},
        {Ice_Cage, MissionType::OrderN, MissionKind::IceCage, true},
        {Lolly_Cage, MissionType::OrderN, MissionKind::LollyCage, true},
        {Wafer_floor, MissionType::Wafer, MissionKind::Wafer, false},
        {Stele_Hide, MissionType::OrderN, MissionKind::None, false},
    };
    for (const auto& [type, group, kind, holdsPiece] : cases) {
        SCOPED_TRACE(NameOf(type));
        TestStage stage({holdsPiece ? "R.G" : "_._"});
        // Zero and the lowest int stand for the two ends of the range without defence. Lowering
        // the latter by one would overflow, so it must not be counted down like a normal strength.
        stage.Layer({0, 0}, type, 0).Layer({2, 0}, type, std::numeric_limits<int>::min());
        driver.StartUncheckedStage(kind == MissionKind::None ? stage : stage.Goal(group, kind));
        // One hit for each layer, the same number that the layers then really take. Were the goal
        // to count the raw strengths, it would not match the hits. Stele_Hide has no goal in this
        // table and is checked by its removal alone.
        if (kind != MissionKind::None) EXPECT_EQ(GoalLeft(), 2);
        Hit({{0, 0}, {2, 0}});
        EXPECT_EQ(Cell({0, 0}).GetPanel(type), nullptr);
        EXPECT_EQ(Cell({2, 0}).GetPanel(type), nullptr);
        if (kind != MissionKind::None) EXPECT_EQ(GoalLeft(), 0);
    }

    driver.StartUncheckedStage(Quarters(Cake_A, {0, 0, -1, 0}));
    Hit({{0, 0}, {1, 1}});
    EXPECT_EQ(Cell({0, 0}).GetPanel(Cake_A), nullptr);
    EXPECT_EQ(Cell({1, 1}).GetPanel(Cake_D), nullptr);
    driver.StartUncheckedStage(Quarters(JewelTree_A, {0, 0, 0, 0}));
    Hit({{1, 1}});
    // The hit fell on the quarter at 1 1 but is read at 0 0, because the four quarters keep one
    // common count.
    EXPECT_EQ(Cell({0, 0}).GetPanel<JewelTreePanel>()->JewelCnt, 1);
}

// The one piece of this column of four that can burst earns a line piece in its own cell, which matches with the same
// three caged pieces again. Had their cages no defence, nothing would ever break them, and the turn would never end.
TEST_F(PanelTest, PiecesInCagesWithoutDefenceDoNotMatchForEver) {
    TestStage column({"G", "R", "R", "R"});
    column.Layer({0, 1}, Lolly_Cage, 0).Layer({0, 2}, Lolly_Cage, 0).Layer({0, 3}, Lolly_Cage, -1);
    driver.StartUncheckedStage(column);
    Cell({0, 0}).m_item->SetColor(ColorType::RED);
    Cell({0, 0}).IsMatchingCheck = true;
    PlayOut();
    for (const int y : {1, 2, 3}) EXPECT_EQ(Cell({0, y}).GetPanel(Lolly_Cage), nullptr) << y;
}

TEST_F(PanelTest, ALayerTakesOneSideHitAtATime) {
    Start(TestStage({"R_G"}).Layer({1, 0}, Bread_Block, 3));
    // Both neighbours burst together, one on each side of the block. The block loses one strength,
    // from 3 to 2, and not one for each side.
    Hit({{0, 0}, {2, 0}});
    EXPECT_EQ(DefenceAt({1, 0}, Bread_Block), 2);
}

TEST_F(PanelTest, ACrackerBreaksAtItsOwnColourOrADirectHit) {
    // For a cracker, the number given to the layer is its colour and not its strength.
    const int green = static_cast<int>(ColorType::GREEN);
    Start(TestStage({"R_G._"}).Layer({1, 0}, Cracker, green).Layer({4, 0}, Cracker, static_cast<int>(ColorType::Rnd)));
    Hit({{0, 0}});
    EXPECT_EQ(SpriteAt({1, 0}, Cracker), "cracker_green");
    // The green piece bursts beside the green cracker and breaks it, where the red one had no
    // effect. The cracker at 4 0 is struck in its own cell, where colour does not matter.
    Hit({{2, 0}, {4, 0}});
    EXPECT_EQ(Cell({1, 0}).GetPanel(Cracker), nullptr);
    EXPECT_EQ(Cell({4, 0}).GetPanel(Cracker), nullptr);
}

// Every column of the table, with the piece's colour and how it is drawn.
TEST_F(PanelTest, AFelledTreeLeavesAPieceFromItsTable) {
    using Outcome = S_TreeItemType;
    using enum ItemType;
    const std::pair<Outcome, ItemType> cases[] = {
        {Outcome::Normal, Normal},     {Outcome::Line_X, Line_X},   {Outcome::Line_Y, Line_Y},
        {Outcome::Line_C, Line_C},     {Outcome::Bomb, Bomb},       {Outcome::Rainbow, Rainbow},
        {Outcome::Donut, Donut},       {Outcome::Spiral, Spiral},   {Outcome::JellyBear, JellyBear},
        {Outcome::TimeBomb, TimeBomb}, {Outcome::Mystery, Mystery}, {Outcome::Chameleon, Chameleon},
        {Outcome::JellyMon, JellyMon}, {Outcome::Ghost, Ghost},     {Outcome::Key, Key},
    };
    // A new column in the table makes this fail until the list above has a row for it.
    ASSERT_EQ(std::size(cases), S_TreeData::kColumns);
    constexpr ItemType kColorless[] = {Rainbow, Donut, Spiral, Ghost};
    constexpr CellPosition kAt{0, 4};
    for (std::size_t column = 0; column < std::size(cases); ++column) {
        const auto [outcome, piece] = cases[column];
        SCOPED_TRACE(NameOf(outcome));
        ASSERT_EQ(static_cast<std::size_t>(outcome), column) << "one row for each outcome, in order";
        Start(TestStage({"", "", "", "", "_"}).Layer(kAt, S_Tree));
        S_TreeData& table = *ItemManager::Instance->m_S_TreeData;
        table.List_Prob[0] = {};
        // One column holds all the weight, so the draw has a single possible result. InitTotal
        // comes after the change, so that the totals fit the new row.
        table.List_Prob[0][column] = 1;
        table.InitTotal();

        // Looked at before the turn goes on, which would let a bear climb.
        Cell(kAt).Brust(kRangeBurst);
        ASSERT_TRUE(driver.WaitUntil([&] { return TypeAt(kAt) != None; }));
        EXPECT_EQ(TypeAt(kAt), piece);
        // Holds in both directions: the listed kinds must have no colour, and every other kind
        // must have one.
        EXPECT_EQ(ColorAt(kAt) == ColorType::None, std::ranges::count(kColorless, piece) > 0) << NameOf(ColorAt(kAt));
        EXPECT_EQ(WrongLooks(), "");
    }
}

TEST_F(PanelTest, ABeltCarriesItsPiecesRoundOncePerMove) {
    Start(BeltStage("RGX", "XYX").Piece({1, 1}, ItemType::Bomb));
    SpareMove();
    // Along the path the pieces were R, G and Y. Each moves on by one cell and the last comes in
    // at the start, which gives Y, R and G. The bomb keeps both its kind and its yellow.
    EXPECT_EQ(Row(0).substr(0, 2), "YR");
    EXPECT_EQ(TypeAt({0, 0}), ItemType::Bomb);
    EXPECT_EQ(ColorAt({1, 1}), ColorType::GREEN);
}

// The piece that comes in at the start is a new one, so it has to take over what the leaving one had counted.
TEST_F(PanelTest, APieceGoingRoundABeltKeepsItsCounts) {
    using enum ConveyerBeltDir;
    constexpr CellPosition kBombEnd{1, 4}, kMonsterEnd{1, 6};
    TestStage stage({"", "", "", "", "RG", "", "RY"});
    stage.Belt({0, 4}, {ConveyerBeltType::Start, Left, Right, 1})
        .Belt(kBombEnd, {ConveyerBeltType::End, Left, Right, 1});
    stage.Belt({0, 6}, {ConveyerBeltType::Start, Left, Right, 2});
    stage.Belt(kMonsterEnd, {ConveyerBeltType::End, Left, Right, 2});
    stage.Piece(kBombEnd, ItemType::TimeBomb).Piece(kMonsterEnd, ItemType::JellyMon);
    stage.TimeBomb_FirstCount = 9;
    Start(stage);
    // Both counts differ from those of a new piece. A fresh bomb would start at 9, so a 3 at the
    // other end can only have been handed over.
    static_cast<TimeBombItem*>(Cell(kBombEnd).m_item)->SetTimeBombCnt(3);
    static_cast<JellyMon*>(Cell(kMonsterEnd).m_item)->Copy(2);

    // Runs the belt step directly instead of making a move, since a move would also count the bomb
    // down.
    Match().SetStep(StepType::ConveyerBelt);
    Rest();
    // The casts below are unchecked, so the kinds have to be certain first.
    ASSERT_EQ(TypeAt({0, 4}), ItemType::TimeBomb);
    ASSERT_EQ(TypeAt({0, 6}), ItemType::JellyMon);
    EXPECT_EQ(static_cast<TimeBombItem*>(Cell({0, 4}).m_item)->m_TimeBombCnt(), 3);
    EXPECT_EQ(static_cast<JellyMon*>(Cell({0, 6}).m_item)->m_EatCnt, 2);
}

TEST_F(PanelTest, TheTurnWaitsForTheOnlyPieceOnABeltToReachItsEnd) {
    using enum ConveyerBeltDir;
    Start(TestStage({"R_X", "XXX"})
              .Belt({0, 0}, {ConveyerBeltType::Start, Left, Right, 1})
              .Belt({1, 0}, {ConveyerBeltType::End, Left, Right, 1}));
    // The row is read as soon as the move is over. A turn that ended while the red piece was still
    // on its way would not show it in the second cell.
    SpareMove();
    EXPECT_EQ(Row(0).substr(0, 2), "_R");
}

TEST_F(PanelTest, BeltPicturesLeadFromTheirEntryToTheirExit) {
    // Indexed by the value of ConveyerBeltDir, so the order has to be that of the enum: left, top,
    // right, bottom.
    const Vector2 sides[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    Start(TestStage());
    for (const ConveyerBeltDir in : MembersOf<ConveyerBeltDir>()) {
        for (const ConveyerBeltDir out : MembersOf<ConveyerBeltDir>()) {
            if (in == out) continue;
            Cell({4, 4}).GenSpecialPanel(ConveyerBelt, -1, 0, ToJson(ConveyerBeltInfo{ConveyerBeltType::Mid, in, out}));
            const SpriteRenderer& picture = *Board::ListConveyerBeltPanel.back()->m_SpriteRender;
            const Affine& turn = picture.Object().LocalTransform();
            // Unturned, both pictures enter at the left. The straight one leaves at the right, the
            // bend at the bottom. From left to top, the bend must keep its entry and flip its exit
            // from bottom to top, which takes a mirror image, as no rotation does both.
            const Vector2 drawnExit = picture.sprite->name == "belt_straight" ? Vector2(1, 0) : Vector2(0, -1);
            EXPECT_LT(Length(turn.Apply(Vector2(-1, 0)) - sides[static_cast<int>(in)]), 1e-4) << NameOf(in);
            EXPECT_LT(Length(turn.Apply(drawnExit) - sides[static_cast<int>(out)]), 1e-4) << NameOf(out);
        }
    }
}

TEST_F(PanelTest, AJewelTreeThrowsTheStagesPiecesAtEveryFourthHit) {
    TestStage stage = Quarters(JewelTree_A, {1, 1, 1, 1});
    stage.JewelTreeItem = {ItemType::Donut, ItemType::Donut, ItemType::Donut, ItemType::Spiral};
    stage.JewelTreeItemColor.fill(ColorType::None);
    Start(stage);
    const auto& tree = *Cell({1, 1}).GetPanel<JewelTreePanel>();

    // Two quarters struck together count once. The next two hits, one after the other, bring the
    // count to 3, and nothing has been thrown yet.
    Hit({{0, 0}, {1, 1}});
    EXPECT_EQ(tree.JewelCnt, 1) << "a hit during another is lost";
    Hit({{1, 0}});
    Hit({{0, 1}});
    EXPECT_EQ(CountOf(ItemType::Donut), 0);

    // Brust instead of Hit, so that the board can be looked at while the fourth hit is still at
    // work.
    Cell({1, 1}).Brust(kRangeBurst);
    EXPECT_FALSE(Driver::IsBoardAtRest()) << "the tree holds the turn by itself";
    Rest();
    EXPECT_EQ(CountOf(ItemType::Donut), 3);
    EXPECT_EQ(CountOf(ItemType::Spiral), 1);
    EXPECT_EQ(tree.JewelCnt, 0);

    // Leaves the stage in the middle of a hit, so that the mark which turns away further hits is
    // still set. The new stage has to accept its first hit all the same.
    Cell({0, 0}).Brust(kRangeBurst);
    Start(stage);
    Hit({{0, 0}});
    EXPECT_EQ(Cell({0, 0}).GetPanel<JewelTreePanel>()->JewelCnt, 1) << "a hit of the last stage does not block it";
}

// Each thrown piece keeps the kind and the colour of its own place in the stage's list. The filler's stripes and the
// spare move's yellow pieces leave these four colours no match, so the pieces stay where they land.
TEST_F(PanelTest, AJewelTreeThrowsEachPieceInItsOwnColour) {
    using enum ItemType;
    TestStage stage = Quarters(JewelTree_A, {1, 1, 1, 1});
    stage.JewelTreeItem = {Line_X, Line_Y, Bomb, Line_C};
    stage.JewelTreeItemColor = {ColorType::RED, ColorType::GREEN, ColorType::PURPLE, ColorType::ORANGE};
    Start(stage);
    // Struck one at a time, because hits that overlap count as one and the tree needs four to
    // throw.
    for (const CellPosition quarter : {CellPosition{0, 0}, {1, 0}, {0, 1}, {1, 1}}) Hit({quarter});

    std::vector<std::string> thrown;
    for (const Board* cell : Match().m_ListBoard) {
        const Item* piece = cell->m_item;
        if (piece && piece->m_ItemType != Normal) {
            thrown.push_back(fmt::format("{} {}", NameOf(piece->m_ItemType), LetterOf(piece->m_Color)));
        }
    }
    // Where the pieces land is left open, so they are compared without regard to order.
    EXPECT_THAT(thrown, testing::UnorderedElementsAre("Line_X R", "Line_Y G", "Bomb P", "Line_C O"));
}

TEST_F(PanelTest, AJamGoalLeavesOutTheCellsOfAJewelTree) {
    TestStage stage = Quarters(JewelTree_A, {1, 1, 1, 1});
    Start(stage.Layer({4, 4}, Jam, -1).Goal(MissionType::Jam, MissionKind::Jam));
    // The four cells of the tree cannot take jam, and the cell at 4 4 has it from the start, which
    // makes five that the goal leaves out.
    EXPECT_EQ(Missions().GetMissionLeftCnt(MissionType::Jam, MissionKind::Jam), kCellCount - 5);
}

TEST_F(PanelTest, ACakeExplodesOnceAtItsEighthHit) {
    for (const std::array<int, 4> defences : {std::array{3, 3, 3, 3}, std::array{1, 5, 5, 5}}) {
        Start(Quarters(Cake_A, defences).Layer({8, 4}, Wafer_floor, 3).Refill());
        // Four hits here and three on the next line make seven, and the cake must still stand.
        Hit({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        Hit({{1, 0}, {0, 1}, {1, 1}});
        EXPECT_TRUE(Cell({1, 1}).IsCakeBoard);

        // The stronger cake takes three more hits here.
        for (CellPosition quarter : {CellPosition{0, 0}, {1, 0}, {0, 1}, {1, 1}}) Cell(quarter).Brust(kRangeBurst);
        ASSERT_TRUE(driver.WaitUntil([] { return CakePanel::CakePanelAbility; }));
        // The explosion takes all four quarters away, including any that still had strength left.
        for (const Board* cell : Cell({0, 0}).GetBoardAround2X2(0, false)) EXPECT_TRUE(cell->m_listPanel.empty());
        ASSERT_TRUE(driver.WaitUntil([] { return !CakePanel::CakePanelAbility; }));
        // This layer lies far from the cake and is reached by the explosion alone. Going from 3 to
        // 2 means one explosion, where a second would have left 1.
        EXPECT_EQ(DefenceAt({8, 4}, Wafer_floor), 2);
        Rest();
    }
}

TEST_F(PanelTest, ASteleIsFoundWithItsLastCoverAndTheLastOneClearsAllCovers) {
    TestStage stage;
    // The first stele spans two columns and three rows. Its last cell has a cover of strength 2,
    // the other five have 1, so one round of hits uncovers all but that cell.
    for (int i = 0; i < 6; ++i)
        stage.Layer({i % 2, i / 2}, Stele, 5, 0).Layer({i % 2, i / 2}, Stele_Hide, i == 5 ? 2 : 1);
    for (int x : {4, 5}) stage.Layer({x, 0}, Stele, 1, 4).Layer({x, 0}, Stele_Hide);
    // A cover with no stele beneath it. It has to go when the last stele is found, whatever
    // strength it has left.
    Start(stage.Layer({7, 0}, Stele_Hide, 3));
    const auto stelesLeft = [] { return Missions().GetMissionLeftCnt(MissionType::Stele, MissionKind::Stele); };

    Hit({{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}});
    EXPECT_EQ(stelesLeft(), 2);
    Hit({{1, 2}});
    EXPECT_EQ(stelesLeft(), 1);
    EXPECT_TRUE(Cell({0, 1}).m_listPanel.empty());
    EXPECT_EQ(DefenceAt({7, 0}, Stele_Hide), 3);

    // The hits at 4 0 and 5 0 uncover the second and last stele. The cover at 7 0 had strength 3
    // and took one hit, yet it disappears with the rest.
    Hit({{4, 0}, {5, 0}, {7, 0}});
    EXPECT_EQ(stelesLeft(), 0);
    EXPECT_TRUE(Cell({7, 0}).m_listPanel.empty());
    EXPECT_TRUE(Cell({7, 0}).IsJamPanelPossible());
}

TEST_F(PanelTest, JamJoinsItsNeighboursAsItSpreads) {
    Start(TestStage().Layer({4, 4}, Jam, -1).Goal(MissionType::Jam, MissionKind::Jam));
    const auto& jam = *Cell({4, 4}).GetPanel<JamPanel>();
    const struct {
        CellPosition added;
        const char* picture;
        float angle;
        // One character for each corner piece, with x for shown. A corner shows where two joined
        // sides meet around a cell without jam. Jam above and to the right shows the second
        // corner, and jam at 5 3, the diagonal cell between them, hides it again.
        const char* corners;
    } steps[] = {
        {{4, 3}, "jam_1", -180, "...."}, {{5, 4}, "jam_2", -270, ".x.."}, {{3, 4}, "jam_4", -270, "xx.."},
        {{5, 3}, "jam_4", -270, "x..."}, {{4, 5}, "jam_5", 0, "x.xx"},
    };
    int left = GoalLeft();
    for (const auto& [added, picture, angle, corners] : steps) {
        // Adds jam beside the centre and then reads the centre itself, which has to redraw each
        // time a neighbour joins.
        Cell(added).JamPanelCreate();
        std::string shown;
        for (const SpriteRenderer* corner : jam.List_SpriteEdge) shown += corner->Enabled() ? 'x' : '.';
        EXPECT_EQ(SpriteAt({4, 4}, Jam), picture);
        EXPECT_EQ(jam.m_SpriteRender->Object().LocalAngle(), angle);
        EXPECT_EQ(shown, corners);
        // Each new cell of jam counts exactly once, and redrawing its neighbours counts nothing.
        EXPECT_EQ(GoalLeft(), --left);
    }
}

TEST_F(PanelTest, ABlastCarriesJamOverGapsButNotPastObstacles) {
    Start(TestStage({".#_."}).Layer({2, 0}, Bread_Block).Layer({3, 0}, Stele_Hide));
    // An open cell takes the jam and passes it on, and a gap passes it on without taking it. The
    // block and the stele's cover do neither. Each cell is asked separately, so the block does not
    // shield the cell behind it from the question.
    const std::pair<bool, bool> carriesAndCovers[] = {{true, true}, {true, false}, {false, false}, {false, false}};
    for (int x = 0; x < 4; ++x) {
        const bool carries = Cell({x, 0}).JamPanelCreateCountinue(true);
        EXPECT_EQ(std::pair(carries, Cell({x, 0}).IsJamBoard), carriesAndCovers[x]) << x;
    }
}

TEST_F(PanelTest, OnlyKeysOpenABottleAndSpareOnesCountNothing) {
    TestStage stage({"R.G.Y.R._"});
    for (int x : {0, 2, 4, 6}) stage.Piece({x, 0}, ItemType::Key);
    stage.Layer({8, 0}, Bread_Block).Layer({8, 0}, Bottle_Cage, 2).Goal(MissionType::OrderN, MissionKind::Bottle, 2);
    Start(stage.Goal(MissionType::OrderN, MissionKind::Red, 50));
    // One hit beside the bottle and one on its own cell. Neither harms the bottle, and the block
    // under it is shielded as well.
    Hit({{7, 0}, {8, 0}});
    EXPECT_EQ(DefenceAt({8, 0}, Bottle_Cage), 2);
    EXPECT_EQ(DefenceAt({8, 0}, Bread_Block), 1);

    // Three keys go off together but the bottle has room for two. The third must not push the goal
    // below zero or wait for a bottle that is gone.
    Hit({{0, 0}, {2, 0}, {4, 0}});
    EXPECT_EQ(Cell({8, 0}).GetPanel(Bottle_Cage), nullptr);
    EXPECT_EQ(GoalLeft(), 0);
    // With the bottle open, the key that was never struck turns into a plain piece and keeps its
    // red.
    EXPECT_EQ(TypeAt({6, 0}), ItemType::Normal) << "the last key has nothing left to open";
    EXPECT_EQ(ColorAt({6, 0}), ColorType::RED);
}

// Past validation, a bottle without keys left to take opens with one, as its goal counts it.
TEST_F(PanelTest, ABottleThatAStageLeftWithoutDefenceOpensWithOneKey) {
    TestStage stage({"R._"});
    stage.Piece({0, 0}, ItemType::Key).Layer({2, 0}, Bottle_Cage, 0);
    driver.StartUncheckedStage(stage.Goal(MissionType::OrderN, MissionKind::Bottle));
    EXPECT_EQ(GoalLeft(), 1);
    Hit({{0, 0}});
    EXPECT_EQ(Cell({2, 0}).GetPanel(Bottle_Cage), nullptr);
    EXPECT_EQ(GoalLeft(), 0);
}

TEST_F(PanelTest, ARingTurnsAPlainPieceOfItsColourIntoALine) {
    Start(TestStage({"XRX", "XRX", "XGX", "X_X"})
              .Piece({1, 1}, ItemType::Chameleon)
              .Layer({1, 3}, Ring, static_cast<int>(ColorType::RED)));
    // The green piece bursts and the chameleon falls to 1 2, right above the ring. It is not a
    // plain piece, so the ring leaves it there and its own cell stays empty.
    Hit({{1, 2}});
    EXPECT_EQ(TypeAt({1, 3}), ItemType::None);

    // Now the chameleon goes and the plain red piece from the top comes down in its place. The
    // ring pulls it in, makes it a line piece and is used up, both in the cell and in the static
    // list.
    Hit({{1, 2}});
    EXPECT_THAT(TypeAt({1, 3}), testing::AnyOf(ItemType::Line_X, ItemType::Line_Y));
    EXPECT_EQ(ColorAt({1, 3}), ColorType::RED);
    EXPECT_TRUE(Cell({1, 3}).m_listPanel.empty());
    EXPECT_TRUE(Board::ListRingPanel.empty());
}

TEST_F(PanelTest, TwoRingsInOneCellPullOnlyOnePiece) {
    const int red = static_cast<int>(ColorType::RED);
    Start(TestStage({"XRX", "XRX", "XGX", "X_X"}).Layer({1, 3}, Ring, red).Layer({1, 3}, Ring, red));
    Hit({{1, 2}});
    EXPECT_THAT(TypeAt({1, 3}), testing::AnyOf(ItemType::Line_X, ItemType::Line_Y));
    // The second red piece stops above the ring that is left. Its colour would fit, but the cell
    // below is already taken by the first one.
    EXPECT_EQ(TypeAt({1, 2}), ItemType::Normal);
    EXPECT_EQ(Board::ListRingPanel.size(), 1u);
}

}  // namespace
}  // namespace marzipan
