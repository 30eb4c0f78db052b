#pragma once

#include "platform/tween/tween.h"

namespace marzipan {

/// Flying pieces keep this far in front of the cells, clear of all layers and masks.
inline constexpr Vector3 kAboveTheField{0, 0, -1};

/// Lobs a loose piece to above `target`. It swells on the way up and shrinks to `landingScale` on the way down.
inline Tween ThrowPiece(SceneObject& piece, Vector3 target, float height, float landingScale) {
    constexpr float kSeconds = 0.8f;
    constexpr float kPeakScale = 1.5f;
    return Sequence(piece)
        .Append(Tweens::Scale(piece, kPeakScale, kSeconds / 2).SetEase(Ease::OutCubic))
        .Append(Tweens::Scale(piece, landingScale, kSeconds / 2).SetEase(Ease::InCubic))
        .Insert(0, Tweens::Jump(piece, target + kAboveTheField, height, 1, kSeconds));
}

}  // namespace marzipan
