#pragma once

#include <span>

#include "platform/render/canvas.h"

namespace marzipan {

struct RibbonPoint {
    Vector2 position;
    float width;
    Color color;
};

/// Draws a band through the points, with the part `uv` of the sprite stretched evenly along it from left to right.
void DrawRibbon(Canvas& canvas, const Sprite& sprite, std::span<const RibbonPoint> points, const Rect& uv, Paint paint);

}  // namespace marzipan
