// Every kind of goal is won by one swap on a small stage that shows its rule.

#include <map>

#include "abilities/ability_manager.h"
#include "core/data/goal_groups.h"
#include "playtest/board_view.h"
#include "support/stage_fixture.h"

namespace marzipan {
namespace {

using enum MissionKind;

/// The swap that wins each of these stages.
constexpr CellPosition kFrom{3, 1}, kTo{2, 1};
/// Above the match that the swap makes, and inside it.
constexpr CellPosition kBeside{0, 0}, kWithin{0, 1};

template <class Enum>
Enum After(Enum first, int steps) {
    return static_cast<Enum>(static_cast<int>(first) + steps);
}

/// The swap lines up three red pieces at the start of the second row.
TestStage ThreeInARow() {
    return TestStage({"", "RRGR"});
}

TestStage BlockBeside(PanelType type, int defence = 1) {
    return ThreeInARow().Piece(kBeside, ItemType::None).Layer(kBeside, type, defence);
}

TestStage Pair(ItemType dragged, ItemType partner) {
    return TestStage({"", "..GR"}).Piece(kFrom, dragged).Piece(kTo, partner);
}

class GoalKindTest : public StageFixture {
protected:
    void Add(MissionType type, MissionKind kind, TestStage stage, int count = 1) {
        EXPECT_EQ(GroupOfGoal(kind), type) << NameOf(kind);
        stages.emplace(kind, stage.Goal(type, kind, count).Moves(1));
    }

    void AddColors() {
        for (int i = 0; i < Stage::kColors; ++i) {
            TestStage stage({"GYG", "RRGR", "YGY"});
            const ColorType color = After(ColorType::RED, i);
            if (color == ColorType::YELLOW || color == ColorType::GREEN) stage = TestStage({"", "RRBR"});
            for (const CellPosition cell : {kWithin, {1, 1}, kFrom}) stage.Piece(cell, ItemType::Normal, color);
            Add(MissionType::OrderN, After(Red, i), stage, 3);
        }
    }

    void AddObstacles() {
        using enum MissionType;
        Add(OrderN, Donut, ThreeInARow().Piece(kBeside, ItemType::Donut));
        Add(OrderN, Spiral, ThreeInARow().Piece(kBeside, ItemType::Spiral));
        Add(OrderN, Bread, BlockBeside(PanelType::Bread_Block));
        Add(OrderN, Cracker, BlockBeside(PanelType::Cracker, static_cast<int>(ColorType::RED)));
        Add(OrderN, S_Tree, BlockBeside(PanelType::S_Tree));
        Add(OrderN, LollyCage, ThreeInARow().Layer(kWithin, PanelType::Lolly_Cage));
        Add(OrderN, IceCage, ThreeInARow().Layer(kBeside, PanelType::Ice_Cage));
        Add(OrderN, Bottle, ThreeInARow().Piece(kWithin, ItemType::Key).Layer({6, 6}, PanelType::Bottle_Cage));
        Add(OrderS, TimeBomb, ThreeInARow().Piece(kWithin, ItemType::TimeBomb));
        Add(Wafer, MissionKind::Wafer, ThreeInARow().Layer(kWithin, PanelType::Wafer_floor));
        Add(Bear, MissionKind::Bear, ThreeInARow().Piece(kWithin, ItemType::JellyBear));
        Add(IceCream, MissionKind::IceCream, BlockBeside(PanelType::IceCream_Block));
    }

    void AddSpecials() {
        const std::pair<ItemType, MissionKind> specials[] = {
            {ItemType::Line_X, Line}, {ItemType::Line_C, Cross}, {ItemType::Bomb, Bomb}, {ItemType::Rainbow, Rainbow}};
        for (int i = 0; i < std::ssize(specials); ++i) {
            const auto [type, kind] = specials[i];
            Add(MissionType::OrderS, kind,
                kind == Rainbow ? Pair(type, ItemType::Normal) : ThreeInARow().Piece(kWithin, type));
            // The goals of its pairs follow its own, the weakest partner first.
            for (int partner = 0; partner <= i; ++partner) {
                Add(MissionType::OrderS, After(kind, partner + 1), Pair(type, specials[partner].first));
            }
        }
    }

