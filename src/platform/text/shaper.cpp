#include "platform/text/shaper.h"

#include <algorithm>
#include <memory>
#include <string>

#include <linebreak.h>
#include <raqm.h>
#include <thai/thwbrk.h>

#include "platform/text/typeface.h"
#include "platform/text/unicode.h"

namespace marzipan {
namespace {

constexpr float kShaperUnitsPerEm = kGlyphEm * 64;

/// "zh_tw" is "zh".
std::string BaseLanguage() {
    return std::string(TextLanguage().substr(0, 2));
}

/// Empty if no font is installed.
std::vector<Typeface*> ChooseTypefaces(std::u32string_view line, Font font) {
    std::vector<Typeface*> typefaces;
    for (char32_t character : line) {
        // A joiner only works inside the run that it belongs to.
        const bool follows = IsInvisible(character) && !typefaces.empty();
        Typeface* typeface = follows ? typefaces.back() : Typeface::For(IsInvisible(character) ? ' ' : character, font);
        if (!typeface) typeface = Typeface::LastResort();
        if (!typeface) return {};
        typefaces.push_back(typeface);
    }
    return typefaces;
}

/// Thai words that the dictionary knows only as their parts, so that it would let a line break between those: "striped"
/// is "pattern" and "way", "match" is "take" and "pair". A text that is broken inside a word adds the word here.
constexpr std::u32string_view kThaiCompounds[] = {
    U"ลายทาง",        // striped
    U"จับคู่",           // match, pair up
    U"ขนมปัง",         // bread
    U"ขนมเกลียว",      // spiral sweet
    U"ตาเดิน",         // a move of the game
    U"ประตูมิติ",        // portal
    U"แนวนอน",        // horizontal
    U"แนวตั้ง",         // vertical
    U"แนวทแยง",       // diagonal
    U"นับถอยหลัง",      // count down
    U"ระเบิดเวลา",     // time bomb
    U"กรุบกรอบ",       // crunchy
    U"ใจดี",           // kind
    U"ลองดู",          // try
    U"ความสำเร็จ",     // achievement
    U"ความคืบหน้า",     // progress
    U"ความเป็นส่วนตัว",  // privacy
    U"ข้อกำหนด",       // terms
    U"ข้อผิดพลาด",      // error
    U"ตั้งค่า",          // settings
    U"วิธีเล่น",         // how to play
    U"ถัดไป",          // next
    U"ยอมแพ้",         // give up
    U"หยุดพัก",         // pause
    U"เล่นต่อ",         // play on
    U"ร้านค้า",         // shop
    U"รายวัน",         // daily
    U"ตัวช่วย",         // booster
    U"แจ้งเตือน",       // notify
    U"กระปุกออมสิน",    // piggy bank
    U"ยอดนิยม",        // popular
    U"สุดยอด",         // superb
};

// Thai has no spaces between its words, so they have to be looked up.
void AddThaiBreaks(std::u32string_view paragraph, std::vector<bool>& breaks) {
    static const std::unique_ptr<ThBrk, decltype(&th_brk_delete)> dictionary(th_brk_new(nullptr), th_brk_delete);
    if (!dictionary) return;
    const std::wstring wide(paragraph.begin(), paragraph.end());
    std::vector<int> starts(wide.size());
    starts.resize(th_brk_wc_find_breaks(dictionary.get(), wide.c_str(), starts.data(), starts.size()));
    for (int start : starts) {
        if (start > 0 && IsThai(wide[start - 1]) && IsThai(wide[start])) breaks[start - 1] = true;
    }
    for (const std::u32string_view word : kThaiCompounds) {
        for (std::size_t at = paragraph.find(word); at != paragraph.npos; at = paragraph.find(word, at + 1)) {
            std::fill(breaks.begin() + static_cast<std::ptrdiff_t>(at),
                      breaks.begin() + static_cast<std::ptrdiff_t>(at + word.size() - 1), false);
        }
    }
}

// Japanese may be broken between almost any two letters, but reads better in phrases. A phrase ends in hiragana or in
// punctuation, and what follows in hiragana usually still belongs to it.
void KeepJapanesePhrases(std::u32string_view paragraph, std::vector<bool>& breaks) {
    constexpr std::u32string_view kPhraseEnds = U"、。！？を ";
    for (std::size_t i = 0; i + 1 < paragraph.size(); ++i) {
        const bool endsPhrase = kPhraseEnds.find(paragraph[i]) != kPhraseEnds.npos ||
                                (IsHiragana(paragraph[i]) && !IsHiragana(paragraph[i + 1]));
        if (!endsPhrase) breaks[i] = false;
    }
}

}  // namespace

bool RunsRightToLeft(std::u32string_view paragraph) {
    const auto first = std::ranges::find_if(paragraph, IsRightToLeftLetter);
    if (first == paragraph.end()) return false;
    const auto isLatinLetter = [](char32_t c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; };
    return IsRightToLeft() || std::none_of(paragraph.begin(), first, isLatinLetter);
}

std::vector<ShapedGlyph> ShapeLine(std::u32string_view line, Font font, bool rightToLeft) {
    const std::vector<Typeface*> typefaces = ChooseTypefaces(line, font);
    if (typefaces.empty()) return {};

    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> owner(raqm_create(), raqm_destroy);
    raqm_t* shaper = owner.get();
    const std::vector<std::uint32_t> characters(line.begin(), line.end());
    raqm_set_text(shaper, characters.data(), characters.size());
    raqm_set_par_direction(shaper, rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_language(shaper, BaseLanguage().c_str(), 0, line.size());
    for (std::size_t i = 0; i < line.size(); ++i) raqm_set_freetype_face_range(shaper, typefaces[i]->Face(), i, 1);
    raqm_set_freetype_load_flags(shaper, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
    if (!raqm_layout(shaper)) return {};

    std::size_t count = 0;
    const raqm_glyph_t* placed = raqm_get_glyphs(shaper, &count);
    std::vector<ShapedGlyph> glyphs;
    for (const raqm_glyph_t& glyph : std::span(placed, count)) {
        if (glyph.index == 0 && IsInvisible(line[glyph.cluster])) continue;
        glyphs.push_back({.image = typefaces[glyph.cluster]->Image(glyph.index),
                          .character = static_cast<int>(glyph.cluster),
                          .advance = glyph.x_advance / kShaperUnitsPerEm,
                          .offset = Vector2(glyph.x_offset, glyph.y_offset) / kShaperUnitsPerEm});
    }
    return glyphs;
}

std::vector<bool> FindLineBreaks(std::u32string_view paragraph) {
    [[maybe_unused]] static const bool initialised = (init_linebreak(), true);
    const std::vector<utf32_t> characters(paragraph.begin(), paragraph.end());
    std::string classes(paragraph.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(characters.data(), characters.size(), BaseLanguage().c_str(), classes.data());

    std::vector<bool> breaks(paragraph.size(), true);
    for (std::size_t i = 0; i + 1 < paragraph.size(); ++i) {
        // Korean may be broken between any two syllables, but reads better when words stay whole.
        const bool insideKoreanWord = IsHangul(paragraph[i + 1]) && !IsSpace(paragraph[i]);
        breaks[i] = classes[i] == LINEBREAK_ALLOWBREAK && !insideKoreanWord;
    }
    if (std::ranges::any_of(paragraph, IsThai)) AddThaiBreaks(paragraph, breaks);
    if (std::ranges::any_of(paragraph, IsKana)) KeepJapanesePhrases(paragraph, breaks);
    return breaks;
}

}  // namespace marzipan
