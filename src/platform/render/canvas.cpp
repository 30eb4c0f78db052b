/*
 * Turns sprites, glyphs and meshes into convex screen polygons and appends them to the frame's
 * draw list. Place sets the transform, alpha, clip and holes that later calls share, and drops the
 * cuts and stencil of the drawable before. The draw calls build polygons with screen positions and
 * premultiplied colours and hand them to Submit, which trims them by the pending cuts, then by the
 * clip rectangle, and last splits them around the holes.
 */
#include "platform/render/canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace marzipan {
namespace {

constexpr Rect kWholePicture{{0, 0}, {1, 1}};
constexpr float kInvisibleAlpha = 0.5f / 255;

/// Stays half a texel inside the sprite, so that filtering never picks up a neighbour on the page.
Vector2 TexelOf(const Sprite& sprite, Vector2 uv) {
    // A sprite 10 texels wide that starts at 20 maps u = 0 to 20.5 and u = 1 to 29.5. The v axis
    // is turned over, since uv counts from the bottom and texel rows from the top.
    const Vector2 span = sprite.texels.Size() - 1.f;
    return sprite.texels.min + 0.5f + Vector2(uv.x, 1 - uv.y) * span;
}

// Corners and `uv` are paired by position, so a `uv` whose min exceeds its max mirrors the
// picture; DrawSprite uses this to flip, and DrawGlyph to put the last texel row at the bottom.
void SetQuad(Polygon& polygon, const Affine& toScreen, const Quad& corners, const Rect& uv, glm::vec4 color) {
    const Quad texels = CornersOf(uv);
    polygon.count = 4;
    for (int i = 0; i < 4; ++i) polygon.corners[i] = {toScreen.Apply(corners[i]), texels[i], color, {0, 0}};
}

/// Where the three slices of one axis begin and end.
std::array<float, 4> SliceEdges(float from, float to, float firstBorder, float lastBorder) {
    const float borders = firstBorder + lastBorder;
    // Borders of 8 and 12 on a length of 10 are squeezed by 0.5 to 4 and 6, giving the edges 0, 4,
    // 4, 10, so the slices do not cross. Without borders the test fails and nothing is divided by
    // zero.
    const float squeeze = borders > std::abs(to - from) ? std::abs(to - from) / borders : 1;
    const float direction = std::copysign(squeeze, to - from);
    return {from, from + firstBorder * direction, to - lastBorder * direction, to};
}

}  // namespace

// `holes` is a span, so its memory must last until the drawable has been drawn.
void Canvas::Place(const Placement& placement) {
    m_placement = placement;
    m_cuts.clear();
    m_stencil = Material::kNoStencil;
}

void Canvas::DrawSprite(const Sprite& sprite, const Rect& rect, Paint paint, Flip flip) {
    const Vector2 start(flip.x, flip.y);
    DrawPatch(sprite, CornersOf(rect), {start, 1.f - start}, paint);
}

void Canvas::DrawQuad(const Sprite& sprite, const Quad& corners, Paint paint) {
    DrawPatch(sprite, corners, kWholePicture, paint);
}

void Canvas::DrawRegion(const Sprite& sprite, const Rect& rect, const Rect& uv, Paint paint) {
    Polygon polygon;
    SetQuad(polygon, m_placement.toScreen, CornersOf(rect), uv, Premultiplied(paint));
    DrawRepeating(sprite, polygon);
}

void Canvas::DrawSliced(const Sprite& sprite, const Rect& rect, Paint paint, float unitsPerArtUnit) {
    if (!sprite.HasBorder()) return DrawSprite(sprite, rect, paint);
    const auto [left, top, right, bottom] = sprite.border;
    const auto xs = SliceEdges(rect.min.x, rect.max.x, left * unitsPerArtUnit, right * unitsPerArtUnit);
    const auto ys = SliceEdges(rect.min.y, rect.max.y, bottom * unitsPerArtUnit, top * unitsPerArtUnit);
    // These edges are fractions of the picture and ignore the squeeze above, so a shrunken border
    // still shows all of its art.
    const auto us = SliceEdges(0, 1, left / sprite.size.x, right / sprite.size.x);
    const auto vs = SliceEdges(0, 1, bottom / sprite.size.y, top / sprite.size.y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            DrawPatch(sprite, CornersOf({{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}}),
                      {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}, paint);
        }
    }
}

