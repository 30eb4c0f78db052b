/*
 * Finds the cells whose pieces match in colour, in lines and in two by two squares. The searches
 * based on a cell's own piece leave that cell out of the result, while `FindMatches_X_Recursive`
 * and `FindMatches_Y_Recursive` try a given colour and include it. Each further cell has to pass
 * `FindMatches_Color_Check`. `FindMatchesAround` merges both lines and the square into
 * `MatchItemList`.
 */
#include <algorithm>

#include "board/board.h"
#include "board/items/item.h"

namespace marzipan {
namespace {

/// Without the cell that asks.
constexpr std::size_t kShortestLine = 2;
constexpr std::size_t kRestOfSquare = 3;

Board::Cells& FindLine(const Board& cell, SQR_DIR first, SQR_DIR second, Board::Cells& list) {
    list.clear();
    if (!cell.IsItemMatch()) return list;
    cell.FindMatches_Dir_Recursive(cell.m_item->m_Color, list, first);
    cell.FindMatches_Dir_Recursive(cell.m_item->m_Color, list, second);
    // Both halves count together: one match on each side gives 2, which with the asking cell makes
    // three in a row. A single match is dropped.
    if (list.size() < kShortestLine) list.clear();
    return list;
}

// Neither clears the list nor asks for a minimum length, so the caller judges the result.
void AppendRunThrough(Board& cell, ColorType color, SQR_DIR first, SQR_DIR second, Board::Cells& list) {
    if (!Board::FindMatches_Color_Check(color, &cell)) return;
    list.push_back(&cell);
    cell.FindMatches_Dir_Recursive(color, list, first);
    cell.FindMatches_Dir_Recursive(color, list, second);
}

void AppendMissing(Board::Cells& list, const Board::Cells& more) {
    for (Board* cell : more) {
        if (std::ranges::find(list, cell) == list.end()) list.push_back(cell);
    }
}

}  // namespace

// Null gives false, which ends the walks at the edge. Bursting and falling pieces do not count, so
// a line breaks off at them.
bool Board::FindMatches_Color_Check(ColorType color, const Board* board) {
    return board && board->m_item && board->m_item->m_Color == color && !board->IsItemBrusting && !board->IsDropAnim &&
           board->IsNowItemMatch();
}

void Board::FindMatches_Dir_Recursive(ColorType color, Cells& list, SQR_DIR dir) const {
    for (Board* cell = Neighbor(dir); FindMatches_Color_Check(color, cell); cell = cell->Neighbor(dir)) {
        list.push_back(cell);
    }
}

void Board::FindMatches_X_Recursive(ColorType color, Cells& list) {
    AppendRunThrough(*this, color, SQR_DIR::LEFT, SQR_DIR::RIGHT, list);
}

void Board::FindMatches_Y_Recursive(ColorType color, Cells& list) {
    AppendRunThrough(*this, color, SQR_DIR::TOP, SQR_DIR::BOTTOM, list);
}

// The next call empties the returned list. Each search also clears `TempList`, so its result is
// merged before the next one starts.
const Board::Cells& Board::FindMatchesAround() {
    MatchItemList.clear();
    AppendMissing(MatchItemList, FindMatchesHorizontal(TempList));
    AppendMissing(MatchItemList, FindMatchesVertical(TempList));
    AppendMissing(MatchItemList, FindMatches2X2(TempList));
    return MatchItemList;
}

Board::Cells& Board::FindMatchesHorizontal(Cells& list) const {
    return FindLine(*this, SQR_DIR::LEFT, SQR_DIR::RIGHT, list);
}

Board::Cells& Board::FindMatchesVertical(Cells& list) const {
    return FindLine(*this, SQR_DIR::TOP, SQR_DIR::BOTTOM, list);
}

Board::Cells& Board::FindMatches2X2(Cells& list) const {
    list.clear();
    if (IsItemMatch()) FindMatches2X2(m_item->m_Color, list);
    return list;
}

// The first complete square wins, in the order lower right, lower left, upper right, upper left.
bool Board::FindMatches2X2(ColorType color, Cells& list) const {
    return FindMatches2X2(color, SQR_DIR::TOP, list) || FindMatches2X2(color, SQR_DIR::BOTTOM, list);
}

// The list must come in empty, because its whole size is compared with the three cells needed. A
// failed try empties it again for the next.
bool Board::FindMatches2X2(bool right, bool bottom, ColorType color, Cells& list) const {
    const SQR_DIR across = right ? SQR_DIR::RIGHT : SQR_DIR::LEFT;
    Board* vertical = bottom ? Bottom() : Top();
    for (Board* cell : {vertical, Neighbor(across), vertical ? vertical->Neighbor(across) : nullptr}) {
        if (FindMatches_Color_Check(color, cell)) list.push_back(cell);
    }
    if (list.size() < kRestOfSquare) list.clear();
    return !list.empty();
}

// `exception` names the side to leave out, so `TOP` tries the two squares below. A diagonal value
// gives false and an empty list.
bool Board::FindMatches2X2(ColorType color, SQR_DIR exception, Cells& list) const {
    list.clear();
    switch (exception) {
        case SQR_DIR::TOP:
        case SQR_DIR::BOTTOM: {
            const bool bottom = exception == SQR_DIR::TOP;
            return FindMatches2X2(true, bottom, color, list) || FindMatches2X2(false, bottom, color, list);
        }
        case SQR_DIR::LEFT:
        case SQR_DIR::RIGHT: {
            const bool right = exception == SQR_DIR::LEFT;
            return FindMatches2X2(right, true, color, list) || FindMatches2X2(right, false, color, list);
        }
        default: return false;
    }
}

}  // namespace marzipan
