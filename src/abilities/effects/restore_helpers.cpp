/*
 * Sends pooled objects back by timer, with delays that are fixed or read from an animator, and
 * plays a sound on enabling.
 */
#include "abilities/effects/restore_helpers.h"

#include "abilities/effects/effect_pool.h"
#include "core/sound_manager.h"
#include "platform/tween/animator.h"

namespace marzipan {

void BaseRestore::SetRestoreTime(float time) {
    // An older timer left running would return the object too early.
    CancelInvoke();
    Invoke(time, [this] { Restore(); });
}

void BaseRestore::Restore() {
    ReturnToPool(*this);
}

void AnimatorRestore::Awake() {
    m_Animator = Object().Get<Animator>();
}

void AnimatorRestore::OnEnable() {
    const std::string state = m_Animator->CurrentState();
    m_Animator->Play(state);
    SetRestoreTime(m_Animator->CurrentStateLength());
}

void PlayEffectSound::OnEnable() {
    SoundManager::Instance->PlayEffect(m_Clip);
}

}  // namespace marzipan
