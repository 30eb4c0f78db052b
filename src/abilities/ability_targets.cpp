// Where butterflies and ghosts go. A butterfly picks its cell when it sets off, at random among the best that it can
// find, in this order:
//
// 1. What only an aimed hit gets at: while a stele goal is open, the covers over steles; else, while a wafer goal is
//    open, wafers that a hit would break; else, for a butterfly that sets off from jam, the cells that jam could still
//    cover; else, while a food goal is open, the cells under food, whose clearing lets it fall.
// 2. If that found nothing, the cells that serve any other open goal (`ServesGoal`): pieces of a wanted colour or
//    kind, layers of a wanted kind. Without any goal for bottles, keys count as such a goal, since they open them.
// 3. If no goal gives a cell, any top layer that a hit breaks; failing that, any piece that a hit bursts; failing that,
//    the butterfly does not fly.
//
// A cell that a bottle locks is never a goal's target, nor a cake quarter with fewer than two hits left. A cake stands
// for the quarters that can still take a hit, so several butterflies may be bound for it; any other cell that one is
// bound for is reserved until it arrives (ability_butterfly.cpp). Every rule passes over a cell whose piece is bursting
// or held, or whose top layer is being hit or is reserved, whatever else it offers, since the arrival clears the marks
// that the burst, the hit or the ability still needs. A ghost goes for a plain piece at rest, looking from a random
// cell on in index order.

#include <algorithm>

#include "abilities/ability_manager.h"
#include "board/panels/cake_panel.h"
#include "core/data/kinds.h"
#include "engine/match_manager.h"
#include "engine/mission_manager.h"

