/*
 * Runs coroutines as routines that sleep from frame to frame. `Start` runs one at once up to its
 * first wait, whose awaiter writes the phase, wake frame and condition into the `RunningRoutine`;
 * `Run` reads them there and resumes what is due. Nested routines share the record of their root,
 * and control passes between them without coming back to the runner. Ending only sets `over`,
 * which the awaiters check, and `Sweep` destroys the frames later.
 */
#include "platform/scene/routine_runner.h"

#include <algorithm>

#include "platform/scene/component.h"
#include "platform/scene/game_time.h"

namespace marzipan {

Wait Seconds(float seconds) {
    // Without the slack, 0.1 s would round up to seven frames.
    constexpr float kSlack = 0.001f;
    const auto frames = static_cast<std::int64_t>(std::ceil(seconds * Time::kFramesPerSecond - kSlack));
    return {.frames = std::max<std::int64_t>(frames, 1)};
}

bool Routine::WaitAwaiter::await_ready() {
    // A stopped routine suspends even when its condition no longer holds, and is then not resumed
    // again.
    return !running->over && wait.holds && !wait.holds();
}

void Routine::WaitAwaiter::await_suspend(std::coroutine_handle<> self) {
    // The sleeper may be a nested routine; resuming the root instead would run it past a
    // `co_await` that has not finished.
    running->innermost = self;
    running->phase = wait.phase;
    // In frame 10, `EndOfFrame` gives 10 and `NextFrame` gives 11.
    running->wakeFrame = Time::Frame() + wait.frames;
    running->holds = std::move(wait.holds);
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle outer) {
    RunningRoutine* running = outer.promise().running;
    if (running->over) return std::noop_coroutine();
    inner.promise().running = running;
    inner.promise().outer = outer;
    return inner;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle self) noexcept {
    const promise_type& promise = self.promise();
    // The outer routine goes on in the same frame, unless a stop came meanwhile. A root has no
    // outer and returns to `Resume`.
    if (promise.outer && !promise.running->over) return promise.outer;
    return std::noop_coroutine();
}

RoutineId RoutineRunner::Start(Component& owner, Routine routine, RoutineKind kind) {
    const RoutineId id{++m_lastId};
    // Read before the move below empties `routine`.
    const Routine::Handle handle = routine.m_handle;
    RunningRoutine& running = *m_routines.emplace_back(std::make_unique<RunningRoutine>(
        RunningRoutine{.root = std::move(routine), .owner = &owner, .id = id, .kind = kind, .innermost = handle}));
    handle.promise().running = &running;
    // Counted before the first run, since a routine that does not wait ends inside `Resume`, which
    // lowers the count again.
    ++owner.m_routineCount;
    Resume(running);
    return id;
}

void RoutineRunner::Stop(RoutineId id) {
    if (RunningRoutine* routine = Find(id)) End(*routine);
}

void RoutineRunner::StopAll(Component& owner, RoutineKind kind) {
    for (const auto& routine : m_routines) {
        if (owner.m_routineCount == 0) return;
        if (routine->owner == &owner && routine->kind == kind) End(*routine);
    }
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    const RunningRoutine* routine = Find(id);
    return routine && !routine->over;
}

void RoutineRunner::Run(RoutinePhase phase) {
    const std::int64_t frame = Time::Frame();
    // By index: routines start others as they run.
    for (std::size_t i = 0, count = m_routines.size(); i < count; ++i) {
        RunningRoutine& routine = *m_routines[i];
        if (routine.over || routine.phase != phase || routine.wakeFrame > frame) continue;
        if (routine.holds && routine.holds()) continue;
        Resume(routine);
    }
}

void RoutineRunner::Sweep() {
    if (!std::exchange(m_needsSweep, false)) return;
    std::erase_if(m_routines, [](const auto& routine) { return routine->over; });
}

RunningRoutine* RoutineRunner::Find(RoutineId id) const {
    const auto found = std::ranges::lower_bound(m_routines, id, {}, [](const auto& routine) { return routine->id; });
    return found != m_routines.end() && (*found)->id == id ? found->get() : nullptr;
}

void RoutineRunner::Resume(RunningRoutine& routine) {
    // The condition that `Run` has just asked may have stopped the routine.
    if (routine.over) return;
    routine.innermost.resume();
    if (routine.root.m_handle.done()) End(routine);
}

void RoutineRunner::End(RunningRoutine& routine) {
    // A routine that stops itself and then returns without another wait comes here twice, but must
    // lower the count once.
    if (std::exchange(routine.over, true)) return;
    --routine.owner->m_routineCount;
    m_needsSweep = true;
}

}  // namespace marzipan
