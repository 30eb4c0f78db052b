/*
 * Clips convex polygons in place and gathers them for a frame. Cut tests a chosen Vector2 member
 * of the vertices, so the same code trims by screen position or by picture coordinate while the
 * other interpolated members follow. Add copies a finished polygon into the shared vertex array
 * and records where it starts, so shapes and vertices must be filled and cleared together.
 */
#include "platform/render/draw_list.h"

#include <algorithm>

#include <glm/common.hpp>

namespace marzipan {
namespace {

// `ink` is taken over rather than interpolated, as all corners of a glyph carry the same value.
Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.texel, b.texel, t), Lerp(a.color, b.color, t), a.ink};
}

void Include(Rect& bounds, Vector2 point) {
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
}

}  // namespace

Rect Polygon::Bounds(Vector2 Vertex::*member) const {
    Rect bounds{corners[0].*member, corners[0].*member};
    for (int i = 1; i < count; ++i) Include(bounds, corners[i].*member);
    return bounds;
}

void Polygon::Cut(Vector2 normal, float offset, Vector2 Vertex::*member) {
    std::array<float, kMaxCorners> inside;
    bool anyOutside = false;
    for (int i = 0; i < count; ++i) {
        const Vector2 point = corners[i].*member;
        inside[i] = normal.x * point.x + normal.y * point.y - offset;
        anyOutside |= inside[i] < 0;
    }
    if (!anyOutside) return;

    std::array<Vertex, kMaxCorners> kept;
    int keptCount = 0;
    // A round adds at most two corners, so it runs only while two still fit. A corner exactly on
    // the line is kept and makes no crossing. Distances of 3 and -1 put the new corner at t = 3 /
    // 4.
    for (int i = 0; i < count && keptCount + 2 <= kMaxCorners; ++i) {
        const int next = (i + 1) % count;
        if (inside[i] >= 0) kept[keptCount++] = corners[i];
        if (inside[i] * inside[next] < 0)
            kept[keptCount++] = Between(corners[i], corners[next], inside[i] / (inside[i] - inside[next]));
    }
    count = keptCount < 3 ? 0 : keptCount;
    std::copy_n(kept.begin(), count, corners.begin());
}

void Polygon::CutTo(const Rect& rect, Vector2 Vertex::*member) {
    Cut({1, 0}, rect.min.x, member);
    Cut({-1, 0}, -rect.max.x, member);
    Cut({0, 1}, rect.min.y, member);
    Cut({0, -1}, -rect.max.y, member);
}

void DrawList::Add(const Polygon& polygon, const Material& material) {
    shapes.push_back({material, polygon.Bounds(), static_cast<int>(vertices.size()), polygon.count});
    vertices.insert(vertices.end(), polygon.corners.begin(), polygon.corners.begin() + polygon.count);
}

void DrawList::Clear() {
    vertices.clear();
    shapes.clear();
    stencils.clear();
}

Rect BoundsOf(const Rect& rect, const Affine& transform) {
    const Vector2 first = transform.Apply(rect.min);
    Rect bounds{first, first};
    for (Vector2 corner : {Vector2(rect.max.x, rect.min.y), rect.max, Vector2(rect.min.x, rect.max.y)})
        Include(bounds, transform.Apply(corner));
    return bounds;
}

}  // namespace marzipan
