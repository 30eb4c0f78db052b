#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/stage.h"

namespace marzipan {

/// One reason why a stage cannot be played.
struct StageFault {
    std::string field;        // empty when the problem is the parser's own message
    std::optional<int> cell;  // its index
    std::string problem;

    /// "panels, cell 12 (x 3, y 1): the belt leads off the board".
    std::string ToString() const;
};

/// Everything that would crash or hang a play of `stage`. A stage that is merely odd or unwinnable has no fault.
std::vector<StageFault> ValidateStage(const Stage& stage);

/// The same for the text of a stage file, which may not even parse.
std::vector<StageFault> ValidateStageText(std::string_view json);

}  // namespace marzipan
