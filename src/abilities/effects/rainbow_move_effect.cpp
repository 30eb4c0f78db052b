/*
 * Moves a copy of one piece to another and then animates the target itself. `SetInfo` books every
 * step up front with timers, so their order comes from the delays. For a `time` of 1 the move
 * starts at 0.1, the target is shown at 1, it swells and shakes from 1.1 and the copy goes back at
 * 2.4.
 */
#include "abilities/effects/rainbow_move_effect.h"

#include <algorithm>

#include "abilities/effects/effect_pool.h"
#include "platform/tween/tween.h"

namespace marzipan {
namespace {

constexpr float kStartDelay = 0.1f;
constexpr float kLingerSeconds = 1.4f;
constexpr float kSwell = 1.2f;
constexpr float kShakeWidth = 0.05f;

}  // namespace

void RainbowMoveEffect::SetInfo(SceneObject& start, SceneObject& end, float time) {
    m_StartItem = &start;
    m_EndItem = &end;
    m_EndPos = end.Position();
    m_Time = time;
    vibration = false;
    Object().SetPosition(start.Position() + kTowardsViewer * 0.15f);
    tweenScale->duration = time;
    Invoke(kStartDelay, [this] { DoMove(); });
    Invoke(time, [this] { RePosition(); });
    Invoke(time + kStartDelay, [this] { OnVibration(); });
    Invoke(time + kLingerSeconds, [this] { ReStore(); });
    VibrationTime = std::min(VibrationTime, time);
}

void RainbowMoveEffect::ReStore() {
    vibration = false;
    // Without its target `Update` does nothing, so the pooled object shakes no piece.
    m_StartItem = m_EndItem = nullptr;
    ReturnToPool(*this);
}

void RainbowMoveEffect::Update() {
    if (!m_StartItem || !m_EndItem) return;
    // Steps alternate, so x goes from 2 to 2.05 and back instead of drifting.
    if (vibration) m_EndItem->SetPosition(m_EndItem->Position() + Vector3(on ? kShakeWidth : -kShakeWidth, 0, 0));
    on = !on;
}

void RainbowMoveEffect::DoMove() {
    if (!m_EndItem) return;
    Tweens::Move(Object(), m_EndItem->Position() + kTowardsViewer * 2.f, m_Time);
    tweenScale->ResetToBeginning();
    tweenScale->PlayForward();
}

void RainbowMoveEffect::RePosition() {
    if (!m_EndItem) return;
    const Vector3 position = m_EndItem->Position();
    // Just x goes back to its stored value; a target that has meanwhile dropped keeps its height.
    m_EndItem->SetPosition({m_EndPos.x, position.y, position.z});
    m_EndItem->SetLocalScale(1);
    m_EndItem->SetActive(true);
}

void RainbowMoveEffect::OnVibration() {
    if (!m_EndItem) return;
    Tweens::Scale(*m_EndItem.Get(), kSwell * m_EndItem->LocalScale().x, VibrationTime);
    vibration = true;
}

}  // namespace marzipan
