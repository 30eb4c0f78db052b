/*
 * Runs the game in fixed steps from SDL's events. Each round sleeps until the next step is due,
 * takes in the window's size and the waiting events, runs the steps that are due, and draws once.
 * While the game is paused the loop blocks on events instead, so a hidden window costs no drawing.
 * A quit request ends the loop, and the application is shut down while the renderer still exists.
 */
#include "platform/system/desktop_loop.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include <SDL.h>

#include "platform/render/renderer.h"
#include "platform/scene/application.h"
#include "platform/scene/game_time.h"
#include "platform/system/window.h"

namespace marzipan {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr auto kStepLength = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::kFramesPerSecond;
/// After a longer stall the game goes on from where it was, instead of racing to catch up.
constexpr int kMaxStepsPerFrame = 4;

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_KP_ENTER: return Key::KeypadEnter;
        default: return std::nullopt;
    }
}

std::optional<PointerButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return PointerButton::Left;
        case SDL_BUTTON_RIGHT: return PointerButton::Right;
        case SDL_BUTTON_MIDDLE: return PointerButton::Middle;
        default: return std::nullopt;
    }
}

class DesktopLoop {
public:
    DesktopLoop(Application& application, Window& window) : m_application(application), m_window(window) {}

    void Run() {
        while (!m_application.QuitRequested()) {
            if (m_application.IsPaused()) {
                SleepUntilEvent();
                continue;
            }
            std::this_thread::sleep_until(m_nextStep);
            // Comes before the events, because pointer positions are measured from the bottom of
            // the screen and need its present height.
            Screen::Resize(m_window.Width(), m_window.Height());
            for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
            // An event may just have hidden the window; the next round then goes to sleep without
            // a step or a frame.
            if (m_application.IsPaused()) continue;

            RunDueSteps();
            m_renderer.Draw(Scene::Current());
            m_window.Present();
        }
        m_application.Shutdown();
    }

private:
    void SleepUntilEvent() {
        SDL_Event event;
        if (SDL_WaitEvent(&event)) Handle(event);
        // Starts the schedule again from now, so that the time spent paused is not made up for in
        // steps.
        m_nextStep = SteadyClock::now();
    }

    void RunDueSteps() {
        const SteadyClock::time_point now = SteadyClock::now();
        // Moves a due time that lies more than three steps back up to that point, which drops the
        // rest of a stall. The schedule then advances by whole steps and not from the present
        // time, so small delays do not add up. One step is run in any case; a second follows only
        // when the first was at least one and a half steps late.
        m_nextStep = std::max(m_nextStep, now - (kMaxStepsPerFrame - 1) * kStepLength);
        // Half a step of slack: a display that refreshes at the game's rate then gets exactly one step a frame.
        do {
            m_application.Step();
            m_nextStep += kStepLength;
        } while (m_nextStep + kStepLength / 2 <= now && !m_application.QuitRequested());
    }

    void Handle(const SDL_Event& event) {
        Input& input = Input::Current();
        switch (event.type) {
            case SDL_QUIT: m_application.Quit(); break;
            case SDL_WINDOWEVENT: Handle(event.window); break;
            case SDL_MOUSEMOTION: MovePointer(event.motion.x, event.motion.y); break;
            case SDL_MOUSEWHEEL: input.ReportWheel(event.wheel.preciseY); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // The pointer is moved first, so that the button is reported at the place of the
                // click.
                MovePointer(event.button.x, event.button.y);
                if (const auto button = ButtonOf(event.button.button))
                    input.ReportButton(*button, event.button.state == SDL_PRESSED);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Repeats that the system sends for a held key are dropped, so holding it counts
                // as one press.
                if (const auto key = KeyOf(event.key.keysym.sym); key && !event.key.repeat)
                    input.ReportKey(*key, event.key.state == SDL_PRESSED);
                break;
            default: break;
        }
    }

    void Handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: m_application.SetPaused(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: m_application.SetPaused(false); break;
            default: break;
        }
    }

    void MovePointer(int x, int y) {
        // Aims at the middle of the window's unit, then turns the y axis round. At a density of 2
        // and a screen height of 1200, y = 0 is 1 pixel from the top and is reported as 1199.
        const Vector2 fromTopLeft = (Vector2(x, y) + 0.5f) * m_window.PixelDensity();
        Input::Current().ReportMove({fromTopLeft.x, Screen::Height() - fromTopLeft.y});
    }

    Application& m_application;
    Window& m_window;
    Renderer m_renderer;
    // The first step is due at once.
    SteadyClock::time_point m_nextStep = SteadyClock::now();
};

}  // namespace

void RunDesktopLoop(Application& application, Window& window) {
    DesktopLoop(application, window).Run();
}

}  // namespace marzipan
