/*
 * Makes a uniquely named temporary folder, runs programs with their output caught in a log there,
 * and removes the folder at the end. Each Run truncates the same log, so runs in one Workshop must
 * not overlap. A failure to make the folder or to run a program is thrown, while one in the
 * clean-up is ignored.
 */
#include "pack/workshop.h"

#include <cstdlib>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace marzipan::pack {

Workshop::Workshop() {
    std::string pattern = fs::temp_directory_path() / "marzipan-pack-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    m_folder = pattern;
}

Workshop::~Workshop() {
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
}

std::string Workshop::Run(std::vector<std::string> command) const {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);  // and the null that ends them
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const std::string log = File("log");
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Has to follow the opening of the log, as it copies whatever standard output is by then.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) throw std::runtime_error("cannot run " + command[0] + "; scripts/setup installs it");

    int status = -1;
    // The log is complete only once the child has ended. If the wait fails, status stays -1 and
    // counts as a failure.
    waitpid(child, &status, 0);
    std::string printed = ReadSource(log);
    if (status != 0) throw std::runtime_error(command[0] + " failed: " + printed);
    return printed;
}

}  // namespace marzipan::pack
