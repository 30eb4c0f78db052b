#pragma once

#include <optional>

#include "core/data/stage.h"

namespace marzipan {

/// A cell on a circle of falls that the refill, which walks upstream, or the set-up's search for the ends of the
/// chains, which walks downstream, would follow for ever. Both stop at a cell with several directions, so a circle
/// through one is allowed. Every listed cell must have a real direction.
std::optional<int> FindFallLoop(const Stage& stage);

}  // namespace marzipan
