#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/scene/input.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_runner.h"

namespace marzipan {

/// The running game without its window: input, the scene and the order of a frame. Whoever owns it, the desktop loop,
/// a playtest or a test, calls `Step` once for each frame. There is one at a time.
class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    static Application& Current() { return *s_current; }

    void RegisterScene(std::string name, Builder build);
    /// The present scene finishes its frame; the next frame begins by replacing it.
    void LoadScene(const std::string& name);

    /// One frame: a pending scene load, `Start`s, input, `FixedUpdate`, `Update`, routines and timed invocations,
    /// tweens, `LateUpdate`, end-of-frame routines, and last the destroyed objects are freed.
    void Step();
    void Step(int frames);

    /// Tells the components that the application has gone to the background, or has come back.
    void SetPaused(bool paused);
    bool IsPaused() const { return m_paused; }

    /// Asks the owner to stop after this frame.
    void Quit() { m_quitRequested = true; }
    bool QuitRequested() const { return m_quitRequested; }
    /// Tells the components, once, that the application is ending. The owner calls it after the last frame.
    void Shutdown();

private:
    static inline Application* s_current = nullptr;

    // Declared before the scene, whose components use them as they are destroyed.
    Input m_input;
    TweenRunner m_tweens;
    std::optional<Scene> m_scene;

    std::map<std::string, Builder> m_builders;
    std::optional<std::string> m_nextScene;
    bool m_paused = false;
    bool m_quitRequested = false;
    bool m_shutDown = false;
};

}  // namespace marzipan
