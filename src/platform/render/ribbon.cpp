/*
 * Turns a line of points into quads between neighbours, moving through the picture by distance
 * travelled so that unevenly spaced points do not squeeze it.
 */
#include "platform/render/ribbon.h"

#include <algorithm>

namespace marzipan {

void DrawRibbon(Canvas& canvas, const Sprite& sprite, std::span<const RibbonPoint> points, const Rect& uv,
                Paint paint) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += Length(points[i].position - points[i - 1].position);
    // Fewer than two points, or points all in one place, have no length to divide by below.
    if (length == 0) return;

    constexpr int kTriangles[] = {0, 2, 3, 0, 3, 1};
    std::array<MeshVertex, 4> edges;  // Both sides at the last point, then at this one.
    float travelled = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& point = points[i];
        const Vector2 in = point.position - points[i > 0 ? i - 1 : i].position;
        const Vector2 out = points[std::min(i + 1, points.size() - 1)].position - point.position;
        // Halfway between the directions in and out, so both quads at a bend share one edge.
        const Vector2 along = Normalized(Normalized(in) + Normalized(out));
        const Vector2 left = Vector2(-along.y, along.x) * point.width * 0.5f;
        travelled += Length(in);
        const float u = Lerp(uv.min.x, uv.max.x, std::min(travelled / length, 1.f));
        edges = {edges[2], edges[3], MeshVertex{point.position - left, {u, uv.min.y}, point.color},
                 MeshVertex{point.position + left, {u, uv.max.y}, point.color}};
        // The first point has no edge before it to join to.
        if (i > 0) canvas.DrawTriangles(sprite, edges, kTriangles, paint);
    }
}

}  // namespace marzipan
