#pragma once

#include <functional>
#include <optional>

#include "platform/scene/input.h"
#include "platform/widgets/widgets.h"

namespace marzipan {

/// Scrolls `content` up and down behind the clip of its object's panel: it follows the finger, glides on, stretches
/// past its ends and springs back. Give the object a `Collider` too, so that drags may begin between the items.
class UIScrollView : public DragArea {
public:
    /// A child of this object. Its local y is the scroll position, which grows as the list moves on to lower items.
    SceneObject* content = nullptr;
    /// The top and bottom edge of what the content holds, in its own space.
    float contentTop = 0, contentBottom = 0;
    /// A child of this object that shows which part is in view; optional.
    UIWidget* scrollBar = nullptr;
    /// After every change of the position.
    Action onMove;

    /// In this object's space.
    Rect View() const;
    float Position() const { return content->LocalPosition().y; }
    /// Jumps there, within the ends, and stops all motion.
    void SetPosition(float position);
    /// Eases there, within the ends; a greater strength is quicker.
    void SpringTo(float position, float strength = kSpringStrength);
    /// From 0 at the top to 1 at the bottom.
    float ScrollValue() const;
    void SetScrollValue(float value);
    bool IsMoving() const { return m_held || m_velocity != 0 || m_springGoal; }

    /// A list that is added to a live object is enabled before it is given its content.
    void OnEnable() override {
        if (content) Place(Clamped(Position()));
    }
    void Update() override;
    void OnDisable() override;
    void OnGrab() override;
    void OnDrag(Vector2 delta) override;
    void OnDrop() override { m_held = false; }
    void OnWheel(float notches) override;

private:
    static constexpr float kSpringStrength = 10;

    float FirstPosition() const;
    float LastPosition() const;
    float Clamped(float position) const;
    void Place(float position);
    void Glide();
    void Spring();
    void PlaceScrollBar();

    /// In units a second.
    float m_velocity = 0;
    float m_draggedThisFrame = 0;
    std::optional<float> m_springGoal;
    float m_springStrength = kSpringStrength;
    bool m_held = false;
};

/// Makes a long list out of a few rows: its object, the content of a scroll view, has just enough children to fill
/// the view, and one that leaves at one end comes back, refilled, at the other. Row 0 lies at y = 0, and the rows
/// below it count downwards: row i lies at y = i * `itemSize`.
class RecycledRows : public Component {
public:
    float itemSize = 100;
    /// The last and the first row.
    int minIndex = 0, maxIndex = 0;
    /// Free room above the first row and below the last.
    float topMargin = 0, bottomMargin = 0;
    /// Fills a child, the `wrapIndex`th, as the row `realIndex`.
    std::function<void(SceneObject& row, int wrapIndex, int realIndex)> fillRow;

    /// Gives the scroll view the list's ends, and moves and refills the children that are too far from the view.
    /// Happens by itself as the view moves.
    void Recycle() { Arrange(false); }
    /// The same, refilling every child.
    void RefreshAll() { Arrange(true); }

    void Awake() override;

private:
    void Arrange(bool refillAll);

    UIScrollView* m_view = nullptr;
};

/// Paragraphs in a label that scrolls. The label is the content of the scroll view on this object, or a child of
/// it, and wraps at its box's width.
class ScrollingText : public Component {
public:
    UILabel* textLabel = nullptr;

    void Add(std::string_view paragraph);
    /// Replaces all paragraphs with the text.
    void SetText(std::string_view text);
    void Clear();
    /// From 0 at the top to 1 at the bottom.
    void SetScrollValue(float value);

private:
    void Show();

    std::string m_text;
};

}  // namespace marzipan
