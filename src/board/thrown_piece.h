#pragma once

#include "board/match_define.h"
#include "platform/tween/tween.h"

namespace marzipan {

struct ThrowArc {
    float seconds = 0.8f;
    float height = 2;
    float peakScale = 1.5f;
    float landingScale = 1;
};

/// Lobs a loose piece to above `target`. It swells on the way up and shrinks on the way down. The flight ends with
/// `owner`.
inline Sequence ThrowPiece(SceneObject& owner, SceneObject& piece, Vector3 target, const ThrowArc& arc) {
    return Sequence(owner)
        .Append(Tweens::Scale(piece, arc.peakScale, arc.seconds / 2).SetEase(Ease::OutCubic))
        .Append(Tweens::Scale(piece, arc.landingScale, arc.seconds / 2).SetEase(Ease::InCubic))
        .Insert(0, Tweens::Jump(piece, target + kAboveTheField, arc.height, 1, arc.seconds));
}

}  // namespace marzipan
