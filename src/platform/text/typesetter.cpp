/*
 * Turns marked-up text into placed glyph quads, link cells and ink rectangles. A short-lived
 * object parses the markup, shapes each paragraph once as a single line and keeps running sums of
 * its advances, so that wrapping at another width needs only subtractions. Measurements stay in
 * ems until placement: shrinking changes the room, not the text. Wrapped lines point into the
 * paragraph list, which therefore has to be complete before the first wrap. Placement comes last
 * and is the step that works in the units of the box.
 */
#include "platform/text/typesetter.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <glm/common.hpp>

#include "platform/text/glyph_atlas.h"
#include "platform/text/markup.h"
#include "platform/text/shaper.h"
#include "platform/text/unicode.h"

namespace marzipan {
namespace {

// Marks a direction without a limit, and also serves as the starting value when the bounds are
// gathered.
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.97f;
// 0.97 to the 80th is about 0.087, so text stops shrinking near a twelfth of its size and is then
// placed whether it fits or not.
constexpr int kMaxShrinkSteps = 80;
/// How far the middle of a capital letter lies above the baseline, in ems.
constexpr float kLetterMiddle = 0.37f;
constexpr float kStrikeThickness = 0.09f;

/// The text between two line feeds. Lengths are in ems.
struct Paragraph {
    std::u32string_view text;
    int start = 0;  ///< Of `text` in the whole.
    bool rightToLeft = false;
    std::vector<ShapedGlyph> glyphs;  ///< As one line.
    std::vector<float> widthBefore;   ///< For each character, and for the end.
    std::vector<bool> breakAfter;
};

struct Line {
    const Paragraph* paragraph;
    // A half-open range of characters, counted from the start of the paragraph and not of the
    // whole text.
    int begin, end;

    float Width() const { return paragraph->widthBefore[end] - paragraph->widthBefore[begin]; }
};

// A line of nothing but spaces ends up empty, with `end` equal to `begin`.
Line WithoutTrailingSpace(Line line) {
    while (line.end > line.begin && IsSpace(line.paragraph->text[line.end - 1])) --line.end;
    return line;
}

// `lines` must not be empty. `Wrap` ensures that by giving even an empty paragraph a line.
float Widest(const std::vector<Line>& lines) {
    return std::ranges::max(lines, {}, &Line::Width).Width();
}

/// A bar one em long, which is stretched over struck glyphs.
const GlyphImage* StrikeImage() {
    // Built when the first struck glyph is placed, and shared by every layout after that.
    static const GlyphImage* const image = [] {
        const Vector2 size = Vector2(1, kStrikeThickness) * float(kGlyphEm);
        // The bar starts at x = 0, so stretching it sideways leaves its left end on the origin it
        // is drawn from.
        const Quad bar = CornersOf(Rect::Around({size.x / 2, kLetterMiddle * kGlyphEm}, size));
        const Segment sides[] = {{bar[0], bar[1]}, {bar[1], bar[2]}, {bar[2], bar[3]}, {bar[3], bar[0]}};
        return AddGlyphImage(sides, 0);
    }();
    return image;
}

class Typesetter {
public:
    // The style is held by reference and must outlive this object.
    Typesetter(std::string_view text, const TextStyle& style) : m_style(style), m_text(ParseMarkup(text)) {}

    TextLayout Run() {
        m_layout.size = m_style.size;
        // Leaves before `RoomInEms` can divide by a size of zero; the caller gets a layout without
        // lines.
        if (m_text.characters.empty() || m_style.size <= 0) return m_layout;
        SplitIntoParagraphs();

        std::vector<Line> lines = Wrap(RoomInEms().x);
        // Each smaller size offers more ems, so the lines are broken anew: a box 300 wide holds 10
        // ems at size 30 and about 10.3 at 29.1.
        for (int step = 0; m_style.shrink && step < kMaxShrinkSteps && !Fits(lines); ++step) {
            m_layout.size *= kShrinkStep;
            lines = Wrap(RoomInEms().x);
        }
        // More lines than paragraphs means that something was wrapped. Breaks that come from line
        // feeds alone are left as they are.
        if (m_style.align == Align::Center && lines.size() > m_paragraphs.size()) lines = Balanced(lines);

        PlaceLines(lines);
        return std::move(m_layout);
    }

private:
    bool Wraps() const { return m_style.wrap && m_style.box.x > 0; }
    // The first line takes one em and each further one the spacing: three lines at a spacing of
    // 1.2 are 3.4 ems high.
    float HeightInEms(std::size_t lineCount) const { return 1 + (lineCount - 1) * m_style.lineSpacing; }