// The whole picture is laid out and then cut, so that borders and art do not stretch with the
// amount. On a rect from 0 to 200 with an amount of 0.25, Right keeps x up to 50 and Left keeps x
// from 150.
void Canvas::DrawFilled(const Sprite& sprite, const Rect& rect, Fill fill, Paint paint) {
    if (fill.amount <= 0) return;
    if (fill.amount >= 1) return DrawSliced(sprite, rect, paint);
    const Affine& toScreen = m_placement.toScreen;
    const Vector2 filled = rect.Size() * fill.amount;
    switch (fill.direction) {
        case Fill::Direction::Right: AddCut(toScreen, rect.min + filled, {-1, 0}); break;
        case Fill::Direction::Left: AddCut(toScreen, rect.max - filled, {1, 0}); break;
        case Fill::Direction::Up: AddCut(toScreen, rect.min + filled, {0, -1}); break;
        case Fill::Direction::Down: AddCut(toScreen, rect.max - filled, {0, 1}); break;
        // The round directions return here because DrawSector removes its own cuts; the `pop_back`
        // below belongs to the straight ones.
        case Fill::Direction::Clockwise: return DrawSector(sprite, rect, paint, 0, fill.amount);
        case Fill::Direction::Anticlockwise: return DrawSector(sprite, rect, paint, 1 - fill.amount, 1);
    }
    DrawSliced(sprite, rect, paint);
    m_cuts.pop_back();
}

void Canvas::DrawSector(const Sprite& sprite, const Rect& rect, Paint paint, float fromTurn, float toTurn) {
    // Two cuts can only make a wedge of up to half a turn.
    if (fromTurn < 0.5f && toTurn > 0.5f) {
        DrawSector(sprite, rect, paint, fromTurn, 0.5f);
        fromTurn = 0.5f;
    }
    const auto clockwiseOf = [](float turn) { return Vector2(std::cos(2 * kPi * turn), -std::sin(2 * kPi * turn)); };
    // Turns count clockwise from twelve o'clock, and clockwiseOf points a quarter turn clockwise
    // of the hand. From 0 to 0.25 the two normals are (1, 0) and (0, 1), which leaves the upper
    // right quarter.
    AddCut(m_placement.toScreen, rect.Center(), clockwiseOf(fromTurn));
    AddCut(m_placement.toScreen, rect.Center(), -clockwiseOf(toTurn));
    DrawSliced(sprite, rect, paint);
    m_cuts.resize(m_cuts.size() - 2);
}

void Canvas::DrawTiled(const Sprite& sprite, const Rect& rect, Vector2 tileSize, Paint paint) {
    if (tileSize.x > 0 && tileSize.y > 0) DrawRegion(sprite, rect, {{0, 0}, rect.Size() / tileSize}, paint);
}

void Canvas::DrawTriangles(const Sprite& sprite, std::span<const MeshVertex> vertices, std::span<const int> indices,
                           Paint paint) {
    Polygon polygon;
    polygon.count = 3;
    for (std::size_t first = 0; first + 3 <= indices.size(); first += 3) {
        for (int i = 0; i < 3; ++i) {
            const MeshVertex& vertex = vertices[indices[first + i]];
            polygon.corners[i] = {m_placement.toScreen.Apply(vertex.position),
                                  vertex.uv,
                                  Premultiplied({paint.color * vertex.color, paint.additive}),
                                  {0, 0}};
        }
        DrawRepeating(sprite, polygon);
    }
}

void Canvas::DrawGlyph(const Texture& page, const Rect& texels, const Quad& corners, Color color, float edge,
                       float valuesPerUnit) {
    if (color.a * m_placement.alpha < kInvisibleAlpha) return;
    Polygon polygon;
    const Rect upright{{texels.min.x, texels.max.y}, {texels.max.x, texels.min.y}};
    SetQuad(polygon, m_placement.toScreen, corners, upright, Premultiplied(color));
    // The edge is blurred over one screen pixel, but never so widely that the empty margin gets ink.
    const float sharpness = std::max(PixelsPerUnit() / valuesPerUnit, 0.5f / edge);
    // Coverage is 0.5 exactly on the edge. With an edge of 0.5 and a sharpness of 4 the ink is (4,
    // -1.5): a distance of 0.375 gives 0 and one of 0.625 gives 1.
    for (int i = 0; i < polygon.count; ++i) polygon.corners[i].ink = {sharpness, 0.5f - edge * sharpness};
    Submit(polygon, {&page, m_stencil});
}

