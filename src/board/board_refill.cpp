// The refill. Pieces fall along chains of cells, each cell taking from its source: the neighbour on the side that its
// gravity names, or for a warp exit its entrance. Every frame of the matching step starts one pass at each fall start:
// the last cell of each chain, each junction, and the cells before a junction or a warp (MatchManager::FallSetting
// finds them when the stage begins, unless the stage file lists its own). From there `GravityDropItemRow` climbs the
// chain against the fall:
//
// 1. The cell finds its feeder (`GetDropBoard`): its source, or past gaps the first cell beyond them.
// 2. An empty cell takes the feeder's piece, which sets off towards it at once. Where the chain has no feeder, or the
//    feeder is a spawn point or a spawner, the cell gets a new piece instead, and a warp exit gets the piece of its
//    entrance (board_spawn.cpp).
// 3. The pass goes on into the feeder, full or not, which does the same. So the whole chain above a hole moves at
//    once, each piece by one cell. A piece that arrives asks for a match check and is free to go on at the next pass,
//    and its speed carries over from cell to cell (items/item_drop.cpp) until no cell below waits for it.
// 4. A cell that got nothing, while nothing flows down the chain towards it, takes a piece diagonally from beside its
//    source (`TakeFromTheSide`), trying first the side that it last took from. A neighbour gives one only when no
//    cell that it feeds itself waits for a piece, so a slide never starves a column. Below a gap, a spawn point beside
//    it may fill the cell.
//
// A junction, a cell with several directions, draws one of them whenever it needs a piece or one lands in it,
// preferring a source that has a piece to give (`ChangeDropDir`). It asks its source only while empty, and no chain
// climbs on into it, which is why junctions are fall starts of their own. A cell whose piece is bursting or still
// moving gives nothing, a fixed cell neither gives nor asks, and `m_refilling` stops a pass from going twice round a
// chain that warps close into a circle. `DropItemRow` at the end is the same for plain columns, which the passes of
// the game do not use.

#include <algorithm>

#include "board/board.h"
#include "board/items/item.h"
#include "platform/system/random.h"