    void AddFoods() {
        for (int i = 0; After(StrawberryCake, i) <= Hamburger; ++i) {
            TestStage stage = ThreeInARow().Piece(kBeside, After(ItemType::Misson_Food1, i));
            Add(MissionType::Food, After(StrawberryCake, i), stage.Layer(kWithin, PanelType::FoodArrive, -1));
        }
    }

    void AddFloors() {
        TestStage jam = ThreeInARow();
        for (int cell = 0; cell < Stage::kCells; ++cell) {
            const CellPosition place{cell % Stage::kSide, cell / Stage::kSide};
            if (cell != TestStage::IndexOf(kWithin)) jam.Layer(place, PanelType::Jam, -1);
        }
        Add(MissionType::Jam, Jam, jam);

        TestStage stele = ThreeInARow();
        for (const CellPosition cell : {kWithin, {1, 1}}) {
            stele.Layer(cell, PanelType::Stele, 1, TestStage::IndexOf(kWithin)).Layer(cell, PanelType::Stele_Hide);
        }
        Add(MissionType::Stele, Stele, stele);
    }

    void AddAll() {
        AddColors();
        AddObstacles();
        AddSpecials();
        AddFoods();
        AddFloors();
    }

    std::map<MissionKind, TestStage> stages;
};

/// The special pieces and their pairs are made by matching; nothing on the board stands for them.
bool IsMadeByMatching(MissionKind kind) {
    return kind >= Line && kind <= Rainbow_Rainbow;
}

/// What the bot sees in those cells that a hit, a match or jam would gain.
float WorthOf(const BoardView& view, const std::vector<Board*>& cells) {
    float worth = 0;
    for (const Board* cell : cells) {
        const CellView& seen = view.cells[cell->Index()];
        worth += seen.directHitWorth + seen.sideHitWorth + seen.piece.worth + seen.jamWorth;
    }
    return worth;
}

TEST_F(GoalKindTest, EachIsWonByItsOwnRuleAndNotByAnyMove) {
    AddAll();
    for (const MissionKind kind : MembersOf<MissionKind>()) {
        if (kind == None) continue;
        SCOPED_TRACE(NameOf(kind));
        ASSERT_TRUE(stages.contains(kind));

        Start(stages.at(kind));
        Swap(kFrom, kTo);
        EXPECT_EQ(Match().m_MatchState, MatchState::GameClear);
        EXPECT_EQ(Missions().List_MsInfo_UI.at(0).count, 0);

        // Any move collects some colours.
        if (kind <= Orange) continue;
        Start(stages.at(kind));
        SpareMove();
        EXPECT_EQ(Match().m_MatchState, MatchState::GameFail);
    }
}

// A butterfly flies to what a goal counts, and the bot values it more while the goal is open.
TEST_F(GoalKindTest, ButterfliesAndTheBotGoForWhatEachGoalCounts) {
    AddAll();
    for (const MissionKind kind : MembersOf<MissionKind>()) {
        if (kind == None || IsMadeByMatching(kind)) continue;
        SCOPED_TRACE(NameOf(kind));
        ASSERT_TRUE(stages.contains(kind));
        Start(stages.at(kind));

        std::vector<Board*> targets;
        AbilityManager::Instance->GetMissionTargetBoards(kind, targets);
        EXPECT_THAT(targets, testing::Not(testing::IsEmpty())) << "no butterfly goes for it";

        // The cover of a stele is worth the same either way, as are keys while bottles lock pieces in, and the cells
        // that food must pass: food comes only with its goal.
        if (kind == Stele || kind == Bottle || IsFood(kind)) continue;
        const float open = WorthOf(BoardView::Look(), targets);
        Missions().List_MsInfo_PC.at(0).count = 0;
        EXPECT_GT(open, WorthOf(BoardView::Look(), targets)) << "the bot does not value it for the goal";
    }
}

}  // namespace
}  // namespace marzipan
