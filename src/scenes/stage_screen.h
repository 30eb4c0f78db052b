#pragma once

namespace marzipan {

class SceneObject;

/// Fills `screen`, an object under the interface root, with the display of a stage.
void BuildStageScreen(SceneObject& screen);

}  // namespace marzipan
