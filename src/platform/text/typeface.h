#pragma once

#include <string>
#include <unordered_map>

#include "platform/text/fonts.h"
#include "platform/text/glyph_atlas.h"

struct FT_FaceRec_;

namespace marzipan {

/// One installed font file, opened when it is first needed.
class Typeface {
public:
    struct Description {
        const char* file;  ///< Below a "fonts" folder of the system.
        int faceIndex = 0;
        float weight = 0;  ///< Added to every side of a stroke, in ems.
        /// How much larger than its em it is drawn, so that its letters stand as tall as those of the other
        /// typefaces in the same style.
        float scale = 1;
    };

    explicit Typeface(const Description& description) : m_description(description) {}
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    /// The first typeface, beginning with that of `font`, that can draw the character; null if none can.
    static Typeface* For(char32_t character, Font font);
    /// The typeface whose "missing" box stands for characters that nothing can draw; null without any font.
    static Typeface* LastResort();

    bool Has(char32_t character);
    /// Sized to `kGlyphEm` pixels an em, times its scale; null if the file is not installed.
    FT_FaceRec_* Face();
    /// Null for a glyph without ink.
    const GlyphImage* Image(unsigned glyph);

private:
    Description m_description;
    bool m_opened = false;
    FT_FaceRec_* m_face = nullptr;
    std::unordered_map<char32_t, bool> m_coverage;
    std::unordered_map<unsigned, const GlyphImage*> m_images;
};

}  // namespace marzipan
