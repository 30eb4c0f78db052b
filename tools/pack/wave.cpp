/*
 * Turns raw float bytes into interleaved samples, reshapes them in place or into a new wave,
 * measures their level and packs them as 16-bit PCM. All of it works on one flat vector in which
 * the channels take turns, so the code that cuts has to keep to whole frames. TrimTail takes its
 * threshold from Peak, and Loudness runs two filters in a row over each channel.
 */
#include "pack/wave.h"

#include <algorithm>
#include <cmath>

namespace marzipan::pack {
namespace {

constexpr double kInaudibleBelowPeak = -50;  // decibels
constexpr std::size_t kFadeFrames = Wave::kRate / 200;

double Amplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;

    // z1 and z2 carry the past from call to call, so each channel needs fresh filters, fed in
    // order.
    double operator()(double in) {
        const double out = b0 * in + z1;
        z1 = b1 * in - a1 * out + z2;
        z2 = b2 * in - a2 * out;
        return out;
    }
};

}  // namespace

Wave Wave::FromFloats(std::string_view bytes, int channels) {
    Wave wave{channels, std::vector<float>(bytes.size() / sizeof(float))};
    bytes.copy(reinterpret_cast<char*>(wave.samples.data()), wave.samples.size() * sizeof(float));
    return wave;
}

std::string Wave::ToPcm() const {
    std::string bytes;
    for (const float sample : samples) {
        // Clamping before scaling keeps overshoot from wrapping: 1.5 becomes 32767 and -1.5
        // becomes -32767.
        const long value = std::lround(std::clamp(sample, -1.f, 1.f) * 32767);
        bytes += {static_cast<char>(value), static_cast<char>(value >> 8)};
    }
    return bytes;
}

Wave Wave::Mono() const {
    Wave mono{1, std::vector<float>(samples.size() / channels)};
    for (std::size_t i = 0; i < mono.samples.size() * channels; ++i) {
        mono.samples[i / channels] += samples[i] / static_cast<float>(channels);
    }
    return mono;
}

void Wave::Mix(const Wave& other) {
    samples.resize(std::max(samples.size(), other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[i] += other.samples[i];
}

void Wave::Amplify(double decibels) {
    const auto factor = static_cast<float>(Amplitude(decibels));
    for (float& sample : samples) sample *= factor;
}

void Wave::FoldIntoLoop(double seconds) {
    // A whole number of frames, at least one, so that i % length leaves each sample in its own
    // channel.
    const std::size_t length = std::max(1L, std::lround(seconds * kRate)) * channels;
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void Wave::TrimTail() {
    const double threshold = Amplitude(Peak() + kInaudibleBelowPeak);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), [&](float s) { return std::abs(s) > threshold; });
    // rend() - last counts the samples up to the last loud one, rounded up to a frame: 5 in stereo
    // become 6. In pure silence it is 0.
    samples.resize((samples.rend() - last + channels - 1) / channels * channels);
    const std::size_t fade = std::min(samples.size(), kFadeFrames * channels);
    for (std::size_t i = 0; i < fade; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

double Wave::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return 20 * std::log10(peak);
}

double Wave::Loudness() const {
    double energy = 0;
    for (int channel = 0; channel < channels; ++channel) {
        // The K-weighting filters at 44.1 kHz.
        Biquad shelf{1.53084123, -2.65098000, 1.16907908, -1.66365511, 0.71259543};
        Biquad highPass{1, -2, 1, -1.98916967, 0.98919904};
        for (std::size_t i = channel; i < samples.size(); i += channels) {
            const double weighted = highPass(shelf(samples[i]));
            energy += weighted * weighted;
        }
    }
    // Dividing by frames rather than samples adds up the channels' mean squares.
    return -0.691 + 10 * std::log10(energy * channels / static_cast<double>(samples.size()));
}

}  // namespace marzipan::pack
