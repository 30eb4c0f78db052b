/*
 * Plays clips by name on a pool of audio sources made at wake-up and shared by effects and music.
 * Each start raises the turn of its channel, and the pair of channel and turn identifies that one
 * playback. Delayed stops, fades and the music hold such a pair instead of a source, so they do
 * nothing once the channel has moved on to another clip. After each frame, sources that have
 * finished are switched off and leave the list of those in use.
 */
#include "core/sound_manager.h"

#include <algorithm>

#include "core/debug.h"
#include "core/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/game_time.h"

namespace marzipan {
namespace {

constexpr int kMaxSound = 30;
constexpr float kFadeSeconds = 0.5f;
/// Between the steps of a change of music.
constexpr float kBeat = 0.01f;

}  // namespace

void SoundManager::Awake() {
    for (int i = 0; i < kMaxSound; ++i) AddChannel(fmt::format("AuidoSource{}", i));
    // The index operator makes the entry. Of two clips with one name, the later replaces the
    // earlier.
    for (const AudioClip* clip : m_soundList) m_soundData[clip->name].m_clip = clip;
}

void SoundManager::Start() {
    // Without loaded progress both switches keep their present values.
    if (!ProgressIfLoaded()) return;
    const GameOption& option = Progress().gameOption;
    isBGM = option.Bg_Snd;
    isEffect = option.Effect_Snd;
}

void SoundManager::LateUpdate() {
    std::erase_if(m_useAudioSoure, [](AudioSource* source) {
        if (source->IsPlaying()) return false;
        source->Object().SetActive(false);
        return true;
    });
}

void SoundManager::PlayEffect(std::string_view clip, bool loop, float time, float volume, float pitch) {
    Sound* sound = isEffect ? FindSound(clip, "PlayEffect") : nullptr;
    // In frame 120 the first call swaps 120 in and goes on; a second call gets 120 back and
    // returns. The frame is recorded even if no channel turns out to be free.
    if (!sound || std::exchange(sound->m_playStartFrame, Time::Frame()) == Time::Frame()) return;
    if (SoundPlay(*sound, loop, volume > 0 ? volume : m_EffectVolume, pitch) && time > 0) {
        // The playback is copied now, because `m_playAudio` moves on when the clip starts again
        // and the timer would then cut the newer copy.
        Tweens::DelayedCall(Object(), time, [this, playback = sound->m_playAudio] { SoundStop(playback); });
    }
}

void SoundManager::StopEffect(std::string_view clipName) {
    if (const Sound* sound = FindSound(clipName, "StopEffect")) SoundStop(sound->m_playAudio);
}

void SoundManager::PlayBGM(std::string_view clip, bool loop, bool useFade, float volume) {
    if (!isBGM || (isBGMPlaying && m_curBGM && m_curBGM->m_clip->name == clip)) return;
    Sound* track = FindSound(clip, "PlayBGM");
    // Must be read before `StopBGM`, which empties `m_music`. An unknown clip still stops the
    // current track.
    const float delay = SourceOf(m_music) ? kFadeSeconds : 0;
    StopBGM(useFade, kFadeSeconds);
    if (!track) return;

    m_curBGM = track;
    isBGMPlaying = true;
    if (volume <= 0) volume = m_BGMVolume;
    if (!useFade) return StartTrack(*track, loop, volume);
    const auto setVolume = [this](float value) {
        if (AudioSource* source = SourceOf(m_music)) source->SetVolume(value);
    };
    // With a track still sounding, the new one starts silent at 0.51 s and rises from 0.52 s to
    // 1.02 s; otherwise it starts at 0.01 s. The start comes a beat before the rise, so that
    // `m_music` already names the new track when the volume is set.
    m_fadeIn = Sequence(Object())
                   .InsertCallback(delay + kBeat, [this, track, loop] { StartTrack(*track, loop, 0); })
                   .Insert(delay + 2 * kBeat, Tweens::Value(Object(), 0, volume, kFadeSeconds, setVolume));
}

void SoundManager::StopBGM(bool useFade, float fadetime) {
    isBGMPlaying = false;
    m_curBGM = nullptr;
    // A fade-in still waiting would otherwise start its track after the stop.
    m_fadeIn.Kill();
    // The fade-out keeps its own copy, which leaves `m_music` free for the next track.
    const Playback music = std::exchange(m_music, {});
    if (useFade) {
        FadeOut(music, fadetime);
    } else {
        SoundStop(music);
    }
}

SoundManager::Sound* SoundManager::FindSound(std::string_view clip, std::string_view operation) {
    const auto found = m_soundData.find(clip);
    if (found != m_soundData.end()) return &found->second;
    Util::Debug::LogError(fmt::format("{} not clip{}", operation, clip));
    return nullptr;
}

// Takes the first silent channel. When all are busy, a clip that doesn't loop is dropped, while a
// looping one gets an additional channel.
bool SoundManager::SoundPlay(Sound& sound, bool loop, float volume, float pitch) {
    const auto isFree = [](const Channel& channel) { return !channel.source->IsPlaying(); };
    const auto index = static_cast<std::size_t>(std::ranges::find_if(m_audioSoure, isFree) - m_audioSoure.begin());
    if (index == m_audioSoure.size()) {
        if (!loop) {
            Util::Debug::LogWarning("AudioSource Max: " + sound.m_clip->name);
            return false;
        }
        // The new channel lands at `index`, which equals the old size.
        AddChannel("MaxSoundOver");
        pitch = 1;
    }

    Channel& channel = m_audioSoure[index];
    AudioSource& source = *channel.source;
    // A source that fell silent since the last `LateUpdate` is still listed, and would otherwise
    // be listed twice.
    std::erase(m_useAudioSoure, &source);
    // Before the new source joins the list, so that only older copies are softened.
    SoftenCopies(*sound.m_clip, volume);
    m_useAudioSoure.push_back(&source);

    source.Object().SetActive(true);
    source.clip = sound.m_clip;
    source.loop = loop;
    source.pitch = pitch;
    source.SetVolume(volume);
    source.Play();
    sound.m_playAudio = {index, ++channel.turn};
    return true;
}

void SoundManager::AddChannel(std::string name) {
    SceneObject& object = Object().AddChild(std::move(name));
    object.SetActive(false);
    m_audioSoure.push_back({&object.Add<AudioSource>()});
}

// Walks from the newest copy to the oldest. With an attenuation of 0.7 and a new copy at 1, the
// one before it gets 0.7 and the next 0.49.
void SoundManager::SoftenCopies(const AudioClip& clip, float volume) {
    for (auto newer = m_useAudioSoure.rbegin(); newer != m_useAudioSoure.rend(); ++newer) {
        if ((*newer)->clip != &clip) continue;
        volume *= m_attenuate;
        (*newer)->SetVolume(volume);
    }
}

// Needs the channels from `Awake`, since an empty playback also looks at channel 0. Its turn 0
// matches only before that channel's first start, when the source is silent, so the result is null
// either way.
AudioSource* SoundManager::SourceOf(Playback playback) const {
    const Channel& channel = m_audioSoure[playback.channel];
    return channel.turn == playback.turn && channel.source->IsPlaying() ? channel.source : nullptr;
}

void SoundManager::SoundStop(Playback playback) {
    if (AudioSource* source = SourceOf(playback)) {
        source->Stop();
        source->clip = nullptr;
    }
}

void SoundManager::FadeOut(Playback playback, float seconds) {
    const AudioSource* source = SourceOf(playback);
    if (!source) return;
    Tweens::Value(Object(), source->Volume(), 0, seconds, [this, playback](float volume) {
        if (AudioSource* fading = SourceOf(playback)) fading->SetVolume(volume);
    }).OnComplete([this, playback] { SoundStop(playback); });
}

// `m_music` is left as it was when a track that doesn't loop finds no free channel.
void SoundManager::StartTrack(Sound& track, bool loop, float volume) {
    if (SoundPlay(track, loop, volume)) m_music = track.m_playAudio;
}

}  // namespace marzipan
