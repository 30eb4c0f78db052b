#pragma once

#include <functional>
#include <string>

namespace marzipan {

struct TaskEnd {
    /// What the task returned.
    std::string output;
    /// How its process ended, if not by the task returning.
    std::string crash;
};

/// Runs the tasks 0 to `count` - 1, each in a fork of this process and `jobs` at a time, and reports them in order.
/// A task that takes more than `cpuSeconds` of processor time is killed.
void RunForked(int count, int jobs, int cpuSeconds, const std::function<std::string(int)>& task,
               const std::function<void(int, const TaskEnd&)>& report);

}  // namespace marzipan
