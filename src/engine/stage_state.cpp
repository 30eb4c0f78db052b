#include "engine/stage_state.h"

#include "board/board.h"
#include "board/items/creature_items.h"
#include "board/items/item.h"
#include "board/items/item_manager.h"
#include "board/items/special_items.h"
#include "board/panels/cake_panel.h"
#include "board/panels/defence_panels.h"
#include "engine/gravity_displayer.h"
#include "engine/match_manager.h"
#include "engine/mission_manager.h"
#include "engine/steps/base_step.h"
#include "ui/ui_three_match.h"

namespace marzipan {

// Every group says why its state lives for one stage, and so when it goes back. The order matters in one place: the
// layers outside the stacks go back to the pool through their lists, before the lists are emptied.
void ResetStageState(StageReset moment) {
    // Set while a blast cuts through cakes. The blast has ended with the stage, or goes with the scene.
    CakePanel::CakePanelAbility = false;

    if (moment != StageReset::SceneEnd) {
        MatchManager& match = *MatchManager::Instance;
        // The turn that was under way. A stage may be left at any frame, and neither the map nor the next stage may
        // find a step running, a swap or an ability holding the board, or bonus time being skipped.
        match.m_Step = nullptr;
        match.m_StepType = StepType::Wait;
        match.m_MatchState = MatchState::PrepareGame;
        match.m_TouchState = TouchState::Switching;
        BaseStep::isItemStep = false;
        match.SpecialEffect = false;
        match.isSwitching = false;
        match.IsShowComboText = false;
        match.MatchPause = false;
        match.m_bonusCells.clear();
        match.HideSkipLayer();
        // The abilities' own counts of the boards they freeze and the cakes they blast, and their flights, went with
        // the abilities themselves, before the pool took their pieces back (`AbilityManager::Reset`).
    }

    if (moment == StageReset::Start) {
        MatchManager& match = *MatchManager::Instance;
        // What the steps of a turn count across turns: the first rest's focus, the gravity arrows' and the hint's
        // time, the settled boards and the pieces still flying into a monster, the moves since ice cream grew or
        // was hit, the running animations, the moves since bears last came.
        match.StepInit();

        // The score, the combo and the continues taken. The result, continue and game-over windows, the analytics
        // and the map still read them once the stage has been left, so they wait for the next one.
        match.GameScore = 0;
        UI_ThreeMatch::Instance->ScoreUpdate(0);
        // The boosters used in the stage, which its result reports.
        UI_ThreeMatch::Instance->m_cashUseCnt = {};
        match.ComboCnt = 1;
        match.BonusComboCnt = 1;
        match.CountineFail = 0;
        match.isFirstClear = false;
        // The time bombs of the stage count down on it; a subscription ends with its bomb anyway.
        MatchManager::SwitchingApply.Clear();
        // The focus (`m_IsFocus` and its pulsing pieces) and the hint (its time, `m_HintOffer`, its pulsing pieces,
        // and where its search begins among the candidates).
        match.FocusInit();
        match.HintInit();
        match.m_HintBoard = -1;

        // The spawn governor counts moves for spirals, donuts and time bombs anew. Their `Create` marks and all
        // the counters of mysteries, chameleons and keys carry over from stage to stage by design.
        ItemManager& governor = *ItemManager::Instance;
        governor.Spiral_Interval = governor.Spiral_SpawnCnt = 0;
        governor.Donut_Interval = governor.Donut_SpawnCnt = 0;
        governor.TimeBomb_Interval = governor.TimeBomb_SpawnCnt = 0;

        // How the stage was lost, which the windows read after it has been left; what the display is adding; the
        // food still to come and its counters; the volleys of goal pictures. The goals themselves and the jam to
        // cover are counted from the next stage's record.
        MissionManager& missions = *MissionManager::Instance;
        missions.IsTimeBombOver = false;
        missions.TimeBombOver = {};
        missions.m_FailType = FailType::None;
        missions.m_MoveAddtype = MissionManager::MoveAddType::None;
        missions.Jam_RemainCnt = 0;
        missions.List_MsInfo_Food.clear();
        missions.food_Spawn = false;
        missions.food_Interval = 0;
        missions.food_SpawnCnt = 0;
        missions.SequenceInit();

        // Whether an arrow of this stage has pointed anywhere but down (`UseDefaultGravity`).
        GravityDisplayer::ClearData();

        // The warps, belts, food exits and bear starts lie outside the cells' stacks: only their lists know them.
        Board::SpecialPanelDestory();
    }

    if (moment != StageReset::Leave) {
        // What the cells, layers and pieces share. It points into the stage's objects, so it goes before the next
        // board is built, which fills the lists anew, and with the scene.
        Board::ListMagicColorBoard.clear();
        Board::ListWarpPanel.clear();
        Board::ListFoodArvPanel.clear();
        Board::ListBearStartPanel.clear();
        Board::ListRingPanel.clear();
        Board::ListBottlePanel.clear();
        Board::ListConveyerBeltPanel.clear();
        Board::WarpCount = 0;
        // The colours that a tutorial page wanted next.
        Board::ListSeed.clear();
        Board::IsTutorialSeed = false;
        // A hit on ice cream that the ice-cream step has not seen yet.
        IceCreamPanel::m_IceCreamBrust = false;
        // The press and the swap, the monster that waits for its target or is jumping, the rainbows striking.
        Item::SwitchingTouch = false;
        Item::SwitchStart = false;
        Item::Swap_A = nullptr;
        Item::Swap_B = nullptr;
        JellyMon::m_BrustJellyMon = nullptr;
        JellyMon::JellyMon_Fly = false;
        RainbowItem::m_BurstCount = 0;
    }

    // Never set here: the `m_Count` of the counted pieces and layers, which count what is enabled. The pool has
    // disabled every piece and layer of the stage, and the scene takes them with it.
}

}  // namespace marzipan
