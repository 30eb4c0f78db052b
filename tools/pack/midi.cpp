#include "pack/midi.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace marzipan::pack {
namespace {

constexpr unsigned kMetaEvent = 0xFF, kSystemEvent = 0xF0, kSetTempo = 0x51;
constexpr unsigned kDefaultTempo = 500'000;  // microseconds a quarter note

/// Takes numbers from the front of some bytes; throws when they run out.
struct Cursor {
    std::string_view bytes;

    std::string_view Take(std::size_t count) {
        const std::string_view taken = bytes.substr(0, count);
        bytes = bytes.substr(count);
        return taken;
    }

    unsigned Number(std::size_t size) {
        unsigned value = 0;
        for (const unsigned char byte : Take(size)) value = value << 8 | byte;
        return value;
    }

    unsigned VariableNumber() {
        for (unsigned value = 0;;) {
            const unsigned byte = Number(1);
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80) return value;
        }
    }

    Cursor Chunk() {
        Take(4);  // its name
        return {Take(Number(4))};
    }
};

/// Notes the track's changes of tempo, and returns its last tick.
unsigned ReadTrack(Cursor track, std::map<unsigned, unsigned>& tempi) {
    unsigned tick = 0, status = 0;
    while (!track.bytes.empty()) {
        tick += track.VariableNumber();
        if (track.bytes.at(0) & 0x80) status = track.Number(1);  // otherwise the last one runs on
        if (status >= kSystemEvent) {
            const unsigned kind = status == kMetaEvent ? track.Number(1) : 0;
            Cursor data{track.Take(track.VariableNumber())};
            if (kind == kSetTempo) tempi[tick] = data.Number(3);
        } else {
            const bool isProgramOrPressure = (status & 0xE0) == 0xC0;
            track.Take(isProgramOrPressure ? 1 : 2);
        }
    }
    return tick;
}

}  // namespace

double MidiLength(std::string_view midi) {
    Cursor file{midi};
    Cursor header = file.Chunk();
    header.Take(4);  // format and number of tracks
    const double ticksPerQuarter = header.Number(2);

    std::map<unsigned, unsigned> tempi{{0, kDefaultTempo}};
    unsigned lastTick = 0;
    while (!file.bytes.empty()) lastTick = std::max(lastTick, ReadTrack(file.Chunk(), tempi));

    // abc2midi ends a track a few ticks late, so go to the nearest sixteenth.
    double end = std::round(lastTick / ticksPerQuarter * 4) / 4, seconds = 0;
    for (auto change = tempi.rbegin(); change != tempi.rend(); ++change) {
        const double start = std::min(end, change->first / ticksPerQuarter);
        seconds += (end - start) * change->second / 1e6;
        end = start;
    }
    return seconds;
}

}  // namespace marzipan::pack
