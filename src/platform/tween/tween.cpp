/*
 * Implements the handles: each call is passed to a state shared by all copies of the handle, and
 * does nothing if there is none. A sequence is the same kind of state without a motion, filled
 * with timed entries. Its `duration` and `lastAppendTime` decide where the next tween or callback
 * goes.
 */
#include "platform/tween/tween.h"

#include "platform/tween/tween_state.h"

namespace marzipan {

Tween& Tween::SetEase(Ease ease) {
    if (m_state) m_state->ease = ease;
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    if (m_state) m_state->curve = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (m_state) m_state->delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (!m_state) return *this;
    // Any negative count means endless, and 0 still plays once.
    m_state->loops = count < 0 ? kForever : std::max(count, 1);
    m_state->loopType = type;
    return *this;
}

Tween& Tween::SetSpeedBased() {
    if (m_state) m_state->speedBased = true;
    return *this;
}

Tween& Tween::OwnedBy(SceneObject& owner) {
    if (!m_state) return *this;
    m_state->ownerKey = &owner;
    m_state->ownerLife = owner.CurrentLife();
    return *this;
}

Tween& Tween::OnUpdate(Action action) {
    if (m_state) m_state->onUpdate = std::move(action);
    return *this;
}

Tween& Tween::OnComplete(Action action) {
    if (m_state) m_state->onComplete = std::move(action);
    return *this;
}

bool Tween::IsActive() const {
    return m_state && !m_state->IsOver();
}

float Tween::Duration() const {
    return m_state ? m_state->TotalDuration() : 0;
}

void Tween::Kill() {
    if (m_state) m_state->killed = true;
}

void Tween::Complete() {
    if (!IsActive()) return;
    // Without an end there is no time to jump to.
    if (m_state->loops == kForever) return Kill();
    Goto(std::numeric_limits<float>::max());
}

void Tween::Goto(float seconds) {
    if (!IsActive()) return;
    // A copy: a callback may overwrite this handle.
    const std::shared_ptr<TweenState> state = m_state;
    state->elapsed = seconds;
    state->Advance(seconds);
}

void Tween::Retarget(float to) {
    // A sequence has no motion, so it cannot be retargeted.
    if (!IsActive() || !m_state->motion) return;
    m_state->motion->Retarget(to);
    m_state->elapsed = 0;
}

Sequence::Sequence(SceneObject& owner) : Tween(TweenState::Start(owner, &owner, 0, nullptr)) {}

Sequence& Sequence::Append(const Tween& tween) {
    if (m_state) m_state->lastAppendTime = m_state->duration;
    return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    return Insert(m_state ? m_state->lastAppendTime : 0, tween);
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    if (!m_state || !tween.m_state) return *this;
    // Marks the tween as part of a sequence. The state is shared and not copied, so the caller's
    // handle still refers to it.
    tween.m_state->nested = true;
    m_state->AddEntry({.time = seconds, .tween = tween.m_state});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!m_state) return *this;
    // The interval counts as the last thing appended. After 2 seconds, an interval of 1 makes a
    // following `Join` start at 2 and a following `Append` at 3.
    m_state->lastAppendTime = m_state->duration;
    m_state->duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(Action action) {
    // Leaves `lastAppendTime` alone, so a `Join` after a callback still starts with the tween
    // before it.
    return InsertCallback(m_state ? m_state->duration : 0, std::move(action));
}

Sequence& Sequence::InsertCallback(float seconds, Action action) {
    if (m_state) m_state->AddEntry({.time = seconds, .callback = std::move(action)});
    return *this;
}

}  // namespace marzipan
