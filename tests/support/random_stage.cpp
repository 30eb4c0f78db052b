/*
 * Builds stages by drawing from one seeded stream and keeps only a stage in which `ValidateStage`
 * finds no fault. `Make` lays gaps, layers, pieces, gravity, rules and goals on a fresh
 * `TestStage`, while `Cover` adds only floors, exits and goals to a given board. A failed try
 * starts again with a new `Generator` but the same stream, so the next try differs and the seed
 * still fixes the result. Adding, removing or reordering draws therefore changes the stages that
 * existing seeds give.
 */
#include "support/random_stage.h"

#include <algorithm>
#include <bitset>
#include <stdexcept>

#include <fmt/core.h>

#include "core/data/stage_validation.h"
#include "platform/system/random.h"
#include "support/goal_of_any_kind.h"
#include "support/test_stage.h"

namespace marzipan {
namespace {

using enum PanelType;

constexpr int kSide = Stage::kSide;
constexpr std::array kSides{DROP_DIR::U, DROP_DIR::D, DROP_DIR::L, DROP_DIR::R};
// The upper end of the defence drawn for `Cracker` and `Ring`, whose defence runs over the color
// numbers from 1 up to and including `Rnd`.
constexpr int kAnyColor = static_cast<int>(ColorType::Rnd);

/// A kind of layer and the range of its defence.
struct Kind {
    PanelType type;
    // Kinds that give no range get a defence of -1, since `Between(-1, -1)` has no other value to
    // return.
    int least = -1, most = -1;
};

constexpr Kind kFloors[] = {{Wafer_floor, 1, 3}, {Jam}};
constexpr Kind kBlocks[] = {{Fixed_Block},  {Bread_Block, 1, 5},     {IceCream_Block, 1, 3}, {IceCream_Creator},
                            {S_Tree, 1, 5}, {Cracker, 1, kAnyColor}, {Ring, 1, kAnyColor}};
constexpr Kind kCages[] = {{Lolly_Cage, 1, 3}, {Ice_Cage, 1, 3}, {Bottle_Cage, 1, 5}};
/// The most cells of each floor on a covered board: any of them, so that many of its pieces stand on a wafer.
constexpr int kCrowdedFloors = Stage::kCells;
/// The crowded boards of the tests are covered at the first try; a board that no cover makes valid is itself invalid.
constexpr int kMostCoverTries = 100;
// The place in this list, counted from 1, is stored as the layer's defence, so reordering the
// sizes changes what a stage means: {3, 2} is shape 4.
constexpr CellPosition kSteleSizes[] = {{2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}};

// Good for one stage: the claimed cells, the link numbers and the stage itself build up from step
// to step and are not reset.
class Generator {
public:
    Generator(RandomStream& random, GoalDraw goals) : m_random(random), m_goals(goals) {}
    /// Every feature is drawn, over a board that is already laid out.
    Generator(RandomStream& random, const TestStage& board)
        : m_random(random), m_goals(GoalDraw::AnyKind), m_stage(board), m_featureOdds(1) {}

    // The layers are added from the bottom of the stack up.
    Stage Make() {
        // `Piece` without a color keeps the one the cell has, so this makes the pieces added later
        // random too, instead of leaving them the fixed filler colors that `TestStage` drew.
        m_stage.colors.fill(ColorType::Rnd);
        // Gaps come first because `AddGap` clears the cell's layers and would wipe out anything
        // laid before it.
        Repeat(14, [&] { AddGap(Default_Empty); });
        Repeat(3, [&] { AddGap(Creator_Empty); });
        Repeat(3, [&] { AddSpawner(); });
        Repeat(1, [&] { AddQuarters(JewelTree_A, 4); });
        Repeat(2, [&] { AddStele(); });
        // Steles and both floors claim from `m_floors`, so a cell holds at most one of them, and
        // the steles, laid earlier, keep theirs.
        for (const Kind& floor : kFloors) Repeat(15, [&] { Add(floor, m_floors); });
        Repeat(2, [&] { AddQuarters(Cake_A, Between(1, 3)); });
        Repeat(2, [&] { AddBelt(); });
        for (const Kind& block : kBlocks) Repeat(4, [&] { Add(block, m_blocks, false); });
        Repeat(4, [&] { Add({MagicColor}, m_blocks); });
        for (const Kind& cage : kCages) Repeat(5, [&] { Add(cage, m_cages); });
        Repeat(3, [&] { AddWarp(); });
        for (PanelType marker : {FoodArrive, JellyBearStart}) Repeat(6, [&] { Add({marker}, m_markers); });
        AddPieces();
        AddGravity();
        AddRules();
        m_goals == GoalDraw::Pinned ? AddPinnedGoals() : AddAnyGoals();
        return m_stage;
    }

