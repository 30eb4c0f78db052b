/*
 * Runs a stage's tutorial from its first page to its last. Tutorial_Start collects the pages; a
 * click or a counted swap then closes the present one through Tutorial_End, whose routine shows
 * the next when the board has come to rest. TouchedCount, the swap cells still unused, decides
 * whether the tutorial goes on after a page.
 */
#include "ui/tutorial_manager.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "engine/gravity_displayer.h"
#include "engine/match_manager.h"
#include "ui/ui_three_match.h"

namespace marzipan {
namespace {

constexpr float kTalkBoxAwayY = -1000;
constexpr float kSlideOutSeconds = 0.1f;
constexpr float kPageEndSeconds = 0.2f;

}  // namespace

void TutorialManager::Start() {
    GameManager::ResolutionChange.Subscribe(*this, [this] { StartRoutine(RefitPage()); });
}

bool TutorialManager::Tutorial_Start(int stage, int start_page, int end_page) {
    // Ends a running tutorial first, or its pages would stay in the list ahead of the new ones.
    if (isTutorial) Tutorial_Init(false);
    ApplyItemCover(stage, true, true);
    for (const TutorialInfo& page : List_TutoInfo) {
        if (page.m_Stage == stage && page.m_Page >= start_page && page.m_Page <= end_page) {
            // Points into List_TutoInfo, which must not change while a tutorial runs. Pages keep
            // the order of that list; m_Page does not sort them.
            List_CurrentInfo.push_back(&page);
        }
    }
    if (List_CurrentInfo.empty()) return false;
    Tutorial_Set(List_CurrentInfo);
    return true;
}

void TutorialManager::Tutorial_End() {
    // A second click while the page is closing is ignored, so no page is skipped.
    if (isTutorial && !IsRunning(m_pageEnd)) m_pageEnd = StartRoutine(Co_Tutorial_End());
}

Routine TutorialManager::Co_Tutorial_End() {
    const MatchManager& match = *MatchManager::Instance;
    if (TalkBox->ActiveSelf()) Tweens::LocalMoveY(*TalkBox, kTalkBoxAwayY, kSlideOutSeconds).SetEase(Ease::Linear);
    co_await Seconds(kPageEndSeconds);

    // Without the swap that this page asked for, the later pages would not fit the board.
    Tutorial_Init(TouchedCount <= 0);
    // The tutorial can also end during this wait, for instance through the skip button, and then
    // no page follows.
    for (; isTutorial; co_await NextFrame()) {
        if (match.m_StepType == StepType::Clear || !InStage()) {
            Tutorial_Init(false);
        } else if (match.m_StepType == StepType::Wait && !match.isSwitching) {
            Tutorial_Set(List_CurrentInfo);
            co_return;
        }
    }
}

void TutorialManager::Tutorial_Init(bool pageinit) {
    // Read before CurrentInfo is reset, as the booster's display below still needs the stage.
    const int stage = CurrentInfo ? CurrentInfo->m_Stage : -1;
    if (!pageinit) {
        StopRoutine(m_pageEnd);
        List_CurrentInfo.clear();
        CurrentInfoIndex = 0;
        CurrentInfo = nullptr;
        isTutorial = false;
        if (!GravityDisplayer::UseDefaultGravity) MatchManager::Instance->ShowGravity();
    }
    // Without a page on show there is nothing to clear away; the state above has been reset all
    // the same.
    if (!std::exchange(isDirty, false)) return;
    ClearPage();
    SetitemCoverEffect(stage);
}

const TutorialInfo* TutorialManager::GetTutorialInfo(int stage, int page) const {
    const auto found = std::ranges::find_if(
        List_TutoInfo, [=](const TutorialInfo& info) { return info.m_Stage == stage && info.m_Page == page; });
    return found == List_TutoInfo.end() ? nullptr : &*found;
}

void TutorialManager::OnClick_Next() {
    Tutorial_End();
    SoundManager::Instance->PlayEffect("play_click");
}

void TutorialManager::OnClick_Skip() {
    Tutorial_Init(false);
    SoundManager::Instance->PlayEffect("play_click");
}

bool TutorialManager::TrySwitchingApply(Item* A, Item* B) {
    return IsTouchCell(*A) && IsTouchCell(*B);
}

void TutorialManager::SwitchingApply(Item* A, Item* B) {
    // The page asked for no swap, so a swap made anyway ends the whole tutorial.
    if (TouchedCount <= 0) return Tutorial_Init(false);
    // Each marked cell counts as one: a swap of two marked cells takes 2 down to 0, and the next
    // page may follow.
    TouchedCount -= IsTouchCell(*A) + IsTouchCell(*B);
    Tutorial_End();
}

bool TutorialManager::IsTouchCell(const Item& piece) const {
    return CurrentInfo && std::ranges::any_of(CurrentInfo->List_MaskBoard, [&](const BoardInfo& cell) {
               return cell.touch && glm::ivec2(cell.coordinate) == glm::ivec2(piece.m_Board->X, piece.m_Board->Y);
           });
}

void TutorialManager::ApplyItemCover(int stage, bool data, bool effect) {
    GameData& progress = Progress();
    for (int booster = 0; booster < std::ssize(TutorialItemUnlockStage); ++booster) {
        if (TutorialItemUnlockStage[booster] != stage) continue;
        if (data) progress.gameAsset.SetItemCover(booster, false);
        if (effect) UI_ThreeMatch::Instance->TutorialCashItemInit(booster);
    }
    // Saves even if no booster belongs to the stage or only the display was asked for.
    progress.SaveData();
}

}  // namespace marzipan
