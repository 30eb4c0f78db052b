// The focus and the hint. A stage's focus makes the pieces of its listed cells pulse until the first move, and while
// it shows no hint comes. A hint comes once the player has waited long enough, and is looked for among the cells whose
// piece can both be moved and be matched. The search begins at a candidate drawn when it has none, from the numbers
// that only change looks so that it uses up none of those that decide the game, and goes back through the candidates,
// wrapping round, until one gives a hint. Of each it asks, in this order, whether a step to one side (tried top, left,
// bottom, right) would line its piece up with five of its colour, with an L or T of them, with four, with a square of
// four, or with three, and keeps the first answer; a neighbour that it would combine with when swapped outranks them
// all. The cells found pulse, and the piece that would move leans towards where it would go, until a move is made.

#include <algorithm>

#include "engine/gravity_displayer.h"
#include "engine/match_manager.h"
#include "engine/sides.h"
#include "platform/scene/game_time.h"
#include "platform/system/random.h"
#include "platform/tween/tween.h"

namespace marzipan {
namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.7f;
constexpr float kNudgeDistance = 0.1f;
constexpr Vector3 kLift{0, 0, -0.01f};  // in front of the resting pieces

constexpr std::array kHintSides{SQR_DIR::TOP, SQR_DIR::LEFT, SQR_DIR::BOTTOM, SQR_DIR::RIGHT};

void AddOnce(MatchManager::Boards& cells, Board* cell) {
    if (std::ranges::find(cells, cell) == cells.end()) cells.push_back(cell);
}

bool Shows(const std::vector<PieceRef>& shown, const Item* item) {
    return std::ranges::any_of(shown, [&](const PieceRef& piece) { return piece && piece.Get() == item; });
}

}  // namespace

void MatchManager::Pulse(Item& item, ShownItems& shown) {
    SceneObject& object = item.Object();
    shown.emplace_back(&item);
    object.SetPosition(object.Position() + kLift);
    Tweens::Scale(object, kPulseScale, kPulseSeconds).SetLoops(kForever, LoopType::Yoyo);
}

void MatchManager::StopPulsing(ShownItems& shown) {
    for (const PieceRef& item : shown) {
        if (!item) continue;
        Tweens::Kill(item->Object());
        item->ResetTransform();
    }
    shown.clear();
}

void MatchManager::FocusShow() {
    if (m_CSD->focus.empty()) return;
    for (int index : m_CSD->focus) {
        if (Item* item = m_ListBoard[index]->m_item) Pulse(*item, List_FocusItem);
    }
    // Nothing would end a focus without pieces, and it would keep the hints away for the whole stage.
    m_IsFocus = !List_FocusItem.empty();
    StartRoutine(Co_WatchFocus());
}

void MatchManager::FocusShow(const std::vector<Item*>& items) {
    FocusInit();
    m_CSD->focus.clear();
    for (const Item* item : items) m_CSD->focus.push_back(item->m_Board->Index());
    FocusShow();
}

Routine MatchManager::Co_WatchFocus() {
    while (m_IsFocus && m_StepType == StepType::Wait) co_await NextFrame();
    FocusInit();
}

void MatchManager::FocusInit() {
    m_IsFocus = false;
    StopPulsing(List_FocusItem);
}

bool MatchManager::FocusContainsItem(const Item* i) const {
    return Shows(List_FocusItem, i);
}

void MatchManager::HintOffer(float time) {
    if (m_HintOffer || !List_FocusItem.empty()) return;
    m_HintTime += Time::kStep;
    if (m_HintTime < time) return;
    m_HintTime = 0;

    SQR_DIR dir = SQR_DIR::NONE;
    const Boards& cells = GetHintBoard(dir);
    if (!cells.empty()) ShowHint(cells, dir);
}

void MatchManager::HintOffer() {
    m_HintBoard = -1;
    HintInit();
    HintOffer(0);
}

void MatchManager::ShowHint(const Boards& cells, SQR_DIR dir) {
    for (Board* cell : cells) Pulse(*cell->m_item, List_HintItem);

    Board& from = *cells.back();
    Board& to = *from.Neighbor(dir);
    SceneObject& mover = from.m_item->Object();
    if (HintContainsItem(to.m_item)) mover.SetPosition(mover.Position() + kLift);
    const Vector3 nudge = Normalized(to.GetBoardPos() - from.GetBoardPos()) * kNudgeDistance;
    Tweens::Move(mover, mover.Position() + nudge, kPulseSeconds)
        .SetEase(Ease::InOutBack)
        .SetLoops(kForever, LoopType::Yoyo);

    m_HintOffer = true;
    StartRoutine(Co_WatchHint());
}

