/*
 * Scores a move in one number from a BoardView, so that moves can be compared; higher is better.
 * JudgeSwap finds the shapes that a swap completes, JudgeCombination plays out two pieces going
 * off together, and JudgeLanding the blow to the cells around a landing. All three feed a Blast,
 * which collects the worth of the cells hit and follows the special pieces among them. Bonuses and
 * costs for pieces earned, used up or wanted by a goal share the unit of the worths that the view
 * gives its cells.
 */
#include "playtest/move_judge.h"

#include <algorithm>
#include <cstdlib>

#include "core/data/stage_grid.h"

namespace marzipan {
namespace {

constexpr int kSide = Stage::kSide;

// Above the highest worthToKeep, which is 10, so a special piece that a goal asks for outweighs
// one that is merely strong.
constexpr float kGoalSpecial = 12;
constexpr float kFoodStep = 3;
constexpr float kFoodAstray = 12;
constexpr float kMonsterMeal = 1.5f;
/// What an effect that picks its own targets tends to be worth.
constexpr float kButterflyFlight = 4;
constexpr float kGhostFlight = 20;

using Step = StageGrid::Offset;
constexpr Step kAcross{1, 0}, kDown{0, 1}, kFalling{1, 1}, kRising{1, -1};

/// The cell some steps away, or -1 off the board.
int Offset(int cell, Step step, int count = 1) {
    return StageGrid::Neighbour(cell, {step.x * count, step.y * count});
}

/// The kinds of special piece as the goals tell them apart, weakest first.
struct Special {
    MissionKind goal;
    /// Combining it with a line, a cross, a bomb and a rainbow, as far as that is not a stronger kind.
    MissionKind firstCombination;
    int rank;
    float worthToKeep;
};

std::optional<Special> SpecialOf(ItemType kind) {
    switch (kind) {
        case ItemType::Butterfly: return Special{MissionKind::None, MissionKind::None, -1, 2.5f};
        case ItemType::Line_X:
        case ItemType::Line_Y: return Special{MissionKind::Line, MissionKind::Line_Line, 0, 3.5f};
        case ItemType::Line_C: return Special{MissionKind::Cross, MissionKind::Cross_Line, 1, 4};
        case ItemType::Bomb: return Special{MissionKind::Bomb, MissionKind::Bomb_Line, 2, 5};
        case ItemType::Rainbow: return Special{MissionKind::Rainbow, MissionKind::Rainbow_Line, 3, 10};
        default: return std::nullopt;
    }
}

// Starts at the stronger piece's combination with a line and steps on by the weaker one's rank: a
// cross (1) and a bomb (2) give Bomb_Line + 1, a line (0) and a rainbow Rainbow_Line itself.
// MissionKind must therefore list the combinations of each piece one after another, in the order
// of rank.
MissionKind CombinationGoal(const Special& a, const Special& b) {
    const auto& [weak, strong] = std::minmax(a, b, [](const Special& x, const Special& y) { return x.rank < y.rank; });
    if (weak.rank < 0) return MissionKind::None;
    return static_cast<MissionKind>(static_cast<int>(strong.firstCombination) + weak.rank);
}

bool IsWantedInACombination(const BoardView& view, const Special& special) {
    // Line_Y is left out because SpecialOf treats it like Line_X, and the butterfly because its
    // pairs give None.
    return std::ranges::any_of(std::array{ItemType::Line_X, ItemType::Line_C, ItemType::Bomb, ItemType::Rainbow},
                               [&](ItemType other) { return view.Wants(CombinationGoal(special, *SpecialOf(other))); });
}

/// Adds up the worth of the cells that a move hits, following the special pieces that it sets off.
class Blast {
public:
    Blast(const BoardView& view, bool carriesJam) : m_view(view), m_carriesJam(carriesJam) {}

    float Worth() const { return m_worth; }
    void Add(float worth) { m_worth += worth; }
    /// For a piece that is used up without going off by itself.
    void Spend(int cell) { m_spent.set(cell); }

