// Scores and recipes to Ogg Vorbis. Music becomes a seamless stereo loop of even loudness; an effect is mono and
// peaks at the same level as every other. A comment line "% gain -6" (score) or "# gain -6" (recipe) then moves a
// clip by so many decibels.

#include <iterator>
#include <sstream>

#include "pack/midi.h"
#include "pack/packer.h"
#include "pack/wave.h"
#include "pack/workshop.h"
#include "platform/storage/files.h"
#include "platform/system/parse.h"

namespace marzipan::pack {
namespace {

constexpr double kMusicLoudness = -18;  // LUFS
constexpr double kEffectPeak = -4;      // these three in decibels of full scale
constexpr double kCeiling = -1.5;       // leaves room for the codec's overshoot
constexpr double kSilence = -80;
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr const char* kLongestEffectSeconds = "20";

const std::string kRate = std::to_string(Wave::kRate);

enum class Role { Music, Effect };

Wave PlayScore(const Workshop& workshop, const fs::path& score, Role role) {
    const std::string midi = workshop.File("score.mid"), raw = workshop.File("score.raw");
    // It reports a faulty score and still succeeds.
    const std::string report = workshop.Run({"abc2midi", fs::absolute(score), "-o", midi});
    if (report.find("Error") != report.npos || !fs::exists(midi)) throw std::runtime_error(report);
    if (!fs::exists(kSoundFont)) throw std::runtime_error(std::string(kSoundFont) + " is missing");
    workshop.Run({"fluidsynth", "-niq", "-r", kRate, "-T", "raw", "-O", "float", "-F", raw, kSoundFont, midi});

    Wave wave = Wave::FromFloats(ReadSource(raw), 2);
    if (role == Role::Effect) return wave.Mono();
    wave.FoldIntoLoop(MidiLength(ReadSource(midi)));
    return wave;
}

/// Each line of a recipe is a chain of sox effects that makes one layer; the layers are mixed.
Wave PlayRecipe(const Workshop& workshop, std::string_view recipe) {
    const std::string raw = workshop.File("layer.raw");
    Wave mix;
    for (std::string_view line : Split(recipe, '\n')) {
        if (Trim(line).empty() || Trim(line).starts_with('#')) continue;
        std::vector<std::string> command = {"sox", "-R", "-r", kRate, "-c", "1", "-n", "-t", "f32", raw};
        std::istringstream words{std::string(line)};
        command.insert(command.end(), std::istream_iterator<std::string>(words), {});
        command.insert(command.end(), {"trim", "0", kLongestEffectSeconds});  // without a length it would never end
        workshop.Run(command);
        mix.Mix(Wave::FromFloats(ReadSource(raw), 1));
    }
    return mix;
}

double GainOf(std::string_view source) {
    for (std::string_view line : Split(source, '\n')) {
        if (!line.starts_with("% gain ") && !line.starts_with("# gain ")) continue;
        const auto gain = ParseNumber<double>(line.substr(std::size("# gain")));
        if (!gain) throw std::runtime_error("the gain must be a number of decibels");
        return *gain;
    }
    return 0;
}

std::string Encode(const Workshop& workshop, const Wave& wave) {
    const std::string pcm = workshop.File("clip.pcm"), ogg = workshop.File("clip.ogg");
    if (!WriteFile(pcm, wave.ToPcm(), Durability::Replaceable)) throw std::runtime_error("cannot write " + pcm);
    // A fixed serial number makes the output the same every time.
    workshop.Run(
        {"oggenc", "-Q", "-s", "1", "-q", "4", "-r", "-C", std::to_string(wave.channels), "-R", kRate, "-o", ogg, pcm});
    return ReadSource(ogg);
}

std::string MakeClip(const fs::path& file, std::string_view source, Role role) {
    const Workshop workshop;
    Wave wave = file.extension() == ".abc" ? PlayScore(workshop, file, role) : PlayRecipe(workshop, source);
    const double peak = wave.Peak();
    if (peak < kSilence) throw std::runtime_error("the clip is silent");
    if (role == Role::Effect) wave.TrimTail();
    const double levelling = role == Role::Music ? kMusicLoudness - wave.Loudness() : kEffectPeak - peak;
    wave.Amplify(std::min(levelling + GainOf(source), kCeiling - peak));
    return Encode(workshop, wave);
}

void QueueClips(Packer& packer, const char* folder, std::string_view extension, Role role) {
    for (const fs::path& file : FilesOf(packer.Data() / "sound" / folder, extension)) {
        packer.Add(file, [=, &packer] {
            const std::string source = ReadSource(file);
            packer.Emit("Sound/" + file.stem().string() + ".ogg",
                        packer.Cached(Packer::Key({"sound 1", folder, extension, source}),
                                      [&] { return MakeClip(file, source, role); }));
        });
    }
}

}  // namespace

void QueueSounds(Packer& packer) {
    QueueClips(packer, "music", ".abc", Role::Music);
    QueueClips(packer, "effects", ".abc", Role::Effect);
    QueueClips(packer, "effects", ".sox", Role::Effect);
}

}  // namespace marzipan::pack
