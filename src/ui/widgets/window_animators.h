#pragma once

#include "core/base_window.h"

namespace marzipan {

/// Closes a window through the `Animator` on its object: sets the bool that leads to the closing clip, whose last
/// event calls back.
class WindowAnimator : public Component, public IAniWindow {
public:
    void CloseAni() override { SetBool(m_closeBool, true); }

protected:
    explicit WindowAnimator(const char* closeBool) : m_closeBool(closeBool) {}

    /// Resets the bool that led to the clip, and tells the subscribers.
    void EndClip(const char* boolName);

private:
    void SetBool(const char* name, bool value);

    const char* m_closeBool;
};

/// For a window that leaves downwards.
class Parent : public WindowAnimator {
public:
    static constexpr const char* kCloseBool = "TO_BOTTOM";

    Parent() : WindowAnimator(kCloseBool) {}

    void Popup_pop_WorldMap() { EndClip(kCloseBool); }
    void Popup_pop_Game() { EndClip("COMEBACK_GAME"); }
};

/// For a window that leaves upwards.
class Child : public WindowAnimator {
public:
    static constexpr const char* kCloseBool = "TO_TOP";

    Child() : WindowAnimator(kCloseBool) {}

    void Popup_pop() { EndClip(kCloseBool); }
};

}  // namespace marzipan
