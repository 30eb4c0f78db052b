/*
 * Plays a clip through one OpenAL source in one of two ways, chosen by its length. Short clips are
 * decoded whole into buffers that a shared table keeps for later voices. Longer ones are decoded
 * piece by piece into a small set of buffers that are refilled in turn as the source finishes with
 * them.
 */
#include "platform/audio/voice.h"

#include <map>

#include <AL/al.h>

#include "platform/audio/ogg_stream.h"

namespace marzipan {
namespace {

constexpr float kLongestKeptSeconds = 6;
// A voice has eight stream buffers of an eighth of a second each, so at normal pitch about one
// second of music is queued ahead. A frame that takes longer than that lets the source run dry.
constexpr int kStreamBuffersPerSecond = 8;

std::map<const AudioClip*, ALuint> keptClips;

/// Returns whether there was anything left to fill it with.
bool Fill(ALuint buffer, OggStream& stream, std::int64_t frames, bool loop) {
    const auto samples = stream.Read(frames, loop);
    if (samples.empty()) return false;
    alBufferData(buffer, stream.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof samples[0]), stream.Rate());
    return true;
}

ALuint KeptBuffer(const AudioClip& clip) {
    ALuint& buffer = keptClips[&clip];
    // A new table entry starts as 0, which OpenAL does not use as the name of a real buffer, so 0
    // means not decoded yet.
    if (!buffer) {
        alGenBuffers(1, &buffer);
        OggStream stream(clip.file);
        Fill(buffer, stream, stream.Frames(), /*loop=*/false);
    }
    return buffer;
}

ALint Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

Voice::Voice(const AudioClip& clip, bool loop, float volume, float pitch) : m_loop(loop) {
    alGenSources(1, &m_source);
    SetVolume(volume);
    alSourcef(m_source, AL_PITCH, pitch);
    if (clip.length <= kLongestKeptSeconds) {
        alSourcei(m_source, AL_BUFFER, static_cast<ALint>(KeptBuffer(clip)));
        // Only a kept buffer loops in the source. Streamed music loops while it is being read,
        // because a looping source would repeat its queue and never release a buffer for
        // refilling.
        alSourcei(m_source, AL_LOOPING, loop);
    } else {
        m_stream = std::make_unique<OggStream>(clip.file);
        alGenBuffers(static_cast<ALsizei>(m_streamBuffers.size()), m_streamBuffers.data());
        for (const ALuint buffer : m_streamBuffers) Queue(buffer);
    }
    alSourcePlay(m_source);
}

Voice::~Voice() {
    // The source goes first, since OpenAL refuses to delete a buffer that is still attached to
    // one.
    alDeleteSources(1, &m_source);
    if (m_stream) alDeleteBuffers(static_cast<ALsizei>(m_streamBuffers.size()), m_streamBuffers.data());
}

void Voice::SetVolume(float volume) {
    alSourcef(m_source, AL_GAIN, volume);
}

void Voice::Feed() {
    if (!m_stream) return;
    // Read first: a source that runs dry after this is caught in the next frame, with nothing played twice.
    const bool ranDry = Query(m_source, AL_SOURCE_STATE) == AL_STOPPED;
    for (ALint played = Query(m_source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(m_source, 1, &buffer);
        Queue(buffer);
    }
    // OpenAL does not restart a stopped source when buffers are queued. At the end of music that
    // does not loop, the queue is empty and the source stays stopped.
    if (ranDry && Query(m_source, AL_BUFFERS_QUEUED) > 0) alSourcePlay(m_source);
}

void Voice::Queue(ALuint buffer) {
    // At the end of the stream the buffer stays out of the queue, but m_streamBuffers still holds
    // its name for the destructor.
    if (Fill(buffer, *m_stream, m_stream->Rate() / kStreamBuffersPerSecond, m_loop)) {
        alSourceQueueBuffers(m_source, 1, &buffer);
    }
}

void Voice::ForgetClips() {
    for (const auto& [clip, buffer] : keptClips) alDeleteBuffers(1, &buffer);
    keptClips.clear();
}

}  // namespace marzipan
