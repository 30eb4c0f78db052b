#pragma once

namespace marzipan {

class SceneObject;

/// How far the talk box's rim reaches in from the edge of its picture, in layout units; its text keeps inside it.
inline constexpr float kTalkBoxRim = 4;

/// Fills `overlay`, an object under the interface root, with the tutorial.
void BuildTutorial(SceneObject& overlay);

}  // namespace marzipan
