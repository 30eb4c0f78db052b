/*
 * Turns the saved progress into stage data and spreads it over a few reused rows. A row's position
 * gives its index, and the index gives its four stages, so rows must be placed before they are
 * refilled. Init and OnEnable both end in an entry routine, which scrolls to the stage that
 * matters, waits for its button and then plays a pending clear.
 */
#include "ui/stage_item_manager.h"

#include <algorithm>

#include "core/game_manager.h"
#include "platform/widgets/scroll_view.h"
#include "ui/stage_item.h"

namespace marzipan {
namespace {

constexpr int kPerRow = StageItemLine::ItemCount;
constexpr int kRowsAboveCurrent = 3;

}  // namespace

void StageItemManager::Init(bool bRefresh) {
    m_WrapContent->fillRow = [this](SceneObject&, int wrapIndex, int realIndex) {
        OnInitailizeItem(*m_NewStageItemLines[wrapIndex], realIndex);
    };

    GameData& data = Progress();
    // A fresh save with 0 becomes 1, so CompleteStage starts at 0 and not at -1.
    data.gameInfo.currentStage = std::max(data.gameInfo.currentStage, 1);
    // Progress from a build with more stages completes this map.
    CompleteStage = std::min(data.gameInfo.currentStage - 1, LastStage);
    m_StageDatas.clear();
    for (int stage = 1; stage <= LastStage; ++stage) {
        m_StageDatas.push_back({.stageNum = stage, .stageSaveData = data.SSD_GetData(stage)});
    }

    // Rows count downwards from 0: with 300 stages the last of the 75 rows is -74.
    m_WrapContent->minIndex = 1 - LastStage / kPerRow;
    ListPostionSetting(CompleteStage);
    if (bRefresh) m_WrapContent->RefreshAll();
    BeginEntry();
}

void StageItemManager::OnEnable() {
    // A stage on trial from the editor comes here without having passed the title.
    if (m_StageDatas.empty()) return Init(false);
    ItemAllUpdata();
    BeginEntry();
}

void StageItemManager::ListPostionSetting(int stage) {
    const float pitch = m_WrapContent->itemSize;
    const float firstRow = m_ScrollView->View().max.y - pitch / 2 - kTopMargin;
    // Stage 20 gives 5 - 3 = 2 rows scrolled, which puts row 5 with stages 21 to 24 fourth. Below
    // stage 16 nothing is scrolled.
    const int rowsScrolled = std::max(stage / kPerRow - kRowsAboveCurrent, 0);
    const float posY = firstRow + pitch * static_cast<float>(rowsScrolled);
    m_ScrollView->SpringTo(posY);

    // Near the end of the list the rows are laid out by how far the place lies from it.
    const int beyondEnd = PostionToIndex(posY) + kRowsAboveCurrent - LastStage / kPerRow;
    ItemAllRePostion({0, firstRow - (beyondEnd >= -1 ? pitch * static_cast<float>(beyondEnd) : 0), 0});
    ItemAllUpdata();
    m_WrapContent->Recycle();
}

int StageItemManager::PostionToIndex(float posY) const {
    // Rows further down have a negative y: at a pitch of 140, -280 is row 2.
    return std::abs(RoundToInt(posY / m_WrapContent->itemSize));
}

void StageItemManager::ItemAllRePostion(Vector3 StartPos) {
    StartPos.y -= m_ScrollView->Position();
    for (StageItemLine* line : m_NewStageItemLines) {
        line->Object().SetLocalPosition(StartPos);
        StartPos.y -= m_WrapContent->itemSize;
    }
}

void StageItemManager::ItemAllUpdata() {
    for (StageItemLine* line : m_NewStageItemLines) {
        OnInitailizeItem(*line, PostionToIndex(line->Object().LocalPosition().y));
    }
}

void StageItemManager::OnInitailizeItem(StageItemLine& line, int realIndex) {
    // Index -5 starts at entry 20, which is stage 21. An index past the end yields an empty span,
    // and that hides the row.
    const int first = std::abs(realIndex) * kPerRow;
    const bool exists = first + kPerRow <= std::ssize(m_StageDatas);
    line.Init(exists ? std::span(m_StageDatas).subspan(first, kPerRow) : std::span<StageData>());
}

void StageItemManager::UpdateListAction() {
    // Flag and stage are cleared as they are read, so a clear is played only once.
    if (!std::exchange(IsGameEndAction, false)) return;
    if (StageItem* item = FindStageToStageIndex(std::exchange(NowPlayEndStage, 0))) item->StarDisplay();
}

StageItem* StageItemManager::FindStageToStageIndex(int index) const {
    for (const StageItemLine* line : m_NewStageItemLines) {
        if (StageItem* item = line->FindStageToStageIndex(index)) return item;
    }
    return nullptr;
}

void StageItemManager::BeginEntry() {
    StopAllRoutines();
    StartRoutine(Co_Enter());
}

Routine StageItemManager::Co_Enter() {
    co_await NextFrame();
    const bool showsClear = IsGameEndAction && NowPlayEndStage > 0;
    const int stage = showsClear ? NowPlayEndStage : NowPlayStage > 0 ? NowPlayStage : CompleteStage;
    // Before the first clear the stage is 0, which has no button; the wait below would never end
    // without the clamp.
    const int button = std::clamp(stage, 1, LastStage);
    // The exchange stands first so that the first entry clears the flag whatever the other
    // conditions say.
    if (std::exchange(m_bfirstInit, false) || showsClear || !FindStageToStageIndex(button)) ListPostionSetting(stage);
    co_await WaitWhile([this, button] { return !FindStageToStageIndex(button); });
    UpdateListAction();
}

}  // namespace marzipan
