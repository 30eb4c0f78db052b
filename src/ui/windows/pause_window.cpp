#include "ui/windows/pause_window.h"

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/stage_theme.h"
#include "core/table_data_manager.h"
#include "core/window_manager.h"
#include "engine/match_manager.h"
#include "platform/widgets/widgets.h"
#include "services/ad_manager.h"
#include "ui/ui_three_match.h"

namespace marzipan {
namespace {

/// Restarting with this many moves left, or fewer, counts as a failure.
constexpr int kNearlyLostMoves = 5;

/// What the end of the stage has already counted of the play that the player leaves: the stage may end behind the
/// window while it waits for its advertisement break, and the window of that end stands open then. A clear counts
/// all of it; a failure counts in the streak of failures at once, and is reported once the game is over.
struct Counted {
    bool streak = false, report = false;
};

Counted CountedByTheEnd() {
    const WindowManager& windows = *WindowManager::Instance;
    const bool reported =
        windows.IsActive(WindowIds::game_result_window) || windows.IsActive(WindowIds::game_over_window);
    return {.streak = reported || windows.IsActive(WindowIds::game_continue_window), .report = reported};
}

}  // namespace

void PauseWindow::OnInit() {
    m_title->SetText(Localize(Text::Pause));
    m_resume->SetText(Localize(Text::Resume));
    m_replay->SetText(Localize(Text::Replay));
    m_quit->SetText(Localize(Text::Quit));
    ShowSwitches();
}

void PauseWindow::OnEnable() {
    StageWindow::OnEnable();
    if (!Progress().IsAdFree()) {
        AdManager::Instance->Banner_Top_Hide();
        AdManager::Instance->Banner_Bottom_Show();
    }
    if (InStage()) MatchManager::Instance->SetTouchState(TouchState::NotTouch);
}

void PauseWindow::OnDisable() {
    StageWindow::OnDisable();
    if (!Progress().IsAdFree()) {
        if (InStage()) UI_ThreeMatch::Instance->ShowBanner();
        AdManager::Instance->Banner_Bottom_Hide();
    }
    if (InStage()) UI_ThreeMatch::Instance->ResumeTouches();
}

void PauseWindow::resumeClick() {
    if (!IsBusy()) Close();
}

void PauseWindow::Replay() {
    if (IsBusy()) return;
    SoundManager::Instance->PlayEffect("play_click");
    CloseAfterAdBreak([] {
        MatchManager& match = *MatchManager::Instance;
        const Counted counted = CountedByTheEnd();
        if (!counted.streak && match.m_CSD->limit_Move <= kNearlyLostMoves) match.StageFailCount(true);
        if (!counted.report) match.Analytics_GameEnd(false);
        WindowManager::Instance->CloseAll();
        RestartStage();
    });
}

void PauseWindow::QuitClick() {
    if (IsBusy()) return;
    CloseAfterAdBreak([] {
        if (!CountedByTheEnd().report) MatchManager::Instance->Analytics_GameEnd(false);
        ReturnToMap();
    });
}

void PauseWindow::EffectSoundSetting() {
    bool& on = Progress().gameOption.Effect_Snd;
    on = !on;
    SoundManager::Instance->isEffect = on;
    if (on) SoundManager::Instance->PlayEffect("button_click");
    Progress().SaveData();
    ShowSwitches();
}

void PauseWindow::BGSoundSetting() {
    SoundManager& sound = *SoundManager::Instance;
    bool& on = Progress().gameOption.Bg_Snd;
    on = !on;
    sound.isBGM = on;
    sound.PlayEffect("button_click");
    if (on) {
        PlayStageMusic();
    } else {
        sound.StopBGM();
    }
    Progress().SaveData();
    ShowSwitches();
}

void PauseWindow::ShowSwitches() {
    const GameOption& options = Progress().gameOption;
    m_effectOn->SetActive(options.Effect_Snd);
    m_effectOff->SetActive(!options.Effect_Snd);
    m_bgSoundOn->SetActive(options.Bg_Snd);
    m_bgSoundOff->SetActive(!options.Bg_Snd);
}

}  // namespace marzipan
