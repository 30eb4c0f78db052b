#pragma once

#include <vector>

#include "ui/widgets/window_animators.h"
#include "ui/windows/stage_window.h"

namespace marzipan {

class UIGrid;
class UILabel;
struct MissionInfo;

/// Slides the mission window away, through the animator on the same object.
class Banner : public WindowAnimator {
public:
    static constexpr const char* kCloseBool = "TO_BOTTOM";

    Banner() : WindowAnimator(kCloseBool) {}

    void Popup_pop() { EndClip(kCloseBool); }
};

/// Shows the goals before a stage begins, offers extra moves for an advertisement, and starts the play when it has
/// gone.
class MissionWindow : public StageWindow {
public:
    static constexpr int kRewardMoves = 3;

    UILabel* m_title = nullptr;
    UILabel* m_missionTxt = nullptr;
    SceneObject* m_adObject = nullptr;
    UIGrid* m_missionGrid = nullptr;
    /// Each carries the goal's sprite, and has its label below it.
    std::vector<SceneObject*> m_mission;

    void MissioninfoSetting(const std::vector<MissionInfo>& goals);
    void Click_MissionPop();
    void AdView();
    /// Not once its advertisement has been tried: then it waits for a touch.
    bool LeavesByItself() const { return IsRunning(m_autoClose); }
    /// The closing clip has ended.
    void Mission_Pop();

    void OnInit() override;
    void BackButtonClick() override { Click_MissionPop(); }

private:
    Routine co_Click_MissionPop();

    RoutineId m_autoClose = RoutineId::None;
    bool m_isReward = false;
};

}  // namespace marzipan
