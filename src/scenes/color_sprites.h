#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "board/match_define.h"
#include "platform/render/sprite.h"

// Coloured art is named after its colour last: "ring_red", "bear_2_red".
namespace marzipan {

/// In the order of `ColorType`.
inline constexpr std::array<std::string_view, MatchDefine::MaxColor> kColorNames = {"red",  "yellow", "green",
                                                                                    "blue", "purple", "orange"};

inline const Sprite* Colored(std::string_view name, std::string_view color) {
    return FindSprite(std::string(name) + "_" + std::string(color));
}

/// Each of those pictures in all six colours.
inline SpriteList InEveryColor(std::initializer_list<std::string_view> names) {
    SpriteList sprites;
    for (const std::string_view name : names) {
        for (const std::string_view color : kColorNames) sprites.push_back(Colored(name, color));
    }
    return sprites;
}

}  // namespace marzipan
