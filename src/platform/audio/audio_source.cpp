/*
 * Tracks playback as an end time on the game clock, with an optional voice beside it that makes
 * the sound. The voice exists only if the device was open when playback began.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <limits>

#include "platform/audio/audio_device.h"
#include "platform/audio/voice.h"
#include "platform/scene/game_time.h"

namespace marzipan {
namespace {

constexpr float kLowestPitch = 0.01f;

}  // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.f, 1.f);
    if (m_voice) m_voice->SetVolume(m_volume);
}

void AudioSource::Play() {
    Stop();
    if (!clip || !IsLive()) return;
    // The floor keeps a zero or negative pitch out of the division below.
    const float speed = std::max(pitch, kLowestPitch);
    // A 3-second clip at pitch 1.5 ends 2 seconds from now; a loop ends only through Stop.
    m_endTime = loop ? std::numeric_limits<double>::infinity() : Time::Now() + clip->length / speed;
    if (AudioDevice::IsOpen()) m_voice = std::make_unique<Voice>(*clip, loop, m_volume, speed);
}

void AudioSource::Stop() {
    m_endTime = 0;
    m_voice.reset();
}

bool AudioSource::IsPlaying() const {
    return Time::Now() < m_endTime;
}

void AudioSource::Update() {
    if (m_voice) m_voice->Feed();
}

}  // namespace marzipan
