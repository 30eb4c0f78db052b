/*
 * Maps progress to eased progress, and time to a value on a keyed curve. Only the "in" form of
 * each family is written out; the other two are made from it by mirroring and halving.
 */
#include "platform/tween/ease.h"

#include <algorithm>

#include "platform/scene/math.h"

namespace marzipan {
namespace {

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
enum class Form { In, Out, InOut };
constexpr int kForms = 3;

/// Four parabolas, each a quarter as high as the one before.
float BounceOut(float t) {
    constexpr float kSpan = 2.75f;
    const float x = t * kSpan;
    // Each hop meets 1 at both ends: at x = 1 the first gives 0.25 + 1 - 0.25.
    const auto hop = [x](float middle, float height) { return (x - middle) * (x - middle) + 1 - height; };
    if (x < 1) return x * x;
    if (x < 2) return hop(1.5f, 1.f / 4);
    if (x < 2.5f) return hop(2.25f, 1.f / 16);
    return hop(2.625f, 1.f / 64);
}

float EaseIn(Family family, float t) {
    // Gives a swing of a tenth of the way.
    constexpr float kOvershoot = 1.70158f;
    constexpr float kElasticPeriod = 0.3f;
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Back: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    // Relies on the order of `Ease`: `InOutCubic` is 9, so the index is 8, which gives family 2,
    // `Cubic`, and form 2, `InOut`.
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / kForms);
    switch (static_cast<Form>(index % kForms)) {
        case Form::In: return EaseIn(family, t);
        case Form::Out: return 1 - EaseIn(family, 1 - t);
        case Form::InOut: return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
    }
    return t;
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0;
    // The first key strictly later than `time`, so `span` is above zero even where two keys share
    // a time; the later of those two wins.
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (next == m_keys.begin()) return next->value;
    const Key& from = *std::prev(next);
    if (next == m_keys.end()) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    // Adds the slopes and vanishes at both keys. Without slopes, a quarter of the way from 0 to 1
    // gives 0.0625 * 2.5, about 0.156.
    const float bend = span * t * (1 - t) * (from.slope * (1 - t) - next->slope * t);
    return Lerp(from.value, next->value, t * t * (3 - 2 * t)) + bend;
}

}  // namespace marzipan
