/*
 * Decodes through libvorbisfile: the constructor opens the file and notes its format and length,
 * and each read carries on where the last one ended.
 */
#include "platform/audio/ogg_stream.h"

#include <bit>

namespace marzipan {

// m_file is declared before m_isOpen, so it is already zeroed when ov_fopen fills it.
OggStream::OggStream(const std::string& file) : m_isOpen(ov_fopen(file.c_str(), &m_file) == 0) {
    if (!m_isOpen) return;
    const vorbis_info* info = ov_info(&m_file, -1);
    m_channels = info->channels;
    m_rate = static_cast<int>(info->rate);
    m_frames = ov_pcm_total(&m_file, -1);
}

OggStream::~OggStream() {
    if (m_isOpen) ov_clear(&m_file);
}

std::vector<std::int16_t> OggStream::Read(std::int64_t frames, bool loop) {
    if (m_frames <= 0) return {};
    constexpr int kSampleSize = sizeof(std::int16_t);
    std::vector<std::int16_t> samples(frames * m_channels);
    std::size_t filled = 0;
    // One ov_read may deliver less than was asked for, hence the loop. Zero or less means the end
    // or an error: with looping it rewinds, but a second such result straight after a rewind stops
    // the loop, which would otherwise spin forever.
    for (bool rewound = false; filled < samples.size();) {
        const long bytes = ov_read(&m_file, reinterpret_cast<char*>(&samples[filled]),
                                   static_cast<int>(samples.size() - filled) * kSampleSize,
                                   std::endian::native == std::endian::big, kSampleSize, /*sgned=*/1, nullptr);
        if (bytes > 0) {
            filled += bytes / kSampleSize;
        } else if (!loop || rewound || ov_pcm_seek(&m_file, 0) != 0) {
            break;
        }
        rewound = bytes <= 0;
    }
    samples.resize(filled);
    return samples;
}

}  // namespace marzipan
