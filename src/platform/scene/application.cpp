/*
 * Owns the scene and drives it through one frame at a time in a fixed order. Scene changes are
 * only noted when asked for and carried out at the start of the next step, so no hook has its
 * scene replaced while it runs.
 */
#include "platform/scene/application.h"

#include "platform/audio/audio_device.h"
#include "platform/scene/game_time.h"
#include "platform/system/log.h"

namespace marzipan {

Application::Application() {
    // Set before the scene is made and cleared after it is gone, so code that runs during either
    // can use `Current`.
    s_current = this;
    Time::s_frame = 0;
    m_scene.emplace();
}

Application::~Application() {
    m_scene.reset();
    s_current = nullptr;
}

void Application::RegisterScene(std::string name, Builder build) {
    m_builders[std::move(name)] = std::move(build);
}

// The last valid request before the next step wins; an unknown name leaves an earlier request
// standing.
void Application::LoadScene(const std::string& name) {
    if (m_builders.contains(name)) {
        m_nextScene = name;
    } else {
        Log::Error("There is no scene named \"{}\"", name);
    }
}

void Application::Step() {
    Scene& scene = *m_scene;
    ++Time::s_frame;
    if (m_nextScene) {
        // The request is taken out before loading, so a `LoadScene` made during the load stays
        // pending for the next frame.
        const std::string name = *std::exchange(m_nextScene, std::nullopt);
        scene.Load(name, m_builders.at(name));
    }
    scene.RunStarts();
    m_input.Dispatch();

    scene.RunHook(kFixedUpdateHook, &Component::FixedUpdate);
    scene.Routines().Run(RoutinePhase::FixedStep);
    scene.RunHook(kUpdateHook, &Component::Update);
    scene.Routines().Run(RoutinePhase::Update);
    m_tweens.Step();
    scene.RunHook(kLateUpdateHook, &Component::LateUpdate);
    scene.Routines().Run(RoutinePhase::EndOfFrame);
    scene.EndFrame();
}

void Application::Step(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void Application::SetPaused(bool paused) {
    if (std::exchange(m_paused, paused) == paused) return;
    // A press that is under way ends without a click.
    if (paused) m_input.CancelPress();
    AudioDevice::SetPaused(paused);
    m_scene->Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Application::Shutdown() {
    // The flag is set before the broadcast, so a handler that calls `Shutdown` again does nothing.
    if (!std::exchange(m_shutDown, true)) m_scene->Broadcast(&Component::OnApplicationQuit);
}

}  // namespace marzipan
