/*
 * Prepares the goals when a stage starts, working on the stage's own record and then copying it
 * into the lists that play counts down. Goals that depend on the layout get their counts from the
 * panels and items in the stage data, so those override the written numbers. The panel counts
 * share one summing helper, which takes a rule for what a layer is worth.
 */
#include <algorithm>

#include "board/panels/panel_manager.h"
#include "core/data/kinds.h"
#include "core/saturate.h"
#include "engine/mission_manager.h"
#include "ui/ui_three_match.h"

namespace marzipan {
namespace {

/// Adds up, without overflowing on absurd defences, what `worth` says of every layer of that kind, and of the index of
/// its cell.
template <class Worth>
int SumLayers(const Stage& stage, PanelType type, Worth worth) {
    int sum = 0;
    for (int cell = 0; cell < Stage::kCells; ++cell) {
        for (const PanelData& layer : stage.panels[cell].listinfo) {
            if (layer.paneltype == type) sum = SaturatedSum(sum, worth(layer, cell));
        }
    }
    return sum;
}

bool LetsJamIn(const PanelData& layer) {
    // A cell that already holds jam is therefore not counted as one still to cover.
    if (layer.paneltype == PanelType::Default_Empty || layer.paneltype == PanelType::Jam) return false;
    // Three quarters of a jewel tree have no template of their own.
    const Panel* rules = PanelManager::Instance->GetPanelInfo(layer.paneltype);
    return rules && (rules->PanelDestroy || (rules->ItemExist && rules->TogetherMission));
}

}  // namespace

void MissionManager::MissionSetting(Stage& stage) {
    // Set first, because the helpers below read the stage through it. The goals must be added and
    // recounted before they are copied.
    m_stage = &stage;
    MoveLimitInit();
    UI_ThreeMatch::Instance->ScoreUIInit();

    AddSteleGoal();
    RecountBoardGoals();
    FoodSetting();

    List_MsInfo_PC = stage.missionInfo;
    // Keeps slots within the arrays sized for four goals. A stele goal is inserted at the front,
    // so with four others it stays and the last one is dropped.
    if (List_MsInfo_PC.size() > MaxMissionCount) List_MsInfo_PC.resize(MaxMissionCount);
    List_MsInfo_UI = List_MsInfo_PC;
    UI_ThreeMatch::Instance->MissionInit(List_MsInfo_UI);
}

void MissionManager::AddSteleGoal() {
    std::vector<MissionInfo>& goals = m_stage->missionInfo;
    // The goal is written into the stage's record, so this also keeps a second setup with the same
    // record from adding another.
    if (std::ranges::count(goals, MissionType::Stele, &MissionInfo::type) > 0) return;
    // Every cell that a stele covers names its anchor cell.
    const int steles =
        SumLayers(*m_stage, PanelType::Stele, [](const PanelData& layer, int cell) { return layer.value == cell; });
    // For a stele on cells 3 and 4, both layers hold the value 3: cell 3 adds 1, cell 4 adds 0,
    // and the stele counts once.
    if (steles > 0) goals.insert(goals.begin(), {MissionType::Stele, MissionKind::Stele, steles});
}

void MissionManager::RecountBoardGoals() {
    for (MissionInfo& goal : m_stage->missionInfo) {
        // A goal that the layout says nothing about keeps its written count.
        if (IsCounted(goal.type)) goal.count = CountOnBoard(goal).value_or(goal.count);
        if (IsCounted(goal.type) && goal.type == MissionType::Jam) Jam_RemainCnt = goal.count;
    }
}

// Nothing for a goal that does not depend on what the stage lays out.
std::optional<int> MissionManager::CountOnBoard(const MissionInfo& goal) const {
    if (goal.type == MissionType::Wafer) return CheckPanelCnt(PanelType::Wafer_floor);
    if (goal.type == MissionType::IceCream) return CheckIceCreamCnt();
    if (goal.type == MissionType::Jam) return CheckNotJamBoard();
    if (goal.type == MissionType::OrderS && goal.kind == MissionKind::TimeBomb) return CheckItemCnt(ItemType::TimeBomb);
    // Past this point only OrderN goals remain, and their kind picks the panel.
    if (goal.type != MissionType::OrderN) return std::nullopt;

    switch (goal.kind) {
        case MissionKind::Bread: return CheckPanelCnt(PanelType::Bread_Block);
        case MissionKind::LollyCage: return CheckPanelCnt(PanelType::Lolly_Cage);
        case MissionKind::IceCage: return CheckPanelCnt(PanelType::Ice_Cage);
        case MissionKind::Cracker: return CheckPanelCnt_NotDef(PanelType::Cracker);
        case MissionKind::Bottle: return CheckPanelCnt(PanelType::Bottle_Cage);
        case MissionKind::S_Tree: return CheckPanelCnt(PanelType::S_Tree);
        default: return std::nullopt;
    }
}

// The hits that those layers can take.
int MissionManager::CheckPanelCnt(PanelType type) const {
    return SumLayers(*m_stage, type, [](const PanelData& layer, int) { return LayerHits(layer.defence); });
}

int MissionManager::CheckPanelCnt_NotDef(PanelType type) const {
    // Each layer counts as one, whatever its defence.
    return SumLayers(*m_stage, type, [](const PanelData&, int) { return 1; });
}

int MissionManager::CheckItemCnt(ItemType type) const {
    return static_cast<int>(std::ranges::count(m_stage->items, type));
}

int MissionManager::CheckNotJamBoard() const {
    return static_cast<int>(std::ranges::count_if(m_stage->panels, [](const Pannels& cell) {
        // The test for an empty list is needed because all_of is true for no layers. A cell counts
        // once, and a single layer that keeps jam out rules it out.
        return !cell.listinfo.empty() && std::ranges::all_of(cell.listinfo, LetsJamIn);
    }));
}

}  // namespace marzipan
