#pragma once

#include <vector>

#include "core/game_data.h"
#include "core/singleton.h"

namespace marzipan {

class StageItem;
class StageItemLine;
class UIScrollView;
class RecycledRows;

/// The map's list of stages, and the counters of the player's progress through them. Only a screenful of rows
/// exists; they are refilled as the list scrolls.
class StageItemManager : public Component, public SceneInstance<StageItemManager> {
public:
    /// Free room above the first row, in interface units.
    static constexpr float kTopMargin = 110;

    StageItemManager() : SceneInstance(this) {}

    std::vector<StageItemLine*> m_NewStageItemLines;
    UIScrollView* m_ScrollView = nullptr;
    RecycledRows* m_WrapContent = nullptr;

    /// The highest stage cleared.
    int CompleteStage = 0;
    int NowPlayStage = 0;
    /// The stage whose clear the list has yet to show, or 0.
    int NowPlayEndStage = 0;
    /// A whole number of rows.
    int LastStage = 300;
    bool IsNewStageClear = false;
    /// A clear waits to be shown on the list.
    bool IsGameEndAction = false;

    bool isLastStage() const { return CompleteStage == LastStage; }
    bool isNewStage() const { return NowPlayStage == CompleteStage + 1; }

    /// Builds the list anew from the saved progress.
    void Init(bool bRefresh);

    /// Scrolls until the stage after this one is in the fourth row, or as near to that as the list's ends allow.
    void ListPostionSetting(int stage);
    /// The row that lies at that y of the list.
    int PostionToIndex(float posY) const;
    /// Lays the rows out downwards from a point of the view.
    void ItemAllRePostion(Vector3 StartPos);
    void ItemAllUpdata();
    /// Plays the stars of the clear that waits to be shown.
    void UpdateListAction();
    /// Null when no row holds that stage now.
    StageItem* FindStageToStageIndex(int index) const;

    void OnEnable() override;

private:
    void OnInitailizeItem(StageItemLine& line, int realIndex);
    void BeginEntry();
    Routine Co_Enter();

    std::vector<StageData> m_StageDatas;
    bool m_bfirstInit = true;
};

}  // namespace marzipan
