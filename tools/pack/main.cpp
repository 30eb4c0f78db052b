/*
 * Fills the packer's options from the command line, runs the whole pack and prints each fault to
 * stderr, failing the exit code if there is any or if an exception ends the run.
 */
#include <algorithm>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "pack/packer.h"

int main(int argc, char** argv) {
    // hardware_concurrency may return 0 when the number is unknown, and at least one job is
    // needed.
    marzipan::pack::Packer::Options options{.jobs = std::max(1u, std::thread::hardware_concurrency())};
    CLI::App app("Turns the sources of art, sound, tables and stages into the game's resources.");
    app.add_option("data", options.data, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("out", options.out, "The resource folder")->required();
    app.add_option("--cache", options.cache, "Where results are kept between runs")->required();
    app.add_option("--jobs", options.jobs, "How many sources to work on at once")->check(CLI::Range(1, 256));
    CLI11_PARSE(app, argc, argv);

    try {
        const auto errors = marzipan::pack::PackEverything(options);
        for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
        return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
