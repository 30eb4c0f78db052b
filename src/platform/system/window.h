#pragma once

#include <string>

struct SDL_Window;

namespace marzipan {

struct WindowOptions {
    std::string title;
    /// In pixels. Zero asks for the largest window that suits the display.
    int width = 0, height = 0;
    /// The width over the height of that window; zero is portrait.
    float aspect = 0;
    /// Needs no display and shows nothing. Its size is fixed; `Screen` may be any size up to it.
    bool offscreen = false;
};

/// The one window, with a current OpenGL ES 2 context.
class Window {
public:
    /// Throws `std::runtime_error` with one line for the player when there is no display or no OpenGL.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Of the drawing surface, in pixels.
    int Width() const;
    int Height() const;
    /// Pixels to one unit of the mouse's coordinates.
    float PixelDensity() const;
    void Present();

    /// What the graphics driver calls itself; "no graphics" without a window.
    static std::string GraphicsVersion();

private:
    void Close();
    [[noreturn]] void Fail(const std::string& what);

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

}  // namespace marzipan
