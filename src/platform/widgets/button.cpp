/*
 * Turns pointer events into a button's look and click, and flips a toggle. Changes of look go
 * through Show, which remembers the last one. Scale tweens therefore start just where a press
 * begins or ends.
 */
#include "platform/widgets/button.h"

namespace marzipan {
namespace {

constexpr float kSinkSeconds = 0.05f;
constexpr float kRiseSeconds = 0.18f;

bool IsFinger(const PointerEvent& event) {
    return event.button == PointerButton::Left;
}

}  // namespace

void UIButton::SetInteractable(bool interactable) {
    m_interactable = interactable;
    // Needed even if the look is already Normal, because the tint also depends on m_interactable.
    Show(Look::Normal);
}

void UIButton::OnDisable() {
    if (m_look != Look::Normal) Show(Look::Normal);
    // Must follow Show, which starts a rising tween when it leaves Pressed; that tween would run
    // on against the scale set below.
    m_sinking.Kill();
    if (pressTarget) pressTarget->SetLocalScale(1);
}

void UIButton::OnPointerEnter(const PointerEvent& event) {
    if (!event.held) {
        Show(Look::Hover);
    } else if (event.pressed == &Object()) {
        // A held pointer that returns to the object it pressed sinks it again; one pressed
        // elsewhere changes nothing.
        OnPointerDown(event);
    }
}

void UIButton::OnPointerExit(const PointerEvent&) {
    Show(Look::Normal);
}

void UIButton::OnPointerDown(const PointerEvent& event) {
    if (m_interactable && IsFinger(event)) Show(Look::Pressed);
}

void UIButton::OnPointerUp(const PointerEvent&) {
    Show(Look::Normal);
}

void UIButton::OnPointerClick(const PointerEvent& event) {
    // A copy: the handler may replace itself.
    if (const Action click = onClick; click && m_interactable && IsFinger(event)) click();
}

void UIButton::Show(Look look) {
    const bool wasPressed = std::exchange(m_look, look) == Look::Pressed;
    const bool isPressed = look == Look::Pressed;
    if (tintTarget) {
        const Color resting = look == Look::Hover ? hover : defaultColor;
        const Color tint = !m_interactable ? disabledColor : isPressed ? defaultColor * pressed : resting;
        // Keeps the target's current alpha, so a fade survives a change of look.
        tintTarget->color = tint.WithAlpha(tintTarget->color.a);
    }
    if (!pressTarget || wasPressed == isPressed) return;
    m_sinking.Kill();
    m_sinking = isPressed ? Tweens::Scale(*pressTarget, pressedScale, kSinkSeconds)
                          : Tweens::Scale(*pressTarget, 1.f, kRiseSeconds).SetEase(Ease::OutBack);
}

void UIToggle::SetValue(bool value) {
    if (value == m_value) return;
    SetValueSilently(value);
    // The value is stored by now, so a handler that sets the same one again returns early.
    if (onChange) onChange(value);
}

void UIToggle::SetValueSilently(bool value) {
    m_value = value;
    if (mark) mark->SetActive(value);
}

void UIToggle::OnPointerClick(const PointerEvent& event) {
    if (IsFinger(event)) SetValue(!m_value);
}

}  // namespace marzipan
