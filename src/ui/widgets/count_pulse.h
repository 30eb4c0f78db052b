#pragma once

#include "platform/tween/tween.h"

namespace marzipan {

/// Swells a label for a moment, to show that its number has changed.
inline void PulseCount(SceneObject& label) {
    Sequence(label)
        .Insert(0, Tweens::Scale(label, {1.5f, 1.5f, 1}, 0.2f).SetEase(Ease::Linear))
        .Insert(0.22f, Tweens::Scale(label, 1, 0.2f).SetEase(Ease::Linear));
}

}  // namespace marzipan
