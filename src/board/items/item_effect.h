#pragma once

#include "core/data/enums.h"
#include "platform/scene/component.h"

namespace marzipan {

class ParticleSystem;

/// The parts of an `ItemEffect`; join them with `|`.
enum class ItemEffectType { Shine = 1, Ring = 2, Powder = 4, Flash = 8 };

constexpr ItemEffectType operator|(ItemEffectType a, ItemEffectType b) {
    return static_cast<ItemEffectType>(static_cast<int>(a) | static_cast<int>(b));
}

/// The pooled burst of pieces that have no effect of their own.
class ItemEffect : public Component {
public:
    ParticleSystem* Shine = nullptr;
    ParticleSystem* Ring = nullptr;
    ParticleSystem* Powder = nullptr;
    ParticleSystem* Flash = nullptr;

    /// Plays those parts in that colour, white for `None`, and returns to the pool.
    void Play(Vector3 pos, ItemEffectType effect, ColorType color);
    /// Moves it, and stops all parts.
    void Reset(Vector3 pos);
    /// The system keeps its alpha.
    static void SetColor(ParticleSystem& target, Color targetColor);
    void Restore();
};

}  // namespace marzipan
