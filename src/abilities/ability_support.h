#pragma once

#include <string_view>

#include "board/board.h"
#include "board/items/item.h"
#include "core/sound_manager.h"

// What the bodies of AbilityManager share.
namespace marzipan {

/// A burst that is aimed at one cell, and one that also counts towards the combo.
inline constexpr BurstOptions kAimedBurst{.sound = true};
inline constexpr BurstOptions kAimedComboBurst{.sound = true, .comboScore = true};

/// How far the pieces are rattled, in world units.
inline constexpr float kFaintShake = 0.03f;
inline constexpr float kBombShake = 0.05f;
inline constexpr float kStrongShake = 0.1f;
inline constexpr float kQuakeShake = 0.3f;

/// How long a piece blinks before it goes off.
inline constexpr float kBlinkSeconds = 0.5f;
/// How far a bolt of lightning bends, in world units.
inline constexpr float kBoltBend = 0.4f;

inline void PlaySound(std::string_view clip) {
    SoundManager::Instance->PlayEffect(clip);
}

/// Brings an object that much nearer to the viewer.
inline void Lift(SceneObject& object, float distance) {
    object.SetPosition(object.Position() - Vector3(0, 0, distance));
}

/// Whether a strike at a colour reaches the cell's piece. Monsters and bottled pieces are out of reach.
bool IsColorTarget(const Board& cell, ColorType color);

}  // namespace marzipan
