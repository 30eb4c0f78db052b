// The exact cells that each special, each pair and each booster hits.

#include "abilities/ability_manager.h"
#include "support/stage_fixture.h"

namespace marzipan {
namespace {

using enum ItemType;

/// Whether the cell that far from the centre is hit.
using Shape = bool (*)(int dx, int dy);

// Distance in steps that may also be diagonal: (3, -2) gives 3, so a limit of 3 describes a square
// of 7 by 7 cells.
int Ring(int dx, int dy) {
    return std::max(std::abs(dx), std::abs(dy));
}

// clang-format off
bool Spot(int dx, int dy)          { return Ring(dx, dy) == 0; }
bool Across(int, int dy)           { return dy == 0; }
bool Down(int dx, int)             { return dx == 0; }
bool Plus(int dx, int dy)          { return dx == 0 || dy == 0; }
bool Diagonals(int dx, int dy)     { return std::abs(dx) == std::abs(dy); }
bool Star(int dx, int dy)          { return Plus(dx, dy) || Diagonals(dx, dy); }
// Thirteen cells around a free centre, but just six from the corner, where the board cuts off the
// rest.
bool Diamond(int dx, int dy)       { return std::abs(dx) + std::abs(dy) <= 2; }
bool WidePlus(int dx, int dy)      { return std::abs(dx) <= 1 || std::abs(dy) <= 1; }
// The diagonals with their side neighbours: (3, 2) and (1, 0) are hit, (2, 0) is not.
bool WideDiagonals(int dx, int dy) { return std::abs(std::abs(dx) - std::abs(dy)) <= 1; }
bool BigSquare(int dx, int dy)     { return Ring(dx, dy) <= 3; }
bool Everything(int, int)          { return true; }
bool Corners(int dx, int dy)       { return Diagonals(dx, dy) && Ring(dx, dy) <= 1; }
bool Sides(int dx, int dy)         { return std::abs(dx) + std::abs(dy) <= 1; }
// The remainder of a negative sum is negative or zero, so testing for zero works on both sides of
// the centre: (-4, 1) gives -3 and is hit, (-4, 0) is not.
bool OneColor(int dx, int dy)      { return (dx + dy) % 3 == 0; }  // as the filler is striped
// clang-format on

enum class Reach { Area, Shots };
// The corner cuts shapes off at two edges. The last two places put obstacles around the middle,
// which matter to shots alone.
enum class Place { Middle, Corner, BehindSpirals, BehindTrees };

// A blast of a single piece has None as its second. The shape is measured from the centre of the
// place, even if the piece starts elsewhere.
struct Blast {
    ItemType first, second;
    Shape shape;
    Reach reach;
};

constexpr Blast kSingles[] = {
    {Line_X, None, Across, Reach::Shots},     {Line_Y, None, Down, Reach::Shots},
    {Line_C, None, Diagonals, Reach::Shots},  {Bomb, None, Diamond, Reach::Area},
    {BonusCross, None, Corners, Reach::Area}, {BonusBomb, None, Sides, Reach::Area},
    {Butterfly, None, Spot, Reach::Area},
};

// clang-format off
constexpr Blast kPairs[] = {
    {Line_X,    Line_X,  Plus,          Reach::Shots},
    {Line_X,    Line_Y,  Plus,          Reach::Shots},
    {Line_Y,    Line_Y,  Plus,          Reach::Shots},
    {Line_X,    Line_C,  Star,          Reach::Shots},
    {Line_Y,    Line_C,  Star,          Reach::Shots},
    {Line_C,    Line_C,  Star,          Reach::Shots},
    {Line_X,    Bomb,    WidePlus,      Reach::Shots},
    {Line_Y,    Bomb,    WidePlus,      Reach::Shots},
    {Line_C,    Bomb,    WideDiagonals, Reach::Shots},
    {Bomb,      Bomb,    BigSquare,     Reach::Area},
    {Butterfly, Line_X,  Across,        Reach::Shots},
    {Butterfly, Line_Y,  Down,          Reach::Shots},
    {Butterfly, Line_C,  Diagonals,     Reach::Shots},
    {Butterfly, Bomb,    Diamond,       Reach::Area},
    {Rainbow,   Rainbow, Everything,    Reach::Area},
    // No other piece has the partner's colour, so its own blast is all that there is.
    {Rainbow,   Line_X,  Across,        Reach::Shots},
    {Rainbow,   Line_Y,  Down,          Reach::Shots},
    {Rainbow,   Line_C,  Diagonals,     Reach::Shots},
    {Rainbow,   Bomb,    Diamond,       Reach::Area},
    {Rainbow,   Butterfly, Spot,        Reach::Area},
    {Rainbow,   Normal,  OneColor,      Reach::Area},
};
// clang-format on

constexpr Place kPlaces[] = {Place::Middle, Place::Corner, Place::BehindSpirals, Place::BehindTrees};
// One obstacle each on the row, the column and a diagonal: around (4, 4) they stand at (6, 4), (4,
// 2) and (6, 6). The opposite arms stay open. IsShielded repeats these offsets and must change
// with them.
constexpr CellPosition kShieldOffsets[] = {{2, 0}, {0, -2}, {2, 2}};
constexpr CellPosition kLaunchPad{1, 7};
// Any loss from this value counts as a hit; how often a cell was struck is not compared.
constexpr int kStrength = 3;
// A fixed time, which must cover the flight of a butterfly as well as the blast that follows it.
constexpr int kBlastFrames = 5 * Time::kFramesPerSecond;

/// Every piece that is not under test is caged, so nothing falls or matches, and each cage shows if it was hit.
class BlastPatternTest : public StageFixture {
protected:
    // The type Normal keeps the piece that the stage put there and just leaves it without a cage.
    struct Source {
        CellPosition cell;
        ItemType type;
    };

