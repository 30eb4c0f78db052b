#pragma once

#include <array>
#include <vector>

#include "core/data/stage.h"
#include "core/singleton.h"
#include "core/ui_base.h"

namespace marzipan {

class Board;

/// The screen of a stage: score, goals, moves and boosters.
class UI_ThreeMatch : public UI_Base, public SceneInstance<UI_ThreeMatch> {
public:
    UI_ThreeMatch() : UI_Base(GAMESTATE::ThreeMatch), SceneInstance(this) {}

    /// The layer that skips bonus time when it is touched.
    SceneObject* m_MatchPause = nullptr;
    /// The inner edges of the top and bottom bars; the board lies between them.
    SceneObject* m_topPoint = nullptr;
    SceneObject* m_bottomPoint = nullptr;
    /// Hammers, bombs and lightnings used in this stage.
    std::array<int, 3> m_cashUseCnt{};

    void StartUI() override;
    void EndUI() override;

    void UI_Init();
    void SetBackground(int stageIndex);

    void ScoreUIInit();
    void ScoreUpdate(int score);
    /// `pos` is a point of the world.
    void ScoreText(int Score, Vector3 pos, ColorType type);
    /// Returns whether the combo earned a caption.
    bool SetComboText(int combo);
    void SetShuffling();
    void SetBonusTime();
    Routine StageClearEvent();

    void MissionInit(const std::vector<MissionInfo>& goals);
    void MissionUpdate(int slot, const MissionInfo& goal);
    /// A picture of the kind flies from where `target` is to the goal's icon.
    Routine GetMissionItemAnim(SceneObject* target, int slot, MissionKind kind, int sequence, bool scale,
                               Action completion);
    Routine GetMissionItemAnim_Stele(SceneObject* target, int slot, MissionKind kind, int sequence, bool scale,
                                     int steletype, Action completion);

    void MoveLimitSetting(int moves);
    void MoveWarning();
    void MoveCountAni(int add, Action completion);

    void SetAdBtn(bool bActive);
    void AdClick();

    /// Applies the selected booster to the cell.
    void CashItemUse(Board* board);
    void CashItemUpdate(int index);
    void JellyMon_Select(bool selected);
};

}  // namespace marzipan
