#pragma once

#include "core/singleton.h"
#include "core/ui_base.h"

namespace marzipan {

class UILabel;
class UISprite;

/// Shows the maker's logo for a moment and loads the main scene.
class Splash : public Component {
public:
    SceneObject* googlelogo = nullptr;

    void Start() override;
};

/// The title screen, with the progress bar of the start-up.
class UI_Main : public UI_Base, public SceneInstance<UI_Main> {
public:
    UI_Main() : UI_Base(GAMESTATE::Main), SceneInstance(this) {}

    UISprite* Progress_bar = nullptr;
    UISprite* Progress_barbg = nullptr;
    UILabel* Porcess_txt = nullptr;
    /// Carries an animator.
    SceneObject* titelbtn = nullptr;

    /// Shows the empty bar.
    void ProgressLoading();
    /// Counts one more step.
    void ProgressState();
    void ProgresstxtDisplay();
    /// Hides the bar and goes on to the first screen.
    void ProgressLoadingEnd();
    /// Goes to the map or, on the very first run, straight into the first stage.
    void ChanageState();

    void PlayClick();
    /// "Button 1" leads to the map, "Button 2" to the stage screen.
    void ButtonClick(const SceneObject& obj);

    void StartUI() override {}
    void EndUI() override {}

private:
    void ShowBar(bool shown);

    int m_Process = 0;
};

}  // namespace marzipan
