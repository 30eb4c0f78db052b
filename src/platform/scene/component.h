#pragma once

#include <array>
#include <cstdint>

#include "platform/scene/life.h"
#include "platform/scene/math.h"
#include "platform/scene/routine.h"

namespace marzipan {

class Drawable;
class DrawGroup;
class SceneObject;
struct PointerEvent;

/// The hooks that are called every frame, and only for components whose class overrides them.
enum FrameHook : std::uint8_t { kFixedUpdateHook, kUpdateHook, kLateUpdateHook, kFrameHookCount };

/// A piece of behaviour on a scene object. Made by `SceneObject::Add`; the constructor cannot use `Object()` yet.
///
/// The hooks, which overriders keep public, come in this order:
/// - `Awake` once, when the whole template or scene has been built, on inactive objects too;
/// - `OnEnable` whenever the component becomes live (enabled, on an active object), after all the `Awake`s;
/// - `Start` once, before its first per-frame hook;
/// - each frame, while live: `FixedUpdate`, `Update`, `LateUpdate`, each in the order of becoming live;
/// - `OnDisable` whenever it stops being live, and `OnDestroy` once, while all objects are still in memory.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& Object() const { return *m_object; }

    bool Enabled() const { return m_enabled; }
    /// Switches the hooks, drawing and touches. Routines go on: only deactivating the object stops them.
    void SetEnabled(bool enabled);
    bool IsLive() const { return m_live; }
    /// Ends when the component is destroyed.
    Life Existence() const { return m_existence.Current(); }

    /// Runs the routine up to its first wait. It ends when the object is deactivated; on an inactive object nothing
    /// is started. A routine that is stopped from inside itself runs on to its next wait.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    /// Also answers for timed invocations.
    bool IsRunning(RoutineId id) const;
    bool HasRoutines() const { return m_routineCount > 0; }

    /// Calls `action` after a time, unless the object is deactivated first.
    RoutineId Invoke(float seconds, Action action);
    RoutineId InvokeRepeating(float firstSeconds, float everySeconds, Action action);
    void CancelInvoke(RoutineId id) { StopRoutine(id); }
    void CancelInvoke();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// These two reach the components of active objects.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// These reach the live components of the object whose `Collider` is foremost under the pointer. Enter and exit
    /// come with or without a button held; up goes to the object that was pressed; click follows it if the pointer is
    /// still over that object.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

    /// Spares the renderer a dynamic cast for each component in each frame.
    virtual Drawable* AsDrawable() { return nullptr; }

private:
    friend class RoutineRunner;
    friend class Scene;
    friend class SceneObject;

    void Wake();
    /// Calls `OnEnable` or `OnDisable` if the flags have changed since the last one.
    void SyncLiveness();

    SceneObject* m_object = nullptr;
    LifeSource m_existence;
    /// Where it stands in the scene's list for each hook, while it is live.
    std::array<std::uint32_t, kFrameHookCount> m_hookSlots{};
    std::array<bool, kFrameHookCount> m_hooks{};
    int m_routineCount = 0;
    bool m_enabled = true;
    bool m_awake = false;
    bool m_live = false;
    bool m_started = false;
};

}  // namespace marzipan
