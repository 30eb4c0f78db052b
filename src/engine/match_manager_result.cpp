#include <algorithm>

#include "core/game_manager.h"
#include "core/saturate.h"
#include "core/sound_manager.h"
#include "core/time_manager.h"
#include "core/window_manager.h"
#include "engine/match_manager.h"
#include "engine/mission_manager.h"
#include "platform/scene/game_time.h"
#include "services/firebase_manager.h"
#include "ui/stage_item_manager.h"
#include "ui/ui_three_match.h"
#include "ui/windows/game_continue_window.h"

namespace marzipan {
namespace {

constexpr float kMusicFadeSeconds = 0.5f;
constexpr int kMaxContinueItems = 2;

// The offer grows with each failure in the same play.
void OfferContinue(GameContinueType smallestOffer, int earlierFailures) {
    const int offer = static_cast<int>(smallestOffer) + std::min(earlierFailures, kMaxContinueItems);
    if (auto* window = WindowManager::Instance->Open<GameContinueWindow>(WindowIds::game_continue_window)) {
        window->SetUI(static_cast<GameContinueType>(offer), earlierFailures + 1);
    }
}

void ReportBoosters(int stage) {
    FirebaseManager& events = *FirebaseManager::Instance;
    const auto [hammers, bombs, lightnings] = UI_ThreeMatch::Instance->m_cashUseCnt;
    if (hammers > 0) events.LogEvent_CashItem_H(stage, hammers);
    if (bombs > 0) events.LogEvent_CashItem_B(stage, bombs);
    if (lightnings > 0) events.LogEvent_CashItem_L(stage, lightnings);
}

/// A stage may end while its pause window is open, in the moves that the last swap set off. The window that the end
/// opens takes the pause window's place, and its advertisement with it, instead of standing over the two. A pause
/// window that is already closing waits for its advertisement break to run the player's replay or quit, so it is left
/// to close by itself: closing it now would run that choice under the advertisement.
void EndThePause() {
    WindowManager& windows = *WindowManager::Instance;
    const BaseWindow* pause = windows.GetWindow(WindowIds::pause_window);
    if (windows.IsActive(WindowIds::pause_window) && !pause->IsClosing()) windows.Close(WindowIds::pause_window);
}

}  // namespace

void MatchManager::ScoreTextShow(int Score, Board* board, ColorType color) {
    if (MatchPause) return;  // what was skipped is scored in one go
    GameScore = SaturatedSum(GameScore, Score);
    if (ShowScoreText && board) UI_ThreeMatch::Instance->ScoreText(Score, board->GetBoardPos(), color);
    UI_ThreeMatch::Instance->ScoreUpdate(GameScore);
}

void MatchManager::ComboPlus(bool sound) {
    if (sound) SoundManager::Instance->PlayEffect("combo" + std::to_string(std::min(ComboCnt, MaxComboCnt)));
    if (m_MatchState == MatchState::Playing) ++ComboCnt;
}

void MatchManager::ComboText() {
    IsShowComboText = m_MatchState == MatchState::Playing && UI_ThreeMatch::Instance->SetComboText(ComboCnt);
    if (IsShowComboText) GameManager::Instance->GPGS_AchivenmentCompare(GameManager::Achivenment::Combo, ComboCnt);
    ComboCnt = 1;
}

void MatchManager::ClearStage() {
    StageItemManager& map = *StageItemManager::Instance;
    isFirstClear = !GameManager::Instance->isPlayFromEditor && !map.isLastStage() && map.isNewStage();
    if (isFirstClear) {
        Progress().gameInfo.currentStage = m_StageIndex + 1;
        Progress().SaveData();
        map.CompleteStage = m_StageIndex;
    }
    map.IsGameEndAction = true;
    map.NowPlayEndStage = m_StageIndex;

    SoundManager::Instance->StopBGM(true, kMusicFadeSeconds);
    StageFailCount(false);
    Analytics_GameEnd(true);
    PlayTimeCheck();
    EndThePause();
    WindowManager::Instance->Open(WindowIds::game_result_window);
}

void MatchManager::FailStage() {
    EndThePause();
    switch (MissionManager::Instance->m_FailType) {
        case FailType::None: break;
        case FailType::Limit_Move: OfferContinue(GameContinueType::MovePlus, CountineFail); break;
        case FailType::TimeBombOver: OfferContinue(GameContinueType::Bomb_MovePlus, CountineFail); break;
        case FailType::ShufflingOver: WindowManager::Instance->Open(WindowIds::game_over_window); break;
    }
    ++CountineFail;
    StageFailCount(true);
}

void MatchManager::StageFailCount(bool isfail) {
    Progress().SSD_GetData(m_StageIndex)->SetFailCount(isfail, true);
}

void MatchManager::PlayTimeCheck() {
    if (!IsPlaytimeChk) return;
    FirebaseManager::Instance->LogEvent_PlayTime(m_StageIndex, static_cast<int>(Time::Now() - GameStartTime));
}

void MatchManager::Analytics_GameEnd(bool isClear) {
    FirebaseManager& events = *FirebaseManager::Instance;
    const int stage = m_StageIndex;
    StageSaveData& record = *Progress().SSD_GetData(stage);

    const int plays = record.TotalPlayCntPlus(false);
    events.LogEvent_Play(stage, plays);
    if (isClear) {
        events.LogEvent_Clear(stage, record.TotalClearCntPlus(false), plays);
        events.LogEvent_Continue(stage, CountineFail);
        events.LogEvent_Score(stage, GameScore);
        events.LogEvent_Star(stage, m_CSD->StarsFor(GameScore));
        if (Progress().gameInfo.currentStage < stage) {
            if (const int day = TimeManager::Instance->GetDayCounter(); day > 0) events.LogDayCounter(day, stage);
        }
    } else {
        events.LogEvent_Fail(stage, record.TotalFailCntPlus(false), plays);
        events.LogEvent_Continue(stage, CountineFail - 1);
    }
    ReportBoosters(stage);
    record.Save();
}

}  // namespace marzipan
