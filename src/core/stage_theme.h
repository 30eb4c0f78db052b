#pragma once

#include <algorithm>
#include <cstddef>

// The picture and the music that go with a stage.
namespace marzipan {

/// One picture serves ten stages, and the list starts over when it runs out.
template <class Pictures>
const auto& BackgroundOfStage(const Pictures& pictures, int stageIndex) {
    constexpr int kStagesPerBackground = 10;
    return pictures[static_cast<std::size_t>(std::max(stageIndex - 1, 0) / kStagesPerBackground) % pictures.size()];
}

/// Fades in one of the stage tunes, chosen at random.
void PlayStageMusic();

}  // namespace marzipan
