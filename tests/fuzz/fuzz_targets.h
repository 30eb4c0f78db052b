#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace marzipan {

/// One way for outside bytes to reach the game. Refusing them is fine; a crash or an exception is a finding.
struct FuzzTarget {
    std::string_view name;
    /// True if the input was accepted, as every seed must be.
    bool (*run)(std::string_view input);
    /// Real inputs to start from.
    std::vector<std::string> (*seeds)();
};

std::span<const FuzzTarget> FuzzTargets();

/// The target's seeds, and the inputs that fuzzing has found faults with, which are kept in seeds/ under its name.
std::vector<std::string> SeedsOf(const FuzzTarget& target);

}  // namespace marzipan
