/*
 * Builds a one-line JSON snapshot by reading live singletons and driver queries afresh on each
 * call. Screen, windows and buttons are reported every time, while stage and progress keys are
 * added only when their source exists, so a reader must test for those keys.
 */
#include "playtest/state_dump.h"

#include <nlohmann/json.hpp>

#include "core/game_manager.h"
#include "engine/match_manager.h"
#include "engine/mission_manager.h"
#include "playtest/driver.h"

namespace marzipan {
namespace {

using Object = nlohmann::ordered_json;

// Falls back to "Splash" while no GameManager exists, so "state" always has a value.
std::string_view StateName() {
    return GameManager::Instance ? NameOf(GameManager::Instance->GetGameState()) : "Splash";
}

// An empty cell still gets all three keys, with item and color taken from the None values.
Object DumpCell(const Board& cell) {
    Object panels = Object::array();
    for (const Panel* panel : cell.m_listPanel) {
        panels.push_back({{"type", NameOf(panel->m_PanelType)}, {"defence", panel->Defence}});
    }
    return {{"item", NameOf(cell.m_item ? cell.m_item->m_ItemType : ItemType::None)},
            {"color", NameOf(cell.m_item ? cell.m_item->m_Color : ColorType::None)},
            {"panels", panels}};
}

void AddStage(Object& state, const MatchManager& match) {
    state["match"] = NameOf(match.m_MatchState);
    state["step"] = NameOf(match.m_StepType);
    state["stage"] = match.m_StageIndex;
    state["moves"] = match.m_CSD->limit_Move;
    state["score"] = match.GameScore;
    // Set to an array first, because an untouched key would dump as null rather than [] when there
    // are no goals.
    state["goals"] = Object::array();
    for (const MissionInfo& goal : MissionManager::Instance->List_MsInfo_PC) {
        state["goals"].push_back({{"kind", NameOf(goal.kind)}, {"count", goal.count}});
    }
    state["cells"] = Object::array();
    // Cells follow the order of m_ListBoard, so the third entry here is m_ListBoard[2].
    for (const Board* cell : match.m_ListBoard) state["cells"].push_back(DumpCell(*cell));
}

void AddProgress(Object& state, const GameData& data) {
    state["currentStage"] = data.gameInfo.currentStage;
    state["gold"] = data.gameAsset.MyGold;
    state["stars"] = data.gameAsset.MyStar;
    state["boosters"] = data.gameAsset.MyItemCnt;
}

}  // namespace

std::string DumpState() {
    Object state{{"frame", Time::Frame()}, {"state", StateName()}};
    if (MatchManager::Instance) AddStage(state, *MatchManager::Instance);
    state["windows"] = Driver::Windows();
    state["buttons"] = Driver::Buttons();
    if (const GameData* progress = ProgressIfLoaded()) AddProgress(state, *progress);
    // Without an indent argument dump() adds no line breaks, and it escapes those inside strings.
    return state.dump();
}

}  // namespace marzipan
