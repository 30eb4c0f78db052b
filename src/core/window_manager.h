#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/base_window.h"
#include "core/singleton.h"
#include "platform/system/named_enum.h"

namespace marzipan {

// clang-format off
/// A window's template is "ui/" followed by its name here.
MZ_NAMED_ENUM(WindowIds,
    none, ad_free_window, agreement_window, ad_reward_window, daily_reward_window, game_center_window,
    game_continue_window, game_info_window, game_over_window, game_quit_window, game_result_window, item_buy_window,
    language_window, mission_window, notice_window, one_button_window, option_window, pause_window, rate_window,
    shop_window, two_button_window, reserves_coin_window, end);
// clang-format on

std::string WindowTemplatePath(WindowIds id);

/// Opens, stacks and closes the windows, keeps a dimmer under the top one, and routes the back key and the return
/// from the background.
class WindowManager : public Component, public SceneInstance<WindowManager> {
public:
    WindowManager() : SceneInstance(this) {}

    SceneObject* m_windowRoot = nullptr;
    /// The dimmer; it carries a `DrawGroup`.
    SceneObject* m_background = nullptr;
    /// A purchase is under way, so coming back from the store shows no advertisement.
    bool setNotAd = false;

    /// Null when the window has no template, or is no `T`.
    template <class T>
    T* Open(WindowIds id) {
        return dynamic_cast<T*>(Open(id));
    }
    BaseWindow* Open(WindowIds id);

    /// Null when the window has never been opened.
    template <class T>
    T* GetWindow(WindowIds id) const {
        return dynamic_cast<T*>(GetWindow(id));
    }
    BaseWindow* GetWindow(WindowIds id) const;
    bool IsActive(WindowIds id) const;
    /// The open windows, the top one last.
    std::vector<BackBaseWindow*> BackStack() const;

    /// These close at once, without an animation.
    void Close(BaseWindow* win);
    void Close(WindowIds id) { Close(GetWindow(id)); }
    void CloseAll();
    /// Closes the open windows that `chosen` picks, as `CloseAll` does: at once and without a sound.
    void CloseAll(const std::function<bool(BaseWindow&)>& chosen);
    /// Closes every window opened while a stage was being played, whatever its kind, as `CloseAll` does and without
    /// what each was to do once closed. On the map a continue offer or a pause that came while the stage was being
    /// left would act on a stage that is gone, and a reward box would still offer what it drew for it.
    void CloseWithTheStage();

    /// Makes a template under the window root; null when there is none.
    SceneObject* Load(std::string_view path);
    static void SetActive(SceneObject* obj, bool active);
    void BackgroundSetting();

    void Awake() override { BackgroundSetting(); }
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    BaseWindow* FindOrMake(WindowIds id);
    void Push(BackBaseWindow& window);
    void Dismiss(BaseWindow& window);
    void Unstack(const BaseWindow& window);
    void OnBackKey();
    void OnReturn();

    std::vector<Weak<BackBaseWindow>> m_backWindowList;
    std::map<WindowIds, Weak<BaseWindow>> m_windowList;
    bool isPause = false;
};

}  // namespace marzipan
