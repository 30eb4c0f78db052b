#pragma once

#include <string_view>

namespace marzipan::pack {

/// The written length of a MIDI file in seconds: closing rests included, the ring of the last notes not.
double MidiLength(std::string_view midi);

}  // namespace marzipan::pack
