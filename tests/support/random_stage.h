#pragma once

#include <cstdint>

#include "core/data/stage.h"

namespace marzipan {

/// A valid stage that no author would make: layers, pieces, gaps, gravity, warps and belts mixed at random, each cell
/// stacked as the editor allows. The same seed gives the same stage.
Stage RandomStage(std::uint64_t seed);

}  // namespace marzipan
