/*
 * Takes effects from the shared object pool, hangs them under the game field and, for most kinds,
 * starts them at once. Particle effects mostly run through `Play`, which puts them at one common
 * depth in front of the board; the `Get` methods return an effect that has not been started.
 */
#include "abilities/effects/effect_manager.h"

#include "abilities/effects/ghost_effect.h"
#include "abilities/effects/particle_manager.h"
#include "abilities/effects/rainbow_convert_effect.h"
#include "abilities/effects/sign_effect.h"
#include "abilities/effects/twin_line_effect.h"
#include "board/items/item_effect.h"
#include "core/data/kinds.h"
#include "core/object_pool.h"
#include "engine/match_manager.h"

namespace marzipan {
namespace {

constexpr float kInFrontOfBoard = -2;
constexpr int kReadyDefaultEffects = 50;

// `T` must be the component that the template carries, as the template pointer itself does not
// tell.
template <class T>
T* Take(const Template* effect) {
    return ObjectPool::Instance->GetObject<T>(effect, *MatchManager::Instance->m_gameField);
}

}  // namespace

void EffectManager::Start() {
    // Only this pool is filled ahead, so `PF_DefaultEffect` must be set before `Start` runs.
    ObjectPool::Instance->CreatePool(PF_DefaultEffect, kReadyDefaultEffects);
}

ItemEffect* EffectManager::GetDefaultEffect() {
    return Take<ItemEffect>(PF_DefaultEffect);
}

RainbowConvertEffect* EffectManager::GetRainbowConvertEffect() {
    return Take<RainbowConvertEffect>(PF_RainbowConvertEffect);
}

GhostEffect* EffectManager::GetGhostEffect() {
    return Take<GhostEffect>(PF_GhostEffect);
}

TwinLineEffect* EffectManager::GetTwinLineEffect() {
    return Take<TwinLineEffect>(PF_TwinLineEffect);
}

void EffectManager::PieceEffect(Vector3 pos, ColorType color) {
    Play(PF_DefaultPiece, pos, ColorIndex(color));
}

void EffectManager::ItemSpecialEffect(Vector3 pos) {
    // Passes a depth of 0, unlike the other particle effects here.
    Take<ParticleManager>(PF_ItemSpecialEffect)->Play(pos, 0, 0);
}

void EffectManager::BombEffect(Vector3 pos, Color color, float size) {
    Take<ParticleManager>(PF_BombEffect)->Play(pos, color, size, kInFrontOfBoard);
}

void EffectManager::BombBigEffect(Vector3 pos, const std::vector<Color>& colors) {
    Take<ParticleManager>(PF_BombBigEffect)->Play(pos, colors, kInFrontOfBoard);
}

void EffectManager::LollyCageEffect(Vector3 pos, int index) {
    Take<ParticleManager>(PF_LollyCageEffect)->PlayOne(pos, index, kInFrontOfBoard);
}

void EffectManager::SignEffect(SpriteRenderer* spr, float time, float size) {
    // Inside the class the bare name means the method, hence the qualified type. The null test
    // comes first, so no effect is taken that nobody would start.
    if (spr) Take<marzipan::SignEffect>(PF_SignEffect)->Play(spr, time, size);
}

void EffectManager::SignEffect(Item* item, float time, float size) {
    if (item) Take<marzipan::SignEffect>(PF_SignEffect)->Play(item, time, size);
}

void EffectManager::Play(const Template* effect, Vector3 pos, int index) {
    Take<ParticleManager>(effect)->Play(pos, index, kInFrontOfBoard);
}

}  // namespace marzipan
