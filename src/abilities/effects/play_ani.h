#pragma once

#include "platform/scene/component.h"

namespace marzipan {

class Animator;

/// Keeps at most one of an animator's bools "Tip" and "Clear" switched on.
class PlayAni : public Component {
public:
    enum class AniPlay { Idle, Tip, Clear };

    Animator* animator = nullptr;
    /// The state that is on. Each enabling goes back to the one that the template gave.
    AniPlay m_Play = AniPlay::Idle;

    void StartAni(AniPlay Play);
    /// Goes back to `Idle` after the length of the state that is left.
    void StartAniNoLoop(AniPlay Play);

    void Awake() override { m_startPlay = m_Play; }
    void OnEnable() override { StartAni(m_startPlay); }

private:
    void SetBool(AniPlay state, bool value);

    AniPlay m_startPlay = AniPlay::Idle;
};

}  // namespace marzipan
