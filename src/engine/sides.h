#pragma once

#include <array>

#include "core/data/enums.h"

namespace marzipan {

/// The four ways in which a piece can be swapped.
inline constexpr std::array kSwapSides{SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::RIGHT};

/// Of one of those four.
constexpr SQR_DIR OppositeSide(SQR_DIR side) {
    switch (side) {
        case SQR_DIR::TOP: return SQR_DIR::BOTTOM;
        case SQR_DIR::BOTTOM: return SQR_DIR::TOP;
        case SQR_DIR::LEFT: return SQR_DIR::RIGHT;
        case SQR_DIR::RIGHT: return SQR_DIR::LEFT;
        default: return SQR_DIR::NONE;
    }
}

}  // namespace marzipan
