/*
 * Decides when a component is live and runs its routines and timed calls. Timed calls are small
 * coroutines handed to the same scene-wide runner as ordinary routines, told apart by their kind
 * so that each can be stopped as a group.
 */
#include "platform/scene/component.h"

#include "platform/scene/scene.h"

namespace marzipan {
namespace {

// The action is taken by value because the coroutine outlives the call that made it; a reference
// would dangle after the first wait.
Routine CallAfter(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

Routine CallRepeatedly(float firstSeconds, float everySeconds, Action action) {
    // With 2 and 0.5 the calls come about 2, 2.5 and 3 seconds after the start, and so on until it
    // is stopped.
    for (float seconds = firstSeconds;; seconds = everySeconds) {
        co_await Seconds(seconds);
        action();
    }
}

RoutineId Launch(Component& owner, Routine routine, RoutineKind kind) {
    if (!owner.Object().ActiveInHierarchy()) return RoutineId::None;
    return Scene::Current().Routines().Start(owner, std::move(routine), kind);
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    // Before `Awake` only the flag is stored, since `SyncLiveness` would wake the component too
    // early.
    if (m_awake) SyncLiveness();
}

RoutineId Component::StartRoutine(Routine routine) {
    return Launch(*this, std::move(routine), RoutineKind::Routine);
}

void Component::StopRoutine(RoutineId id) {
    Scene::Current().Routines().Stop(id);
}

void Component::StopAllRoutines() {
    if (m_routineCount > 0) Scene::Current().Routines().StopAll(*this, RoutineKind::Routine);
}

bool Component::IsRunning(RoutineId id) const {
    return Scene::Current().Routines().IsRunning(id);
}

RoutineId Component::Invoke(float seconds, Action action) {
    return Launch(*this, CallAfter(seconds, std::move(action)), RoutineKind::Invocation);
}

RoutineId Component::InvokeRepeating(float firstSeconds, float everySeconds, Action action) {
    return Launch(*this, CallRepeatedly(firstSeconds, everySeconds, std::move(action)), RoutineKind::Invocation);
}

void Component::CancelInvoke() {
    if (m_routineCount > 0) Scene::Current().Routines().StopAll(*this, RoutineKind::Invocation);
}

void Component::Wake() {
    // The flag is set first, so `SetEnabled` inside `Awake` does not call `Awake` again.
    if (!std::exchange(m_awake, true)) Awake();
}

void Component::SyncLiveness() {
    Wake();
    const bool live = m_enabled && m_object->ActiveInHierarchy();
    if (live == m_live) return;
    // Updated before the hooks run, so an `OnEnable` that disables its own component finds the
    // right state and gets its `OnDisable`.
    m_live = live;
    if (live) {
        Scene::Current().Enlist(*this);
        OnEnable();
    } else {
        Scene::Current().Delist(*this);
        OnDisable();
    }
}

}  // namespace marzipan
