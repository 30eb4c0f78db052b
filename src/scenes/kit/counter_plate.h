#pragma once

#include "scenes/kit/pane.h"

namespace marzipan {

/// For the amount on a counter's plate.
inline constexpr Ink kCounterInk{kWhite, {}};

/// The plate of a counter. It has a dark well, because an amount that is not enough yet is written in grey.
inline void AddCounterPlate(const Pane& pane, Vector2 position, Vector2 size) {
    constexpr Color kWell = Color::Rgb(0x4f240b);
    pane.Picture("pill", {.x = position.x, .y = position.y, .width = size.x, .height = size.y});
    pane.Picture("round_rect",
                 {.x = position.x, .y = position.y + 2, .width = size.x - 18, .height = size.y - 16, .tint = kWell});
}

}  // namespace marzipan
