#pragma once

#include <string>

#include "platform/scene/component.h"

// Components that start their work whenever the pool hands their object out.
namespace marzipan {

class Animator;

/// Returns its object to the pool.
class BaseRestore : public Component {
public:
    /// Replaces any earlier time.
    void SetRestoreTime(float time);
    void Restore();
};

/// Returns its object after a fixed time.
class EffectRestore : public BaseRestore {
public:
    float RestoreTime = 1;

    void OnEnable() override { SetRestoreTime(RestoreTime); }
};

/// Plays its animator's state from the beginning and returns its object when that is over.
class AnimatorRestore : public BaseRestore {
public:
    void Awake() override;
    void OnEnable() override;

private:
    Animator* m_Animator = nullptr;
};

/// Plays a sound effect.
class PlayEffectSound : public Component {
public:
    std::string m_Clip;

    void OnEnable() override;
};

}  // namespace marzipan
