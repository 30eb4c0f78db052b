/*
 * Hands the sound manager one of two tune names; drawing the tune already playing leaves it
 * running.
 */
#include "core/stage_theme.h"

#include <array>

#include "core/sound_manager.h"
#include "platform/system/random.h"

namespace marzipan {

void PlayStageMusic() {
    constexpr std::array kTunes{"play_bgm1", "play_bgm2"};
    SoundManager::Instance->PlayBGM(Random::Looks.Pick(kTunes));
}

}  // namespace marzipan
