#pragma once

namespace marzipan {

class SceneObject;

/// Builds the world half of the main scene below `root`: the background, the board and the managers that play on it.
void BuildPlayfield(SceneObject& root);

}  // namespace marzipan
