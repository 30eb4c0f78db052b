#pragma once

#include <string>

#include "playtest/driver.h"
#include "scenes/editor_scene.h"

namespace marzipan {

/// Starts the real editor on a project folder (one that holds `Assets/`) at one of its stages, 0 for set "A" and 1 for
/// "B", and lets it settle.
inline void OpenEditor(Driver& driver, const std::string& project, int stage, int set = 0) {
    RegisterEditorScenes(driver.App(), {.project = project, .stage = stage, .set = set});
    driver.App().LoadScene("EditorMode");
    driver.Wait(3);
}

}  // namespace marzipan
