#pragma once

#include <array>
#include <optional>
#include <vector>

#include "board/items/piece_ref.h"
#include "core/data/stage.h"
#include "core/singleton.h"
#include "engine/match_state.h"
#include "engine/stage_state.h"
#include "platform/scene/component.h"

namespace marzipan {

class Board;

/// Keeps the goals and the moves of the stage, and decides when food may appear.
///
/// The goals are held twice. The rules count a goal down the moment it is reported; the display counts it down when
/// its picture has flown to the goal's icon.
class MissionManager : public Component, public SceneInstance<MissionManager> {
public:
    enum class MoveAddType { None, Continue };

    static constexpr int MaxMissionCount = 4;

    Stage* m_stage = nullptr;                 // its `limit_Move` is the number of moves left
    std::vector<MissionInfo> List_MsInfo_PC;  // as the rules count them
    std::vector<MissionInfo> List_MsInfo_UI;  // as the display shows them
    bool IsTimeBombOver = false;
    PieceRef TimeBombOver;  // the bomb that reached zero
    FailType m_FailType = FailType::None;
    int Jam_RemainCnt = 0;  // cells that jam could cover when the stage began
    MoveAddType m_MoveAddtype = MoveAddType::None;

    MissionManager() : SceneInstance(this) {}

    // Goals.

    /// Takes over the stage's goals, recounting those that depend on what lies on the board. What the last stage left
    /// has been put back by `ResetStageState`.
    void MissionSetting(Stage& stage);
    /// Counts one of a kind; its picture flies from where `target` is now.
    void MissionApply(SceneObject& target, MissionType type, MissionKind kind);
    void MissionApply_Stele(SceneObject& target, MissionType type, MissionKind kind, int steletype);
    void MissionPlusCount(MissionType type, MissionKind kind, int cnt);
    /// 0 for a kind that is no goal of this stage.
    int GetMissionLeftCnt(MissionType type, MissionKind kind) const;
    /// The next pictures start a new staggered volley.
    void SequenceInit() { oder_speed = {}; }
    bool CheckMissionClear() const;
    /// Also notes the reason in `m_FailType`.
    bool CheckMissionFail();
    /// Blows up the time bomb, if one is the reason.
    void MissionFailAnimation(Action complete);

    // Moves.

    void MoveLimitInit();
    /// Spends one.
    void MoveLimitApply();
    /// Announces the moves, then adds them one by one.
    void MoveAddCnt(MoveAddType type, int add, Action complete = {});
    void ApplyOfBonusTime(int remainmove);
    /// Grants a continue that has been paid for, and resumes the stage.
    void ContinueBonus(GameContinueType continueType);

    // Food.

    /// Counts a move towards the next food piece.
    void MissionInterval();
    /// Puts a food piece into the cell if one is due. `istop` is false under a creator, which needs no spawn line.
    bool CreatFoodItem(Board* cell, bool istop);

private:
    friend void ResetStageState(StageReset moment);
    friend class StageResetTest;

    void AddSteleGoal();
    void RecountBoardGoals();
    std::optional<int> CountOnBoard(const MissionInfo& goal) const;
    void FoodSetting();
    int CheckPanelCnt(PanelType type) const;
    int CheckPanelCnt_NotDef(PanelType type) const;
    int CheckItemCnt(ItemType type) const;
    int CheckIceCreamCnt() const { return CheckPanelCnt(PanelType::IceCream_Block); }
    int CheckNotJamBoard() const;

    bool IsCounted(MissionType type) const;
    std::optional<int> CountDown(MissionKind kind);
    void AddToDisplay(int slot, int count);
    int NextInSequence(int slot);

    Routine Co_MissionFailAnimation(Action complete);
    Routine Co_MoveAddCnt(int add, Action complete);
    void CreatFoodItemApply(ItemType food);

    std::array<int, MaxMissionCount> oder_speed{};  // for each goal, the place of the next picture in its volley

    std::vector<MissionInfo> List_MsInfo_Food;  // pieces still to be spawned
    bool food_Spawn = false;                    // one was placed since the last move
    int food_Interval = 0;
    int food_SpawnCnt = 0;
};

}  // namespace marzipan