    // Counts a cell once, however many effects reach it. The cell is marked before its piece goes
    // off, which ends the recursion through SetOff and Sweep when two special pieces lie in each
    // other's path. Cells off the board are ignored, so callers need not check.
    void Hit(int cell) {
        if (cell < 0 || m_hit[cell]) return;
        m_hit.set(cell);
        const CellView& seen = m_view.cells[cell];
        m_worth += seen.directHitWorth + (m_carriesJam ? seen.jamWorth : 0);
        // A piece that cannot burst still leaves the direct hit and the jam counted, but nothing
        // goes off or reaches the sides.
        if (!seen.allowsBurst || !seen.piece.bursts) return;
        m_worth += seen.piece.worth + seen.clearingWorth;
        if (const auto special = SpecialOf(seen.piece.kind); special && m_view.Wants(special->goal)) Add(kGoalSpecial);
        if (!m_spent[cell]) SetOff(cell, seen.piece.kind);
        if (!seen.piece.burstsFromTheSide) HitSides(cell);
    }

    void SetOff(int cell, ItemType kind) {
        switch (kind) {
            case ItemType::Line_X: return Sweep(cell, kAcross);
            case ItemType::Line_Y: return Sweep(cell, kDown);
            case ItemType::Line_C: return Sweep(cell, kFalling), Sweep(cell, kRising);
            case ItemType::Bomb: return Area(cell, [](int x, int y) { return x + y <= 2; });
            case ItemType::Butterfly: return Add(kButterflyFlight);
            case ItemType::Rainbow:
            case ItemType::Ghost: return Add(kGhostFlight / 2);
            default: return;
        }
    }

    /// Both ways from the cell, up to whatever stops a shot.
    void Sweep(int cell, Step step) {
        // The outer lanes of SetOffPair start off the board when the pair is at its edge. A start
        // on the board is not hit itself.
        if (cell < 0) return;
        for (const int sign : {1, -1}) {
            for (int next = cell; (next = Offset(next, step, sign)) >= 0;) {
                Hit(next);
                if (m_view.cells[next].stopsShots || m_view.cells[next].piece.kind == ItemType::Spiral) break;
            }
        }
    }

    /// `covers` takes the distances along the two axes.
    template <class Covers>
    void Area(int center, Covers covers) {
        for (int cell = 0; cell < Stage::kCells; ++cell) {
            if (covers(std::abs(cell % kSide - center % kSide), std::abs(cell / kSide - center / kSide))) Hit(cell);
        }
    }

    // Range 1 covers 3 by 3 cells, 3 covers 7 by 7, and kSide the whole board.
    void Square(int center, int range) {
        Area(center, [range](int x, int y) { return std::max(x, y) <= range; });
    }

private:
    void HitSides(int cell) {
        for (const int side :
             {Offset(cell, kAcross), Offset(cell, kAcross, -1), Offset(cell, kDown), Offset(cell, kDown, -1)}) {
            if (side < 0 || m_hit[side] || m_sideHit[side]) continue;
            const CellView& seen = m_view.cells[side];
            // Passed over without a mark, so a later neighbour of the right colour can still
            // count.
            if (seen.sideHitColor != ColorType::None && seen.sideHitColor != m_view.cells[cell].piece.color) continue;
            m_sideHit.set(side);
            const bool burstsPiece = seen.piece.burstsFromTheSide && seen.allowsBurst;
            m_worth += burstsPiece ? seen.piece.worth + seen.clearingWorth : seen.sideHitWorth;
        }
    }

