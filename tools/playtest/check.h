#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "core/data/stage.h"

namespace marzipan {

/// Writes a line for each fault in the plain stage files, and tells whether there was none.
bool CheckStageFiles(const std::vector<std::string>& files, std::ostream& out);

/// Throws `PlaytestError`, naming the first fault, unless the file holds a valid stage.
Stage ReadStageFile(const std::string& file);

}  // namespace marzipan
