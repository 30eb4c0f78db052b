/*
 * Carries a swap of two pieces from the request to its result, and bursts the cells that a match
 * has marked. Switching turns away requests the board cannot take, then starts one of two
 * coroutines: a combination, where one piece bursts with the other's type, or an exchange, which
 * slides back if it makes no match. Both animate through Move, and a swap that counts ends in
 * CountMove, which spends the move and starts the Matching step. The flag isSwitching is held from
 * the accepted request until then, or until a failed exchange is over.
 */
#include <algorithm>

#include "board/items/item_manager.h"
#include "board/items/special_items.h"
#include "board/match_define.h"
#include "core/sound_manager.h"
#include "engine/match_manager.h"
#include "engine/mission_manager.h"
#include "platform/scene/game_time.h"
#include "ui/tutorial_manager.h"

namespace marzipan {
namespace {

constexpr Vector3 kPassingGap{0, 0, 0.2f};  // the dragged piece passes in front, the other one behind
constexpr float kScaleSwing = 0.5f;
constexpr float kStartSpeed = 5;
// How fast the speed grows: a piece comes back a little quicker than it left.
constexpr float kOutward = 1;
constexpr float kReturn = 2;
constexpr float kLineBurstDelay = 0.1f;

/// One piece's way from cell to cell. It swells, or shrinks, by `swing` at the middle.
struct Slide {
    SceneObject* piece;
    Vector3 from, to;
    float swing;
};

Vector3 Above(const Board& cell) {
    return cell.GetBoardPos() + kAboveTheField;
}

Slide InFront(Item& piece, const Board& from, const Board& to) {
    // The gap applies to the start alone, so the depth offset fades during the slide and the piece
    // ends exactly at its target.
    return {&piece.Object(), Above(from) - kPassingGap, Above(to), kScaleSwing};
}

Slide Behind(Item& piece, const Board& from, const Board& to) {
    return {&piece.Object(), Above(from) + kPassingGap, Above(to), -kScaleSwing};
}

// The slides are taken by value, so the coroutine keeps its own list across frames; the objects
// they point to must live until it ends. Frame 0 covers nothing. At the starting speed of 5 a
// slide would need 0.2 s, and the growing speed shortens that.
Routine Move(std::vector<Slide> slides, float gain) {
    float speed = kStartSpeed;
    for (int frame = 0;; ++frame) {
        const float elapsed = frame * Time::kStep;
        speed += gain * elapsed;
        const float covered = std::min(elapsed * speed, 1.f);
        for (const Slide& slide : slides) {
            slide.piece->SetPosition(Lerp(slide.from, slide.to, covered));
            // The scale is 1 at both ends and furthest from it at covered 0.5: 1.5 for a swing of
            // 0.5, and 0.5 for a swing of -0.5.
            slide.piece->SetLocalScale(1 + slide.swing * (1 - std::abs(2 * covered - 1)));
        }
        co_await NextFrame();
        // The frame that sets the end positions is shown before the swap counts.
        if (covered == 1) co_return;
    }
}

// A cell that a flying present has reserved is about to lose its piece.
bool CanSwap(const Board& cell) {
    return cell.IsNowItemSwitch() && !cell.IsItemBrusting && !cell.IsDropAnim;
}

}  // namespace

void MatchManager::Switching(Item* A, Item* B) {
    TutorialManager& tutorial = *TutorialManager::Instance;
    if (isSwitching || SpecialEffect || (tutorial.isTutorial && !tutorial.TrySwitchingApply(A, B))) return;
    if (!CanSwap(*A->m_Board) || !CanSwap(*B->m_Board)) return;

    isSwitching = true;
    if (FocusContainsItem(A) || FocusContainsItem(B)) FocusInit();
    if (HintContainsItem(A) || HintContainsItem(B)) HintInit();
    SoundManager::Instance->PlayEffect("blockchange");

    // A is asked first, so it is the host when either piece could combine with the other.
    if (A->CheckCombine(B->m_ItemType)) {
        StartRoutine(Co_Combine(A, B, A));
    } else if (B->CheckCombine(A->m_ItemType)) {
        StartRoutine(Co_Combine(A, B, B));
    } else {
        StartRoutine(Co_Exchange(A, B));
    }
}

// The pieces keep their cells; the host's burst plays the pair's ability.
Routine MatchManager::Co_Combine(Item* A, Item* B, Item* host) {
    const Board& cellA = *A->m_Board;
    const Board& cellB = *B->m_Board;
    B->Object().SetPosition(Above(cellB) + kPassingGap);
    co_await Move({InFront(*A, cellA, cellB)}, kOutward);
    if (A->m_ItemType == ItemType::JellyMon) {
        SoundManager::Instance->PlayEffect("popup");
        co_await Move({InFront(*A, cellB, cellA)}, kReturn);
        A->ResetTransform();
    }

    // The abilities read the pair from these.
    Item::Swap_A = A;
    Item::Swap_B = B;
    host->m_Board->CombineBrust((host == A ? B : A)->m_ItemType);
    A->m_BrustEffect = false;
    A->m_BrustArround = false;
    ComboPlus(false);
    CountMove(A, B);
}

Routine MatchManager::Co_Exchange(Item* A, Item* B) {
    Board& cellA = *A->m_Board;
    Board& cellB = *B->m_Board;
    // A trial that exchanges only the cells' item pointers and puts them back before the first
    // wait, so no other frame sees it. The outcome is thus known before the pieces move.
    std::swap(cellA.m_item, cellB.m_item);
    const bool stands = !cellA.FindMatchesAround().empty() || !cellB.FindMatchesAround().empty();
    std::swap(cellA.m_item, cellB.m_item);

    co_await Move({InFront(*A, cellA, cellB), Behind(*B, cellB, cellA)}, kOutward);
    if (stands) {
        // Cell and piece point at each other, so both links change together, before the transforms
        // are reset.
        std::swap(cellA.m_item, cellB.m_item);
        std::swap(A->m_Board, B->m_Board);
    } else {
        SoundManager::Instance->PlayEffect("popup");
        co_await Move({InFront(*A, cellB, cellA), Behind(*B, cellA, cellB)}, kReturn);
    }
    A->ResetTransform();
    B->ResetTransform();

    if (stands) {
        cellA.IsMatchingCheck = true;
        cellB.IsMatchingCheck = true;
        CountMove(A, B);
    } else {
        // A failed exchange spends no move and never reaches CountMove, so the lock is released
        // here.
        isSwitching = false;
    }
}

void MatchManager::CountMove(Item* A, Item* B) {
    MissionManager::Instance->MoveLimitApply();
    MissionManager::Instance->MissionInterval();

    ItemManager& governor = *ItemManager::Instance;
    governor.Donut_IntervalApply();
    governor.Spiral_IntervalApply();
    governor.TimeBomb_IntervalApply();
    governor.Mystery_IntervalApply();
    governor.Chameleon_IntervalApply();
    governor.Key_IntervalApply();

    SwitchingApply.Raise();
    if (TutorialManager::Instance->isTutorial) TutorialManager::Instance->SwitchingApply(A, B);

    // Set before the step changes: without it, SpecialItmeStep_Before skips ahead to Mission.
    BaseStep::isItemStep = true;
    SetStep(StepType::Matching);
    m_HintBoard = -1;
    isSwitching = false;
}

void MatchManager::MatchBrust(const Boards& boards) {
    for (Board* cell : boards) {
        // Reading the mark also clears it, so a cell listed twice bursts once.
        if (!std::exchange(cell->IsMatchBrust, false)) continue;
        const bool isLine = dynamic_cast<LineItem*>(cell->m_item) != nullptr;
        cell->Brust({.delay = isLine ? kLineBurstDelay : 0, .comboScore = true});
    }
}

}  // namespace marzipan
