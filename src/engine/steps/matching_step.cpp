// The matching step resolves a move, and each frame that it is in charge it does this, in order:
//
// 1. Food that rests on an exit is taken off the board.
// 2. One refill pass (board/board_refill.cpp): every empty cell takes the piece above it or a new one.
// 3. Unless the player has skipped the rest of the bonus time, the search for shapes. The cells that ask for a check,
//    because a piece landed, was swapped or changed there, and that hold a piece at rest that matches, are the
//    anchors, if they are part of any line or square. The shapes are tried best first: five in a line (rainbow), a
//    corner of two lines (bomb), two crossing lines (cross piece), four in a column (row piece), four in a row (column
//    piece), a square (butterfly), and last any three in a line. Each anchor that still asks and has the shape takes
//    it: the shape's cells are marked to burst and stop asking, so none of them anchors another shape; the special
//    piece is promised to the anchor, or to the first cell of the shape whose piece really bursts; its pieces fly
//    together into the new piece or a jelly monster's mouth (matching_step_fly_in.cpp); and jam spreads over the
//    whole shape if any cell of it has jam. Then every cell stops asking, and the marked cells burst, line pieces a
//    moment later.
// 4. Rings draw in pieces of their colour.
// 5. A frame that marked a shape adds one to the combo.
// 6. Once no piece is flying in, no ability is at work and no cell is bursting, falling or having a layer hit, the
//    board has settled: the combo is shown, and the turn goes on to the obstacle steps, or to the end of the stage if
//    the bonus time was skipped.
//
// A long ability, a cake's, a jelly monster's or a ghost's, holds the whole step until it is done.

#include "engine/steps/matching_step.h"

#include <algorithm>

#include "abilities/ability_manager.h"
#include "core/sound_manager.h"
#include "engine/match_manager.h"
#include "engine/mission_manager.h"
#include "ui/ui_three_match.h"

