#include "engine/steps/base_step.h"

#include <algorithm>

#include "board/items/collectable_items.h"
#include "board/items/creature_items.h"
#include "board/panels/ring_panel.h"
#include "engine/match_manager.h"
#include "engine/mission_manager.h"
#include "engine/steps/obstacle_steps.h"

namespace marzipan {
namespace {

bool IsAtRest(const Board& cell) {
    return !cell.IsDropAnim && !cell.IsItemBrusting;
}

void FeedRing(RingPanel* ring) {
    Board* cell = ring->m_Board;
    // A ring pulls only into an empty cell at rest. Another ring of the same stack may have pulled a piece in
    // already, or be pulling one, and a second pull would leave that piece loose, bound to no cell.
    if (cell->m_item || !IsAtRest(*cell)) return;
    const auto& sources = cell->Drops();
    const auto fitting = std::ranges::find_if(sources, [ring](const Board* source) {
        return source && source->Holds(ItemType::Normal) && source->IsNowItemMatch() && IsAtRest(*source) &&
               source->m_item->m_Color == ring->m_Color;
    });
    if (fitting == sources.end()) return;

    cell->SeleteDropIndex = static_cast<int>(fitting - sources.begin());
    ring->Brust(*fitting, [cell, ring](bool, Panel*) {
        cell->IsRingBoard = false;
        std::erase(Board::ListRingPanel, ring);
    });
}

}  // namespace

BaseStep::BaseStep() : MatchMgr(MatchManager::Instance), MissionMgr(MissionManager::Instance) {}

bool BaseStep::SpecialItmeStep_Before() {
    if (isItemStep) return false;
    if (JellyBearItem::m_Count > 0 && MissionMgr->GetMissionLeftCnt(MissionType::Bear, MissionKind::Bear) <= 0) {
        BearJumpStep::ReplaceBear();
    }
    MatchMgr->SetStep(StepType::Mission);
    return true;
}

void BaseStep::SpecialItemStep_After() {
    MatchMgr->SetStep(NextStep(BearSpawnStep::kType));
}

void BaseStep::CheckFood() {
    for (Panel* exit : Board::ListFoodArvPanel) {
        Board& cell = *exit->m_Board;
        if (!IsAtRest(cell) || !dynamic_cast<FoodItem*>(cell.m_item)) continue;
        exit->PlaySpriteAni();
        cell.Take();
    }
}

void BaseStep::CheckRing() {
    // Backwards, because a ring that is fed leaves the list.
    for (auto i = std::ssize(Board::ListRingPanel) - 1; i >= 0; --i) FeedRing(Board::ListRingPanel[i]);
}

}  // namespace marzipan
