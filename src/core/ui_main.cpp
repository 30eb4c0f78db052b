/*
 * Shows the logo before the main scene loads, then runs the title screen from its progress bar to
 * the way out. ProgressLoading brings up the bar, ProgressState moves it on by one step a call,
 * and ProgressLoadingEnd hides it. Both ProgressLoadingEnd and PlayClick leave through
 * ChanageState, which picks the map or the first stage.
 */
#include "core/ui_main.h"

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "platform/scene/application.h"
#include "platform/tween/animator.h"
#include "platform/widgets/widgets.h"
#include "ui/stage_item_manager.h"

namespace marzipan {
namespace {

constexpr float kSplashSeconds = 0.9f;
constexpr float kPlayButtonSeconds = 0.5f;
constexpr int kMaxProcess = 10;

}  // namespace

void Splash::Start() {
    googlelogo->SetActive(true);
    Invoke(kSplashSeconds, [] { Application::Current().LoadScene("Threematch"); });
}

void UI_Main::ProgressLoading() {
    Progress_bar->fill.amount = 0;
    ShowBar(true);
}

void UI_Main::ProgressState() {
    // The count goes up first, so the third call gives 3 / 10 = 0.3 and the tenth fills the bar.
    // Without the cast the division would be in integers and stay 0 until then.
    Progress_bar->fill.amount = static_cast<float>(++m_Process) / kMaxProcess;
    if (m_Process >= kMaxProcess) ProgresstxtDisplay();
}

void UI_Main::ProgresstxtDisplay() {
    Porcess_txt->Object().SetActive(true);
}

void UI_Main::ProgressLoadingEnd() {
    ShowBar(false);
    SoundManager::Instance->PlayBGM("intro_bgm");
    ChanageState();
}

void UI_Main::ChanageState() {
    SoundManager::Instance->PlayEffect("play_click");
    StageItemManager::Instance->Init(false);
    GameManager& game = *GameManager::Instance;
    if (game.m_GameData->gameOption.GamePlayFirst) {
        game.SetGameState(GAMESTATE::ThreeMatch);
        game.GameStart(1);
    } else {
        game.SetGameState(GAMESTATE::WorldMap);
    }
}

void UI_Main::PlayClick() {
    titelbtn->Get<Animator>()->SetBool("BUTTON_MOVE", true);
    // The wait lets the button's animation show before the screen changes.
    Invoke(kPlayButtonSeconds, [this] { ChanageState(); });
}

void UI_Main::ButtonClick(const SceneObject& obj) {
    if (obj.name == "Button 1") GameManager::Instance->SetGameState(GAMESTATE::WorldMap);
    if (obj.name == "Button 2") GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
}

void UI_Main::ShowBar(bool shown) {
    Progress_bar->Object().SetActive(shown);
    Progress_barbg->Object().SetActive(shown);
    // Hidden even when the bar appears: the text is left for ProgresstxtDisplay to show at the
    // tenth step.
    Porcess_txt->Object().SetActive(false);
}

}  // namespace marzipan
