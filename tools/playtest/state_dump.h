#pragma once

#include <string>

namespace marzipan {

/// The screen, the stage, the windows and the player's progress as one line of JSON.
std::string DumpState();

}  // namespace marzipan