    Vector2 RoomInEms() const {
        const Vector2 room = m_style.box / m_layout.size;
        // The outline takes its share on both sides, measured at the unshrunk size. With a box of
        // 300, a size of 30 and an outline of 3, 10 - 0.2 = 9.8 ems are left.
        return {room.x > 0 ? room.x - 2 * m_style.outline / m_style.size : kUnlimited,
                room.y > 0 ? room.y : kUnlimited};
    }

    bool Fits(const std::vector<Line>& lines) const {
        return Widest(lines) <= RoomInEms().x && HeightInEms(lines.size()) <= RoomInEms().y;
    }

    void SplitIntoParagraphs() {
        const std::u32string_view all = m_text.characters;
        // The `<=` lets a final line feed open one more, empty paragraph: "a\n" gives "a" and "".
        for (std::size_t start = 0; start <= all.size();) {
            Paragraph& paragraph = m_paragraphs.emplace_back();
            paragraph.text = all.substr(start, all.find('\n', start) - start);
            paragraph.start = static_cast<int>(start);
            paragraph.rightToLeft = RunsRightToLeft(paragraph.text);
            paragraph.glyphs = ShapeLine(paragraph.text, m_style.font, paragraph.rightToLeft);
            if (Wraps()) paragraph.breakAfter = FindLineBreaks(paragraph.text);

            std::vector<float>& widths = paragraph.widthBefore;
            widths.resize(paragraph.text.size() + 1);
            // Each advance goes one slot beyond its character, so that the sums leave the
            // character itself out. Advances of 0.5 and 0.6 become 0, 0.5 and 1.1.
            for (const ShapedGlyph& glyph : paragraph.glyphs) widths[glyph.character + 1] += glyph.advance;
            for (std::size_t i = 1; i < widths.size(); ++i) widths[i] += widths[i - 1];
            start += paragraph.text.size() + 1;
        }
    }

    std::vector<Line> Wrap(float width) const {
        std::vector<Line> lines;
        for (const Paragraph& paragraph : m_paragraphs) {
            const int length = static_cast<int>(paragraph.text.size());
            int begin = 0;
            do {
                const int end = Wraps() ? EndOfLine(paragraph, begin, width) : length;
                lines.push_back(Wraps() ? WithoutTrailingSpace({&paragraph, begin, end})
                                        : Line{&paragraph, begin, end});
                // Goes on from the untrimmed end, so spaces cut from this line do not turn up at
                // the head of the next.
                begin = end;
            } while (begin < length);
        }
        return lines;
    }

    /// A word that is too long by itself stays whole if the text may shrink, and is cut otherwise.
    int EndOfLine(const Paragraph& paragraph, int begin, float width) const {
        // The last allowed break that still fits; equal to `begin` while none has been found.
        int best = begin;
        for (int end = begin + 1; end <= static_cast<int>(paragraph.text.size()); ++end) {
            const bool tooWide = WithoutTrailingSpace({&paragraph, begin, end}).Width() > width;
            if (tooWide && best > begin) break;
            // Asking for more than one character keeps at least one on the line, so `Wrap` moves
            // forward even in a very narrow box.
            if (tooWide && !m_style.shrink && end > begin + 1) return end - 1;
            if (paragraph.breakAfter[end - 1]) best = end;
        }
        // Past `begin` only if a break was marked, so `Wrap` counts on one after the paragraph's
        // last character.
        return best;
    }

    /// The narrowest wrapping with no more lines, so that a centred text does not end in one lonely word.
    std::vector<Line> Balanced(std::vector<Line> lines) const {
        constexpr float kNarrowing = 0.01f;
        for (;;) {
            std::vector<Line> narrower = Wrap(Widest(lines) - kNarrowing);
            // The second test also ends the loop: a result is kept only if its widest line is
            // strictly narrower than before.
            if (narrower.size() > lines.size() || Widest(narrower) >= Widest(lines)) return lines;
            lines = std::move(narrower);
        }
    }