    // The floors and exits of Make, in its order. No steles: their goal would send every butterfly to them.
    Stage Cover() {
        for (const Kind& floor : kFloors) Repeat(kCrowdedFloors, [&] { Add(floor, m_floors); });
        Repeat(6, [&] { Add({FoodArrive}, m_markers); });
        AddAnyGoals();
        return m_stage;
    }

private:
    using Cells = std::bitset<Stage::kCells>;

    // Both ends are included, while `Range` stops short of its upper bound: `Between(1, 3)` asks
    // for `Range(1, 4)`.
    int Between(int least, int most) { return m_random.Range(least, most + 1); }
    // `OneIn(1)` is true on each call, as `Range(0, 1)` can only give 0; that is how `Cover` gets
    // all its features.
    bool OneIn(int chances) { return m_random.Range(0, chances) == 0; }
    CellPosition AnyCell() { return {Between(0, kSide - 1), Between(0, kSide - 1)}; }

    /// One stage in m_featureOdds has a feature at all.
    void Repeat(int most, const std::function<void()>& add) {
        // The count is of attempts, not of results: an attempt whose claim fails adds nothing.
        // With odds of 3 and `most` 14, two stages in three get no attempt and the others 1 to 14.
        for (int count = OneIn(m_featureOdds) ? Between(1, most) : 0; count > 0; --count) add();
    }

    /// Reserves a rectangle in one tier of the stacks. Empty if some of it is taken or off the board.
    std::vector<CellPosition> Claim(Cells& tier, CellPosition size = {1, 1}) {
        const CellPosition corner = AnyCell();
        std::vector<CellPosition> cells;
        for (int y = corner.y; y < corner.y + size.y; ++y) {
            for (int x = corner.x; x < corner.x + size.x; ++x) {
                // The bounds are tested first, so `IndexOf` never sees a cell beyond the side. A
                // closed cell blocks a claim in whichever tier it is made.
                if (x >= kSide || y >= kSide || (tier | m_closed)[TestStage::IndexOf({x, y})]) return {};
                cells.push_back({x, y});
            }
        }
        // Cells are marked only once the whole rectangle has proved free, so a failed claim leaves
        // the tier as it was.
        for (CellPosition cell : cells) tier.set(TestStage::IndexOf(cell));
        return cells;
    }

    // Claims a single cell, so the loop runs once or, if the cell is taken, not at all. Blocks and
    // spawners pass false for `keepsPiece` to empty the cell; floors, cages and markers leave its
    // piece in place.
    void Add(const Kind& kind, Cells& tier, bool keepsPiece = true) {
        for (CellPosition cell : Claim(tier)) {
            m_stage.Layer(cell, kind.type, Between(kind.least, kind.most));
            if (!keepsPiece) m_stage.Piece(cell, ItemType::None);
        }
    }

    void AddGap(PanelType type) {
        for (CellPosition cell : Claim(m_closed)) {
            // `TestStage` has already put `Default_Full` in the cell; without the clearing, the
            // gap would be stacked on top of it.
            m_stage.panels[TestStage::IndexOf(cell)].listinfo.clear();
            m_stage.Layer(cell, type, -1).Piece(cell, ItemType::None);
        }
    }

    void AddSpawner() {
        // Draws by number, so the spawner types must stay in one unbroken run of enumerators from
        // `Creator_Key_TimeBomb` to `Creator_Food`.
        const int type = Between(static_cast<int>(Creator_Key_TimeBomb), static_cast<int>(Creator_Food));
        Add({static_cast<PanelType>(type)}, m_closed, false);
    }

    void AddQuarters(PanelType first, int defence) {
        // The four quarters must be consecutive enumerators, in the order `Claim` lists cells, row
        // by row. From corner (3, 5), `first` goes to (3, 5) and the next three to (4, 5), (3, 6)
        // and (4, 6).
        int type = static_cast<int>(first);
        for (CellPosition cell : Claim(first == Cake_A ? m_blocks : m_closed, {2, 2})) {
            // A cake is claimed among the blocks, so a floor laid earlier may lie under it;
            // closing its cells keeps later cages and markers off. For a jewel tree the claim has
            // closed them already.
            m_closed.set(TestStage::IndexOf(cell));
            m_stage.Layer(cell, static_cast<PanelType>(type++), defence).Piece(cell, ItemType::None);
        }
    }

