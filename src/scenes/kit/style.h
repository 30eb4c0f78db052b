#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text/text_block.h"

// The colours, lettering and stacking order that all screens and windows share.
namespace marzipan {

/// A colour in which buttons, badges and stage tiles are drawn.
struct Hue {
    std::string_view name;
    /// Its darkest shade, which outlines white text on it.
    Color dark;

    /// The sprite of a family in this colour: "button" gives "button_green".
    std::string Sprite(std::string_view family) const { return std::string(family) + '_' + std::string(name); }
};

inline constexpr Hue kGreen{"green", Color::Rgb(0x125c22)};
inline constexpr Hue kBlue{"blue", Color::Rgb(0x0b3a8a)};
inline constexpr Hue kPink{"pink", Color::Rgb(0x7a1f4d)};
inline constexpr Hue kOrange{"orange", Color::Rgb(0x8a4500)};
inline constexpr Hue kRed{"red", Color::Rgb(0x7a0a2a)};
inline constexpr Hue kPurple{"purple", Color::Rgb(0x461176)};
inline constexpr Hue kGrey{"grey", Color::Rgb(0x5a5078)};

/// How text is coloured.
struct Ink {
    Color fill;
    std::optional<Color> outline;
};

// On cream.
inline constexpr Ink kBrownInk{Color::Rgb(0x6e3510), {}};
inline constexpr Ink kSoftInk{Color::Rgb(0x8a5a36), {}};
inline constexpr Ink kGoldInk{Color::Rgb(0xa85400), {}};
inline constexpr Ink kLinkInk{Color::Rgb(0x1262d1), {}};
inline constexpr Ink kWarningInk{Color::Rgb(0xc4123a), {}};
/// On a background picture or the dimmer.
inline constexpr Ink kSkyInk{kWhite, kPurple.dark};

constexpr Ink InkOn(const Hue& hue) {
    return {kWhite, hue.dark};
}

/// Centred text that wraps and shrinks to fit `box`.
TextStyle Lettering(const Ink& ink, float size, Vector2 box = Vector2(0));

inline constexpr Color kShade = Color::Rgb(0x24104a, 0.62f);
/// The light behind whatever is being celebrated.
inline constexpr Color kGlow = Color::Rgb(0xfff3a0);
inline constexpr Color kCream = Color::Rgb(0xfff6e6);

/// No touch area is smaller, in either direction.
inline constexpr float kSmallestTouch = 80;

/// Panel depths, from back to front. A screen's own panels stay below `kTutorialDepth`.
inline constexpr int kTutorialDepth = 50;
/// A window's template has this depth, and its inner panels up to 7 more. Each open window is lifted by 10.
inline constexpr int kWindowDepth = 100;
inline constexpr int kAboveWindowsDepth = 500;
inline constexpr int kLoadingDepth = 600;

}  // namespace marzipan
