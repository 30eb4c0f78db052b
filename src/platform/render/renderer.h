#pragma once

#include <memory>

#include "platform/render/image.h"

namespace marzipan {

class Scene;

/// Draws a scene with the OpenGL ES 2 context that is current; make a `Window` first.
class Renderer {
public:
    struct Stats {
        int drawCalls = 0;
        int shapes = 0;
        double cpuMilliseconds = 0;  ///< Walking, sorting and batching, without the driver.
        int texturesHeld = 0;        ///< The most on the graphics device at once during the frame.
        int texturesLoaded = 0;      ///< Put there during the frame.
    };

    Renderer();
    ~Renderer();

    /// Draws one frame at the size of `Screen`.
    Stats Draw(Scene& scene);
    /// Waits until the frame is really drawn, for measuring.
    void Finish();
    /// The frame just drawn; ask before the window presents it.
    Image Screenshot();

private:
    struct Pipeline;
    std::unique_ptr<Pipeline> m_pipeline;
};

}  // namespace marzipan
