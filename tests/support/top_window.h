#pragma once

#include <string>

#include "playtest/driver.h"

namespace marzipan {

/// The name of the window or sheet in front; empty without one.
inline std::string TopWindow() {
    const std::vector<std::string> open = Driver::Windows();
    return open.empty() ? "" : open.back();
}

}  // namespace marzipan
