#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/math.h"

namespace marzipan {

/// RGBA pixels, top row first.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;

    /// Empty if the file cannot be read as a PNG.
    static std::optional<Image> ReadPng(const std::string& path);

    Color At(int x, int y) const;
    /// Throws `std::runtime_error` if the file cannot be written.
    void SavePng(const std::string& path) const;
};

}  // namespace marzipan
