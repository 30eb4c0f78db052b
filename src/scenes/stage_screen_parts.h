#pragma once

#include "scenes/kit/pane.h"

namespace marzipan {

class ParticleSystem;
class UI_ThreeMatch;
struct ParticleSettings;

/// Wide enough to cross any screen.
inline constexpr float kBandWidth = 4000;

/// Adds one of the board's particle effects to the interface, at about the size that it has on the board.
ParticleSystem& AddParticles(const Pane& pane, const ParticleSettings& settings, Vector2 position = Vector2(0));

/// The templates of floating scores, flying goals and captions, and the stage-clear overlay.
void BuildStageCaptions(const Pane& overlay, UI_ThreeMatch& display);
/// The templates of the three boosters' animations.
void BuildBoosterScenes(UI_ThreeMatch& display);

}  // namespace marzipan
