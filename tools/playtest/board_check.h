#pragma once

#include <string>

namespace marzipan {

/// What is wrong with a board that is at rest; empty if nothing is.
std::string FindBoardFault();

}  // namespace marzipan
