// marzipan-fuzz TARGET [libFuzzer's options] [INPUT...]

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "fuzz/fuzz_targets.h"
#include "platform/storage/files.h"
#include "platform/system/launch.h"
#include "platform/system/log.h"

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*run)(const std::uint8_t*, std::size_t));

namespace marzipan {
namespace {

// RunInput has no parameter for the target, so Fuzz must set this before the driver starts.
const FuzzTarget* target = nullptr;

// Returning 0 lets libFuzzer keep the input in its corpus.
int RunInput(const std::uint8_t* data, std::size_t size) {
    target->run({reinterpret_cast<const char*>(data), size});
    return 0;
}

/// Returns the target's folder of inputs, which keeps what earlier runs have added.
std::string SowCorpus() {
    std::string folder = fmt::format("{}/{}", MARZIPAN_CORPUS_DIR, target->name);
    for (int number = 0; const std::string& seed : SeedsOf(*target)) {
        // Numbered names make a later run overwrite its own seeds instead of piling up copies.
        const std::string file = fmt::format("{}/seed-{}", folder, number++);
        if (!WriteFile(file, seed, Durability::Replaceable)) Log::Error("cannot write {}", file);
    }
    return folder;
}

int Fuzz(std::vector<char*> arguments) {
    for (const FuzzTarget& known : FuzzTargets()) {
        if (arguments.size() > 1 && known.name == arguments[1]) target = &known;
    }
    if (!target) {
        std::fputs("usage: marzipan-fuzz TARGET [libFuzzer's options] [INPUT...]\ntargets:", stderr);
        for (const FuzzTarget& known : FuzzTargets()) fmt::print(stderr, " {}", known.name);
        std::fputs("\n", stderr);
        return kExitUsage;
    }
    LoadConfiguration({});

    // The driver must not take the target's name for an input path: "marzipan-fuzz TARGET -runs=9"
    // becomes "marzipan-fuzz -runs=9".
    arguments.erase(arguments.begin() + 1);
    std::string corpus = SowCorpus();
    // Silenced after sowing, so that a seed that cannot be written is still reported.
    Log::SetSink([](Log::Level, std::string_view) {});
    const auto isOption = [](const char* argument) { return *argument == '-'; };
    // Also true when no arguments are left. The pushed pointer refers into corpus, which must
    // outlive the driver's run.
    if (std::all_of(arguments.begin() + 1, arguments.end(), isOption)) arguments.push_back(corpus.data());
    // Counted before the closing null is added, since argc leaves out argv's terminator.
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    char** values = arguments.data();
    return LLVMFuzzerRunDriver(&count, &values, RunInput);
}

}  // namespace
}  // namespace marzipan

int main(int argc, char** argv) {
    return marzipan::Fuzz({argv, argv + argc});
}
