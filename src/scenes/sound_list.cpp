/*
 * Keeps the names of the game's sounds in one table, which feeds both the list of names and the
 * loading of clips. A new sound needs no more than its name here.
 */
#include "scenes/sound_list.h"

#include "platform/audio/audio_clip.h"

namespace marzipan {
namespace {

// clang-format off
constexpr std::string_view kSoundNames[] = {
    // Music.
    "intro_bgm", "play_bgm1", "play_bgm2", "clear_bgm",
    // The interface.
    "button_click", "play_click", "popup", "coin", "star", "star1", "star2", "star3", "star_c", "buy", "reward",
    "box_open", "5move_reminder", "compose_well_done", "compose_perfect", "compose_victory", "compose_fantastic",
    "compose_amazing", "compose_follow me",
    // Matches and special pieces.
    "combo1", "combo2", "combo3", "combo4", "combo5", "4m", "5m", "tm", "blockchange", "drop", "shuffle",
    "create_bonus", "line", "line_ready", "bomb", "crossbomb", "lightning", "electricity", "swish", "butterfly_ready",
    "ghost_sound", "ch_2", "cre_candy2",
    // Obstacles and creatures.
    "w_crush", "defense_destroy", "bread_destroy", "cracker_destroy", "cage_destroy", "bottle_destroy", "ice_crush",
    "icecream_removed", "icecream_grows", "spiral_destroy", "timebomb_ticking", "timebomb_destroy", "timebomb_explode",
    "bear_jump", "bear_goal", "bear_destroy", "jellymon_eat", "jellymon_jump", "food_down", "chameleon_changed",
    "object_down", "mcolor",
};
// clang-format on

}  // namespace

// The span looks into a constant table that lives as long as the program, so a caller may keep it.
std::span<const std::string_view> SoundNames() {
    return kSoundNames;
}

std::vector<const AudioClip*> LoadSoundList() {
    std::vector<const AudioClip*> clips;
    for (const std::string_view name : kSoundNames) {
        // A name for which loading gives null is left out, so a place in the result is not a place
        // in the table. Without "play_bgm1", for instance, "play_bgm2" would move from index 2 to
        // 1.
        if (const AudioClip* clip = AudioClip::Load(name)) clips.push_back(clip);
    }
    return clips;
}

}  // namespace marzipan
