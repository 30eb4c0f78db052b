#pragma once

namespace marzipan {

class SceneObject;

/// Adds the `ItemManager`, with a template for every kind of piece.
void BuildItemManager(SceneObject& object);
/// Adds the `AbilityManager`. It needs an object of its own, whose tweens it ends with each stage.
void BuildAbilityManager(SceneObject& object);

}  // namespace marzipan