namespace marzipan {
namespace {

using Cells = std::vector<Board*>;

bool HoldsFood(const Board& cell) {
    return cell.m_item && IsFood(cell.m_item->m_ItemType);
}

/// Its piece is neither bursting nor held, and its top layer neither in the middle of a hit nor reserved. A butterfly's
/// arrival clears both marks again, so one bound for a cell whose piece is still bursting would set it off twice.
bool IsFree(const Board& cell) {
    return !cell.IsItemBrusting && !cell.IsPanelBrusting;
}

bool HasPiece(const Board& cell, ItemType type) {
    return cell.Holds(type) && cell.IsNowItemBrust();
}

bool HasLayer(const Board& cell, PanelType type) {
    return IsFree(cell) && cell.GetPanel(type);
}

bool WantsJam(const Board& cell) {
    if (!IsFree(cell) || cell.IsPanelNeverMission() || cell.IsJamBoard) return false;
    return cell.m_listPanel.empty() || (cell.m_listPanel.front()->PanelBrust && cell.m_listPanel.front()->Defence >= 1);
}

/// Whether a hit on the cell serves a goal of that kind. Food is served by other cells than its own.
bool ServesGoal(const Board& cell, MissionKind kind) {
    using enum MissionKind;
    switch (kind) {
        case Red:
        case Yellow:
        case Green:
        case Blue:
        case Purple:
        case Orange: return HasPiece(cell, ItemType::Normal) && cell.m_item->m_Color == static_cast<ColorType>(kind);
        case Donut: return HasPiece(cell, ItemType::Donut);
        case Spiral: return HasPiece(cell, ItemType::Spiral);
        case Bottle: return HasPiece(cell, ItemType::Key);
        case TimeBomb: return HasPiece(cell, ItemType::TimeBomb);
        case Bear: return HasPiece(cell, ItemType::JellyBear);
        case Bread: return HasLayer(cell, PanelType::Bread_Block);
        case LollyCage: return HasLayer(cell, PanelType::Lolly_Cage);
        case IceCage: return HasLayer(cell, PanelType::Ice_Cage);
        case Cracker: return HasLayer(cell, PanelType::Cracker);
        case S_Tree: return HasLayer(cell, PanelType::S_Tree);
        case IceCream: return HasLayer(cell, PanelType::IceCream_Block);
        case Wafer: return HasLayer(cell, PanelType::Wafer_floor) && cell.IsNowPanelBrustDestroy();
        case Stele:
            return HasLayer(cell, PanelType::Stele) && cell.GetPanel(PanelType::Stele_Hide) &&
                   cell.IsNowPanelBrustDestroy() && !cell.GetPanel(PanelType::Ring);
        case Jam: return WantsJam(cell);
        default: return false;
    }
}

void AddCellsUnderFood(const Board& food, Cells& list) {
    for (Board* below : food.DropReference()) {
        if (!IsFree(*below) || !below->IsNowBoardBrust()) continue;
        if (const auto* quarter = below->GetPanel<CakePanel>()) {
            AbilityManager::GetRemainCakeBoard(quarter->CakePanel_A, list);
        } else {
            list.push_back(below);
        }
    }
}

void AddBreakableLayers(const Cells& board, Cells& list) {
    for (Board* cell : board) {
        if (!IsFree(*cell) || !cell->IsPanelBrustDestroy()) continue;
        const auto* quarter = cell->GetPanel<CakePanel>();
        if (!quarter) {
            list.push_back(cell);
        } else if (quarter == quarter->CakePanel_A) {
            AbilityManager::GetRemainCakeBoard(quarter, list);
        }
    }
}

}  // namespace

Board* AbilityManager::GetFlyTargetBoard(bool isJam) {
    const Cells& board = m_MatchMgr->m_ListBoard;
    Cells list;
    AddGoalTargets(isJam, list);
    if (list.empty()) AddBreakableLayers(board, list);
    if (list.empty()) std::ranges::copy_if(board, std::back_inserter(list), &Board::IsNowItemBrust);
    return list.empty() ? nullptr : Random::Pick(list);
}

void AbilityManager::AddGoalTargets(bool isJam, Cells& list) {
    using enum MissionKind;
    const std::vector<MissionInfo>& goals = MissionManager::Instance->List_MsInfo_PC;
    const auto isOpen = [&](auto matches) {
        return std::ranges::any_of(goals,
                                   [&](const MissionInfo& goal) { return goal.count > 0 && matches(goal.kind); });
    };

    // What only an aimed hit gets at comes first.
    if (isOpen([](MissionKind kind) { return kind == Stele; })) {
        GetMissionTargetBoards(Stele, list);
    } else if (isOpen([](MissionKind kind) { return kind == Wafer; })) {
        GetMissionTargetBoards(Wafer, list);
    } else if (isJam) {
        GetMissionTargetBoards(Jam, list);
    } else if (isOpen([](MissionKind kind) { return IsFood(kind); })) {
        GetMissionTargetBoards(StrawberryCake, list);
    }
    if (!list.empty()) return;

    for (const MissionInfo& goal : goals) {
        const bool comesFirst = goal.kind == Stele || goal.kind == Wafer || goal.kind == Jam || IsFood(goal.kind);
        if (goal.count > 0 && !comesFirst) GetMissionTargetBoards(goal.kind, list);
    }
    if (list.empty() && std::ranges::find(goals, Bottle, &MissionInfo::kind) == goals.end()) {
        GetMissionTargetBoards(Bottle, list);
    }
}

void AbilityManager::GetMissionTargetBoards(MissionKind mskind, Cells& list) {
    for (Board* cell : m_MatchMgr->m_ListBoard) {
        if (IsFood(mskind)) {
            if (HoldsFood(*cell) && IsMissionTargetBoard(cell)) AddCellsUnderFood(*cell, list);
        } else if (ServesGoal(*cell, mskind) && IsMissionTargetBoard(cell)) {
            list.push_back(cell);
        }
    }
}

void AbilityManager::GetRemainCakeBoard(const CakePanel* quarterA, Cells& list) {
    if (!quarterA) return;
    Board* anchor = quarterA->m_Board;
    for (Board* cell : anchor->GetBoardAround2X2(0, /*onlyboundary=*/false)) {
        const auto* quarter = cell->GetPanel<CakePanel>();
        if (quarter && quarter->Defence != CakePanel::kSpent) list.push_back(cell);
    }
}

bool AbilityManager::IsMissionTargetBoard(Board* board) {
    if (board->GetPanel(PanelType::Bottle_Cage)) return false;
    const auto* quarter = board->GetPanel<CakePanel>();
    return !quarter || quarter->Defence >= 2;
}

Board* AbilityManager::GetGhostTargetBoard() {
    const int start = Random::Range(0, kCellCount);
    for (int i = 0; i < kCellCount; ++i) {
        Board* cell = m_MatchMgr->m_ListBoard[(start + i) % kCellCount];
        if (cell->Holds(ItemType::Normal) && !cell->IsDropAnim && !cell->IsItemBrusting) return cell;
    }
    return nullptr;
}

}  // namespace marzipan
