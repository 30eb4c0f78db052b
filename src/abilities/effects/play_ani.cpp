/*
 * Keeps `m_Play` and the animator's bools in step: a state other than idle has its bool switched
 * off before the next one's goes on, and `StartAniNoLoop` adds a timed way back to idle.
 */
#include "abilities/effects/play_ani.h"

#include "platform/tween/animator.h"

namespace marzipan {

void PlayAni::OnEnable() {
    if (m_startPlay != AniPlay::Idle) {
        SetBool(m_startPlay, true);
    } else if (m_Play != AniPlay::Idle) {
        StartAni(AniPlay::Idle);
    }
}

void PlayAni::StartAni(AniPlay Play) {
    if (m_Play != AniPlay::Idle || Play == AniPlay::Idle) SetBool(m_Play, false);
    m_Play = Play;
    if (Play != AniPlay::Idle) SetBool(Play, true);
}

void PlayAni::StartAniNoLoop(AniPlay Play) {
    if (Play == AniPlay::Idle || Play == m_Play) return;
    StartAni(Play);
    StartRoutine(StopAni(animator->CurrentStateLength()));
}

Routine PlayAni::StopAni(float length) {
    co_await Seconds(length);
    StartAni(AniPlay::Idle);
}

void PlayAni::SetBool(AniPlay state, bool value) {
    // The order has to match `AniPlay`, whose values are the indices.
    constexpr std::string_view kBoolNames[] = {"Idle", "Tip", "Clear"};
    animator->SetBool(kBoolNames[static_cast<int>(state)], value);
}

}  // namespace marzipan
