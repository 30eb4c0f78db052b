#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "pack/packer.h"

namespace marzipan::pack {

inline constexpr int kBytesPerPixel = 4;

/// One sprite to be drawn: an SVG file in one of its variants.
struct SpriteSource {
    std::string name;
    fs::path file;
    std::string atlas;  // whose pages it goes on: its folder's, unless the drawing names another
    std::string stylesheet;
    double artWidth = 0, artHeight = 0;
    std::array<double, 4> border{};  // left, top, right, bottom, in art units
    int width = 0, height = 0;       // in pixels
    std::string key;                 // of its pixels in the cache
};

/// The sprites that `file` makes, going by the attributes of its root element.
std::vector<SpriteSource> DescribeSprites(const fs::path& file, const fs::path& palettes);

/// Rows of premultiplied RGBA, from the top.
std::string Rasterise(const SpriteSource& sprite);

}  // namespace marzipan::pack
