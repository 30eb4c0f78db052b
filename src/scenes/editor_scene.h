#pragma once

#include <string>

namespace marzipan {

class Application;

struct EditorOptions {
    /// The folder that holds "Assets/".
    std::string project;
    int stage = 1;
    /// 0 for "A", the set that ships.
    int set = 0;
};

/// Registers the scene "EditorMode", and the game's own scenes for trying the stage out.
void RegisterEditorScenes(Application& application, const EditorOptions& options);

/// The shape that the editor is laid out for.
inline constexpr int kEditorWidth = 1480, kEditorHeight = 940;

}  // namespace marzipan