Routine MatchManager::Co_WatchHint() {
    while (m_HintOffer && m_StepType == StepType::Wait && !isSwitching) co_await NextFrame();
    HintInit();
}

void MatchManager::HintInit() {
    m_HintTime = 0;
    m_HintOffer = false;
    StopPulsing(List_HintItem);
}

bool MatchManager::HintContainsItem(const Item* i) const {
    return Shows(List_HintItem, i);
}

const MatchManager::Boards& MatchManager::GetHintBoard(SQR_DIR& dir) {
    constexpr HintShape kFive{4, 4, false}, kCorner{2, 2, true}, kFour{3, 3, false}, kThree{2, 2, false};

    hintbds.clear();
    dir = SQR_DIR::NONE;
    Boards candidates = m_ListBoard;
    std::erase_if(candidates, [](const Board* cell) { return !cell->IsNowItemSwitch() || !cell->IsNowItemMatch(); });
    if (candidates.empty()) return hintbds;

    // A hint only shows, so it must not use up the numbers that decide the game.
    const int count = static_cast<int>(candidates.size());
    if (m_HintBoard < 0) m_HintBoard = Random::Looks.Range(0, count);

    for (int back = 1; back <= count && hintbds.empty(); ++back) {
        Board* cell = candidates[(m_HintBoard + count - back) % count];
        dir = GetHintBoard(cell, kFive);
        if (dir == SQR_DIR::NONE) dir = GetHintBoard(cell, kCorner);
        if (dir == SQR_DIR::NONE) dir = GetHintBoard(cell, kFour);
        if (dir == SQR_DIR::NONE) dir = GetHintBoard2x2(cell);
        if (dir == SQR_DIR::NONE) dir = GetHintBoard(cell, kThree);
        GetHintBoardCombin(cell, dir);
    }
    return hintbds;
}

SQR_DIR MatchManager::GetHintBoard(Board* bd, HintShape shape) {
    for (SQR_DIR side : kHintSides) {
        hintbds = GetPossibleMatch(bd->Neighbor(side), bd->m_item->m_Color, OppositeSide(side), shape);
        if (hintbds.empty()) continue;
        AddOnce(hintbds, bd);
        return side;
    }
    return SQR_DIR::NONE;
}

const MatchManager::Boards& MatchManager::GetPossibleMatch(Board* bd, ColorType color, SQR_DIR exception,
                                                           HintShape shape) {
    CollectRuns(bd, color, exception);
    const bool row = std::ssize(li_board_x) >= shape.countX;
    const bool column = std::ssize(li_board_y) >= shape.countY;
    if (!row || (shape.needsBoth && !column)) li_board_x.clear();
    if (column && (row || !shape.needsBoth)) li_board_x.insert(li_board_x.end(), li_board_y.begin(), li_board_y.end());
    return li_board_x;
}

SQR_DIR MatchManager::GetHintBoard2x2(Board* bd) {
    const ColorType color = bd->m_item->m_Color;
    for (SQR_DIR side : kHintSides) {
        Board* next = bd->Neighbor(side);
        if (!next || !next->IsNowItemSwitch() || !next->FindMatches2X2(color, OppositeSide(side), hintbds)) continue;
        GetHintBoard2x2(next, side, color, hintbds);
        AddOnce(hintbds, bd);
        return side;
    }
    hintbds.clear();
    return SQR_DIR::NONE;
}

void MatchManager::GetHintBoard2x2(Board* bd, SQR_DIR sqr_dir, ColorType color, Boards& countedItem) {
    const bool vertical = sqr_dir == SQR_DIR::TOP || sqr_dir == SQR_DIR::BOTTOM;
    const SQR_DIR across = vertical ? SQR_DIR::LEFT : SQR_DIR::TOP;
    GetHintBoard(bd, across, color, countedItem);
    GetHintBoard(bd, OppositeSide(across), color, countedItem);
}

void MatchManager::GetHintBoard(Board* bd, SQR_DIR sqr_dir, ColorType color, Boards& countedItem) {
    for (Board* cell = bd->Neighbor(sqr_dir); cell && cell->IsNowItemMatch() && cell->m_item->m_Color == color;
         cell = cell->Neighbor(sqr_dir)) {
        AddOnce(countedItem, cell);
    }
}

void MatchManager::GetHintBoardCombin(Board* bd, SQR_DIR& sqr_dir) {
    for (SQR_DIR side : kSwapSides) {
        if (!IsPossibleCombin(bd, bd->Neighbor(side))) continue;
        hintbds = {bd->Neighbor(side), bd};
        sqr_dir = side;
        return;
    }
}

void MatchManager::ShowGravity() {
    for (Board* cell : m_ListDropHead) {
        if (cell->Object().ActiveInHierarchy()) cell->m_GravityDisplayer->Play();
    }
}

}  // namespace marzipan