// The cuts trim to the rectangle, and the stencil handles the shape within it. A second call adds
// its cuts to the first, but its stencil replaces the earlier one, as a material holds a single
// index.
void Canvas::KeepInside(const Sprite& shape, const Rect& rect, const Affine& rectToWorld) {
    const Affine toScreen = m_placement.worldToScreen * rectToWorld;
    AddCut(toScreen, rect.min, {1, 0});
    AddCut(toScreen, rect.min, {0, 1});
    AddCut(toScreen, rect.max, {-1, 0});
    AddCut(toScreen, rect.max, {0, -1});

    const auto texelAt = [&](Vector2 pixel) {
        return TexelOf(shape, (Vector2(toScreen.Unapply({pixel, 0})) - rect.min) / rect.Size());
    };
    // The map from pixels to texels is affine, so its values at three pixels define it: the first
    // is the translation and the differences are the axes.
    const Vector2 origin = texelAt({0, 0});
    m_stencil = static_cast<int>(m_list.stencils.size());
    m_list.stencils.push_back({shape.page, {texelAt({1, 0}) - origin, texelAt({0, 1}) - origin, 1, {origin, 0}}});
}

bool Canvas::IsVisible(const Rect& rect) const {
    return Overlap(BoundsOf(rect, m_placement.toScreen), m_placement.clip);
}

float Canvas::PixelsPerUnit() const {
    return (Length(m_placement.toScreen.xAxis) + Length(m_placement.toScreen.yAxis)) / 2;
}

void Canvas::DrawPatch(const Sprite& sprite, const Quad& corners, const Rect& uv, Paint paint) {
    if (paint.color.a * m_placement.alpha < kInvisibleAlpha) return;
    Polygon polygon;
    SetQuad(polygon, m_placement.toScreen, corners, {TexelOf(sprite, uv.min), TexelOf(sprite, uv.max)},
            Premultiplied(paint));
    Submit(polygon, {sprite.page, m_stencil});
}

// A sprite on an atlas page cannot wrap around, so the polygon is cut wherever the picture starts again.
void Canvas::DrawRepeating(const Sprite& sprite, const Polygon& polygon) {
    const Rect uv = polygon.Bounds(&Vertex::texel);
    const glm::ivec2 first = glm::floor(uv.min);
    // A uv range without extent on a whole number, such as 1 to 1, would otherwise cover no tile.
    // A range from 0 to 2.5 covers tiles 0, 1 and 2.
    const glm::ivec2 end = glm::max(glm::ivec2(glm::ceil(uv.max)), first + 1);
    for (int row = first.y; row < end.y; ++row) {
        for (int column = first.x; column < end.x; ++column) {
            const Vector2 tile(column, row);
            Polygon part = polygon;
            part.CutTo({tile, tile + 1.f}, &Vertex::texel);
            for (int i = 0; i < part.count; ++i) part.corners[i].texel = TexelOf(sprite, part.corners[i].texel - tile);
            Submit(part, {sprite.page, m_stencil});
        }
    }
}

void Canvas::AddCut(const Affine& toScreen, Vector2 point, Vector2 normal) {
    const Vector2 anchor = toScreen.Apply(point);
    // The line of the cut is transformed and the normal rebuilt at right angles to it, because a
    // normal transformed directly would not stay perpendicular under skew or uneven scale. A
    // mirroring transform swaps the sides, so the sign is turned. The length of `across` does not
    // matter, as the offset scales with it.
    const Vector2 along = toScreen.xAxis * -normal.y + toScreen.yAxis * normal.x;
    const bool mirrored = toScreen.xAxis.x * toScreen.yAxis.y < toScreen.xAxis.y * toScreen.yAxis.x;
    const Vector2 across = Vector2(along.y, -along.x) * (mirrored ? -1.f : 1.f);
    m_cuts.push_back({across, across.x * anchor.x + across.y * anchor.y});
}

glm::vec4 Canvas::Premultiplied(Paint paint) const {
    const float alpha = std::clamp(paint.color.a * m_placement.alpha, 0.f, 1.f);
    return {paint.color.r * alpha, paint.color.g * alpha, paint.color.b * alpha, paint.additive ? 0 : alpha};
}

