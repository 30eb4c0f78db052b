#pragma once

#include <cstdint>

#include "core/data/stage.h"
#include "support/test_stage.h"

namespace marzipan {

/// How a random stage's goals are drawn, once its board is laid out.
enum class GoalDraw {
    /// One to four goals of any kind and count, whatever the board holds: a food goal meets wafers with no wafer goal,
    /// a jam goal meets cakes. A goal whose layer or piece is missing is met at the start or never.
    AnyKind,
    /// A red goal and up to two from a short list, as the stages of the pinned play were drawn.
    Pinned,
};

/// A valid stage that no author would make: layers, pieces, gaps, gravity, warps and belts mixed at random, each cell
/// stacked as the editor allows. The same seed gives the same stage.
Stage RandomStage(std::uint64_t seed, GoalDraw goals = GoalDraw::AnyKind);

/// The board, valid as it is, with wafers, jam and food exits laid over it as in a random stage but on every board, and
/// goals drawn as GoalDraw::AnyKind draws them. The same seed gives the same stage. Throws std::runtime_error, naming
/// the seed, when no cover of the board is valid: when the board is not.
Stage CoverBoard(std::uint64_t seed, const TestStage& board);

}  // namespace marzipan
