#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace marzipan {

/// `a + b`, stopping at the ends of an int's range.
constexpr int SaturatedSum(std::int64_t a, std::int64_t b) {
    return static_cast<int>(
        std::clamp<std::int64_t>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatedDifference(std::int64_t a, std::int64_t b) {
    return SaturatedSum(a, -b);
}

}  // namespace marzipan
