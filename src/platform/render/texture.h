#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/math.h"

namespace marzipan {

/// The source of a picture that the graphics device loads when it is first drawn. Must outlive the device.
struct Texture {
    enum class Kind {
        File,       ///< A packaged PNG with premultiplied alpha.
        White,      ///< One white texel.
        Distances,  ///< Glyph shapes, one byte a texel.
    };

    Kind kind = Kind::File;
    std::string resource;
    Vector2 size{0};  ///< Of the part of a file that sprites use, for telling its cost before it is read.

    // A page of distances is a square that is filled from the top while the game runs.
    int side = 0;
    std::vector<std::uint8_t> distances;
    int revision = 0;
};

}  // namespace marzipan
