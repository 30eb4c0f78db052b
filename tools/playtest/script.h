#pragma once

#include <iosfwd>

#include "playtest/driver.h"

namespace marzipan {

/// Carries out the commands, one a line; `#` starts a comment. docs/playtest.md lists them. The first one that fails
/// throws `PlaytestError`, which names its line.
void RunScript(Driver& driver, std::istream& script, std::ostream& out);

}  // namespace marzipan
