/*
 * Plays stages with the bot, as often as asked, and writes one JSON line for each play. PlayStages
 * starts the game and loads the stages once, then RunForked hands each numbered play to run, in a
 * process of its own, and passes what came back to report. Changes that run makes to memory do not
 * reach report, so the result crosses over as JSON text and is read again there.
 */
#include "playtest/play.h"

#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/data_manager.h"
#include "platform/online/faults.h"
#include "playtest/check.h"
#include "playtest/forked_tasks.h"

namespace marzipan {
namespace {

using Object = nlohmann::ordered_json;

/// A play takes well under a second; one that takes this long is caught in a loop.
constexpr int kCpuSecondsPerPlay = 120;
constexpr int kMostStagesInARange = 100'000;

struct Entry {
    /// The number or the file.
    Object name;
    int number;
    Stage stage;
};

std::vector<Entry> LoadEntries(const PlayOptions& options) {
    std::vector<Entry> entries;
    for (const int number : options.stages) {
        const std::unique_ptr<Stage> stage = DataManager::LoadStage(number);
        if (!stage) throw PlaytestError("stage " + std::to_string(number) + " is missing or invalid");
        entries.push_back({number, number, *stage});
    }
    for (const std::string& file : options.files) entries.push_back({file, 1, ReadStageFile(file)});
    for (Entry& entry : entries) {
        if (options.moves > 0) entry.stage.limit_Move = options.moves;
    }
    return entries;
}

Object Describe(const PlayResult& result) {
    Object line{{"outcome", NameOf(result.outcome)},
                {"moves_used", result.movesUsed},
                {"score", result.score},
                {"stars", result.stars},
                {"frames", result.frames}};
    // PlayStages takes this field as the sign of a play that did not end properly, so it is left
    // out otherwise.
    if (!result.reason.empty()) line["reason"] = result.reason;
    return line;
}

PlayResult Play(Driver& driver, const Entry& entry, Policy policy) {
    try {
        driver.StartStage(entry.stage, entry.number);
        return Bot(driver, policy).Solve();
    } catch (const PlaytestError& error) {
        return {.outcome = Outcome::stuck, .reason = error.what()};
    }
}

}  // namespace

std::vector<int> ParseStageList(std::string_view text) {
    std::vector<int> stages;
    std::istringstream stream{std::string(text)};
    do {
        int first = 0;
        stream >> first;
        int last = first;
        if (stream.peek() == '-') stream.ignore() >> last;
        // A number that cannot be read becomes 0 and is refused here, which covers an empty text,
        // a trailing comma and an open range such as 5-. Both ends are known to be positive before
        // the subtraction, so it cannot overflow.
        if (first < 1 || last < first || last - first > kMostStagesInARange) return {};
        // Counts steps and not stages, as a stage counter could overflow past the largest int.
        for (int step = 0; step <= last - first; ++step) stages.push_back(first + step);
    } while (stream.peek() == ',' && stream.ignore());
    // Anything left after the last number makes the whole list invalid.
    return stream.eof() ? stages : std::vector<int>();
}

bool PlayStages(const PlayOptions& options, std::ostream& out) {
    // The bot never watches one, and their animations would only cost time.
    ServiceFaults::Set("ads_load", ServiceFault::fail);
    Driver driver;
    driver.StartUp();
    const std::vector<Entry> entries = LoadEntries(options);
    // The plays of one stage lie next to each other: with 3 plays each, play 4 is the second stage
    // with firstSeed + 1.
    const auto entryOf = [&](int play) -> const Entry& { return entries[play / options.plays]; };
    const auto seedOf = [&](int play) { return options.firstSeed + play % options.plays; };

    bool allEnded = true;
    const auto run = [&](int play) {
        driver.SetSeed(seedOf(play));
        return Describe(Play(driver, entryOf(play), options.policy)).dump();
    };
    const auto report = [&](int play, const TaskEnd& end) {
        Object line{{"stage", entryOf(play).name}, {"seed", seedOf(play)}};
        line.update(end.crash.empty() ? Object::parse(end.output)
                                      : Describe({.outcome = Outcome::broken, .reason = "crashed: " + end.crash}));
        allEnded &= !line.contains("reason");
        out << line.dump() << std::endl;
    };
    RunForked(static_cast<int>(entries.size()) * options.plays, options.jobs, kCpuSecondsPerPlay, run, report);
    return allEnded;
}

}  // namespace marzipan
