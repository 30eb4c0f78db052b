#pragma once

namespace marzipan {

class SceneObject;

/// Two pages that show all that the engine can draw, for judging it by eye.
void BuildDrawingGallery(SceneObject& root);
void BuildTextGallery(SceneObject& root);

}  // namespace marzipan
