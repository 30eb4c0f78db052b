#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace marzipan {

using Action = std::function<void()>;

/// The places in a frame at which waiting routines go on.
enum class RoutinePhase : std::uint8_t { FixedStep, Update, EndOfFrame };

/// What a routine waits for. Made by the functions below and given to `co_await`.
struct Wait {
    RoutinePhase phase = RoutinePhase::Update;
    /// 0 is the next time that the phase comes round, even in this frame.
    std::int64_t frames = 1;
    /// When set, the routine stays asleep for as long as this holds.
    std::function<bool()> holds;
};

/// Goes on in the first frame by which the time has passed, and never in this one.
Wait Seconds(float seconds);
inline Wait NextFrame() {
    return {};
}
inline Wait EndOfFrame() {
    return {.phase = RoutinePhase::EndOfFrame, .frames = 0};
}
inline Wait NextFixedStep() {
    return {.phase = RoutinePhase::FixedStep};
}
/// Asks at once and then once a frame; does not wait at all when the answer is no already.
inline Wait WaitWhile(std::function<bool()> condition) {
    return {.holds = std::move(condition)};
}

struct RunningRoutine;

/// A function that can wait. Calling it runs nothing: give the result to `Component::StartRoutine`, or `co_await` it
/// in another routine. Take parameters by value, and never write one as a capturing lambda: the frame outlives both.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_handle, other.m_handle);
        return *this;
    }
    ~Routine() {
        if (m_handle) m_handle.destroy();
    }

private:
    friend class RoutineRunner;

    struct WaitAwaiter {
        Wait wait;
        RunningRoutine* running;
        bool await_ready();
        void await_suspend(std::coroutine_handle<> self);
        void await_resume() {}
    };
    struct NestedAwaiter {
        Handle inner;
        bool await_ready() { return false; }
        std::coroutine_handle<> await_suspend(Handle outer);
        void await_resume() {}
    };
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) noexcept;
        void await_resume() noexcept {}
    };

    explicit Routine(Handle handle) : m_handle(handle) {}

    Handle m_handle;
};

struct Routine::promise_type {
    RunningRoutine* running = nullptr;
    /// The routine that awaits this one, if any.
    Handle outer;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    WaitAwaiter await_transform(Wait wait) { return {std::move(wait), running}; }
    /// The temporary lives in the outer frame until the inner routine has ended.
    NestedAwaiter await_transform(Routine&& inner) { return {inner.m_handle}; }
};

/// Names one started routine or timed invocation. Stopping one that has ended does nothing.
enum class RoutineId : std::uint64_t { None };

}  // namespace marzipan
