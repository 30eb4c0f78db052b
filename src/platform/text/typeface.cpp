/*
 * Finds an installed font for a character and turns its glyphs into images for the atlas. `For`
 * asks the typefaces in turn through `Has`, which opens the font file by way of `Face` on first
 * use. `Image` loads a glyph's outline, has `Flattener` cut it into straight segments and passes
 * these to `AddGlyphImage`. Each typeface remembers its face, its coverage and its images, so
 * files are searched for and glyphs converted only once.
 */
#include "platform/text/typeface.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "platform/system/device.h"
#include "platform/system/log.h"
#include "platform/system/parse.h"
#include "platform/text/unicode.h"

namespace marzipan {
namespace {

constexpr float kSubpixels = 64;
// Unhinted outlines keep their true shape, which matters because one picture serves all sizes. The
// shaper sets the same flags, so its advances belong to the same outlines.
constexpr int kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
constexpr const char* kCjkFile = "opentype/noto/NotoSansCJK-Bold.ttc";

FT_Library FreeType() {
    // Never shut down: faces are closed by static destructors.
    static const FT_Library library = [] {
        FT_Library opened = nullptr;
        FT_Init_FreeType(&opened);
        return opened;
    }();
    return library;
}

struct Typefaces {
    Typeface rounded{{.file = "truetype/comfortaa/Comfortaa-Bold.ttf", .weight = 0.018f}};
    // Jua's syllables and capitals stand an eighth shorter than those of Noto Sans CJK and Comfortaa, and its strokes
    // are thinner than Comfortaa's emboldened ones (0.12 em against 0.14); at this scale both match.
    Typeface hangul{{.file = "truetype/woowa-bm/BMJUA_ttf.ttf", .scale = 1.15f}};
    Typeface plain{{.file = "truetype/noto/NotoSans-Bold.ttf"}};
    Typeface arabic{{.file = "truetype/noto/NotoSansArabic-Bold.ttf", .weight = 0.004f}};
    Typeface devanagari{{.file = "truetype/noto/NotoSansDevanagari-Bold.ttf", .weight = 0.004f}};
    Typeface thai{{.file = "truetype/noto/NotoSansThai-Bold.ttf"}};
    Typeface japanese{{.file = kCjkFile, .faceIndex = 0}};
    Typeface simplifiedChinese{{.file = kCjkFile, .faceIndex = 2}};
    Typeface traditionalChinese{{.file = kCjkFile, .faceIndex = 3}};

    static Typefaces& All() {
        static Typefaces all;
        return all;
    }

    /// The three draw the same characters, each in the manner of its region.
    Typeface& Cjk() {
        if (TextLanguage() == "zh_cn") return simplifiedChinese;
        return TextLanguage() == "zh_tw" ? traditionalChinese : japanese;
    }
};

std::vector<std::string> FontFolders() {
    // The order is the order of search. An empty variable leaves an empty first entry, which is
    // skipped below.
    const std::string list = Device::Environment("XDG_DATA_DIRS") + ":/usr/local/share:/usr/share";
    std::vector<std::string> folders;
    for (const std::string_view folder : Split(list, ':')) {
        if (!folder.empty()) folders.push_back(std::string(folder) + "/fonts/");
    }
    return folders;
}

/// Turns an outline's curves into short straight segments.
class Flattener {
public:
    static std::vector<Segment> Flatten(FT_Outline& outline) {
        using Point = const FT_Vector*;
        // The shift and delta left out here are zero, so points arrive unchanged in 1/64 pixels. A
        // callback that returned anything but 0 would stop the walk.
        const FT_Outline_Funcs callbacks{
            .move_to = [](Point to, void* self) { return Of(self).MoveTo(to); },
            .line_to = [](Point to, void* self) { return Of(self).CurveTo({to}); },
            .conic_to =
                [](Point a, Point to, void* self) {
                    return Of(self).CurveTo({a, to});
                },
            .cubic_to =
                [](Point a, Point b, Point to, void* self) {
                    return Of(self).CurveTo({a, b, to});
                },
        };
        Flattener flattener;
        // FreeType ends each contour at its starting point, which gives the closed contours that
        // the winding count relies on.
        FT_Outline_Decompose(&outline, &callbacks, &flattener);
        return std::move(flattener.m_segments);
    }

private:
    static Flattener& Of(void* self) { return *static_cast<Flattener*>(self); }
    static Vector2 InTexels(const FT_Vector* point) { return Vector2(point->x, point->y) / kSubpixels; }

    int MoveTo(const FT_Vector* point) {
        m_pen = InTexels(point);
        return 0;
    }

