#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace marzipan {

/// What every program's `main` returns.
enum ExitStatus { kExitSuccess = 0, kExitFailure = 1, kExitUsage = 2 };

struct PixelSize {
    int width = 0, height = 0;
};

/// Reads "640x1136". Nothing for any other form, or for a size that no window can have.
std::optional<PixelSize> ParsePixelSize(std::string_view text);

/// Makes sure that the resources are there, and reads the packaged settings with `settingsFile`, if one is given,
/// on top. Throws `std::runtime_error` with one line that names what is wrong.
void LoadConfiguration(const std::string& settingsFile);

}  // namespace marzipan
