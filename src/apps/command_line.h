/*
 * Gives the command-line programs shared options and one way to run. A program declares its
 * options, then hands its work to `RunProgram`, which parses first and turns whatever is thrown
 * into an exit status.
 */
#pragma once

#include <cstdio>
#include <exception>

#include <CLI/CLI.hpp>

#include "platform/system/launch.h"

namespace marzipan {

// `size` is held by reference, so it must outlive the parsing. Without the option it keeps its
// value.
inline void AddSizeOption(CLI::App& command, PixelSize& size) {
    const auto read = [&size](const std::string& text) {
        const std::optional<PixelSize> parsed = ParsePixelSize(text);
        if (!parsed) throw CLI::ValidationError("--size", "\"" + text + "\" is no size such as 640x1136");
        size = *parsed;
    };
    command.add_option_function<std::string>("--size", read, "The size in pixels")->type_name("WxH");
}

inline void AddSettingsOption(CLI::App& command, std::string& file) {
    command.add_option("--settings", file, "A JSON file whose keys override the packaged settings")->type_name("FILE");
}

/// Parses the arguments and calls `run`, which gives the exit status. A failure becomes one line on standard error.
template <class Run>
int RunProgram(CLI::App& commandLine, int argc, char** argv, Run run) {
    commandLine.set_version_flag("--version", commandLine.get_name() + " " MARZIPAN_VERSION);
    try {
        commandLine.parse(argc, argv);
        return run();
    } catch (const CLI::ParseError& error) {
        // `--help` and `--version` also arrive here as parse errors, but with status 0, so they
        // count as success.
        return commandLine.exit(error) == 0 ? kExitSuccess : kExitUsage;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", commandLine.get_name().c_str(), error.what());
        return kExitFailure;
    }
}

}  // namespace marzipan
