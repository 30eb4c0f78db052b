#pragma once

#include <cstdint>

namespace marzipan {

/// Game time. It moves in fixed steps, one a frame, whatever the wall clock does.
class Time {
public:
    static constexpr int kFramesPerSecond = 60;
    /// The length of every frame, in seconds.
    static constexpr float kStep = 1.f / kFramesPerSecond;

    /// Frames begun since the application started.
    static std::int64_t Frame() { return s_frame; }
    /// Seconds since the application started.
    static double Now() { return static_cast<double>(s_frame) / kFramesPerSecond; }

private:
    friend class Application;
    static inline std::int64_t s_frame = 0;
};

}  // namespace marzipan
