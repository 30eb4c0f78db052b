#pragma once

namespace marzipan {

class Pane;
class SceneObject;

/// Fills `screen`, an object under the interface root, with the world map.
void BuildWorldMap(SceneObject& screen);

// Its parts.

/// The sky, the swaying sweets and the butterflies behind the list.
void AddMapScenery(Pane map);
void AddStageList(Pane map);

}  // namespace marzipan
