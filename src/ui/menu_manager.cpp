/*
 * Fans the option buttons out and in, fits the tray behind them and applies the sound switches.
 * Fan sets isOpen at once and starts the moves; LateUpdate reads the top button's height, so the
 * tray follows a fan in progress. optionchk copies the SoundManager's flags to the marks, so it
 * has to run after a flag changes.
 */
#include "ui/menu_manager.h"

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "platform/scene/input.h"
#include "platform/widgets/widgets.h"
#include "ui/stage_item_manager.h"

namespace marzipan {
namespace {

/// Each button takes this much longer than the one below it.
constexpr float kSecondsPerButton = 0.1f;

}  // namespace

// At once: leaving the map may have cut a fan short.
void MenuManager::OnEnable() {
    isOpen = false;
    for (SceneObject* button : m_OptionObjs) button->SetLocalY(0);
    m_Option->SetActive(false);
    optionchk();
}

void MenuManager::LateUpdate() {
    const float height = m_OptionObjs.back()->LocalPosition().y;
    m_tray->Object().SetActive(height > 0);
    // The added width leaves half a width beyond both ends. With the top button at 360 and a width
    // of 100, the tray is 460 tall around 180, from -50 to 410.
    m_tray->size.y = height + m_tray->size.x;
    m_trayGuard->size = m_tray->size;
    m_tray->Object().SetLocalY(height / 2);
}

void MenuManager::moveToOption() {
    optionchk();
    m_Option->SetActive(true);
    Tween longest = Fan(!isOpen);
    // Fan has already set isOpen to the new state, so this is the closing case. The holder stays
    // until the slowest button is back.
    if (!isOpen) longest.OnComplete([this] { m_Option->SetActive(false); });
}

void MenuManager::CloseMenu() {
    if (isOpen) Fan(false);
}

Tween MenuManager::Fan(bool open) {
    isOpen = open;
    Tween longest;
    for (float k = 0; SceneObject * button : m_OptionObjs) {
        // A close that was cut short must not go on pulling the button down, nor hide m_Option
        // after a reopening.
        Tweens::Kill(*button);
        // Button k goes to 120 * (k + 1) in 0.1 * k seconds, so the first jumps and the last takes
        // longest.
        longest = Tweens::LocalMoveY(*button, open ? kPitch * (k + 1) : 0, kSecondsPerButton * k);
        ++k;
    }
    return longest;
}

void MenuManager::optionchk() {
    const auto mark = [this](std::size_t which, bool on) {
        m_OptionCoverObjs[which]->SetActive(!on);
        m_OptionCoverObjs2[which]->SetActive(on);
    };
    mark(kMusic, SoundManager::Instance->isBGM);
    mark(kEffects, SoundManager::Instance->isEffect);
}

void MenuManager::Visit(WindowIds window) {
    if (!GameManager::Instance->IsTouch) return;
    WindowManager::Instance->Open(window);
    CloseMenu();
}

void MenuManager::EffectSoundSetting() {
    GameData& data = Progress();
    SoundManager& sound = *SoundManager::Instance;
    // The flag changes before the click, which is thus played under the new setting.
    sound.isEffect = data.gameOption.Effect_Snd = !data.gameOption.Effect_Snd;
    sound.PlayEffect("button_click");
    optionchk();
    data.SaveData();
}

void MenuManager::BGSoundSetting() {
    GameData& data = Progress();
    SoundManager& sound = *SoundManager::Instance;
    sound.isBGM = data.gameOption.Bg_Snd = !data.gameOption.Bg_Snd;
    sound.PlayEffect("button_click");
    if (sound.isBGM) {
        sound.PlayBGM("intro_bgm");
    } else {
        sound.StopBGM();
    }
    optionchk();
    data.SaveData();
}

void MenuManager::OnExitClick() {
    WindowManager::Instance->Open(WindowIds::game_quit_window);
}

void MenuManager::StartBtn() {
    const StageItemManager& list = *StageItemManager::Instance;
    if (list.isLastStage()) return;
    GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
    GameManager::Instance->GameStart(list.CompleteStage + 1);
}

}  // namespace marzipan
