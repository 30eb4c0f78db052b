#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace marzipan {

struct MonkeyOptions {
    std::uint64_t seed = 1;
    std::int64_t frames = 100'000;
    std::string dataFolder;
    /// Makes this the player's newest stage, with the boosters unlocked; 0 leaves the progress as it is.
    int unlock = 0;
    /// Where to draw the screen if it fails; empty for nowhere.
    std::string shot;
};

/// Does whatever a hand, a phone and a network can do to the game, at any frame. Every so often it stops, and the game
/// must come to rest and take input again. Writes one line, and tells whether the game held up.
bool RunMonkey(const MonkeyOptions& options, std::ostream& out);

}  // namespace marzipan
