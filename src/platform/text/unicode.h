#pragma once

#include <string>
#include <string_view>

namespace marzipan {

/// A malformed sequence, an overlong form, a surrogate or a noncharacter becomes the replacement character U+FFFD, so
/// that no text we are handed, however broken, reaches the shaper or the line breaker as something it cannot take.
std::u32string DecodeUtf8(std::string_view text);

constexpr bool IsSpace(char32_t c) {
    return c == ' ' || c == 0xa0 || (c >= 0x2000 && c <= 0x200a) || c == 0x202f || c == 0x3000;
}

/// Controls, joiners, direction marks and variation selectors.
constexpr bool IsInvisible(char32_t c) {
    return c < ' ' || c == 0xad || c == 0x61c || (c >= 0x200b && c <= 0x200f) || (c >= 0x202a && c <= 0x202e) ||
           (c >= 0x2060 && c <= 0x2069) || (c >= 0xfe00 && c <= 0xfe0f) || c == 0xfeff;
}

constexpr bool IsHangul(char32_t c) {
    return (c >= 0xac00 && c <= 0xd7a3) || (c >= 0x3131 && c <= 0x318e);
}

constexpr bool IsHiragana(char32_t c) {
    return c >= 0x3041 && c <= 0x309f;
}

constexpr bool IsKana(char32_t c) {
    return c >= 0x3041 && c <= 0x30ff;
}

constexpr bool IsThai(char32_t c) {
    return c >= 0xe01 && c <= 0xe5b;
}

constexpr bool IsRightToLeftLetter(char32_t c) {
    return (c >= 0x5d0 && c <= 0x8ff) || (c >= 0xfb1d && c <= 0xfdff) || (c >= 0xfe70 && c <= 0xfefc);
}

}  // namespace marzipan
