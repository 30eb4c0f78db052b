#include "core/base_window.h"

#include "core/window_manager.h"
#include "platform/scene/drawable.h"
#include "platform/scene/input.h"

namespace marzipan {
namespace {

/// Above every panel of the window, and below the dimmer of the next one.
constexpr int kShieldRise = 8;
constexpr float kShieldSize = 100'000;

}  // namespace

void BaseWindow::Close() {
    if (m_animatingClose || !Object().ActiveInHierarchy()) return;
    auto* animation = Object().Get<IAniWindow>();
    if (!animation) return WindowManager::Instance->Close(this);
    SetClosing(true);
    m_animatingClose = true;
    animation->EndAniCall.Subscribe(*this, [this] { WindowManager::Instance->Close(this); });
    animation->CloseAni();
}

void BaseWindow::OnEnable() {
    if (const Action call = std::exchange(OpenCall, {})) call();
}

void BaseWindow::OnDisable() {
    if (std::exchange(m_animatingClose, false)) Object().Get<IAniWindow>()->EndAniCall.Unsubscribe(*this);
    SetClosing(false);
    if (const Action call = std::exchange(CloseCall, {})) call();
}

// An invisible collider over the whole window takes the presses, so that no handler has to ask.
void BaseWindow::SetClosing(bool closing) {
    m_closing = closing || m_animatingClose;
    if (m_closing && !m_shield) {
        m_shield = &Object().AddChild("Shield");
        m_shield->Add<DrawGroup>().depth = (Object().Group() ? Object().Group()->depth : 0) + kShieldRise;
        m_shield->Add<Collider>(Vector2(kShieldSize));
    }
    if (m_shield) m_shield->SetActive(m_closing);
}

void BaseWindow::FinishClosing() {
    if (m_closing) Object().SetActive(false);
}

}  // namespace marzipan
