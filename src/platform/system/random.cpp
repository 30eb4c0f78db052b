/*
 * Draws unbiased integers from a stream and seeds the two shared streams.
 */
#include "platform/system/random.h"

#include <random>

namespace marzipan {

int RandomStream::Range(int from, int to) {
    if (to <= from) return from;
    // Subtracts in 64 bits because the distance between two `int` values may not fit in an `int`.
    const auto count = static_cast<std::uint32_t>(std::int64_t{to} - from);
    // The lowest 2^32 mod count values would favour some results.
    const std::uint32_t unfair = -count % count;
    // For a count of 6, draws 0 to 3 are repeated; the remaining 2^32 - 4 divide evenly by 6.
    std::uint32_t draw = Next();
    while (draw < unfair) draw = Next();
    return static_cast<int>(std::int64_t{from} + draw % count);
}

void Random::Seed(std::uint64_t seed) {
    Rules.Seed(seed);
    Looks.Seed(~seed);
}

void Random::SeedFromSystem() {
    std::random_device device;
    Seed(std::uint64_t{device()} << 32 | device());
}

}  // namespace marzipan