void Canvas::Submit(Polygon& polygon, const Material& material) {
    for (const Cut& cut : m_cuts) polygon.Cut(cut.normal, cut.offset);
    if (polygon.count == 0) return;
    const Rect bounds = polygon.Bounds();
    // The test for an empty polygon has to come before Bounds, which reads the first corner. A
    // patch squeezed to no width or height ends here.
    if (bounds.min.x == bounds.max.x || bounds.min.y == bounds.max.y || !Overlap(bounds, m_placement.clip)) return;
    if (!Covers(m_placement.clip, bounds)) polygon.CutTo(m_placement.clip);
    SubmitAroundHoles(polygon, material, m_placement.holes);
}

// Holes before the first that overlaps cannot touch any piece, so the recursion passes on only
// those after it. For a square from 0 to 100 with a hole from 40 to 60, the strips above and below
// span the full width, while the right and left pieces are only as high as the hole. Pieces share
// edges but no area, so blended colours are not laid on twice.
void Canvas::SubmitAroundHoles(const Polygon& polygon, const Material& material, std::span<const MaskHole> holes) {
    if (polygon.count == 0) return;
    const Rect bounds = polygon.Bounds();
    const auto hole = std::ranges::find_if(holes, [&](const MaskHole& each) { return Overlap(each.rect, bounds); });
    if (hole == holes.end()) return m_list.Add(polygon, material);

    const Rect& rect = hole->rect;
    const Cut beyondSides[] = {
        {{0, 1}, rect.max.y}, {{0, -1}, -rect.min.y}, {{1, 0}, rect.max.x}, {{-1, 0}, -rect.min.x}};
    const std::span further(hole + 1, holes.end());
    Polygon rest = polygon;
    for (const Cut& side : beyondSides) {
        Polygon part = rest;
        part.Cut(side.normal, side.offset);
        SubmitAroundHoles(part, material, further);
        rest.Cut(-side.normal, -side.offset);
    }
    if (hole->radius > 0) SubmitRoundedCorners(rest, material, *hole, further);
}

// Each corner's arc is a run of chords, about `kPixelsPerChord` long. What lies in the corner's square beyond a chord,
// and within those before it, shows; the corners do not meet, so each starts from all that the rectangle holds.
void Canvas::SubmitRoundedCorners(const Polygon& inside, const Material& material, const MaskHole& hole,
                                  std::span<const MaskHole> further) {
    constexpr float kPixelsPerChord = 6, kQuarterTurn = glm::half_pi<float>();
    constexpr int kMostChords = 8;
    // At most half of each side, so that the corner squares cannot overlap.
    const float radius = std::min({hole.radius, hole.rect.Size().x / 2, hole.rect.Size().y / 2});
    // A radius of 20 has an arc of about 31.4 pixels, which takes 6 chords.
    const int chords = std::clamp(static_cast<int>(std::ceil(radius * kQuarterTurn / kPixelsPerChord)), 1, kMostChords);
    const float step = kQuarterTurn / static_cast<float>(chords);
    for (const Vector2 side : {Vector2(1, 1), Vector2(-1, 1), Vector2(-1, -1), Vector2(1, -1)}) {
        const Vector2 corner(side.x > 0 ? hole.rect.max.x : hole.rect.min.x,
                             side.y > 0 ? hole.rect.max.y : hole.rect.min.y);
        const Vector2 centre = corner - radius * side;
        Polygon rest = inside;
        rest.Cut({side.x, 0}, side.x * centre.x);
        rest.Cut({0, side.y}, side.y * centre.y);
        for (int chord = 0; chord < chords && rest.count > 0; ++chord) {
            const float middle = (static_cast<float>(chord) + 0.5f) * step;
            const Vector2 normal = side * Vector2(std::cos(middle), std::sin(middle));
            // The chord's distance from the centre, which puts its ends on the arc. With a single
            // chord and a radius of 10 it is 10 * cos(45°), about 7.07.
            const float offset = glm::dot(normal, centre) + radius * std::cos(step / 2);
            Polygon part = rest;
            part.Cut(normal, offset);
            SubmitAroundHoles(part, material, further);
            rest.Cut(-normal, -offset);
        }
    }
}

}  // namespace marzipan
