#pragma once

#include "platform/scene/drawable.h"
#include "platform/scene/input.h"
#include "platform/tween/tween.h"

namespace marzipan {

/// Calls `onClick` when its object's `Collider` is clicked, and answers the press at once by sinking and darkening.
class UIButton : public Component {
public:
    UIButton() = default;
    explicit UIButton(Action click) : onClick(std::move(click)) {}

    Action onClick;

    /// What sinks: best a child that holds the whole look, so that the touch area stays put and the object itself is
    /// free for other animations. Its scale at rest is 1.
    SceneObject* pressTarget = nullptr;
    float pressedScale = 0.93f;

    /// What takes the colours below.
    Drawable* tintTarget = nullptr;
    Color defaultColor = kWhite;
    Color hover = kWhite;
    /// Multiplies `defaultColor`.
    Color pressed = Color::Rgb(0xdddddd);
    Color disabledColor = Color::Rgb(0x999999);

    /// One that is not still keeps touches from what lies behind it.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable);

    void OnDisable() override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    enum class Look { Normal, Hover, Pressed };

    void Show(Look look);

    Tween m_sinking;
    Look m_look = Look::Normal;
    bool m_interactable = true;
};

/// A tick box, which a click on its object's `Collider` flips.
class UIToggle : public Component {
public:
    /// Active while the value is true.
    SceneObject* mark = nullptr;
    std::function<void(bool)> onChange;

    bool Value() const { return m_value; }
    /// Calls `onChange` if the value changes.
    void SetValue(bool value);
    void SetValueSilently(bool value);

    void Awake() override { SetValueSilently(m_value); }
    void OnPointerClick(const PointerEvent& event) override;

private:
    bool m_value = false;
};

}  // namespace marzipan
