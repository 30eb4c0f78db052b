#pragma once

#include <unordered_map>

#include "platform/render/draw_list.h"
#include "platform/render/texture.h"

namespace marzipan {

/// Keeps textures on the graphics device. Beyond a budget, those that have gone undrawn longest make way for new ones.
class TextureCache {
public:
    struct Resident {
        unsigned name = 0;
        Vector2 size{1};
        bool opaque = false;
        int revision = 0;
        int lastFrame = 0;
    };
    /// Of the frame so far.
    struct Counts {
        int mostHeld = 0;  ///< Textures on the device at once.
        int loaded = 0;
    };

    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    /// Loads it if need be, which changes what is bound. A file that cannot be read is logged and shows nothing.
    const Resident& Use(const Texture& texture);
    /// Tells which textures must not make way for others.
    void BeginFrame(const DrawList& list);
    /// Frees every texture that this frame does not draw. Called before the frame loads what it lacks, it keeps the
    /// two sets from ever taking memory at once.
    void FreeUndrawn();
    Counts FrameCounts() const;

private:
    void MakeRoom(float texels);

    std::unordered_map<const Texture*, Resident> m_residents;
    int m_frame = 0;
    Counts m_counts;
};

}  // namespace marzipan
