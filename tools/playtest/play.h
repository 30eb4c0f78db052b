#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "playtest/bot.h"

namespace marzipan {

struct PlayOptions {
    /// Packaged stages, and plain stage files.
    std::vector<int> stages;
    std::vector<std::string> files;
    int plays = 1;
    std::uint64_t firstSeed = 1;
    Policy policy = Policy::Greedy;
    /// Replaces the stages' move limits, to learn how many moves they take; 0 keeps them.
    int moves = 0;
    int jobs = 1;
};

/// Reads "1-20,35"; empty for anything else.
std::vector<int> ParseStageList(std::string_view text);

/// Writes a line for each play, in order, and tells whether all ended in a clear or a fail.
///
/// The game is started once. Each play is a fork of that process, so none can affect another and a crash costs only
/// its own line.
bool PlayStages(const PlayOptions& options, std::ostream& out);

}  // namespace marzipan
