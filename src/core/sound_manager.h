#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "platform/tween/tween.h"

namespace marzipan {

class AudioSource;
struct AudioClip;

/// Plays effects by name and one track of music at a time, on a fixed set of sources. A clip starts once a frame at
/// most, and each new copy of it softens those that still sound.
class SoundManager : public Singleton<SoundManager> {
public:
    /// The player's two switches. Turning one off stops nothing that is playing.
    bool isBGM = true;
    bool isEffect = true;
    /// A track has been asked for and not stopped since.
    bool isBGMPlaying = false;

    /// Every clip that can be played; set it before the manager wakes.
    std::vector<const AudioClip*> m_soundList;
    float m_attenuate = 0.7f;
    float m_EffectVolume = 1;
    float m_BGMVolume = 1;

    /// With a `time`, the effect is cut after that many seconds. A `volume` of 0 stands for the usual one.
    void PlayEffect(std::string_view clip, bool loop = false, float time = 0, float volume = 0, float pitch = 1);
    /// Stops the latest copy of the clip.
    void StopEffect(std::string_view clipName);

    void PlayBGM(std::string_view clip, bool loop = true, bool useFade = true, float volume = 0);
    void StopBGM(bool useFade = false, float fadetime = 0.5f);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    struct Channel {
        AudioSource* source = nullptr;
        /// Counts the clips started here, so the turn of a playback is never 0.
        std::uint32_t turn = 0;
    };

    /// One start of a clip. It is over once its channel has gone on to another.
    struct Playback {
        std::size_t channel = 0;
        std::uint32_t turn = 0;
    };

    struct Sound {
        const AudioClip* m_clip = nullptr;
        Playback m_playAudio;
        std::int64_t m_playStartFrame = -1;
    };

    Sound* FindSound(std::string_view clip, std::string_view operation);
    bool SoundPlay(Sound& sound, bool loop, float volume, float pitch = 1);
    void AddChannel(std::string name);
    void SoftenCopies(const AudioClip& clip, float volume);
    /// Null when the playback is over.
    AudioSource* SourceOf(Playback playback) const;
    void SoundStop(Playback playback);
    void FadeOut(Playback playback, float seconds);
    void StartTrack(Sound& track, bool loop, float volume);

    std::map<std::string, Sound, std::less<>> m_soundData;
    std::vector<Channel> m_audioSoure;
    /// Oldest first.
    std::vector<AudioSource*> m_useAudioSoure;
    /// The track that is playing or about to.
    Sound* m_curBGM = nullptr;
    Playback m_music;
    /// Brings the track in after the last one has faded.
    Tween m_fadeIn;
};

}  // namespace marzipan
