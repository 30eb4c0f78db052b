/*
 * Answers where cells lie relative to each other: neighbours, the sources a cell takes pieces
 * from, the cells it feeds, and rows or squares around it. `LinkNeighbors` stores the neighbours
 * and derives `m_drops` from them, so it has to run before the source and feeding queries, and
 * again if `m_PossibleDropDirs` changes. Whatever depends on the direction of fall is read from
 * one table through `GeometryOf`.
 */
#include <algorithm>

#include "board/board.h"
#include "engine/match_manager.h"

namespace marzipan {
namespace {

/// By `SQR_DIR`.
constexpr Point kNeighborOffsets[] = {{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}, {1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
// `Neighbor(int)` numbers the sides in this order, so a reordering changes what its indexes 0 to 3
// mean.
constexpr std::array kSides = {SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::RIGHT, SQR_DIR::LEFT};

// Left and right are meant as seen when facing the source: for a source at {-1, 0} they are
// `BOTTOM` and `TOP`.
struct FallGeometry {
    Vector2 towardsSource;
    SQR_DIR leftOfSource, rightOfSource;
    float angle;
};

const FallGeometry& GeometryOf(DROP_DIR dir) {
    // The rows follow the numeric values of `DROP_DIR`, and the index is not checked.
    static constexpr FallGeometry kByDirection[] = {
        {{0, 1}, SQR_DIR::LEFT, SQR_DIR::RIGHT, 0},
        {{0, -1}, SQR_DIR::RIGHT, SQR_DIR::LEFT, 180},
        {{-1, 0}, SQR_DIR::BOTTOM, SQR_DIR::TOP, 90},
        {{1, 0}, SQR_DIR::TOP, SQR_DIR::BOTTOM, -90},
    };
    return kByDirection[static_cast<int>(dir)];
}

// Both corners are included, and positions without a cell are left out. From {2, 2} to {4, 4}
// there are nine positions, or eight with `onlyOutline`, as only {3, 3} lies inside.
Board::Cells CellsOfSquare(Point first, Point last, bool onlyOutline) {
    Board::Cells cells;
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const bool inside = x != first.x && x != last.x && y != first.y && y != last.y;
            if (onlyOutline && inside) continue;
            if (Board* cell = MatchManager::Instance->GetBoard(x, y)) cells.push_back(cell);
        }
    }
    return cells;
}

}  // namespace

void Board::LinkNeighbors() {
    for (std::size_t dir = static_cast<int>(SQR_DIR::TOP); dir < m_neighbors.size(); ++dir) {
        m_neighbors[dir] = MatchManager::Instance->GetBoard(X + kNeighborOffsets[dir].x, Y + kNeighborOffsets[dir].y);
    }
    m_drops.clear();
    // Null neighbours are stored too, so that the indexes stay equal to those of
    // `m_PossibleDropDirs`.
    for (DROP_DIR dir : m_PossibleDropDirs) m_drops.push_back(Neighbor(dir));
}

Board* Board::Neighbor(int i) const {
    return i >= 0 && i < std::ssize(kSides) ? Neighbor(kSides[i]) : nullptr;
}

void Board::SetDropDir(DROP_DIR dir) {
    const auto found = std::ranges::find(m_PossibleDropDirs, dir);
    if (found != m_PossibleDropDirs.end()) SeleteDropIndex = static_cast<int>(found - m_PossibleDropDirs.begin());
}

// This cell lies beside the source, so diagonally from here: top left when the source is above.
Board* Board::DropLeft() const {
    return Drop() ? Drop()->Neighbor(GeometryOf(DropDir()).leftOfSource) : nullptr;
}

Board* Board::DropRight() const {
    return Drop() ? Drop()->Neighbor(GeometryOf(DropDir()).rightOfSource) : nullptr;
}

bool Board::TakesFrom(const Board* cell) const {
    return std::ranges::find(m_drops, cell) != m_drops.end();
}

// Whether `neighbor` can really be fed from here. A warp exit is ruled out because it takes from
// its entrance, whatever its direction says.
bool Board::IsDropReference(const Board* neighbor) const {
    return neighbor && neighbor->TakesFrom(this) && !neighbor->IsWarpOutBoard && !neighbor->IsPanelFixed() &&
           !IsPanelFixed();
}

bool Board::IsGravityReference(const Board* neighbor) const {
    return neighbor && neighbor->TakesFrom(this) && !neighbor->IsCreatorEmpty;
}

// `test` also receives null for sides without a cell, so it has to check for that itself.
Board::Cells Board::SideNeighborsThat(bool (Board::*test)(const Board*) const) const {
    Cells cells;
    for (SQR_DIR side : kSides) {
        if ((this->*test)(Neighbor(side))) cells.push_back(Neighbor(side));
    }
    return cells;
}

Board::Cells Board::DropReference() const {
    return SideNeighborsThat(&Board::IsDropReference);
}

Board::Cells Board::GravityReference() const {
    return SideNeighborsThat(&Board::IsGravityReference);
}

bool Board::GravityReferenceItemExist() const {
    return std::ranges::any_of(
        kSides, [this](SQR_DIR side) { return IsGravityReference(Neighbor(side)) && Neighbor(side)->m_item; });
}

// The list begins with this cell, which counts towards `rimit`; zero or less means no limit. The
// walk ends at the first missing neighbour.
Board::Cells Board::GetBoardDir(SQR_DIR dir, int rimit) {
    Cells cells;
    for (Board* cell = this; cell && (rimit <= 0 || std::ssize(cells) < rimit); cell = cell->Neighbor(dir)) {
        cells.push_back(cell);
    }
    return cells;
}

Board::Cells Board::GetBoardAround(int range, bool onlyboundary) const {
    return CellsOfSquare({X - range, Y - range}, {X + range, Y + range}, onlyboundary);
}

// This cell is the one with the lowest `X` and `Y` in the central two by two. Range 0 covers `X`
// to `X + 1`, range 1 covers `X - 1` to `X + 2`.
Board::Cells Board::GetBoardAround2X2(int range, bool onlyboundary) const {
    return CellsOfSquare({X - range, Y - range}, {X + range + 1, Y + range + 1}, onlyboundary);
}

Vector3 Board::GetDropVector() const {
    return {GeometryOf(DropDir()).towardsSource, 0};
}

// Negated, so it points along the fall, one cell pitch long.
Vector3 Board::GetWarpDropVector(float z) const {
    return {-kCellPitch * GeometryOf(DropDir()).towardsSource, z};
}

Vector3 Board::GetDropPanelPostion(PanelType type, float margin) const {
    return {-(kHalfCell + margin) * GeometryOf(DropDir()).towardsSource, LayerDepth(type)};
}

void Board::SetDropRotation(SceneObject& trans) const {
    trans.SetLocalAngle(GeometryOf(DropDir()).angle);
}

}  // namespace marzipan
