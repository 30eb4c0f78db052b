/*
 * Builds a text style from an ink, a font size and a box, with outline and shadow widths that grow
 * with the size.
 */
#include "scenes/kit/style.h"

namespace marzipan {
namespace {

// As shares of the font size.
constexpr float kOutlineWidth = 1.f / 9;
constexpr float kShadowDrop = 1.f / 20;

}  // namespace

TextStyle Lettering(const Ink& ink, float size, Vector2 box) {
    TextStyle style{.size = size, .color = ink.fill, .box = box};
    // At size 36 the outline is 4 wide and the shadow 1.8; an ink without an outline gets neither.
    if (ink.outline) {
        style.outline = size * kOutlineWidth;
        style.outlineColor = *ink.outline;
        style.shadow = size * kShadowDrop;
    }
    return style;
}

}  // namespace marzipan
