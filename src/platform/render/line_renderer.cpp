/*
 * Gives each world point the same width and a white tint, then draws the ribbon in world space,
 * with the line's colour applied as paint.
 */
#include "platform/render/line_renderer.h"

#include "platform/render/ribbon.h"

namespace marzipan {

void LineRenderer::Draw(Canvas& canvas) {
    if (!sprite) return;
    std::vector<RibbonPoint> ribbon;
    ribbon.reserve(points.size());
    for (Vector3 point : points) ribbon.push_back({point, width, kWhite});
    canvas.UseWorldSpace();
    DrawRibbon(canvas, *sprite, ribbon, {textureOffset, textureOffset + textureScale}, {color, additive});
}

}  // namespace marzipan
