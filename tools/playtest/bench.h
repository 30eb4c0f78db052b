#pragma once

#include <iosfwd>

namespace marzipan {

/// Measures the start, the heaviest blast, undrawn play and last a plain sprite load, and writes the figures as one
/// line. To time its own start it runs the program again with the same arguments.
void RunBench(char** argv, std::ostream& out);

}  // namespace marzipan
