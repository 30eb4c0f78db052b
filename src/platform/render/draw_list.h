#pragma once

#include <array>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/scene/math.h"

namespace marzipan {

struct Texture;

struct Vertex {
    Vector2 position;  ///< Screen pixels.
    Vector2 texel;
    glm::vec4 color;  ///< Premultiplied; an alpha of zero adds light.
    Vector2 ink;      ///< Glyphs only: coverage = distance * ink.x + ink.y.
};

/// A convex polygon on the screen. Clipping is done on these, so that it never splits a batch.
struct Polygon {
    /// A quad gains at most one corner from each cut, and the cuts run in few directions.
    static constexpr int kMaxCorners = 20;

    std::array<Vertex, kMaxCorners> corners;
    int count = 0;

    Rect Bounds(Vector2 Vertex::*member = &Vertex::position) const;
    /// Keeps the part where dot(normal, corner.*member) >= offset.
    void Cut(Vector2 normal, float offset, Vector2 Vertex::*member = &Vertex::position);
    void CutTo(const Rect& rect, Vector2 Vertex::*member = &Vertex::position);
};

/// What two polygons must share to be drawn in one call.
struct Material {
    static constexpr int kNoStencil = -1;

    const Texture* texture = nullptr;
    int stencil = kNoStencil;  ///< Index into `DrawList::stencils`.
    bool blended = true;

    friend bool operator==(const Material&, const Material&) = default;
};

/// A picture whose alpha limits another.
struct Stencil {
    const Texture* texture = nullptr;
    Affine screenToTexel;
};

/// The polygons of one frame, from back to front.
struct DrawList {
    struct Shape {
        Material material;
        Rect bounds;
        int firstVertex = 0, vertexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<Shape> shapes;
    std::vector<Stencil> stencils;

    void Add(const Polygon& polygon, const Material& material);
    void Clear();
};

inline bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

inline bool Covers(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
           outer.max.y >= inner.max.y;
}

/// The upright rectangle around the image of `rect`.
Rect BoundsOf(const Rect& rect, const Affine& transform);

}  // namespace marzipan
