#pragma once

#include <span>
#include <vector>

#include "platform/scene/math.h"

namespace marzipan {

/// Where something has been lately.
class MotionPath {
public:
    struct Sample {
        double time;
        Vector2 position;
    };

    /// Adds the newest sample, and forgets those that say nothing about the last `memory` seconds.
    void Record(Sample sample, float memory);
    void Clear() { m_samples.clear(); }

    /// Oldest first.
    std::span<const Sample> Samples() const { return m_samples; }
    /// Interpolated, and held beyond both ends. The path must not be empty.
    Vector2 At(double time) const;

private:
    std::vector<Sample> m_samples;
};

}  // namespace marzipan
