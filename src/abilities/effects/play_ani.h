#pragma once

#include "platform/scene/component.h"

namespace marzipan {

class Animator;

/// Switches an animator between its states through the bools "Idle", "Tip" and "Clear".
class PlayAni : public Component {
public:
    enum class AniPlay { Idle, Tip, Clear };

    Animator* animator = nullptr;
    /// The state last switched on. Each enabling switches on the one that the template gave.
    AniPlay m_Play = AniPlay::Idle;

    void StartAni(AniPlay Play);
    /// Goes back to `Idle` after the length of the state that is left.
    void StartAniNoLoop(AniPlay Play);

    void Awake() override { m_startPlay = m_Play; }
    void OnEnable() override;

private:
    Routine StopAni(float length);
    void SetBool(AniPlay state, bool value);

    AniPlay m_startPlay = AniPlay::Idle;
};

}  // namespace marzipan