namespace marzipan {
namespace {

bool HasOneDirection(const Board& cell) {
    return cell.m_PossibleDropDirs.size() == 1;
}

bool CanGive(const Board* cell) {
    return cell && cell->IsNowItemDrop();
}

/// A chain does not feed through a gap that has a direction of its own.
bool SourceIsTurningGap(const Board& cell) {
    const Board* source = cell.Drop();
    return source && !source->m_defaultPanel && source->DropDir() != cell.DropDir();
}

}  // namespace

Board* Board::GetDropBoard() const {
    if (IsWarpOutBoard) return m_warpInBoard;

    Board* cell = Drop();
    for (int gaps = 0; cell && cell->IsEmptyPanel(); ++gaps) {
        if (gaps == kCellCount) return nullptr;  // Gaps that point at each other.
        Board* beyond = cell->Drop();
        if (beyond && !HasOneDirection(*beyond)) break;
        cell = beyond;
    }
    return cell;
}

void Board::ChangeDropDir(Board* drop) {
    Board& cell = drop ? *drop : *this;
    if (HasOneDirection(cell)) return;

    cell.SetDropDir(Random::Pick(cell.m_PossibleDropDirs));
    if (!cell.Drop() || CanGive(cell.Drop())) return;
    for (DROP_DIR dir : cell.m_PossibleDropDirs) {
        if (CanGive(cell.Neighbor(dir))) cell.SetDropDir(dir);
    }
}

bool Board::GravityDropItemRow(Board* pb) {
    if (m_refilling || IsPanelFixed() || (pb && SourceIsTurningGap(*pb))) return false;
    if (!HasOneDirection(*this)) {
        if (!IsNowItemEmpty()) return false;
        ChangeDropDir();
    }

    m_refilling = true;
    const bool supplied = RefillStep();
    m_refilling = false;
    return supplied && IsCondItemDrop();
}

// Whether the cell has a piece or will get one. A feeder with several directions is a fall start of its own.
bool Board::RefillStep() {
    Board* feeder = GetDropBoard();
    const bool chainGoesOn = feeder && HasOneDirection(*feeder);
    if (!IsNowItemEmpty()) {
        if (chainGoesOn) feeder->GravityDropItemRow(this);
        return true;
    }

    const bool received = TakeFrom(feeder);
    if (!chainGoesOn) return received;
    const bool flowing = feeder->GravityDropItemRow(this);
    return received || flowing || TakeFromTheSide(DropLeft(), DropRight());
}

bool Board::TakeFrom(Board* feeder) {
    if (!feeder) return TopSpawnItem();
    if (CreatorSpawnItem(feeder)) return true;
    if (!feeder->IsNowItemDrop()) return false;
    ItemDrop(feeder, false);
    return true;
}

// `left` and `right` are where a spawn point could stand beside a gap above the cell.
bool Board::TakeFromTheSide(Board* left, Board* right) {
    if (Board* side = SideDrop(this)) {
        if (!side->CheckLastDrop()) return false;
        ItemDrop(side, true);
        return true;
    }
    const bool belowGap = Drop() && Drop()->IsEmptyPanel();
    return belowGap && !IsWarpInBoard && (CreatorSpawnItem_Side(left) || CreatorSpawnItem_Side(right));
}

Board* Board::SideDrop(Board* bd) {
    const auto qualifies = [this](const Board* side) {
        if (!CanGive(side)) return false;
        const bool parallel = HasOneDirection(*this) && HasOneDirection(*side) && DropDir() == side->DropDir();
        return parallel || IsCheckDropLine(side);
    };

    const bool leftFirst = Side_Dir == SQR_DIR::TOPLEFT;
    Board* first = leftFirst ? bd->DropLeft() : bd->DropRight();
    Board* second = leftFirst ? bd->DropRight() : bd->DropLeft();
    if (qualifies(first)) return first;
    if (!qualifies(second)) return nullptr;
    Side_Dir = leftFirst ? SQR_DIR::TOPRIGHT : SQR_DIR::TOPLEFT;
    return second;
}

bool Board::IsCheckDropLine(const Board* side) const {
    return std::ranges::any_of(m_drops, [side](const Board* source) { return source && source->TakesFrom(side); });
}

bool Board::CheckLastDrop() const {
    if (IsWarpInBoard) return CheckLastDrop(m_warpOutBoard, this);
    return std::ranges::all_of(std::array{Top(), Bottom(), Right(), Left()}, [this](const Board* neighbor) {
        return !IsDropReference(neighbor) || CheckLastDrop(neighbor, nullptr);
    });
}

bool Board::CheckLastDrop(const Board* dropReference, const Board* firstReference) {
    const Board* cell = dropReference;
    // Warps may lead into a circle, which need not pass the first cell again.
    for (int warps = 0; cell && cell != firstReference && warps <= WarpCount; ++warps) {
        if (!cell->IsEmptyPanel() && (!cell->IsCondItemDrop() || cell->IsItemBrusting)) return true;
        if (cell->IsNowItemEmpty()) return false;
        cell = cell->m_warpOutBoard;
    }
    return true;
}

void Board::ItemDrop(Board* drop, bool side) {
    m_item = std::exchange(drop->m_item, nullptr);
    m_item->m_Board = this;
    ItemDropAnim(false, side);
}

void Board::ItemDropAnim(bool create, bool side) {
    IsDropAnim = true;
    const Action arrived = [this] {
        ChangeDropDir();
        IsDropAnim = false;
        IsMatchingCheck = true;
    };
    m_item->StartRoutine(m_item->DropAnim(GetBoardPos(), create, side, this, arrived, DropDir()));
}

Board* Board::GetTopBoard() const {
    if (IsWarpOutBoard) return m_warpInBoard;
    Board* cell = Top();
    while (cell && cell->IsEmptyPanel()) cell = cell->Top();
    return cell;
}

bool Board::DropItemRow(Board* pb) {
    if (m_refilling || IsPanelFixed() || (IsWarpInBoard && pb && pb != m_warpOutBoard)) return false;

    Board* feeder = GetTopBoard();
    const bool received = !IsNowItemEmpty() || TakeFrom(feeder);
    m_refilling = true;
    const bool flowing = feeder && feeder->DropItemRow(this);
    m_refilling = false;
    return (received || flowing || (feeder && TakeFromTheSide(TopLeft(), TopRight()))) && IsCondItemDrop();
}

}  // namespace marzipan
