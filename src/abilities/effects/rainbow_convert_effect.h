#pragma once

#include "platform/scene/component.h"

namespace marzipan {

class LineRenderer;
class ParticleSystem;

/// Lightning that flickers between two objects.
class RainbowConvertEffect : public Component {
public:
    enum class EffectOptions {
        None = 0,
        Play_WorldModule = 1,  ///< Sparks fly where it strikes.
        Follow_Object = 2,     ///< Its ends move with the two objects.
    };

    ParticleSystem* WorldModule = nullptr;
    LineRenderer* Line = nullptr;
    /// The line's sprite is a sheet of this many frames.
    int LineRow = 1, LineCol = 1;
    /// Negative for a random frame each time.
    int StartFrame = -1;
    /// Seconds between two shapes.
    float duration = 0.05f;

    /// Shows it for `time` seconds, bent by up to `range`, and then calls `onComplete`.
    void SetInfo(SceneObject& start, SceneObject& end, float time, float range, EffectOptions options,
                 Action onComplete = {});
    void ReStore();

    void Update() override;

private:
    bool Has(EffectOptions option) const { return static_cast<int>(PlayOptions) & static_cast<int>(option); }
    void Play();
    void GenerateLine();
    void ShowNextFrame();

    Weak<SceneObject> m_start, m_end;
    Vector3 StartPosition{0}, EndPosition{0};
    float RunTime = 0;
    float LineRange = 0.5f;
    EffectOptions PlayOptions = EffectOptions::None;
    Action CompleteAction;
    int Frame = 0;
    float timer = 0;
};

constexpr RainbowConvertEffect::EffectOptions operator|(RainbowConvertEffect::EffectOptions a,
                                                        RainbowConvertEffect::EffectOptions b) {
    return static_cast<RainbowConvertEffect::EffectOptions>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace marzipan
