#pragma once

#include "board/match_define.h"
#include "core/data/enums.h"
#include "core/data/kinds.h"
#include "platform/render/sprite.h"
#include "platform/system/random.h"

namespace marzipan {

/// Any of the six colours in place of `None`. It only shows, so it does not touch the rules' random numbers.
inline ColorType OrAnyColor(ColorType color) {
    return color == ColorType::None ? static_cast<ColorType>(Random::Looks.Range(1, MatchDefine::MaxColor + 1)) : color;
}

/// From a list in colour order; null for anything but the six colours.
inline const Sprite* SpriteOfColor(const SpriteList& sprites, ColorType color) {
    const int index = ColorIndex(color);
    return index >= 0 && index < MatchDefine::MaxColor && index < std::ssize(sprites) ? sprites[index] : nullptr;
}

}  // namespace marzipan
