/*
 * Looks a sound up by name in a table that lasts as long as the process. The file is opened only
 * the first time, to work out its length, and a failure is remembered too.
 */
#include "platform/audio/audio_clip.h"

#include <map>

#include "platform/audio/ogg_stream.h"
#include "platform/storage/resources.h"

namespace marzipan {

const AudioClip* AudioClip::Load(std::string_view name) {
    static std::map<std::string, AudioClip> clips;  // by file; a missing one has no length
    const auto [entry, isNew] = clips.try_emplace(Resources::PathOf("Sound/" + std::string(name) + ".ogg"));
    auto& [file, clip] = *entry;
    if (isNew) {
        const OggStream stream(file);
        // 88200 frames at a rate of 44100 give 2 seconds. A file that did not open counts 0 frames
        // at rate 1, hence length 0.
        clip = {std::string(name), file, static_cast<float>(stream.Frames()) / static_cast<float>(stream.Rate())};
    }
    return clip.length > 0 ? &clip : nullptr;
}

}  // namespace marzipan
