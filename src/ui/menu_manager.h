#pragma once

#include <array>
#include <vector>

#include "core/window_manager.h"
#include "platform/tween/tween.h"

namespace marzipan {

class Collider;
class UIWidget;

/// The map's menu, whose buttons fan out upwards from under the menu button, and the play button.
class MenuManager : public Component {
public:
    static constexpr float kPitch = 120;
    /// Indexes of the two lists of marks.
    static constexpr std::size_t kMusic = 0, kEffects = 1;

    /// Holds the buttons and the tray behind them, which grows with the fan.
    SceneObject* m_Option = nullptr;
    UIWidget* m_tray = nullptr;
    /// Keeps a touch between two buttons from the stage behind the tray.
    Collider* m_trayGuard = nullptr;
    /// The lowest first.
    std::vector<SceneObject*> m_OptionObjs;
    /// The marks for "off" and for "on".
    std::array<SceneObject*, 2> m_OptionCoverObjs{}, m_OptionCoverObjs2{};
    bool isOpen = false;

    /// Opens or closes the menu.
    void moveToOption();
    void CloseMenu();

    void moveToGameCenter() { Visit(WindowIds::game_center_window); }
    void moveToShop() { Visit(WindowIds::shop_window); }
    void OpenOptionPopup() { Visit(WindowIds::option_window); }
    void EffectSoundSetting();
    void BGSoundSetting();
    void OnExitClick();
    void StartBtn();

    void OnEnable() override;
    void LateUpdate() override;

private:
    void optionchk();
    /// Returns the move that ends last.
    Tween Fan(bool open);
    void Visit(WindowIds window);
};

}  // namespace marzipan