    void AddStele() {
        const int shape = Between(1, std::ssize(kSteleSizes));
        const auto cells = Claim(m_floors, kSteleSizes[shape - 1]);
        for (CellPosition cell : cells) {
            // The cells of a stele all carry the index of its first cell, which ties them
            // together, while the cover of each draws its own defence. `front()` is read only
            // inside the loop, which an empty claim never enters.
            m_stage.Layer(cell, Stele, shape, TestStage::IndexOf(cells.front())).Layer(cell, Stele_Hide, Between(1, 3));
        }
    }

    void AddBelt() {
        using enum ConveyerBeltDir;
        const int length = Between(2, 5);
        const bool across = OneIn(2);
        auto cells = Claim(m_blocks, across ? CellPosition{length, 1} : CellPosition{1, length});
        // Belts and warps take their numbers from the same counter, so no belt shares one with a
        // warp pair. A failed claim still uses up a number.
        ConveyerBeltInfo belt{
            .Dir_In = across ? Left : Top, .Dir_Out = across ? Right : Bottom, .WaropIndex = ++m_links};
        if (OneIn(2)) {
            // The cells must be listed in the direction of travel, so the order and the two ends
            // turn together: a belt from x 2 to 4, `Left` to `Right`, becomes one from 4 to 2,
            // `Right` to `Left`.
            std::ranges::reverse(cells);
            std::swap(belt.Dir_In, belt.Dir_Out);
        }
        for (int i = 0; i < std::ssize(cells); ++i) {
            // The length is at least 2, so start and end are different cells: a belt of 2 has no
            // middle, one of 5 has three.
            belt.Type = i == 0           ? ConveyerBeltType::Start
                        : i + 1 < length ? ConveyerBeltType::Mid
                                         : ConveyerBeltType::End;
            m_stage.Belt(cells[i], belt);
        }
    }

    void AddWarp() {
        const int pair = ++m_links;
        for (PanelType end : {Warp_In, Warp_Out}) {
            // The two ends share the pair number but are claimed separately, so one may find a
            // place when the other does not.
            for (CellPosition cell : Claim(m_markers)) m_stage.Layer(cell, end, -1, pair);
        }
    }

    void AddPieces() {
        for (ItemType type : MembersOf<ItemType>()) {
            if (type == ItemType::CondItem_Last || type == ItemType::BonusCross || type == ItemType::BonusBomb)
                continue;
            Repeat(type >= ItemType::Misson_Food1 ? 1 : 4, [&] {
                const CellPosition cell = AnyCell();
                // Only a normal piece is replaced. Cells emptied by gaps or blocks stay empty, and
                // a special piece already placed is not overwritten.
                if (m_stage.items[TestStage::IndexOf(cell)] == ItemType::Normal) m_stage.Piece(cell, type);
            });
        }
    }

    // The whole board falls one way, but for a few bands and junctions.
    void AddGravity() {
        if (!OneIn(3)) return;
        const auto turn = [this](CellPosition from, CellPosition to) {
            const DROP_DIR side = m_random.Pick(kSides);
            for (int y = from.y; y <= to.y; ++y) {
                for (int x = from.x; x <= to.x; ++x) m_stage.Falls({x, y}, {side});
            }
        };
        // The whole board is turned first, which gives each cell a side; the bands below then
        // replace it from a random column or row to the far edge, a later band winning over an
        // earlier one.
        turn({0, 0}, {kSide - 1, kSide - 1});
        Repeat(2, [&] { turn({Between(0, kSide - 1), 0}, {kSide - 1, kSide - 1}); });
        Repeat(2, [&] { turn({0, Between(0, kSide - 1)}, {kSide - 1, kSide - 1}); });
        Repeat(4, [&] {
            std::vector<DROP_DIR>& sides = m_stage.DropDirs[TestStage::IndexOf(AnyCell())];
            // Adds a second side to a cell instead of replacing the first; a side already listed
            // is not added again.
            if (const DROP_DIR side = m_random.Pick(kSides); !std::ranges::count(sides, side)) sides.push_back(side);
        });
    }

    void AddSpawns(Stage::SpawnLine& columns, int& maxExist, int& interval, int& spawnCount) {
        // In two cases out of three the line and its limits keep the values the stage came with.
        if (!OneIn(3)) return;
        for (bool& column : columns) column = OneIn(2);
        maxExist = Between(1, 6);
        interval = Between(0, 3);
        spawnCount = Between(1, 3);
    }

