#pragma once

#include "platform/scene/math.h"

namespace marzipan {

/// A cubic curve from `p0` to `p3`, whose handles `p1` and `p2` are given relative to those two ends.
struct Bezier {
    Vector3 p0{0}, p1{0}, p2{0}, p3{0};

    Vector3 GetPointAtTime(float t) const { return Bezier3(p0, p0 + p1, p3 + p2, p3, t); }

    /// The quadratic curve, in two or three dimensions.
    template <class V>
    static V Bezier2(V start, V control, V end, float t) {
        const float u = 1 - t;
        return u * u * start + 2 * t * u * control + t * t * end;
    }

    /// The cubic curve, with both control points given as they lie.
    template <class V>
    static V Bezier3(V start, V startControl, V endControl, V end, float t) {
        return Lerp(Bezier2(start, startControl, endControl, t), Bezier2(startControl, endControl, end, t), t);
    }
};

}  // namespace marzipan
