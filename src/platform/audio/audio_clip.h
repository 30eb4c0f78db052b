#pragma once

#include <string>
#include <string_view>

namespace marzipan {

/// A packaged sound. Clips are found on first use and live as long as the process.
struct AudioClip {
    std::string name;
    std::string file;
    float length = 0;  // seconds

    /// The resource "Sound/<name>.ogg", or null when there is none.
    static const AudioClip* Load(std::string_view name);
};

}  // namespace marzipan
