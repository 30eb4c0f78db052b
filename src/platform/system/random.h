#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace marzipan {

/// A PCG32 generator. The standard distributions differ between libraries, so the draws are made here: a seed gives
/// the same numbers everywhere.
class RandomStream {
public:
    constexpr explicit RandomStream(std::uint64_t seed = 0) { Seed(seed); }

    constexpr void Seed(std::uint64_t seed) {
        m_state = seed + kIncrement;
        Next();
    }

    constexpr std::uint32_t Next() {
        const std::uint64_t old = m_state;
        m_state = old * kMultiplier + kIncrement;
        const auto bits = static_cast<std::uint32_t>((old >> 18 ^ old) >> 27);
        const auto turn = static_cast<std::uint32_t>(old >> 59);
        return bits >> turn | bits << (-turn & 31);
    }

    /// Uniform in [from, to); `from` when the range is empty.
    int Range(int from, int to);
    /// Uniform between the two.
    float Range(float from, float to) { return from + (to - from) * Value(); }
    /// Uniform in [0, 1).
    float Value() { return static_cast<float>(Next() >> 8) * 0x1p-24f; }

    /// One element of a container that is not empty.
    template <class Container>
    decltype(auto) Pick(Container&& from) {
        return *(std::begin(from) + Range(0, static_cast<int>(std::size(from))));
    }

    template <class Container>
    void Shuffle(Container& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
    }

private:
    static constexpr std::uint64_t kMultiplier = 6364136223846793005u;
    static constexpr std::uint64_t kIncrement = 1442695040888963407u;

    std::uint64_t m_state = 0;
};

namespace Random {

/// For everything that can change the course of a game.
inline constinit RandomStream Rules{0};
/// For particles, shakes and whatever else only shows, so that drawing or not drawing never changes a game.
inline constinit RandomStream Looks{1};

/// Seeds both streams.
void Seed(std::uint64_t seed);
/// Seeds both streams differently on every call.
void SeedFromSystem();

inline int Range(int from, int to) {
    return Rules.Range(from, to);
}

inline float Range(float from, float to) {
    return Rules.Range(from, to);
}

inline float Value() {
    return Rules.Value();
}

template <class Container>
decltype(auto) Pick(Container&& from) {
    return Rules.Pick(from);
}

template <class Container>
void Shuffle(Container& items) {
    Rules.Shuffle(items);
}

}  // namespace Random
}  // namespace marzipan