    static CellPosition CenterOf(Place place) {
        return place == Place::Corner ? CellPosition{0, 0} : CellPosition{4, 4};
    }
    /// A neighbour that touches no shield.
    static CellPosition Beside(CellPosition cell) { return {cell.x == 0 ? 1 : cell.x - 1, cell.y}; }

    void Arrange(Place place, const std::vector<Source>& sources) {
        m_place = place;
        const CellPosition center = CenterOf(place);
        // The only wafer draws the butterflies to the centre.
        TestStage stage;
        stage.Goal(MissionType::Wafer, MissionKind::Wafer).Layer(center, PanelType::Wafer_floor, kStrength);
        for (const CellPosition offset : kShieldOffsets) {
            const CellPosition shield{center.x + offset.x, center.y + offset.y};
            if (place == Place::BehindSpirals) stage.Piece(shield, Spiral);
            // A tree's cell has no piece and so gets no cage below; the tree itself becomes the
            // gauge. A spiral is a piece and is caged like the others.
            if (place == Place::BehindTrees) stage.Piece(shield, None).Layer(shield, PanelType::S_Tree, kStrength);
        }
        Start(stage);
        // The stripes go on through the spare move, which is not needed any more.
        for (const int x : {5, 6, 8}) Cell({x, 8}).m_item->SetColor(ColorAt({x % 3, 8}));

        for (Board* cell : Match().m_ListBoard) {
            const auto source = std::ranges::find_if(sources, [&](Source s) { return &Cell(s.cell) == cell; });
            if (source == sources.end()) {
                if (cell->m_item) cell->GenPanel(PanelType::Lolly_Cage, kStrength);
            } else if (source->type != Normal) {
                // Red is not a colour of the filler, so a rainbow finds no other piece to strike.
                // A Normal partner is not replaced and keeps its stripe's colour, which is what
                // gives the striped pattern.
                cell->GenItem(source->type, source->type == Rainbow ? ColorType::None : ColorType::RED);
            }
        }
        m_gauges.clear();
        // A second pass, after all cages exist. Gauges are appended in list order but looked up by
        // Index(), so the two orders must agree.
        for (Board* cell : Match().m_ListBoard) {
            const Panel* cage = cell->GetPanel(PanelType::Lolly_Cage);
            m_gauges.push_back(cage ? cage : cell->GetPanel(PanelType::S_Tree));
        }
    }

