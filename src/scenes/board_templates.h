#pragma once

namespace marzipan {

class Border;
class SceneObject;
class Template;

/// Adds the `PanelManager` with the templates of all layers.
void BuildPanelManager(SceneObject& object);

/// One cell, with its gravity arrow.
const Template* CellTemplate();

/// Adds the outline's object under the board's root.
Border& BuildBorder(SceneObject& gameField);

}  // namespace marzipan
