#pragma once

namespace marzipan {

class Application;
class Window;

/// Steps and draws the application in real time, with the mouse as the finger, until it quits or the window is closed.
void RunDesktopLoop(Application& application, Window& window);

}  // namespace marzipan
