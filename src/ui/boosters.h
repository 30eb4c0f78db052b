#pragma once

#include <array>
#include <string_view>

#include "core/game_data.h"
#include "core/text_ids.h"

namespace marzipan {

/// How a booster is shown to the player.
struct BoosterLook {
    std::string_view sprite;
    Text name;
};

inline constexpr std::array<BoosterLook, kBoosterKinds> kBoosterLooks{{
    {"booster_hammer_big", Text::Hammer},
    {"booster_bomb_big", Text::Bomb},
    {"booster_lightning_big", Text::Lightning},
}};

/// Null for an index that names no booster.
constexpr const BoosterLook* FindBoosterLook(int index) {
    return index >= 0 && index < kBoosterKinds ? &kBoosterLooks[index] : nullptr;
}

}  // namespace marzipan
