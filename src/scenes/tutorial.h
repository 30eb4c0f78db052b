#pragma once

namespace marzipan {

class SceneObject;

/// Fills `overlay`, an object under the interface root, with the tutorial.
void BuildTutorial(SceneObject& overlay);

}  // namespace marzipan
