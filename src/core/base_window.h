#pragma once

#include "platform/scene/event.h"

namespace marzipan {

/// A component that animates the closing of the window on its object.
class IAniWindow {
public:
    /// Raised, and emptied, when the closing animation has ended.
    Event<> EndAniCall;

    virtual void CloseAni() = 0;

protected:
    ~IAniWindow() = default;
};

/// A pop-up window. It is made once and reused, so `OnInit` resets whatever belongs to one opening.
/// Overriders of the two hooks call the base first.
class BaseWindow : public Component {
public:
    /// What the manager has added to the depths of its groups.
    int Depth = 0;
    /// Each runs once: at the next opening, and when the window has gone.
    Action OpenCall, CloseCall;

    virtual void OnInit() = 0;

    /// Closes it, after its animation if it has one. From now on it takes no press and no back key.
    void Close();
    bool IsClosing() const { return m_closing; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Begins to close without `Close`: for a window that plays something, or waits for an advertisement, first.
    /// Passing false takes that back.
    void SetClosing(bool closing);

private:
    friend class WindowManager;

    /// Opened again in the middle of its closing animation, it starts afresh.
    void FinishClosing();

    SceneObject* m_shield = nullptr;
    /// This opening came while a stage was being played, so the stage's end takes the window along.
    bool m_ofTheStage = false;
    bool m_closing = false;
    bool m_animatingClose = false;
};

/// A window that answers the back key while it is on top.
class BackBaseWindow : public BaseWindow {
public:
    virtual void BackButtonClick() = 0;
};

/// A window with nothing to do but close.
class NormalWindow : public BackBaseWindow {
public:
    void OnInit() override {}
    void ExitClick() { Close(); }
    void BackButtonClick() override { Close(); }
};

}  // namespace marzipan
