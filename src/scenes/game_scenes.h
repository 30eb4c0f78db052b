#pragma once

#include <optional>

namespace marzipan {

class Application;

struct MainSceneOptions {
    /// The editor is trying out this stage: the main scene starts it at once, and a clear unlocks nothing.
    std::optional<int> trialStage;
    /// The editor's set that it belongs to. Only set 0 has tutorials.
    int trialSet = 0;
};

/// Registers the scenes "Splash" and "Threematch" and the windows' templates; the game begins with "Splash".
/// Calling it again changes the options for the next load.
void RegisterGameScenes(Application& application, const MainSceneOptions& options = {});

}  // namespace marzipan