    void AddRules() {
        Stage& s = m_stage;
        for (bool& column : s.defaultSpawnLine) column = !OneIn(12);
        // Turns off up to two colors; picking the same one twice turns off just one.
        for (int dropped = Between(0, 2); dropped > 0; --dropped) m_random.Pick(s.appearColor) = false;
        s.limit_Move = Between(4, 15);
        AddSpawns(s.foodSpawnLine, s.food_MaxExist, s.food_Interval, s.food_SpawnCnt);
        AddSpawns(s.SpiralSpawnLine, s.Spiral_MaxExist, s.Spiral_Interval, s.Spiral_SpawnCnt);
        AddSpawns(s.DonutSpawnLine, s.Donut_MaxExist, s.Donut_Interval, s.Donut_SpawnCnt);
        AddSpawns(s.TimeBombSpawnLine, s.TimeBomb_MaxExist, s.TimeBomb_Interval, s.TimeBomb_SpawnCnt);
        AddSpawns(s.MysterySpawnLine, s.Mystery_MaxExist, s.Mystery_Interval, s.Mystery_SpawnCnt);
        AddSpawns(s.ChameleonSpawnLine, s.Chameleon_MaxExist, s.Chameleon_Interval, s.Chameleon_SpawnCnt);
        AddSpawns(s.KeySpawnLine, s.Key_MaxExist, s.Key_Interval, s.Key_SpawnCnt);
        s.Bear_MaxExist = Between(0, 4);
        s.Bear_Interval = Between(0, 2);
        s.TimeBomb_FirstCount = Between(5, 15);
        s.Mystery_SettingType = m_random.Pick(MembersOf<MysterySettingType>());
        s.S_Tree_SettingType = m_random.Pick(MembersOf<S_TreeSettingType>());
    }

    void AddPinnedGoals() {
        const MissionInfo goals[] = {
            {MissionType::OrderN, MissionKind::Bread},      {MissionType::OrderN, MissionKind::Bottle},
            {MissionType::OrderS, MissionKind::Line, 2},    {MissionType::Wafer, MissionKind::Wafer},
            {MissionType::Food, MissionKind::Parfait, 2},   {MissionType::Bear, MissionKind::Bear, 3},
            {MissionType::IceCream, MissionKind::IceCream}, {MissionType::Jam, MissionKind::Jam}};
        // The first call of `Goal` drops the default goal of `TestStage`, so this one takes the
        // first slot.
        m_stage.Goal(MissionType::OrderN, MissionKind::Red, Between(5, 30));
        for (int count = Between(0, 2); count > 0; --count) {
            // Picks with repetition, so both extra goals can be the same one.
            const MissionInfo& goal = m_random.Pick(goals);
            m_stage.Goal(goal.type, goal.kind, goal.count);
        }
    }

    void AddAnyGoals() {
        constexpr int kMostGoals = 4, kMostToCount = 30;
        for (int count = Between(1, kMostGoals); count > 0; --count) {
            const MissionInfo goal = GoalOfAnyKind(m_random);
            // Some are met from the start. A goal that the board counts gets its count there anyway.
            m_stage.Goal(goal.type, goal.kind, OneIn(8) ? 0 : Between(1, kMostToCount));
        }
    }

    RandomStream& m_random;
    const GoalDraw m_goals;
    TestStage m_stage;
    /// A closed cell takes no further layer; the other sets take one each.
    Cells m_closed, m_floors, m_blocks, m_cages, m_markers;
    int m_links = 0;
    const int m_featureOdds = 3;
};

}  // namespace

Stage CoverBoard(std::uint64_t seed, const TestStage& board) {
    RandomStream random(seed);
    std::string fault;
    for (int tries = 0; tries < kMostCoverTries; ++tries) {
        // Each try covers the board afresh, so nothing from a rejected cover is carried over.
        Stage stage = Generator(random, board).Cover();
        const auto faults = ValidateStage(stage);
        if (faults.empty()) return stage;
        fault = faults.front().ToString();
    }
    throw std::runtime_error(
        fmt::format("no valid cover of the board in {} tries on seed {}: {}", kMostCoverTries, seed, fault));
}

Stage RandomStage(std::uint64_t seed, GoalDraw goals) {
    RandomStream random(seed);
    // There is no limit on the tries: this returns only once a stage is valid.
    for (;;) {
        Stage stage = Generator(random, goals).Make();
        if (ValidateStage(stage).empty()) return stage;
    }
}

}  // namespace marzipan
