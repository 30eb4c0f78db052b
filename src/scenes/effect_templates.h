#pragma once

namespace marzipan {

class SceneObject;

/// Adds the `EffectManager`, with the templates of all its effects.
void BuildEffectManager(SceneObject& object);

}  // namespace marzipan
