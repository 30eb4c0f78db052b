#pragma once

#include "platform/tween/tween.h"

namespace marzipan {

/// Tilts an object quickly to and fro, and leaves it upright.
inline Sequence Rattle(SceneObject& object) {
    constexpr float kDegrees = 10, kSwingSeconds = 0.1f;
    constexpr int kSwings = 6;
    const auto tilt = [&object](float degrees) {
        return Tweens::Rotate(object, degrees, kSwingSeconds).SetEase(Ease::Linear);
    };
    return Sequence(object)
        .Append(tilt(-kDegrees))
        .Append(tilt(kDegrees).SetLoops(kSwings, LoopType::Yoyo))
        .Append(tilt(0));
}

}  // namespace marzipan
