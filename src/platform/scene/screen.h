#pragma once

#include "platform/scene/math.h"

namespace marzipan {

/// The drawing surface, in pixels from its lower left corner.
class Screen {
public:
    /// The size that the interface is laid out for.
    static constexpr int kLayoutWidth = 640;
    static constexpr int kLayoutHeight = 1136;

    static int Width() { return s_width; }
    static int Height() { return s_height; }
    static Vector2 Size() { return {s_width, s_height}; }
    /// The part that no notch or system bar covers.
    static Rect SafeArea() { return {{0, s_bottomInset}, {s_width, s_height - s_topInset}}; }

    static void Resize(int width, int height) {
        s_width = width > 0 ? width : 1;
        s_height = height > 0 ? height : 1;
    }
    static void SetUnsafeBands(int top, int bottom) {
        s_topInset = top;
        s_bottomInset = bottom;
    }

private:
    static inline int s_width = kLayoutWidth;
    static inline int s_height = kLayoutHeight;
    static inline int s_topInset = 0;
    static inline int s_bottomInset = 0;
};

/// An orthographic view of one layer. `Scene::GetCamera` has the two.
struct Camera {
    /// Half the visible height, in world units.
    float orthographicSize = 1;
    Vector2 position{0};

    float PixelsPerUnit() const { return Screen::Size().y / (2 * orthographicSize); }
    Rect VisibleRect() const { return Rect::Around(position, Screen::Size() / PixelsPerUnit()); }

    Vector2 WorldToScreen(Vector3 world) const {
        return (Vector2(world) - position) * PixelsPerUnit() + Screen::Size() * 0.5f;
    }
    /// The point at z = 0.
    Vector3 ScreenToWorld(Vector2 pixel) const {
        return {(pixel - Screen::Size() * 0.5f) / PixelsPerUnit() + position, 0};
    }
    /// The point that `other` shows at the same place on the screen.
    Vector3 SeenBy(const Camera& other, Vector3 world) const { return other.ScreenToWorld(WorldToScreen(world)); }
};

}  // namespace marzipan
