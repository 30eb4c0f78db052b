#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/canvas.h"
#include "platform/text/fonts.h"

namespace marzipan {

struct GlyphImage;

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Lengths are in the units of the object that shows the text.
struct TextStyle {
    Font font = Font::Rounded;
    float size = 30;  ///< The height of an em.
    Color color = kWhite;
    float outline =
        0;  ///< How far the outline reaches beyond the letters: a ninth of `size` looks good, a fifth is the most.
    Color outlineColor = kBlack;
    float shadow = 0;             ///< Repeats the outline this much lower, which makes the letters look thick.
    Align align = Align::Center;  ///< Left and right change places for wrapped right-to-left text.
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// The room for the text, centred on the origin. A side of 0 sets no limit, and the text is aligned to the origin.
    Vector2 box{0};
    bool wrap = true;           ///< Breaks lines at the box's width. A line feed always breaks.
    bool shrink = true;         ///< Makes the text smaller until it fits the box.
    float lineSpacing = 1.25f;  ///< In ems.

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// One visible glyph, or a stroke through one.
struct TextGlyph {
    Quad corners;  ///< Includes the room for the outline.
    float baseline = 0;
    std::optional<Color> color;  ///< From mark-up.
    const GlyphImage* image = nullptr;
};

struct TextLayout {
    struct LinkArea {
        Rect rect;
        std::string target;
    };

    std::vector<TextGlyph> glyphs;  ///< Line by line, from left to right.
    std::vector<LinkArea> links;
    Rect bounds;
    /// What the letters of each line cover, outline and shadow included: where the text leaves ink. Top line first; a
    /// line without letters has no entry, so the list may be shorter than `lineCount`.
    std::vector<Rect> lineInks;
    int lineCount = 0;
    float size = 0;  ///< The style's size, or less if the text had to shrink.
};

/// UTF-8 text with its style. It is shaped when it is first drawn or measured after a change.
///
/// Mark-up: `[rrggbb]` colours what follows until `[-]`; `[s]` strikes through until `[/s]`; `[url=...]` starts a link,
/// which ends at `[/url]` together with the colours begun in it. Any other bracket is shown as it stands.
class TextBlock {
public:
    TextStyle style;

    const std::string& Text() const { return m_text; }
    void SetText(std::string_view text);

    const TextLayout& Layout() const;
    /// Whether the next `Layout` has to shape the text again.
    bool IsStale() const;
    /// The target of the link at a point of the text's own space; empty if there is none.
    std::string LinkAt(Vector2 point) const;

    /// For bending the text. What is done to the glyphs lasts until the text is shaped again.
    std::span<TextGlyph> EditGlyphs();
    void Invalidate() { m_changed = true; }

    /// `tint` multiplies the style's colour; outline and mark-up colours take only its alpha.
    void Draw(Canvas& canvas, Color tint = kWhite) const;

private:
    std::string m_text;
    mutable TextLayout m_layout;
    mutable TextStyle m_shapedStyle;
    mutable int m_shapedRevision = 0;
    mutable bool m_changed = true;
};

}  // namespace marzipan
