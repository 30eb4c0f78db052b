#pragma once

#include <span>

#include "core/data/enums.h"
#include "platform/system/random.h"

namespace marzipan {

/// Draws an index with a chance of its weight in `total`. When the weights run out first, as a row of zeros does, the
/// answer is 0: in both piece tables that is the plain piece.
inline int DrawWeighted(std::span<const int> weights, int total) {
    int rest = Random::Range(0, total);
    for (int index = 0; index < std::ssize(weights); ++index) {
        rest -= weights[index];
        if (rest < 0) return index;
    }
    return 0;
}

/// A row or a column piece, with equal chance.
inline ItemType DrawLineKind() {
    return Random::Range(0, 2) == 0 ? ItemType::Line_X : ItemType::Line_Y;
}

}  // namespace marzipan
