/*
 * Plays a pooled burst: it moves the object into place, stops all four parts, tints and starts the
 * chosen ones, and hands the object back to the pool after a fixed time.
 */
#include "board/items/item_effect.h"

#include "board/items/item_manager.h"
#include "board/match_define.h"
#include "core/object_pool.h"
#include "platform/render/particle_system.h"

namespace marzipan {
namespace {

constexpr float kLifeSeconds = 1.5f;

}  // namespace

void ItemEffect::Play(Vector3 pos, ItemEffectType effect, ColorType color) {
    Reset(pos + kAboveTheField);
    // `ItemManager::GetColor` would answer `None` with a random tint, so white is chosen here.
    const Color tint = color == ColorType::None ? kWhite : ItemManager::Instance->GetColor(color);
    const auto playIf = [&](ItemEffectType part, ParticleSystem* system) {
        // Adding a part already in the set changes nothing: with 5 (Shine and Powder), 5 | 4 is 5
        // and Powder plays, but 5 | 2 is 7 and Ring is skipped.
        if ((effect | part) != effect) return;
        SetColor(*system, tint);
        system->Play();
    };
    playIf(ItemEffectType::Shine, Shine);
    playIf(ItemEffectType::Ring, Ring);
    playIf(ItemEffectType::Powder, Powder);
    playIf(ItemEffectType::Flash, Flash);
    Invoke(kLifeSeconds, [this] { Restore(); });
}

void ItemEffect::Reset(Vector3 pos) {
    Object().SetPosition(pos);
    for (ParticleSystem* system : {Shine, Ring, Powder, Flash}) system->Stop();
}

void ItemEffect::SetColor(ParticleSystem& target, Color targetColor) {
    target.Tint(targetColor);
}

void ItemEffect::Restore() {
    if (ObjectPool::Instance) ObjectPool::Instance->Restore(Object());
}

}  // namespace marzipan
