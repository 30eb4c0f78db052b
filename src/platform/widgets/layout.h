#pragma once

#include <optional>

#include "platform/scene/drawable.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/screen.h"

namespace marzipan {

/// Puts its object on the interface layer and scales it so that, below it, one unit is one layout unit and the
/// origin is the middle of the screen.
class InterfaceRoot : public Component {
public:
    Vector2 layoutSize{Screen::kLayoutWidth, Screen::kLayoutHeight};
    /// With `fitWidth` a narrow screen shows the layout's whole width and more than its height. The whole height
    /// shows either way: a desktop window can be dragged to any shape, and nothing may fall out of it.
    bool fitWidth = true;

    /// What the screen shows, in layout units.
    Vector2 VisibleSize() const;

    void Awake() override;
    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    void Fit();

    Vector2 m_fittedSize{0};
    float m_fittedCameraSize = 0;
};

/// Something that follows the screen's edges. It takes its parent's origin for the middle of the screen, so moving
/// the parent moves it along.
class ScreenFollower : public Component {
public:
    /// Happens by itself on enabling and when the screen changes.
    void Apply();
    void OnEnable() override { Apply(); }

private:
    virtual void Follow(Vector2 visibleSize) = 0;
};

/// Keeps its object at a point of the screen.
class ScreenAnchor : public ScreenFollower {
public:
    static constexpr Vector2 kTop{0, 1}, kBottom{0, -1}, kLeft{-1, 0}, kRight{1, 0};
    static constexpr Vector2 kTopLeft{-1, 1}, kTopRight{1, 1}, kBottomLeft{-1, -1}, kBottomRight{1, -1};

    explicit ScreenAnchor(Vector2 screenSide, Vector2 sideOffset = Vector2(0)) : side(screenSide), offset(sideOffset) {}

    /// From (-1, -1), the lower left corner, to (1, 1).
    Vector2 side;
    Vector2 offset;

private:
    void Follow(Vector2 visibleSize) override;
};

/// Where one edge of a stretched thing lies: `relative` goes from -1 to 1 across the screen, `absolute` is added.
struct EdgeAnchor {
    float relative = 0;
    int absolute = 0;
};

/// Moves and sizes its object between four edges, by default those of the screen. It sizes the object's widget,
/// collider and panel clip, whichever it has.
class ScreenStretch : public ScreenFollower {
public:
    EdgeAnchor left{-1}, right{1}, bottom{-1}, top{1};

private:
    void Follow(Vector2 visibleSize) override;
};

/// The widgets below it are drawn, and touched, at its depth.
class UIPanel : public DrawGroup {
public:
    explicit UIPanel(int panelDepth = 0) { depth = panelDepth; }
};

/// Lays out its object's active children in rows.
class UIGrid : public Component {
public:
    Vector2 cellSize{100, 100};
    /// 0 puts all in one row; 1 makes a column.
    int maxPerLine = 0;
    /// Rows are centred on the origin. With this the whole block is too; without, the first row lies at y = 0.
    bool centerVertically = true;

    void Reposition();
    void Start() override { Reposition(); }
};

}  // namespace marzipan
