#pragma once

#include <string>

#include "playtest/driver.h"
#include "scenes/editor_scene.h"

namespace marzipan {

/// Starts the real editor on a project folder (one that holds `Assets/`) at one of its stages, and lets it settle.
inline void OpenEditor(Driver& driver, const std::string& project, int stage) {
    RegisterEditorScenes(driver.App(), {.project = project, .stage = stage});
    driver.App().LoadScene("EditorMode");
    driver.Wait(3);
}

}  // namespace marzipan
