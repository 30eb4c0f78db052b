#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace marzipan {

/// After `Linear`, each family has its in, out and in-out form, in that order.
enum class Ease : std::uint8_t {
    // clang-format off
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// Exactly 0 up to t = 0, and exactly 1 from t = 1 on.
float Evaluate(Ease ease, float t);

/// A smooth curve through keys, which holds its first and last values beyond them.
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
    };

    AnimationCurve() = default;
    /// The keys are in order of time.
    AnimationCurve(std::initializer_list<Key> keys) : m_keys(keys) {}

    float Evaluate(float time) const;

private:
    std::vector<Key> m_keys;
};

}  // namespace marzipan
