/*
 * Turns a size given as text into numbers and prepares the settings in layers, the packaged file
 * first and the caller's file on top.
 */
#include "platform/system/launch.h"

#include <filesystem>
#include <stdexcept>

#include "platform/storage/resources.h"
#include "platform/system/parse.h"
#include "platform/system/settings.h"

namespace marzipan {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

std::optional<int> ParseSide(std::string_view text) {
    const std::optional<int> side = ParseNumber<int>(text);
    return side && *side >= kShortestSide && *side <= kLongestSide ? side : std::nullopt;
}

}  // namespace

std::optional<PixelSize> ParsePixelSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    // A second "x" ends up in the height, which then fails as a number. Blanks around either
    // number are accepted, and 63 or 8193 on either side rejects the whole size.
    const std::optional<int> width = ParseSide(text.substr(0, cross)), height = ParseSide(text.substr(cross + 1));
    return width && height ? std::optional(PixelSize{*width, *height}) : std::nullopt;
}

void LoadConfiguration(const std::string& settingsFile) {
    // With an error code the check answers false instead of throwing a filesystem error of its
    // own.
    if (std::error_code ignored; !std::filesystem::is_directory(Resources::Root(), ignored)) {
        throw std::runtime_error("the resource folder " + Resources::Root() + " is missing");
    }
    // Has to come first: `Load` replaces all settings, overrides included.
    Settings::Load(Resources::PathOf("settings.json"));
    if (!settingsFile.empty()) Settings::Override(settingsFile);
}

}  // namespace marzipan
