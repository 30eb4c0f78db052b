#pragma once

#include <array>
#include <bitset>
#include <variant>
#include <vector>

#include "platform/scene/scene_object.h"

namespace marzipan {

/// A finger is the left button.
enum class PointerButton : std::uint8_t { Left, Right, Middle };
enum class Key : std::uint8_t { Back, LeftControl, KeypadEnter };

struct PointerEvent {
    /// In pixels from the lower left corner.
    Vector2 screen{0};
    /// The same point, as the camera of the receiver's layer sees it.
    Vector3 world{0};
    /// The button that is held, or that was last.
    PointerButton button = PointerButton::Left;
    bool held = false;
    /// 2 for the second of two quick presses on one object.
    int clickCount = 0;
    /// Where the present press began; null without one, or if it began on nothing.
    SceneObject* pressed = nullptr;
};

/// A rectangle in its object's space that takes touches and keeps them from whatever lies behind it. The order is:
/// the layer, the depth of the group, z from near to far, and last the tree from its end.
class Collider : public Component {
public:
    explicit Collider(Vector2 boxSize = Vector2(1), Vector2 boxCenter = Vector2(0))
        : size(boxSize), center(boxCenter, 0) {}

    Vector2 size;
    Vector3 center;
    /// Takes no touch itself, but lets it through the colliders of its own group depth that lie behind it.
    bool isOpening = false;
    /// Holds off the back key too, as a shade over the whole screen does: while it is live, only a `BackKeyCatcher`
    /// sees the key, since those are the screens in front of everything.
    bool holdsBackKey = false;

    /// Its middle, in pixels.
    Vector2 ScreenCenter() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t m_slot = 0;
};

/// Takes over drags and wheel turns that begin on any collider below its object, as a scrolling list does.
class DragArea : public Component {
public:
    /// A press has begun; it may still become a click.
    virtual void OnGrab() = 0;
    /// `delta` is in world units.
    virtual void OnDrag(Vector2 delta) = 0;
    virtual void OnDrop() = 0;
    virtual void OnWheel(float notches) = 0;
};

/// While one is live, the back key goes to the latest of them and `Input::KeyDown` does not see it.
class BackKeyCatcher : public Component {
public:
    virtual void OnBackKey() = 0;

    void OnEnable() override;
    void OnDisable() override;
};

/// One pointer, a wheel and a few keys. The window or a script reports what happens; the next frame begins by
/// telling the components, in the same order.
class Input {
public:
    Input() { s_current = this; }
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    ~Input() { s_current = nullptr; }

    static Input& Current() { return *s_current; }

    void ReportMove(Vector2 screen) { m_reports.emplace_back(Move{screen}); }
    void ReportButton(PointerButton button, bool down) { m_reports.emplace_back(Button{button, down}); }
    void ReportWheel(float notches) { m_reports.emplace_back(WheelTurn{notches}); }
    void ReportKey(Key key, bool down) { m_reports.emplace_back(KeyChange{key, down}); }

    /// True in the one frame in which the key went down.
    static bool KeyDown(Key key) { return s_current->m_keysDown[static_cast<std::size_t>(key)]; }
    static bool KeyHeld(Key key) { return s_current->m_keysHeld[static_cast<std::size_t>(key)]; }
    /// Notches turned in this frame; away from the user is positive.
    static float Wheel() { return s_current->m_wheel; }
    static Vector2 PointerPosition() { return s_current->m_position; }
    /// True in the one frame in which a press began, wherever it was.
    static bool PointerDown() { return s_current->m_pressBegan; }

    /// The collider that a touch at that pixel would reach.
    Collider* HitTest(Vector2 screen) const;
    /// The live ones, in no order.
    const std::vector<Collider*>& Colliders() const { return m_colliders; }
    /// The live ones, the latest last.
    const std::vector<BackKeyCatcher*>& BackKeyCatchers() const { return m_catchers; }

private:
    friend class Application;
    friend class BackKeyCatcher;
    friend class Collider;

    struct Move {
        Vector2 screen;
    };
    struct Button {
        PointerButton button;
        bool down;
    };
    struct WheelTurn {
        float notches;
    };
    struct KeyChange {
        Key key;
        bool down;
    };

    /// An object for as long as it stays active: a pooled one must not get the end of a touch from its last use.
    struct Touched {
        SceneObject* object = nullptr;
        Life life;
        SceneObject* Get() const { return life.Ended() ? nullptr : object; }
    };

    void Dispatch();
    /// Ends a press without a click, as when the application goes to the background.
    void CancelPress();

    void Handle(Move move);
    void Handle(Button change);
    void Handle(WheelTurn turn);
    void Handle(KeyChange change);
    void Press(PointerButton button);
    void Release();
    void Drag(Vector2 from);
    void UpdateHover();
    void Send(SceneObject* object, void (Component::*hook)(const PointerEvent&)) const;

    static inline Input* s_current = nullptr;

    std::vector<std::variant<Move, Button, WheelTurn, KeyChange>> m_reports;
    std::vector<Collider*> m_colliders;
    std::vector<BackKeyCatcher*> m_catchers;

    std::bitset<8> m_keysDown, m_keysHeld;
    float m_wheel = 0;

    Vector2 m_position{-1};
    Vector2 m_pressPosition{0};
    PointerButton m_button = PointerButton::Left;
    bool m_held = false;
    bool m_pressBegan = false;
    /// The press has become a drag of `m_dragArea`, or was cancelled.
    bool m_noClick = false;
    Touched m_hovered, m_pressed, m_lastPressed;
    Weak<DragArea> m_dragArea;
    std::int64_t m_pressFrame = 0;
    int m_clickCount = 0;
};

}  // namespace marzipan
