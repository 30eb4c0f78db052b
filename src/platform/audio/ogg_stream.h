#pragma once

#include <cstdint>
#include <string>
#include <vector>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace marzipan {

/// Decodes an Ogg Vorbis file. One that cannot be opened is simply empty.
class OggStream {
public:
    explicit OggStream(const std::string& file);
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;
    ~OggStream();

    int Channels() const { return m_channels; }
    int Rate() const { return m_rate; }
    std::int64_t Frames() const { return m_frames; }

    /// Up to `frames` frames of interleaved samples. With `loop` the start follows the end.
    std::vector<std::int16_t> Read(std::int64_t frames, bool loop);

private:
    OggVorbis_File m_file{};
    bool m_isOpen = false;
    int m_channels = 1, m_rate = 1;
    std::int64_t m_frames = 0;
};

}  // namespace marzipan
