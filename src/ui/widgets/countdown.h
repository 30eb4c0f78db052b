#pragma once

#include <string>

#include <fmt/core.h>

#include "platform/system/clock.h"

namespace marzipan {

/// What is left of a cool-down, as "02:59".
inline std::string CountdownText(TimeSpan left) {
    return fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds());
}

}  // namespace marzipan
