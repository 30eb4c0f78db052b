/*
 * Decides what follows a pass and holds the board between moves. MissionStep picks the outcome,
 * and WaitStep keeps the player's turn, with its hints and gravity arrows on timers. The
 * shuffling, clear and fail steps mostly pass control to the match manager by changing its state.
 */
#include "engine/steps/flow_steps.h"

#include <algorithm>

#include "board/contracts.h"
#include "engine/gravity_displayer.h"
#include "engine/match_manager.h"
#include "engine/mission_manager.h"
#include "platform/scene/game_time.h"
#include "ui/tutorial_manager.h"

namespace marzipan {
namespace {

constexpr float kHintSeconds = 3;
constexpr float kGravitySeconds = 8;

}  // namespace

void WaitStep::Step_Init() {
    focuscheck = true;
    GravityShowTime = 0;
    MatchMgr->HintTimeInit();
}

void WaitStep::Step_Play() {
    contract::AtRest();
    if (MatchMgr->ShufflingCheck()) MatchMgr->SetStep(StepType::Shuffling);

    // True only once per stage, until Step_Init sets it again; later rests just restart the
    // timers.
    if (std::exchange(focuscheck, false)) {
        MatchMgr->FocusShow();
        MatchMgr->HintInit();
        MatchMgr->ShowGravity();
    } else {
        MatchMgr->HintTimeInit();
        GravityShowTime = 0;
    }
}

void WaitStep::Step_Process() {
    const bool idle = !MatchMgr->m_IsFocus && !MatchMgr->isSwitching &&
                      MatchMgr->m_TouchState == TouchState::Switching && !TutorialManager::Instance->isTutorial;
    if (idle) MatchMgr->HintOffer(kHintSeconds);

    GravityShowTime += Time::kStep;
    if (GravityShowTime > kGravitySeconds && !GravityDisplayer::UseDefaultGravity) {
        GravityShowTime = 0;
        MatchMgr->ShowGravity();
    }
}

void ShufflingStep::Step_Play() {
    MatchMgr->SetMatchState(MatchState::Shuffling);
}

void MissionStep::Step_Play() {
    // Cleared before any SetStep, since a following pass must already count as a later one and
    // skip the obstacle steps.
    isItemStep = false;
    // The order matters: goals are judged only when no cell asks for a check, and a clear wins
    // over a failure reached by the same move.
    if (std::ranges::any_of(MatchMgr->m_ListBoard, &Board::IsMatchingCheck)) {
        MatchMgr->SetStep(StepType::Matching);
    } else if (MissionMgr->CheckMissionClear()) {
        MatchMgr->SetStep(StepType::Clear);
    } else if (MissionMgr->CheckMissionFail()) {
        // This step stays current until the animation calls back.
        MissionMgr->MissionFailAnimation([this] { MatchMgr->SetStep(StepType::Fail); });
    } else {
        MatchMgr->SetStep(StepType::Wait);
    }
}

void ClearStep::Step_Play() {
    // The board returns here during bonus time, which must not start twice.
    if (MatchMgr->m_MatchState != MatchState::Playing) return;
    MatchMgr->SetBonusTimeRandomColor();
    MatchMgr->SetMatchState(MatchState::BonusTime);
}

void FailStep::Step_Play() {
    MatchMgr->SetMatchState(MatchState::GameFail);
}

}  // namespace marzipan
