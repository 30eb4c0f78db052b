#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace marzipan {

class Voice;

/// Plays one clip at a time, and stops when its object is deactivated. Whether it is playing goes by game time and
/// never by the sound card, so a game runs the same with or without one.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    /// These three take effect at the next `Play`.
    const AudioClip* clip = nullptr;
    bool loop = false;
    float pitch = 1;

    float Volume() const { return m_volume; }
    void SetVolume(float volume);

    /// Starts `clip` from its beginning.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void Update() override;
    void OnDisable() override { Stop(); }

private:
    float m_volume = 1;
    double m_endTime = 0;            // game time
    std::unique_ptr<Voice> m_voice;  // null while nothing can be heard
};

}  // namespace marzipan
