#pragma once

#include <utility>

namespace marzipan {

/// The gold that a counter adds in each frame, so that no amount takes long.
inline int CountingStep(int amount) {
    constexpr std::pair<int, int> kStepFrom[] = {
        {500'000, 50'000}, {50'000, 10'000}, {5'001, 1'000}, {500, 200}, {100, 50}};
    for (const auto& [from, step] : kStepFrom) {
        if (amount >= from) return step;
    }
    return 20;
}

}  // namespace marzipan
