#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace marzipan {

struct AudioClip;

/// The name of every clip that the game plays.
std::span<const std::string_view> SoundNames();
/// Those of them that are packaged.
std::vector<const AudioClip*> LoadSoundList();

}  // namespace marzipan
