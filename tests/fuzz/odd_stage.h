#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/stage.h"

namespace marzipan {

class Driver;

/// A valid stage that no editor would write. Each word of `recipe` seeds one choice: the first picks a packaged
/// stage, and every other makes a reckless change to it, which stays if the stage still passes validation.
Stage OddStage(std::string_view recipe);
inline constexpr std::size_t kRecipeWordBytes = 4;

std::vector<std::string> OddStageSeeds();

/// Plays `stage` to its end, which comes after `moves` at the latest. Throws `PlaytestError` if it hangs or breaks.
void PlayMoves(Driver& driver, const Stage& stage, int moves);

}  // namespace marzipan
