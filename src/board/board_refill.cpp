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
