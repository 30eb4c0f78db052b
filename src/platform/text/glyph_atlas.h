#pragma once

#include <span>

#include "platform/scene/math.h"

namespace marzipan {

struct Texture;

// A glyph is stored once, as each texel's distance from its edge. That one picture gives a sharp letter and a round
// outline at every size.

/// Texels to an em.
inline constexpr int kGlyphEm = 56;
/// How far beyond the ink the distances reach, in texels.
inline constexpr int kGlyphMargin = 14;
/// The stored value, from 0 to 1, on the edge of the ink. It falls to 0 across the margin.
inline constexpr float kGlyphEdge = 0.75f;
inline constexpr float kGlyphValuesPerEm = kGlyphEdge / kGlyphMargin * kGlyphEm;

struct GlyphImage {
    const Texture* page = nullptr;
    Rect texels;
    Rect extent;  ///< In ems from the pen position, margin included.
    Rect ink;     ///< In ems from the pen position: the shape as drawn, grown by its weight.
};

/// A piece of a closed contour, in texels with y up.
struct Segment {
    Vector2 from, to;
};

/// Stores the shape, grown by `weight` texels, for the life of the process. Gives null for an empty one.
const GlyphImage* AddGlyphImage(std::span<const Segment> contours, float weight);

}  // namespace marzipan
