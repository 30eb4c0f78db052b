// The reshuffle. The board is checked whenever it waits for the player: it has a move when some piece that matches,
// swapped with a side neighbour, would stand in a line of three of its colour, or when two neighbours combine
// (`CheckCombine`). Where none has, the shuffling step shrinks the plain pieces away, recolours them and lets them
// grow back. Nothing changes places: every plain piece takes another colour, drawn until it makes no match where it
// stands (after 32 draws that all would, it keeps its own), and whole passes repeat until the board has a move. When no
// pass gives one, the stage is lost to the shuffle. At the start of a stage the same happens at once, unseen.

#include <algorithm>

#include "core/sound_manager.h"
#include "engine/match_manager.h"
#include "engine/mission_manager.h"
#include "engine/sides.h"
#include "platform/tween/tween.h"
#include "ui/ui_three_match.h"

namespace marzipan {
namespace {

constexpr int kMaxRecolorTries = 32;
constexpr float kShuffleScaleSeconds = 0.5f;

// Where every colour would make a match, the piece keeps the one it has.
void RecolorWithoutMatch(Board& cell) {
    const ColorType before = cell.m_item->m_Color;
    for (int tries = 0; tries < kMaxRecolorTries; ++tries) {
        cell.m_item->SetColorRandomOther();
        if (cell.FindMatchesAround().empty()) return;
    }
    cell.m_item->SetColor(before);
}

void ScalePlainItems(const MatchManager::Boards& cells, float scale) {
    for (Board* cell : cells) {
        if (cell->Holds(ItemType::Normal)) Tweens::Scale(cell->m_item->Object(), scale, kShuffleScaleSeconds);
    }
}

}  // namespace

// Fills `li_board_x` and `li_board_y` with the cells of that colour in line with `bd`, but for those on one side.
void MatchManager::CollectRuns(Board* bd, ColorType color, SQR_DIR exception) {
    li_board_x.clear();
    li_board_y.clear();
    if (!bd || !bd->IsNowItemSwitch()) return;
    for (SQR_DIR side : kSwapSides) {
        const bool inRow = side == SQR_DIR::LEFT || side == SQR_DIR::RIGHT;
        if (side != exception) bd->FindMatches_Dir_Recursive(color, inRow ? li_board_x : li_board_y, side);
    }
}

bool MatchManager::IsPossibleMatch(Board* bd, ColorType color, SQR_DIR exception) {
    CollectRuns(bd, color, exception);
    return li_board_x.size() >= 2 || li_board_y.size() >= 2;
}

bool MatchManager::IsPossibleCombin(Board* a, Board* b) {
    if (!a || !b || !a->IsNowItemSwitch() || !b->IsNowItemSwitch()) return false;
    return a->m_item->CheckCombine(b->m_item->m_ItemType) || b->m_item->CheckCombine(a->m_item->m_ItemType);
}

MatchManager::Boards MatchManager::GetCanSwitching(Board* bd) {
    Boards partners;
    if (!bd->IsNowItemSwitch()) return partners;
    if (bd->IsNowItemMatch()) {
        for (SQR_DIR side : kSwapSides) {
            if (IsPossibleMatch(bd->Neighbor(side), bd->m_item->m_Color, OppositeSide(side)))
                partners.push_back(bd->Neighbor(side));
        }
    }
    if (!partners.empty()) return partners;
    for (SQR_DIR side : kSwapSides) {
        if (IsPossibleCombin(bd, bd->Neighbor(side))) partners.push_back(bd->Neighbor(side));
    }
    return partners;
}

int MatchManager::GetCanSwitchingCount(Board* bd) {
    return static_cast<int>(GetCanSwitching(bd).size());
}

bool MatchManager::ShufflingCheck() {
    return std::ranges::none_of(m_ListBoard, [this](Board* cell) { return GetCanSwitchingCount(cell) > 0; });
}

// Nothing changes places in a reshuffle: the plain pieces take other colours.
void MatchManager::RecolorPlainItems() {
    for (Board* cell : m_ListBoard) {
        if (cell->Holds(ItemType::Normal)) RecolorWithoutMatch(*cell);
    }
}

bool MatchManager::RecolorUntilPlayable() {
    for (int pass = 0; pass < MaxShuffleTryCount; ++pass) {
        RecolorPlainItems();
        if (!ShufflingCheck()) return true;
    }
    return false;
}

void MatchManager::FailByShuffling() {
    MissionManager::Instance->m_FailType = FailType::ShufflingOver;
    SetStep(StepType::Fail);
}

void MatchManager::Start_Shuffling() {
    if (ShufflingCheck() && !RecolorUntilPlayable()) FailByShuffling();
}

Routine MatchManager::Co_Shuffling() {
    UI_ThreeMatch::Instance->SetShuffling();
    ScalePlainItems(m_ListBoard, 0);
    SoundManager::Instance->PlayEffect("shuffle");
    co_await Seconds(kShuffleScaleSeconds);

    const bool playable = RecolorUntilPlayable();
    ScalePlainItems(m_ListBoard, 1);
    co_await Seconds(kShuffleScaleSeconds);

    if (playable) {
        SetMatchState(MatchState::Playing);
    } else {
        FailByShuffling();
    }
}

}  // namespace marzipan
