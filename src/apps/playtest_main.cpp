/*
 * Offers the test tools as subcommands of one program. Each `Add` function declares a subcommand
 * with its options and a callback that puts the tool's work into the `run` that `main` owns.
 * Parsing only chooses the work; `RunProgram` calls it afterwards, and its bool becomes the exit
 * status. A tool that throws ends as a failure through the same function.
 */
#include <fstream>
#include <iostream>

#include "apps/command_line.h"
#include "playtest/bench.h"
#include "playtest/check.h"
#include "playtest/gallery.h"
#include "playtest/monkey.h"
#include "playtest/play.h"
#include "playtest/script.h"

namespace marzipan {
namespace {

/// Each subcommand has its options, and a function that runs it and tells whether all was well.
using Run = std::function<bool()>;

// The options are static because the parser writes to them, and the stored work reads them, after
// this function has returned. The lambdas can therefore use them without capturing them. The other
// subcommands that have options do the same.
void AddScript(CLI::App& program, Run& run) {
    static std::string file;
    static DriverOptions options;
    CLI::App& command = *program.add_subcommand("script", "Run the game by a list of commands");
    command.add_option("FILE", file, "The commands, one a line; - is standard input")->required();
    command.add_option("--seed", options.seed, "The seed of the random numbers");
    AddSizeOption(command, options.size);
    command.add_option("--data-dir", options.dataFolder, "Keep the progress here")->type_name("DIR");
    AddSettingsOption(command, options.settingsFile);
    command.add_option("--clock", options.clock, "The time at the start")
        ->capture_default_str()
        ->check([](const std::string& text) {
            // For the parser an empty text means that the value is accepted; any other text is the
            // error message.
            return DateTime::Parse(text) ? "" : "not a time such as 2026-03-05T09:00:00";
        });
    // The callback fires while the arguments are still being parsed, so it only stores the work.
    // `run` is captured by reference and must live until parsing ends.
    command.callback([&run] {
        run = [] {
            std::ifstream stream(file);
            // "-" names no file to open, so the stream's failure is ignored for it and standard
            // input is read below.
            if (file != "-" && !stream) throw PlaytestError("cannot read " + file);
            Driver driver(options);
            RunScript(driver, file == "-" ? std::cin : stream, std::cout);
            return true;
        };
    });
}

void AddPlay(CLI::App& program, Run& run) {
    static PlayOptions options;
    CLI::App& command = *program.add_subcommand("play", "Let the bot play stages");
    const auto readStages = [](const std::string& text) {
        options.stages = ParseStageList(text);
        // An empty list stands for unusable text, and is refused here so that the bot never starts
        // without stages.
        if (options.stages.empty()) throw CLI::ValidationError("--stages", "not a list such as 1-20,35");
    };
    CLI::Option_group& source = *command.add_option_group("stages");
    source.add_option_function<std::string>("--stages", readStages, "Packaged stages, such as 1-20,35");
    source.add_option("--file", options.files, "Plain stage files");
    // Exactly one of `--stages` and `--file` must be given; both together, or neither, is a usage
    // error.
    source.require_option(1);
    command.add_option("--plays", options.plays, "Plays of each stage")->check(CLI::PositiveNumber);
    command.add_option("--seed", options.firstSeed, "The seed of each stage's first play");
    const auto readPolicy = [](const std::string& name) {
        // The `IsMember` check below runs before this function, so any name other than "random"
        // can only be "greedy" here.
        options.policy = name == "random" ? Policy::Random : Policy::Greedy;
    };
    command.add_option_function<std::string>("--policy", readPolicy, "How the bot chooses")
        ->check(CLI::IsMember({"greedy", "random"}));
    command.add_option("--moves", options.moves, "A move limit in place of the stage's")->check(CLI::PositiveNumber);
    command.add_option("--jobs", options.jobs, "Plays at a time")->check(CLI::PositiveNumber);
    command.callback([&run] { run = [] { return PlayStages(options, std::cout); }; });
}

void AddMonkey(CLI::App& program, Run& run) {
    static MonkeyOptions options;
    CLI::App& command = *program.add_subcommand("monkey", "Touch, interrupt and upset the game at random");
    command.add_option("--seed", options.seed, "The seed of the game and of the monkey");
    command.add_option("--frames", options.frames, "How long, at least")->capture_default_str();
    command.add_option("--data-dir", options.dataFolder, "Keep the progress here")->type_name("DIR");
    command.add_option("--unlock", options.unlock, "Begin with this as the newest stage")->type_name("STAGE");
    command.add_option("--shot", options.shot, "Draw the screen into this file on a failure")->type_name("FILE");
    command.callback([&run] { run = [] { return RunMonkey(options, std::cout); }; });
}

void AddCheck(CLI::App& program, Run& run) {
    static std::vector<std::string> files;
    CLI::App& command = *program.add_subcommand("check", "Validate plain stage files");
    command.add_option("STAGE", files, "Plain stage files")->required();
    // The result of the validation becomes the exit status, so a script can test it.
    command.callback([&run] { run = [] { return CheckStageFiles(files, std::cout); }; });
}

void AddGallery(CLI::App& program, Run& run) {
    static GalleryShotOptions options;
    CLI::App& command = *program.add_subcommand("gallery", "Draw every view of the game, one picture each");
    command.add_option("--out", options.outFolder, "Write the pictures here")->type_name("DIR")->required();
    command.add_option("--language", options.language, "A language code of the game's")->capture_default_str();
    AddSizeOption(command, options.size);
    command.add_option("--view", options.view, "Only this view, or those whose names begin with it and a dot")
        ->type_name("NAME");
    command.callback([&run] {
        run = [] {
            // A false result is reported as an unknown view name, and makes the program end with a
            // failure.
            if (ShootGallery(options, std::cout)) return true;
            std::cerr << "no view is named " << options.view << '\n';
            return false;
        };
    });
}

// Takes `argv` as well, because `RunBench` needs it, and so cannot join the loop in `main` over
// the functions with two parameters. The work keeps only the pointer, which stays valid while
// `main` runs. It reports success unless the measurement throws.
void AddBench(CLI::App& program, Run& run, char** argv) {
    program.add_subcommand("bench", "Measure speed and memory")->callback([&run, argv] {
        run = [argv] {
            RunBench(argv, std::cout);
            return true;
        };
    });
}

}  // namespace
}  // namespace marzipan

int main(int argc, char** argv) {
    using namespace marzipan;

    CLI::App commandLine("Drives the game without a person.", "marzipan-playtest");
    // Exactly one subcommand is required. This guarantees that `run` has been filled before it is
    // called; calling an empty `std::function` would throw.
    commandLine.require_subcommand(1);
    Run run;
    for (const auto add : {AddScript, AddPlay, AddMonkey, AddCheck, AddGallery}) add(commandLine, run);
    AddBench(commandLine, run, argv);
    return RunProgram(commandLine, argc, argv, [&] { return run() ? kExitSuccess : kExitFailure; });
}