    void PlaceLines(const std::vector<Line>& lines) {
        const float height = HeightInEms(lines.size()) * m_layout.size;
        // Heights are measured upwards from the middle of the box. For text 40 high in a box of
        // 100, `top` is 20 when centred, 50 at the top and -10 at the bottom.
        float top = height / 2;
        if (m_style.verticalAlign == VerticalAlign::Top) top = m_style.box.y / 2;
        if (m_style.verticalAlign == VerticalAlign::Bottom) top = height - m_style.box.y / 2;

        m_layout.lineCount = static_cast<int>(lines.size());
        // The sides start inside out, so the first line placed sets both.
        m_layout.bounds = {{kUnlimited, top - height}, {-kUnlimited, top}};
        for (std::size_t i = 0; i < lines.size(); ++i)
            PlaceLine(lines[i], top - (0.5f + i * m_style.lineSpacing) * m_layout.size);
    }

    float LeftEdge(float width, bool rightToLeft) const {
        if (m_style.align == Align::Center) return -width / 2;
        // Without a box this is 0, and the text starts or ends at the origin.
        const float side = std::max(m_style.box.x / 2 - m_style.outline, 0.f);
        const bool mirrored = rightToLeft && Wraps();
        return (m_style.align == Align::Left) != mirrored ? -side : side - width;
    }

    void PlaceLine(const Line& line, float middle) {
        const Paragraph& paragraph = *line.paragraph;
        const std::u32string_view text = paragraph.text.substr(line.begin, line.end - line.begin);
        // Part of a paragraph is shaped again, as letters may take other forms at a line's ends.
        // Either way `glyph.character` counts from the start of the line.
        const std::vector<ShapedGlyph> glyphs = text.size() == paragraph.text.size()
                                                    ? paragraph.glyphs
                                                    : ShapeLine(text, m_style.font, paragraph.rightToLeft);
        const float em = m_layout.size;
        float width = 0;
        for (const ShapedGlyph& glyph : glyphs) width += glyph.advance * em;

        // Lowers the baseline so that the middle of a capital falls on the middle of the line.
        Vector2 pen{LeftEdge(width, paragraph.rightToLeft), middle - kLetterMiddle * em};
        m_layout.bounds.min.x = std::min(m_layout.bounds.min.x, pen.x);
        m_layout.bounds.max.x = std::max(m_layout.bounds.max.x, pen.x + width);
        std::optional<Rect> ink;
        for (const ShapedGlyph& glyph : glyphs) {
            const MarkedText::Marks& marks = m_text.marks[paragraph.start + line.begin + glyph.character];
            const Vector2 cellSize = Vector2(glyph.advance, m_style.lineSpacing) * em;
            const Rect cell = Rect::Around({pen.x + cellSize.x / 2, middle}, cellSize);
            const auto add = [&](const GlyphImage* image, Vector2 origin, Vector2 scale) {
                const Rect rect{origin + image->extent.min * scale, origin + image->extent.max * scale};
                m_layout.glyphs.push_back({CornersOf(rect), pen.y, marks.color, image});
                // Only the ink counts towards the line's ink rectangle, while the quad covers the
                // image's whole extent.
                const Rect drawn{origin + image->ink.min * scale, origin + image->ink.max * scale};
                ink = ink ? Rect{glm::min(ink->min, drawn.min), glm::max(ink->max, drawn.max)} : drawn;
            };
            if (glyph.image) add(glyph.image, pen + glyph.offset * em, Vector2(em));
            // A stroke reaches a little into its neighbours, so that no seam shows between them.
            if (marks.struck) add(StrikeImage(), pen - Vector2(cellSize.x * 0.1f, 0), {cellSize.x * 1.2f, em});
            // One cell for each glyph, so a link of five glyphs yields five entries with the same
            // target.
            if (marks.link >= 0) m_layout.links.push_back({cell, m_text.links[marks.link]});
            pen.x += cellSize.x;
        }
        // A line that draws nothing adds no entry, so `lineInks` can be shorter than `lineCount`.
        if (ink) {
            // The outline grows every letter, and the shadow hangs below it.
            const Vector2 outline(m_style.outline);
            m_layout.lineInks.push_back({ink->min - outline - Vector2(0, m_style.shadow), ink->max + outline});
        }
    }

    const TextStyle& m_style;
    MarkedText m_text;
    std::vector<Paragraph> m_paragraphs;
    TextLayout m_layout;
};

}  // namespace

TextLayout Typeset(std::string_view text, const TextStyle& style) {
    return Typesetter(text, style).Run();
}

}  // namespace marzipan
