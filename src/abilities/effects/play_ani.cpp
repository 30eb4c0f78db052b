#include "abilities/effects/play_ani.h"

#include "platform/tween/animator.h"

namespace marzipan {

void PlayAni::StartAni(AniPlay Play) {
    SetBool(m_Play, false);
    m_Play = Play;
    if (Play != AniPlay::Idle) SetBool(Play, true);
}

void PlayAni::StartAniNoLoop(AniPlay Play) {
    if (Play == AniPlay::Idle || Play == m_Play) return;
    StartAni(Play);
    Invoke(animator->CurrentStateLength(), [this] { StartAni(AniPlay::Idle); });
}

void PlayAni::SetBool(AniPlay state, bool value) {
    constexpr std::string_view kBoolNames[] = {"Idle", "Tip", "Clear"};
    animator->SetBool(kBoolNames[static_cast<int>(state)], value);
}

}  // namespace marzipan
