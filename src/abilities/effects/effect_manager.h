/*
 * Gives the game one place to ask for a board effect by name and position. Callers reach the
 * scene's single manager, and a call passes the matching template on to the pool. Most calls are
 * one-liners over the private `Play`; those that need colours, a size or another component are
 * defined in the source file.
 */
#pragma once

#include <vector>

#include "core/data/enums.h"
#include "core/singleton.h"
#include "platform/scene/component.h"

namespace marzipan {

class GhostEffect;
class Item;
class ItemEffect;
class RainbowConvertEffect;
class SpriteRenderer;
// Forward declarations are enough, since only pointers to these types appear here.
class Template;
class TwinLineEffect;

/// The factory of everything that flashes, sweeps and crumbles on the board. Each effect comes from the pool, hangs
/// under the game field, and goes back by itself. Positions are world positions; an `index` picks the effect's look,
/// by colour or by the hits that a layer has left.
class EffectManager : public Component, public SceneInstance<EffectManager> {
public:
    EffectManager() : SceneInstance(this) {}

    // The templates start as null and are handed to the pool untested, so each must be set before
    // its effect is first asked for.
    const Template* PF_DefaultEffect = nullptr;
    const Template* PF_DefaultPiece = nullptr;
    const Template* PF_BombEffect = nullptr;
    const Template* PF_BombBigEffect = nullptr;
    const Template* PF_SpiralEffect = nullptr;
    const Template* PF_DonutEffect = nullptr;
    const Template* PF_TimeBombEffect = nullptr;
    const Template* PF_RainbowConvertEffect = nullptr;
    const Template* PF_GhostEffect = nullptr;
    const Template* PF_SmokeEffect = nullptr;
    const Template* PF_JellyBearEffect = nullptr;
    const Template* PF_WaferEffect = nullptr;
    const Template* PF_BreadEffect = nullptr;
    const Template* PF_LollyCageEffect = nullptr;
    const Template* PF_IceCageEffect = nullptr;
    const Template* PF_IceCreamEffect = nullptr;
    const Template* PF_CakeEffect = nullptr;
    const Template* PF_JamEffect = nullptr;
    const Template* PF_CrackerEffect = nullptr;
    const Template* PF_BottleEffect = nullptr;
    const Template* PF_S_TreeEffect = nullptr;
    const Template* PF_JewelTreeEffect = nullptr;
    const Template* PF_SteleHideEffect = nullptr;
    const Template* PF_TwinLineEffect = nullptr;
    const Template* PF_ItemChangeEffect = nullptr;
    const Template* PF_BonusItemChangeEffect = nullptr;
    const Template* PF_SignEffect = nullptr;
    const Template* PF_BigBrustEffect = nullptr;
    const Template* PF_RainbowBigBrustEffect = nullptr;
    const Template* PF_ItemSpecialEffect = nullptr;

    // The caller starts these four.
    ItemEffect* GetDefaultEffect();
    // One instance serves one bolt: a volley at three pieces takes three and calls `SetInfo` on
    // each.
    RainbowConvertEffect* GetRainbowConvertEffect();
    GhostEffect* GetGhostEffect();
    TwinLineEffect* GetTwinLineEffect();

    // Pieces.
    void PieceEffect(Vector3 pos, ColorType color);
    // Without an index the effect plays with index 0.
    void SpiralEffect(Vector3 pos) { Play(PF_SpiralEffect, pos); }
    void DonutEffect(Vector3 pos) { Play(PF_DonutEffect, pos); }
    void TimeBombEffect(Vector3 pos, int index) { Play(PF_TimeBombEffect, pos, index); }
    void JellyBearEffect(Vector3 pos, int index) { Play(PF_JellyBearEffect, pos, index); }
    void ItemChangeEffect(Vector3 pos) { Play(PF_ItemChangeEffect, pos); }
    void BonusItemChangeEffect(Vector3 pos) { Play(PF_BonusItemChangeEffect, pos); }
    void ItemSpecialEffect(Vector3 pos);

    // Blasts.
    void BombEffect(Vector3 pos) { Play(PF_BombEffect, pos); }
    // Colour and size replace the index here, so this overload does not go through `Play`.
    void BombEffect(Vector3 pos, Color color, float size);
    void BombBigEffect(Vector3 pos) { Play(PF_BombBigEffect, pos); }
    void BombBigEffect(Vector3 pos, const std::vector<Color>& colors);
    void SmokeEffect(Vector3 pos) { Play(PF_SmokeEffect, pos); }
    void BigBrustEffect(Vector3 pos) { Play(PF_BigBrustEffect, pos); }
    void RainbowBigBrustEffect(Vector3 pos) { Play(PF_RainbowBigBrustEffect, pos); }

    // Layers.
    void WaferEffect(Vector3 pos, int index) { Play(PF_WaferEffect, pos, index); }
    void BreadEffect(Vector3 pos, int index) { Play(PF_BreadEffect, pos, index); }
    // Uses `PlayOne` where the other layers use `Play`, with the same index and depth.
    void LollyCageEffect(Vector3 pos, int index);
    void IceCageEffect(Vector3 pos, int index) { Play(PF_IceCageEffect, pos, index); }
    void IceCreamEffect(Vector3 pos, int index) { Play(PF_IceCreamEffect, pos, index); }
    void CakeEffect(Vector3 pos, int index) { Play(PF_CakeEffect, pos, index); }
    void JamEffect(Vector3 pos) { Play(PF_JamEffect, pos); }
    void CrackerEffect(Vector3 pos, int index) { Play(PF_CrackerEffect, pos, index); }
    void BottleEffect(Vector3 pos) { Play(PF_BottleEffect, pos); }
    void S_TreeEffect(Vector3 pos, int index) { Play(PF_S_TreeEffect, pos, index); }
    void JewelTreeEffect(Vector3 pos) { Play(PF_JewelTreeEffect, pos); }
    void SteleHideEffect(Vector3 pos, int index) { Play(PF_SteleHideEffect, pos, index); }

    /// Makes the picture blink for `time` seconds.
    void SignEffect(SpriteRenderer* spr, float time, float size);
    // Blinks a whole piece instead of a single picture. In both overloads null does nothing.
    void SignEffect(Item* item, float time, float size);

    void Start() override;

private:
    // Works only for templates that carry a `ParticleManager`. Those behind the `Get` methods and
    // `SignEffect` are taken as other types and must not be passed here. A new particle effect
    // needs just a template and a one-line call to this.
    void Play(const Template* effect, Vector3 pos, int index = 0);
};

}  // namespace marzipan
