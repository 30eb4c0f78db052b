#include "platform/text/unicode.h"

#include <bit>
#include <cstdint>

namespace marzipan {
namespace {

constexpr char32_t kReplacement = 0xfffd;

/// The least value that needs a sequence of each length: anything below it was written longer than it had to be.
constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

/// Surrogates stand for nothing on their own, and noncharacters are kept for a program's private use: the line
/// breaker takes U+FFFF for the end of the text. Neither may reach the shaper from a text we were handed.
constexpr bool IsForInterchange(char32_t c) {
    const bool surrogate = c >= 0xd800 && c <= 0xdfff;
    const bool noncharacter = (c >= 0xfdd0 && c <= 0xfdef) || (c & 0xfffe) == 0xfffe;
    return c <= 0x10ffff && !surrogate && !noncharacter;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t next = 0; next < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[next++]);
        const int length = std::countl_one(lead);
        if (length == 0) {
            characters += lead;
            continue;
        }
        if (length == 1 || length > 4) {  // a continuation byte without its lead, or no lead at all
            characters += kReplacement;
            continue;
        }
        char32_t character = lead & (0x7f >> length);
        int read = 1;
        for (; read < length && next < text.size() && (text[next] & 0xc0) == 0x80; ++read)
            character = character << 6 | (text[next++] & 0x3f);
        const bool whole = read == length && character >= kLeastOfLength[length];
        characters += whole && IsForInterchange(character) ? character : kReplacement;
    }
    return characters;
}

}  // namespace marzipan
