#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"
#include "platform/scene/math.h"

namespace marzipan {

/// How a picture is laid on: multiplied by `color`, and covering what is behind it or adding light to it.
struct Paint {
    Paint(Color tint = kWhite, bool addsLight = false) : color(tint), additive(addsLight) {}

    Color color;
    bool additive;
};

struct Flip {
    bool x = false, y = false;
};

/// The part of a picture that a progress bar or a clock face shows.
struct Fill {
    enum class Direction { Right, Left, Up, Down, Clockwise, Anticlockwise };

    Direction direction = Direction::Right;  ///< The way it grows; the round ones start at twelve o'clock.
    float amount = 1;
};

/// `uv` runs from (0, 0) at the sprite's lower left to (1, 1); beyond that the picture repeats.
struct MeshVertex {
    Vector2 position{0};
    Vector2 uv{0};
    Color color;
};

/// Lower left, lower right, upper right, upper left.
using Quad = std::array<Vector2, 4>;

inline Quad CornersOf(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

/// A part of the screen that a mask keeps clear: a rectangle in pixels, with its corners rounded by `radius` pixels.
struct MaskHole {
    Rect rect;
    float radius = 0;
};

/// What a `Drawable` draws with. All positions are in the drawable's own space; the canvas applies its transform, the
/// alpha and clipping of its groups, and the masks in front of it. It does not apply `Drawable::color`.
class Canvas {
public:
    /// Where the drawable stands. Screen positions are pixels from the lower left.
    struct Placement {
        Affine toScreen;
        Affine worldToScreen;
        float alpha = 1;
        Rect clip;
        std::span<const MaskHole> holes;
    };

    explicit Canvas(DrawList& list) : m_list(list) {}

    void Place(const Placement& placement);

    void DrawSprite(const Sprite& sprite, const Rect& rect, Paint paint = {}, Flip flip = {});
    /// The whole picture on any parallelogram.
    void DrawQuad(const Sprite& sprite, const Quad& corners, Paint paint = {});
    /// Shows the part `uv` of the picture (see `MeshVertex`), which repeats.
    void DrawRegion(const Sprite& sprite, const Rect& rect, const Rect& uv, Paint paint = {});
    /// Nine-slice; a sprite without a border is simply stretched. Borders shrink when `rect` is too small for them.
    void DrawSliced(const Sprite& sprite, const Rect& rect, Paint paint = {}, float unitsPerArtUnit = 1);
    /// A part of what `DrawSliced` would show.
    void DrawFilled(const Sprite& sprite, const Rect& rect, Fill fill, Paint paint = {});
    /// Repeats the picture from the lower left corner of `rect`.
    void DrawTiled(const Sprite& sprite, const Rect& rect, Vector2 tileSize, Paint paint = {});
    void DrawTriangles(const Sprite& sprite, std::span<const MeshVertex> vertices, std::span<const int> indices,
                       Paint paint = {});
    /// A glyph from a page of distances: inked where the stored distance, from 0 to 1, is above `edge`.
    /// `valuesPerUnit` is how much that distance changes over one unit of the drawable's space.
    void DrawGlyph(const Texture& page, const Rect& texels, const Quad& corners, Color color, float edge,
                   float valuesPerUnit);

    /// Until the next drawable, shows only what falls on the opaque parts of `shape`, stretched over a world rectangle.
    void KeepInside(const Sprite& shape, const Rect& rect, const Affine& rectToWorld);
    /// Until the next drawable, positions are world positions.
    void UseWorldSpace() { m_placement.toScreen = m_placement.worldToScreen; }
    /// Whether any of `rect` can show, for skipping costly work.
    bool IsVisible(const Rect& rect) const;
    /// Screen pixels to one unit of the drawable's space.
    float PixelsPerUnit() const;

private:
    /// Keeps the screen points p with dot(normal, p) >= offset.
    struct Cut {
        Vector2 normal;
        float offset;
    };

    void DrawPatch(const Sprite& sprite, const Quad& corners, const Rect& uv, Paint paint);
    void DrawRepeating(const Sprite& sprite, const Polygon& polygon);
    void DrawSector(const Sprite& sprite, const Rect& rect, Paint paint, float fromTurn, float toTurn);
    /// Adds the cut that keeps the side of `point` that `normal` points to, both given in the space of `toScreen`.
    void AddCut(const Affine& toScreen, Vector2 point, Vector2 normal);
    glm::vec4 Premultiplied(Paint paint) const;
    void Submit(Polygon& polygon, const Material& material);
    void SubmitAroundHoles(const Polygon& polygon, const Material& material, std::span<const MaskHole> holes);
    /// What of `inside`, which lies within the hole's rectangle, its rounded corners leave outside their arcs.
    void SubmitRoundedCorners(const Polygon& inside, const Material& material, const MaskHole& hole,
                              std::span<const MaskHole> further);

    DrawList& m_list;
    Placement m_placement;
    std::vector<Cut> m_cuts;
    int m_stencil = Material::kNoStencil;
};

}  // namespace marzipan
