#include "platform/system/window.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <GLES2/gl2.h>
#include <SDL.h>

#include "platform/scene/screen.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The graphics driver is unloaded with the window, which makes its global tables look like leaks. The leak checker
// asks for these two by their reserved names.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:<unknown module>";
}
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
#endif

namespace marzipan {
namespace {

constexpr SDL_Point kPortraitSize{Screen::kLayoutWidth, Screen::kLayoutHeight};
constexpr SDL_Point kSmallestSize{240, 320};
/// Leaves room for the title bar.
constexpr float kShareOfDisplayHeight = 0.92f;

SDL_Point SizeForDisplay(float aspect) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kPortraitSize;
    if (aspect <= 0) aspect = static_cast<float>(kPortraitSize.x) / kPortraitSize.y;
    const float height = std::min(usable.h * kShareOfDisplayHeight, usable.w / aspect);
    return {static_cast<int>(height * aspect), static_cast<int>(height)};
}

/// Left to itself, SDL ends up with a driver that shows nothing, and the game would run unseen. Wayland's library
/// prints a complaint of its own when it has no folder to look in.
const char* VisibleDrivers() {
    return std::getenv("XDG_RUNTIME_DIR") ? "x11,wayland,KMSDRM" : "x11,KMSDRM";
}

}  // namespace

Window::Window(const WindowOptions& options) {
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads events here, so a signal has to end the program the ordinary way.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, VisibleDrivers());
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("No display was found");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    SDL_Point size{options.width, options.height};
    if (size.x <= 0 || size.y <= 0) size = options.offscreen ? kPortraitSize : SizeForDisplay(options.aspect);
    m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (m_window) m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) Fail("OpenGL ES 2 is not available");

    if (!options.offscreen) SDL_SetWindowMinimumSize(m_window, kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
}

Window::~Window() {
    Close();
}

int Window::Width() const {
    int width = 0;
    SDL_GL_GetDrawableSize(m_window, &width, nullptr);
    return width;
}

int Window::Height() const {
    int height = 0;
    SDL_GL_GetDrawableSize(m_window, nullptr, &height);
    return height;
}

float Window::PixelDensity() const {
    int width = 0;
    SDL_GetWindowSize(m_window, &width, nullptr);
    return static_cast<float>(Width()) / std::max(width, 1);
}

std::string Window::GraphicsVersion() {
    const GLubyte* version = SDL_GL_GetCurrentContext() ? glGetString(GL_VERSION) : nullptr;
    return version ? reinterpret_cast<const char*>(version) : "no graphics";
}

void Window::Present() {
    SDL_GL_SwapWindow(m_window);
}

void Window::Close() {
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_Quit();
}

void Window::Fail(const std::string& what) {
    const std::string message = what + " (" + SDL_GetError() + ")";
    Close();
    throw std::runtime_error(message);
}

}  // namespace marzipan