    int CurveTo(std::initializer_list<const FT_Vector*> controls) {
        std::array<Vector2, 4> points{m_pen};
        int degree = 0;
        for (const FT_Vector* control : controls) points[++degree] = InTexels(control);
        // The number of steps grows with the root of the distance between the curve's ends: 16
        // texels give 1 + 6 = 7 segments. A straight line needs one.
        const int steps = degree == 1 ? 1 : 1 + static_cast<int>(1.5f * std::sqrt(Length(points[degree] - m_pen)));
        for (int step = 1; step <= steps; ++step) {
            // Repeated blending between neighbours leaves the point on the curve in `blend[0]`. It
            // overwrites its input, so each step starts from a fresh copy.
            auto blend = points;
            for (int level = degree; level > 0; --level) {
                for (int i = 0; i < level; ++i) blend[i] = Lerp(blend[i], blend[i + 1], float(step) / steps);
            }
            // The end is taken as it stands, or rounding could leave the contour open.
            const Vector2 next = step == steps ? points[degree] : blend[0];
            m_segments.push_back({m_pen, next});
            m_pen = next;
        }
        return 0;
    }

    Vector2 m_pen{0};
    std::vector<Segment> m_segments;
};

}  // namespace

Typeface::~Typeface() {
    if (m_face) FT_Done_Face(m_face);
}

Typeface* Typeface::For(char32_t character, Font font) {
    Typefaces& all = Typefaces::All();
    if ((font == Font::RoundedHangul || IsHangul(character)) && all.hangul.Has(character)) return &all.hangul;
    // The first typeface that has the character wins, so the order decides between fonts that
    // share one. Later files are not even opened until a character gets that far, which leaves the
    // large CJK file for last.
    for (Typeface* typeface : {&all.rounded, &all.arabic, &all.devanagari, &all.thai, &all.plain, &all.Cjk()}) {
        if (typeface->Has(character)) return typeface;
    }
    return nullptr;
}

Typeface* Typeface::LastResort() {
    Typefaces& all = Typefaces::All();
    // Asks only whether the file opens, not whether it has the character, since glyph 0 is what
    // will be drawn.
    for (Typeface* typeface : {&all.plain, &all.rounded}) {
        if (typeface->Face()) return typeface;
    }
    return nullptr;
}

bool Typeface::Has(char32_t character) {
    // The entry starts as false, so a character also counts as lacking when the font cannot be
    // opened, and is not looked up again.
    const auto [entry, isNew] = m_coverage.try_emplace(character, false);
    if (isNew && Face()) {
        // Some fonts map the characters that they lack to blank glyphs.
        const unsigned glyph = FT_Get_Char_Index(m_face, character);
        // Two points enclose no area, so such a glyph counts as blank. Only a space may be blank
        // and still be covered.
        entry->second = glyph != 0 && FT_Load_Glyph(m_face, glyph, kLoadFlags) == 0 &&
                        (m_face->glyph->outline.n_points > 2 || IsSpace(character));
    }
    return entry->second;
}

FT_FaceRec_* Typeface::Face() {
    // The flag is set before the search, so a font that is not installed is looked for and logged
    // once, and later calls return null at once.
    if (std::exchange(m_opened, true)) return m_face;
    for (const std::string& folder : FontFolders()) {
        if (FT_New_Face(FreeType(), (folder + m_description.file).c_str(), m_description.faceIndex, &m_face) != 0)
            continue;
        // In 1/64 pixels, at one pixel a point: a scaled em need not be a whole number of pixels.
        constexpr int kPointsPerInch = 72;
        // A scale of 1 gives 56 * 64 = 3584, and 1.15 gives 4122, about 64.4 pixels.
        FT_Set_Char_Size(m_face, 0, std::lround(kGlyphEm * kSubpixels * m_description.scale), kPointsPerInch,
                         kPointsPerInch);
        return m_face;
    }
    Log::Error("The font {} is not installed", m_description.file);
    return m_face = nullptr;
}

const GlyphImage* Typeface::Image(unsigned glyph) {
    const auto [entry, isNew] = m_images.try_emplace(glyph, nullptr);
    // Does not open the file itself, so `Face` must have been called before. The outline lies in
    // the face's only glyph slot and has to be flattened before another glyph is loaded. The
    // weight goes from ems to texels: 0.018 becomes about 1. A glyph that fails to load or has no
    // contours stays null.
    if (isNew && FT_Load_Glyph(m_face, glyph, kLoadFlags) == 0)
        entry->second = AddGlyphImage(Flattener::Flatten(m_face->glyph->outline), m_description.weight * kGlyphEm);
    return entry->second;
}

}  // namespace marzipan
