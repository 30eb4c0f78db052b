#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace marzipan::pack {

/// Sound in memory: interleaved samples, with full scale at 1.
struct Wave {
    static constexpr int kRate = 44100;

    int channels = 1;
    std::vector<float> samples;

    static Wave FromFloats(std::string_view bytes, int channels);
    /// Signed 16-bit samples, little-endian.
    std::string ToPcm() const;

    Wave Mono() const;
    void Mix(const Wave& other);
    void Amplify(double decibels);

    /// Cuts at `seconds` and lays what rings on over the start, so that the end runs into it without a seam.
    void FoldIntoLoop(double seconds);
    /// Drops what is too quiet to hear from the end, and fades out so that it does not click.
    void TrimTail();

    /// In decibels of full scale.
    double Peak() const;
    /// In LUFS, after ITU-R BS.1770 without its gate: music that loops has no silence to leave out.
    double Loudness() const;
};

}  // namespace marzipan::pack
