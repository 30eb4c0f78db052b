#pragma once

namespace marzipan {

class SceneObject;

/// Both fill an object on the interface layer.
void BuildSplashScreen(SceneObject& screen);
void BuildTitleScreen(SceneObject& screen);

}  // namespace marzipan
