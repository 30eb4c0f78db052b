#pragma once

#include "core/singleton.h"
#include "platform/tween/tween.h"

namespace marzipan {

class ParticleSystem;
struct FreeBox;

/// The gift that now and then flies across a stage. A tap on it opens the reward window.
class RewardBox : public Component, public SceneInstance<RewardBox> {
public:
    RewardBox() : SceneInstance(this) {}

    SceneObject* m_RewardBoxObj = nullptr;
    /// The carrier that flies; the box hangs from it.
    SceneObject* m_ShaftObj = nullptr;
    ParticleSystem* Shine1 = nullptr;  // both optional
    ParticleSystem* Shine2 = nullptr;

    // Tuning; times are in seconds.
    int Percentage = 7;  // of the stages that get a box
    int MaxCount = 1;    // flights in such a stage
    int m_StartDelayTiemMin = 30;
    int m_StartDelayTiemMax = 120;
    int m_ExtensionDelayTiem = 3;  // added to the delay at every flight
    int VisibleTime = 7;           // for flying in, for hovering and for flying out

    /// The prize that an advertisement unlocks; null when the table is empty.
    const FreeBox* m_CurrentReward = nullptr;

    /// Decides whether the stage that is starting gets a box.
    void ReStart() { Init(); }
    /// `isMoveChoose` draws the prize by the table's second column of weights.
    void PlayRewardBox(bool isMoveChoose);
    void ChooseCurrentReward(bool isMoveChoose);
    void OnRewardBoxClick();
    /// Both hide the box and start the timer anew; `ResetTime` also stops the carrier.
    void Close();
    void ResetTime();

    void OnEnable() override { Init(); }
    void Update() override;

private:
    void Init();
    void Hide();

    int m_StartDelayTiem = 30;
    float m_Time = 0;
    bool isPaly = false;  // a flight is under way
    int Count = 0;        // flights made; `MaxCount` in a stage without a box
    Sequence m_Sequence;
};

}  // namespace marzipan
