#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/math.h"
#include "platform/text/fonts.h"

namespace marzipan {

struct GlyphImage;

/// Lengths are in ems.
struct ShapedGlyph {
    const GlyphImage* image = nullptr;  ///< Null if it has no ink.
    int character = 0;                  ///< Index of the first character that it stands for.
    float advance = 0;
    Vector2 offset{0};
};

bool RunsRightToLeft(std::u32string_view paragraph);

/// The glyphs of one line, from left to right.
std::vector<ShapedGlyph> ShapeLine(std::u32string_view line, Font font, bool rightToLeft);

/// For each character, whether a line may end after it.
std::vector<bool> FindLineBreaks(std::u32string_view paragraph);

}  // namespace marzipan
