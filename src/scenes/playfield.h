#pragma once

namespace marzipan {

class SceneObject;

/// A depth between the background and the board.
inline constexpr int kBehindBoardDepth = -5;

/// Builds the world half of the main scene below `root`: the background, the board and the managers that play on it.
void BuildPlayfield(SceneObject& root);

}  // namespace marzipan
