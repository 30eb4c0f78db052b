#pragma once

#include "ui/windows/stage_window.h"

namespace marzipan {

class UILabel;

/// Resumes, restarts or leaves a stage, and switches music and effects.
class PauseWindow : public StageWindow {
public:
    UILabel* m_title = nullptr;
    UILabel* m_resume = nullptr;
    UILabel* m_replay = nullptr;
    UILabel* m_quit = nullptr;
    /// One picture of each pair is shown.
    SceneObject* m_effectOn = nullptr;
    SceneObject* m_effectOff = nullptr;
    SceneObject* m_bgSoundOn = nullptr;
    SceneObject* m_bgSoundOff = nullptr;

    void resumeClick();
    void Replay();
    void QuitClick();
    void EffectSoundSetting();
    void BGSoundSetting();

    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;
    void BackButtonClick() override { resumeClick(); }

private:
    void ShowSwitches();
};

}  // namespace marzipan
