#pragma once

#include <cstdlib>

#include "platform/probe.h"
#include "platform/render/renderer.h"
#include "platform/system/window.h"

namespace marzipan {

/// An application that really draws, without a display.
class DrawingTest : public EngineTest {
protected:
    ~DrawingTest() override { Screen::Resize(Screen::kLayoutWidth, Screen::kLayoutHeight); }

    Image Shoot() {
        stats = renderer.Draw(Scene::Current());
        return renderer.Screenshot();
    }

    /// For looking at: writes `<name>.png` into the folder that MARZIPAN_SHOTS names, if it is set.
    static void Keep(const Image& image, const std::string& name) {
        if (const char* folder = std::getenv("MARZIPAN_SHOTS"))
            image.SavePng(std::string(folder) + "/" + name + ".png");
    }

    Window window{{.offscreen = true}};
    Renderer renderer;
    Renderer::Stats stats;
};

}  // namespace marzipan
