#pragma once

#include <array>
#include <memory>

#include "platform/audio/audio_clip.h"

namespace marzipan {

class OggStream;

/// One playback on the open device, from construction to destruction. Effects are decoded once and kept; music is
/// decoded as it plays, which spares a pause at its start and tens of megabytes.
class Voice {
public:
    Voice(const AudioClip& clip, bool loop, float volume, float pitch);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void SetVolume(float volume);
    /// Keeps music supplied. Call it every frame.
    void Feed();

    /// Frees the decoded effects, before the device closes.
    static void ForgetClips();

private:
    void Queue(unsigned buffer);

    unsigned m_source = 0;
    bool m_loop;
    std::unique_ptr<OggStream> m_stream;
    std::array<unsigned, 8> m_streamBuffers{};
};

}  // namespace marzipan