    // Draws the expected and the actual board as text, with # for a hit, a dot for a miss and o
    // for a source's cell, so a failure shows both maps.
    void ExpectHits(Shape shape, Reach reach) {
        driver.Wait(kBlastFrames);
        const CellPosition center = CenterOf(m_place);
        std::string expected, actual;
        for (const Board* cell : Match().m_ListBoard) {
            const int dx = cell->X - center.x, dy = cell->Y - center.y;
            const Panel* gauge = m_gauges[cell->Index()];
            // Shields stop shots but not area blasts. A colour strike passes over cells without a
            // piece and over spirals, which have no colour to match.
            const bool spared = (reach == Reach::Shots && IsShielded(dx, dy)) ||
                                (shape == OneColor && (!cell->m_item || cell->Holds(Spiral)));
            if (cell->X == 0) expected += '\n', actual += '\n';
            // The missing gauge is tested first here and in the next line, because a source has no
            // layer to read.
            expected += !gauge ? 'o' : shape(dx, dy) && !spared ? '#' : '.';
            actual += !gauge ? 'o' : gauge->Defence < kStrength ? '#' : '.';
        }
        EXPECT_EQ(actual, expected) << "place " << static_cast<int>(m_place);
    }

private:
    bool IsShielded(int dx, int dy) const {
        if (m_place != Place::BehindSpirals && m_place != Place::BehindTrees) return false;
        // The obstacle at distance 2 is hit itself, and the shadow begins at 3. Just the three
        // centre lines are shadowed, so in a wide blast (3, 0) is spared while (3, 1) is hit.
        return (dy == 0 && dx > 2) || (dx == 0 && dy < -2) || (dx == dy && dx > 2);
    }

    Place m_place = Place::Middle;
    /// For each cell, the layer that records a hit; null under a source.
    std::vector<const Panel*> m_gauges;
};

TEST_F(BlastPatternTest, Singles) {
    for (const Blast& blast : kSingles) {
        SCOPED_TRACE(NameOf(blast.first));
        for (const Place place : kPlaces) {
            // A butterfly starts at the launch pad and flies to the wafer, so its hits are still
            // measured from the centre.
            const CellPosition cell = blast.first == Butterfly ? kLaunchPad : CenterOf(place);
            Arrange(place, {{cell, blast.first}});
            Cell(cell).Brust(kRangeBurst);
            ExpectHits(blast.shape, blast.reach);
        }
    }
}

TEST_F(BlastPatternTest, PairsDraggedEitherWay) {
    // 21 pairs, two directions and four places make 168 boards.
    for (const Blast& blast : kPairs) {
        for (const bool reversed : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << NameOf(blast.first) << (reversed ? " <- " : " -> ") << NameOf(blast.second));
            for (const Place place : kPlaces) {
                const bool flies = blast.first == Butterfly || blast.second == Butterfly;
                // The dragged piece lands on the second cell, so that is where the blast is
                // centred unless a butterfly carries it away.
                CellPosition to = flies ? kLaunchPad : CenterOf(place), from = Beside(to);
                // A rainbow's partner goes off in its own cell, whichever of them was dragged.
                if (reversed && blast.first == Rainbow && blast.second != Rainbow) std::swap(from, to);

                // For Rainbow and Line_X in the middle, the line piece starts at (4, 4) in both
                // directions: as the target when the rainbow is dragged, and as the dragged piece
                // when reversed.
                Arrange(place,
                        {{from, reversed ? blast.second : blast.first}, {to, reversed ? blast.first : blast.second}});
                driver.Swap(from, to);
                ExpectHits(blast.shape, blast.reach);
            }
        }
    }
}

TEST_F(BlastPatternTest, Boosters) {
    for (const Place place : kPlaces) {
        const auto fire = [&](Routine booster) { AbilityManager::Instance->StartRoutine(std::move(booster)); };
        // With no sources, every piece is caged. Each booster gets a fresh arrangement, since the
        // gauges must be whole again.
        Arrange(place, {});
        // Fetched once and used after two further arrangements, which relies on a new stage
        // keeping the same Board objects.
        Board* cell = &Cell(CenterOf(place));
        fire(AbilityManager::Instance->Hammer(cell, {}));
        ExpectHits(Spot, Reach::Area);

        Arrange(place, {});
        fire(AbilityManager::Instance->CrossBomb(cell, {}));
        ExpectHits(Plus, Reach::Shots);

        Arrange(place, {});
        // No colour is passed, so the strike has to go by the piece in the touched cell.
        fire(AbilityManager::Instance->ColorThunder(cell, {}));
        ExpectHits(OneColor, Reach::Area);
    }
}

}  // namespace
}  // namespace marzipan
