#include "platform/text/text_block.h"

#include <algorithm>

#include "platform/text/glyph_atlas.h"
#include "platform/text/typesetter.h"

namespace marzipan {
namespace {

constexpr float kMarginInEms = float(kGlyphMargin) / kGlyphEm;
constexpr float kWidestOutline = 0.2f;

/// What is drawn of every glyph in one pass.
struct Ink {
    float reach;  ///< Beyond the letter, in ems.
    Vector2 offset{0};
};

/// Leaves out the part of the glyph's margin that stays empty, which would be most of its pixels.
void DrawGlyph(Canvas& canvas, const TextGlyph& glyph, float em, Ink ink, Color color) {
    const GlyphImage& image = *glyph.image;
    const float pixel = 1 / (canvas.PixelsPerUnit() * em);
    const Vector2 trim = std::max(kMarginInEms - ink.reach - pixel, 0.f) / image.extent.Size();
    const Vector2 across = (glyph.corners[1] - glyph.corners[0]) * trim.x;
    const Vector2 up = (glyph.corners[3] - glyph.corners[0]) * trim.y;
    Quad corners = {across + up, up - across, -across - up, across - up};
    for (int i = 0; i < 4; ++i) corners[i] += glyph.corners[i] + ink.offset;
    const Vector2 inset = image.texels.Size() * trim;
    canvas.DrawGlyph(*image.page, {image.texels.min + inset, image.texels.max - inset}, corners, color,
                     kGlyphEdge - ink.reach * kGlyphValuesPerEm, kGlyphValuesPerEm / em);
}

}  // namespace

void TextBlock::SetText(std::string_view text) {
    if (m_text == text) return;
    m_text = text;
    m_changed = true;
}

bool TextBlock::IsStale() const {
    // Colours are applied while drawing, so a fade costs no shaping.
    TextStyle shaped = m_shapedStyle;
    shaped.color = style.color;
    shaped.outlineColor = style.outlineColor;
    return m_changed || shaped != style || m_shapedRevision != TextSettingsRevision();
}

const TextLayout& TextBlock::Layout() const {
    if (IsStale()) {
        m_layout = Typeset(m_text, style);
        m_shapedStyle = style;
        m_shapedRevision = TextSettingsRevision();
        m_changed = false;
    }
    return m_layout;
}

std::string TextBlock::LinkAt(Vector2 point) const {
    for (const TextLayout::LinkArea& area : Layout().links) {
        if (area.rect.Contains(point)) return area.target;
    }
    return {};
}

std::span<TextGlyph> TextBlock::EditGlyphs() {
    Layout();
    return m_layout.glyphs;
}

void TextBlock::Draw(Canvas& canvas, Color tint) const {
    const Color fill = style.color * tint;
    if (fill.a <= 0) return;
    const TextLayout& layout = Layout();
    const auto drawOutline = [&](float drop) {
        const Ink ink{std::min(style.outline / style.size, kWidestOutline), {0, -drop * layout.size / style.size}};
        // The outline lies under the whole letter and would darken it while it fades, so it goes faster.
        const Color color = style.outlineColor.WithAlpha(style.outlineColor.a * fill.a * fill.a);
        for (const TextGlyph& glyph : layout.glyphs) DrawGlyph(canvas, glyph, layout.size, ink, color);
    };
    if (style.shadow != 0) drawOutline(style.shadow);
    if (style.outline > 0) drawOutline(0);
    for (const TextGlyph& glyph : layout.glyphs)
        DrawGlyph(canvas, glyph, layout.size, {0}, glyph.color ? glyph.color->WithAlpha(fill.a) : fill);
}

}  // namespace marzipan
