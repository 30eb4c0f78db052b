#pragma once

#include "platform/system/random.h"
#include "platform/widgets/sprite_animation.h"

namespace marzipan {

/// The pause between two signs of life of a resting creature.
inline Wait IdlePause() {
    return Seconds(Random::Looks.Range(3.f, 6.f));
}

enum class Repeat { Once, Forever };

inline void PlayFrames(SpriteAnimation& animation, const SpriteList& frames, int framesPerSecond, Repeat repeat) {
    animation.frames = frames;
    animation.framerate = framesPerSecond;
    animation.loop = repeat == Repeat::Forever;
    animation.ResetToBeginning();
    animation.Play();
}

}  // namespace marzipan
