#include "platform/text/unicode.h"

#include <bit>
#include <cstdint>

namespace marzipan {

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xfffd;
    constexpr char32_t kLast = 0x10ffff;

    std::u32string characters;
    for (std::size_t next = 0; next < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[next++]);
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7f >> length);
        int read = 1;
        for (; read < length && next < text.size() && (text[next] & 0xc0) == 0x80; ++read)
            character = character << 6 | (text[next++] & 0x3f);
        const bool sound = length == 0 || (length >= 2 && length <= 4 && read == length && character <= kLast);
        characters += sound ? character : kReplacement;
    }
    return characters;
}

}  // namespace marzipan