    const BoardView& m_view;
    bool m_carriesJam;
    CellSet m_hit, m_sideHit, m_spent;
    float m_worth = 0;
};

/// The matched shape around a cell, and the special piece that it earns.
struct Shape {
    CellSet cells;
    ItemType earns = ItemType::None;
};

bool Matches(const BoardView& view, int cell, ColorType color) {
    if (cell < 0) return false;
    const CellView& seen = view.cells[cell];
    return seen.allowsMatch && seen.piece.matches && seen.piece.color == color;
}

struct Run {
    /// The other cells of the line, if it is long enough to match.
    int length = 0;
    bool onBothSides = false;
};

// Counts the equal pieces on both sides, without the cell itself: two ahead and one behind give
// length 3, which is a line of four. With fewer than two others the length is 0 and cells stays as
// it was.
Run AddRun(const BoardView& view, int cell, Step step, CellSet& cells) {
    const ColorType color = view.cells[cell].piece.color;
    int ahead = 0, behind = 0;
    while (Matches(view, Offset(cell, step, ahead + 1), color)) ++ahead;
    while (Matches(view, Offset(cell, step, -behind - 1), color)) ++behind;
    if (ahead + behind < 2) return {};
    for (int i = -behind; i <= ahead; ++i) cells.set(Offset(cell, step, i));
    return {ahead + behind, ahead > 0 && behind > 0};
}

bool AddSquare(const BoardView& view, int cell, CellSet& cells) {
    const ColorType color = view.cells[cell].piece.color;
    for (const Step corner : {Step{1, 1}, Step{-1, 1}, Step{1, -1}, Step{-1, -1}}) {
        const std::array square{cell, Offset(cell, corner), Offset(cell, {corner.x, 0}), Offset(cell, {0, corner.y})};
        if (!std::ranges::all_of(square, [&](int other) { return Matches(view, other, color); })) continue;
        for (const int other : square) cells.set(other);
        return true;
    }
    return false;
}

// Four others in a line earn a rainbow, whatever else matches. Where a row and a column meet, a T
// or a plus earns a cross, since the cell lies inside one of them, and an L, where it ends both, a
// bomb. Three others in a row earn a line that shoots down the column, and the other way round. A
// square is tried last, and may add its cells to a plain line of three.
Shape ShapeAt(const BoardView& view, int cell) {
    Shape shape;
    if (!Matches(view, cell, view.cells[cell].piece.color)) return shape;
    const Run row = AddRun(view, cell, kAcross, shape.cells), column = AddRun(view, cell, kDown, shape.cells);
    if (std::max(row.length, column.length) >= 4) {
        shape.earns = ItemType::Rainbow;
    } else if (row.length > 0 && column.length > 0) {
        shape.earns = row.onBothSides || column.onBothSides ? ItemType::Line_C : ItemType::Bomb;
    } else if (std::max(row.length, column.length) == 3) {
        shape.earns = row.length == 3 ? ItemType::Line_Y : ItemType::Line_X;
    } else if (AddSquare(view, cell, shape.cells)) {
        shape.earns = ItemType::Butterfly;
    }
    return shape;
}

float WorthToKeep(const BoardView& view, ItemType kind) {
    const std::optional<Special> special = SpecialOf(kind);
    if (!special) return 0;
    return special->worthToKeep + (IsWantedInACombination(view, *special) ? kGoalSpecial : 0);
}

float JudgeShape(const BoardView& view, const Shape& shape) {
    if (shape.cells.none()) return 0;
    bool touchesJam = false;
    // One jam cell in the shape is enough for the jam to count on every cell that the blast hits.
    for (int cell = 0; cell < Stage::kCells; ++cell) touchesJam |= shape.cells[cell] && view.cells[cell].hasJam;

    Blast blast(view, touchesJam);
    for (int cell = 0; cell < Stage::kCells; ++cell) {
        if (!shape.cells[cell]) continue;
        const ItemType kind = view.cells[cell].piece.kind;
        blast.Hit(cell);
        // A special piece that goes off now cannot be combined later.
        blast.Add(kind == ItemType::JellyMon ? kMonsterMeal : -WorthToKeep(view, kind) / 2);
    }
    const std::optional<Special> earned = SpecialOf(shape.earns);
    // An earned bomb is worth 5, 12 more if a goal asks for bombs, and another 12 if one asks for
    // a combination with it.
    return blast.Worth() + WorthToKeep(view, shape.earns) + (earned && view.Wants(earned->goal) ? kGoalSpecial : 0);
}

/// For the piece that has been moved from one cell to the other.
float FoodProgress(const BoardView& view, int from, int to) {
    if (!IsFood(view.cells[to].piece.kind)) return 0;
    // Belongs to the cell, not to the piece, and is negative where there is no way out. Moving
    // from 5 steps to 4 gives 3, and back again -3; losing the way costs 12, finding one gives 12.
    const int before = view.cells[from].stepsToExit, after = view.cells[to].stepsToExit;
    if (before < 0 || after < 0) return before == after ? 0 : after < 0 ? -kFoodAstray : kFoodAstray;
    return kFoodStep * static_cast<float>(before - after);
}

// Two rainbows hit the whole board. Otherwise the cells of the partner's colour are hit, and if
// the partner is special each of them also goes off as that piece: a bomb among six cells of its
// colour makes six bombs.
void SetOffRainbow(Blast& blast, const BoardView& view, int center, const CellView::Piece& partner) {
    if (partner.kind == ItemType::Rainbow) return blast.Square(center, kSide);
    for (int cell = 0; cell < Stage::kCells; ++cell) {
        if (view.cells[cell].piece.color != partner.color) continue;
        blast.Hit(cell);
        if (SpecialOf(partner.kind)) blast.SetOff(cell, partner.kind);
    }
}

/// `strong` is a bomb, a cross or a line, and `weak` is no stronger.
void SetOffPair(Blast& blast, int center, ItemType strong, ItemType weak) {
    if (weak == ItemType::Bomb) return blast.Square(center, 3);
    // Two lines shoot along the row and the column, and a cross in the pair adds the diagonals. A
    // bomb makes three lanes of it: with a line three rows and three columns, with a cross three
    // pairs of diagonals and nothing straight.
    const bool wide = strong == ItemType::Bomb;
    const bool diagonal = weak == ItemType::Line_C || strong == ItemType::Line_C;
    const bool straight = !(wide && diagonal);
    for (int lane = wide ? -1 : 0; lane <= (wide ? 1 : 0); ++lane) {
        if (straight) blast.Sweep(Offset(center, kDown, lane), kAcross);
        if (straight) blast.Sweep(Offset(center, kAcross, lane), kDown);
        if (diagonal) blast.SetOff(Offset(center, kAcross, lane), ItemType::Line_C);
    }
}

}  // namespace

std::optional<float> JudgeSwap(BoardView view, int from, int to) {
    // Exchanges the pieces in the function's own copy; whatever else a cell has stays where it is.
    // One end that matches is enough, and either piece may be food, so both directions are counted
    // below.
    std::swap(view.cells[from].piece, view.cells[to].piece);
    const Shape first = ShapeAt(view, to), second = ShapeAt(view, from);
    if (first.cells.none() && second.cells.none()) return std::nullopt;
    return JudgeShape(view, first) + JudgeShape(view, second) + FoodProgress(view, from, to) +
           FoodProgress(view, to, from);
}

float JudgeCombination(const BoardView& view, int from, int to) {
    // Puts a ghost above everything and a plain piece below even the butterfly's -1, so the plain
    // partner of a rainbow is the weak one.
    const auto rank = [](const CellView::Piece& piece) {
        const std::optional<Special> special = SpecialOf(piece.kind);
        return piece.kind == ItemType::Ghost ? kSide : special ? special->rank : -kSide;
    };
    const auto& [weak, strong] = std::ranges::minmax(view.cells[from].piece, view.cells[to].piece, {}, rank);

    Blast blast(view, view.cells[from].hasJam || view.cells[to].hasJam);
    // The combined effect below replaces their own; unless they are spent, Hit would set each off
    // as well.
    for (const int cell : {from, to}) blast.Spend(cell);
    for (const int cell : {from, to}) blast.Hit(cell);
    if (strong.kind == ItemType::Ghost) {
        blast.Add(kGhostFlight);
    } else if (strong.kind == ItemType::Rainbow) {
        SetOffRainbow(blast, view, to, weak);
    } else if (weak.kind == ItemType::Butterfly) {
        blast.Add(3 * kButterflyFlight);
    } else {
        SetOffPair(blast, to, strong.kind, weak.kind);
    }

    const std::optional<Special> a = SpecialOf(weak.kind), b = SpecialOf(strong.kind);
    // A wanted combination gains 48 and pays nothing for the pieces used. Otherwise half their
    // worth to keep is taken off: two lines that no goal wants cost 3.5.
    if (a && b && view.Wants(CombinationGoal(*a, *b))) return blast.Worth() + 4 * kGoalSpecial;
    return blast.Worth() - (WorthToKeep(view, weak.kind) + WorthToKeep(view, strong.kind)) / 2;
}

float JudgeLanding(const BoardView& view, int from, int to) {
    Blast blast(view, view.cells[from].hasJam || view.cells[to].hasJam);
    blast.Square(to, 1);
    return blast.Worth();
}

}  // namespace marzipan