namespace marzipan {

/// A shape, by the number of cells that it needs besides its anchor, and what it earns.
struct MatchingStep::Shape {
    int row = 0, column = 0, square = 0;
    bool corner = false;      // the anchor ends both its row and its column
    bool eitherLine = false;  // the row or the column will do
    ItemType special = ItemType::None;
    const char* sound = nullptr;
};

namespace {

using Boards = MatchManager::Boards;

bool IsBusy(const Board* cell) {
    return cell->IsItemBrusting || cell->IsPanelBrusting || cell->IsDropAnim || cell->PanelBrustingCount > 0;
}

// A run lists the cells on one side of its anchor and then those on the other.
bool LiesOnOneSide(const Boards& run, const Board& anchor) {
    return (run.front()->Index() < anchor.Index()) == (run.back()->Index() < anchor.Index());
}

}  // namespace

void MatchingStep::Step_Init() {
    MatchBrust = false;
    MatchCount = 0;
    m_flyIns.clear();
}

void MatchingStep::Step_Process() {
    if (MatchMgr->SpecialEffect) return;

    CheckFood();
    Drop();
    if (!MatchMgr->MatchPause) CheckMatchCondition(MatchMgr->m_ListBoard, true);
    CheckRing();
    std::erase_if(m_flyIns, [](const Life& copy) { return copy.Ended(); });
    const bool settled =
        m_flyIns.empty() && !AbilityManager::Instance->IsBusy() && std::ranges::none_of(MatchMgr->m_ListBoard, IsBusy);

    if (std::exchange(MatchBrust, false)) {
        MatchMgr->ComboPlus(true);
        MissionMgr->SequenceInit();
    }
    if (settled) Settle();
}

void MatchingStep::Drop() {
    for (Board* start : MatchMgr->m_ListDropStart) start->GravityDropItemRow();
}

void MatchingStep::Settle() {
    MatchMgr->ComboText();
    MatchMgr->SetStep(MatchMgr->MatchPause ? StepType::Clear : NextStep(kType));
    for (Board* cell : MatchMgr->m_ListBoard) {
        if (cell->m_item) cell->m_item->m_WarpPassCount = 0;
    }
    // The first time is the start of the stage, so this is after the first move.
    if (++MatchCount == 2) UI_ThreeMatch::Instance->SetAdBtn(true);
}

void MatchingStep::CheckMatchCondition(const Boards& cells, bool bBurst) {
    static constexpr Shape kShapes[] = {
        {.row = 4, .column = 4, .eitherLine = true, .special = ItemType::Rainbow, .sound = "5m"},
        {.row = 2, .column = 2, .corner = true, .special = ItemType::Bomb, .sound = "tm"},
        {.row = 2, .column = 2, .special = ItemType::Line_C, .sound = "tm"},
        {.column = 3, .special = ItemType::Line_X, .sound = "4m"},
        {.row = 3, .special = ItemType::Line_Y, .sound = "4m"},
        {.square = 3, .special = ItemType::Butterfly, .sound = "4m"},
        {.row = 2, .column = 2, .eitherLine = true},
    };

    // Most cells that ask have just been landed on and match nothing; they need not be tried for every shape.
    m_anchors.clear();
    for (Board* cell : cells) {
        if (!cell->IsMatchingCheck || cell->IsDropAnim || cell->IsItemBrusting || !cell->IsNowItemMatch()) continue;
        if (!cell->FindMatchesAround().empty()) m_anchors.push_back(cell);
    }
    for (const Shape& shape : kShapes) {
        for (Board* anchor : m_anchors) {
            if (anchor->IsMatchingCheck && SpecailItemCondition(*anchor, shape)) Accept(*anchor, shape);
        }
    }

    for (Board* cell : cells) cell->IsMatchingCheck = false;
    if (bBurst) MatchMgr->MatchBrust(cells);
}

bool MatchingStep::SpecailItemCondition(Board& anchor, const Shape& shape) {
    const bool row = std::ssize(anchor.FindMatchesHorizontal(list_x)) >= shape.row;
    const bool column = std::ssize(anchor.FindMatchesVertical(list_y)) >= shape.column;
    const bool square = std::ssize(anchor.FindMatches2X2(list_2x2)) >= shape.square;
    if (shape.eitherLine) return row || column;
    if (!row || !column || !square) return false;
    return !shape.corner || (LiesOnOneSide(list_x, anchor) && LiesOnOneSide(list_y, anchor));
}

void MatchingStep::Accept(Board& anchor, const Shape& shape) {
    m_group = list_x;
    if (shape.square > 0) m_group.insert(m_group.end(), list_2x2.begin(), list_2x2.end());
    m_group.push_back(&anchor);
    m_group.insert(m_group.end(), list_y.begin(), list_y.end());

    if (shape.special == ItemType::None) {
        anchor.m_NextItemType = ItemType::None;
        SetSpecialEffect(nullptr);
    } else {
        SoundManager::Instance->PlayEffect(shape.sound);
        SetSpecailItem(anchor, shape.special);
    }
    MarkGroup();
}

void MatchingStep::SetSpecailItem(Board& anchor, ItemType type) {
    SetSpecialEffect(&anchor);
    if (Board* receiver = Receiver(anchor)) receiver->m_NextItemType = type;
}

// The cell in which the special piece will appear. Its own piece must really burst, which a caged one does not.
Board* MatchingStep::Receiver(Board& anchor) const {
    if (anchor.IsNowItemBrust() && !anchor.IsItemHaveNextItem()) return &anchor;
    const auto first = std::ranges::find_if(m_group, &Board::IsNowItemBrust);
    return first == m_group.end() ? nullptr : *first;
}

void MatchingStep::MarkGroup() {
    const bool jam = std::ranges::any_of(m_group, &Board::IsJamBoard);
    for (Board* cell : m_group) {
        cell->IsMatchingCheck = false;
        cell->IsMatchBrust = true;
        SpreadJam(*cell, jam);
    }
    MatchBrust = true;
}

}  // namespace marzipan
