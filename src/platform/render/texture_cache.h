#pragma once

#include <unordered_map>

#include "platform/render/texture.h"
#include "platform/scene/math.h"

namespace marzipan {

/// Keeps the textures that are in use on the graphics device.
class TextureCache {
public:
    struct Resident {
        unsigned name = 0;
        Vector2 size{1};
        bool opaque = false;
        int revision = 0;
        int lastFrame = 0;
    };

    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    /// Loads it if need be, which changes what is bound. A file that cannot be read is logged and shows nothing.
    const Resident& Use(const Texture& texture);
    /// Lets go of the backgrounds that have not been drawn for a while.
    void EndFrame();

private:
    std::unordered_map<const Texture*, Resident> m_residents;
    int m_frame = 0;
};

}  // namespace marzipan
