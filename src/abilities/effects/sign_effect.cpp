#include "abilities/effects/sign_effect.h"

#include "abilities/effects/effect_pool.h"
#include "board/items/item.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace marzipan {
namespace {

constexpr float kBlinkSeconds = 0.1f;
constexpr float kLift = 0.01f;

float WorldScale(const SceneObject& object) {
    return Length(object.WorldTransform().xAxis);
}

}  // namespace

void SignEffect::Play(SpriteRenderer* render, float time, float size) {
    m_source = render;
    m_sourceLife = render->Object().CurrentLife();
    m_followsSprite = false;
    m_size = size;
    m_Sr->sprite = render->sprite;
    m_Sr->depth = render->depth;
    m_Sr->color = kBlack;
    Follow();
    Tweens::Tint(*m_Sr, kWhite, kBlinkSeconds).SetLoops(kForever, LoopType::Yoyo);
    Invoke(time, [this] { ReStore(); });
}

void SignEffect::Play(Item* item, float time, float size) {
    Play(item->m_SpriteRender, time, size);
    m_followsSprite = true;
}

void SignEffect::ReStore() {
    ReturnToPool(*this);
}

void SignEffect::LateUpdate() {
    Follow();
}

// The copy keeps step with its source instead of being its child: a child would go into the pool with a piece that
// bursts early, and come out again on that piece's next use.
void SignEffect::Follow() {
    if (m_sourceLife.Ended() || !m_source->Object().ActiveInHierarchy()) {
        m_Sr->sprite = nullptr;
        return;
    }
    if (m_followsSprite) m_Sr->sprite = m_source->sprite;
    const SceneObject& source = m_source->Object();
    Object().SetPosition(source.Position() + kTowardsViewer * kLift);
    Object().SetAngle(source.Angle());
    Object().SetLocalScale(m_size * WorldScale(source) / WorldScale(*Object().Parent()));
}

}  // namespace marzipan
