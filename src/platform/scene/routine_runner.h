#pragma once

#include <memory>
#include <vector>

#include "platform/scene/routine.h"

namespace marzipan {

class Component;

/// Timed invocations are routines too, but are cancelled apart from them.
enum class RoutineKind : std::uint8_t { Routine, Invocation };

struct RunningRoutine {
    Routine root;
    Component* owner = nullptr;
    RoutineId id = RoutineId::None;
    RoutineKind kind = RoutineKind::Routine;
    bool over = false;

    std::coroutine_handle<> innermost;
    RoutinePhase phase = RoutinePhase::Update;
    std::int64_t wakeFrame = 0;
    std::function<bool()> holds;
};

/// Keeps the started routines and resumes them in the order in which they were started.
///
/// Stopping only marks a routine: one that stops itself runs on to its next wait, and its frame is freed by `Sweep`,
/// when none of them is on the stack.
class RoutineRunner {
public:
    RoutineId Start(Component& owner, Routine routine, RoutineKind kind);
    void Stop(RoutineId id);
    void StopAll(Component& owner, RoutineKind kind);
    bool IsRunning(RoutineId id) const;

    void Run(RoutinePhase phase);
    void Sweep();

private:
    RunningRoutine* Find(RoutineId id) const;
    void Resume(RunningRoutine& routine);
    void End(RunningRoutine& routine);

    /// Sorted by id.
    std::vector<std::unique_ptr<RunningRoutine>> m_routines;
    std::uint64_t m_lastId = 0;
    bool m_needsSweep = false;
};

}  // namespace marzipan
