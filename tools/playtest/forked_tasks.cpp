/*
 * Runs numbered tasks in child processes, so that a crash or an endless loop ends only its own
 * child. Each child sends its result through a pipe, which the parent reads once the child has
 * ended, and finished results wait in a map until all earlier ones are reported.
 */
#include "playtest/forked_tasks.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <map>
#include <system_error>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace marzipan {
namespace {

struct Child {
    int task;
    int pipe;
};

void Require(bool succeeded, const char* call) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), call);
}

// The output must fit the pipe, which is only read once the child has ended.
[[noreturn]] void RunChild(int pipe, int cpuSeconds, const std::function<std::string()>& task) noexcept {
    // With 5 seconds, the signal for excess processor time comes at 5 and the kill that cannot be
    // caught at 6.
    const rlimit cpu{static_cast<rlim_t>(cpuSeconds), static_cast<rlim_t>(cpuSeconds) + 1};
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CPU, &cpu);
    setrlimit(RLIMIT_CORE, &noCore);
    const std::string output = task().substr(0, PIPE_BUF);
    // No destructors: what they would save or close belongs to the parent.
    _exit(write(pipe, output.data(), output.size()) < 0 ? 1 : 0);
}

TaskEnd Collect(int pipe, int status) {
    TaskEnd end{.output = std::string(PIPE_BUF, '\0')};
    const ssize_t length = read(pipe, end.output.data(), end.output.size());
    // A child that died before writing leaves an empty output.
    end.output.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    close(pipe);
    if (WIFSIGNALED(status)) {
        end.crash = strsignal(WTERMSIG(status));
    } else if (WEXITSTATUS(status) != 0) {
        end.crash = "exit status " + std::to_string(WEXITSTATUS(status));
    }
    return end;
}

}  // namespace

// Needs at least one job: with none, no child starts and the wait throws.
void RunForked(int count, int jobs, int cpuSeconds, const std::function<std::string(int)>& task,
               const std::function<void(int, const TaskEnd&)>& report) {
    std::map<pid_t, Child> running;
    std::map<int, TaskEnd> ended;
    for (int started = 0, reported = 0; reported < count;) {
        for (; started < count && std::ssize(running) < jobs; ++started) {
            int ends[2];
            Require(pipe(ends) == 0, "pipe");
            // Text still in the buffers would be copied into the child and could come out twice.
            std::fflush(nullptr);
            const pid_t child = fork();
            Require(child >= 0, "fork");
            if (child == 0) RunChild(ends[1], cpuSeconds, [&] { return task(started); });
            // Closed before the next fork. A later child would otherwise inherit this end, and
            // reading from a child that wrote nothing could block.
            close(ends[1]);
            running[child] = {started, ends[0]};
        }
        int status = 0;
        const pid_t child = wait(&status);
        Require(child >= 0, "wait");
        if (const auto node = running.extract(child)) ended[node.mapped().task] = Collect(node.mapped().pipe, status);
        // If tasks 1 and 2 end before 0, they stay in the map, and the end of 0 reports all three
        // in turn.
        for (; ended.contains(reported); ++reported) report(reported, ended.extract(reported).mapped());
    }
}

}  // namespace marzipan
