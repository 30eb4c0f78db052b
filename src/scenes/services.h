#pragma once

namespace marzipan {

class SceneObject;

/// Adds the fronts of the online services to the main scene.
void BuildServices(SceneObject& root);

}  // namespace marzipan
