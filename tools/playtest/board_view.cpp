/*
 * Takes a snapshot of the live board in which each cell carries numbers for what it is worth to
 * clear it or to hit its layers. Look first collects the goals that are still open, then LookAt
 * fills in each cell by itself from its piece and its panels. Two further passes add what depends
 * on other cells: ValueStirring rewards bursts next to something valuable, and ValueFoodPaths
 * rewards clearing the way from a food to an exit. The worths are all on one scale and get added
 * together, so changing one constant shifts its weight against all the others.
 */
#include "playtest/board_view.h"

#include <algorithm>

#include "board/items/time_bomb_item.h"
#include "board/panels/defence_panels.h"
#include "engine/match_manager.h"
#include "engine/mission_manager.h"

namespace marzipan {
namespace {

constexpr float kAnyPiece = 0.1f;
/// For each row from the top: a burst low down shakes up more of the board.
constexpr float kDepth = 0.01f;
constexpr float kGoalPiece = 4;
constexpr float kGoalLayer = 4;
constexpr float kObstacle = 1;
constexpr float kSpreadingObstacle = 2;
constexpr float kBear = 7;
constexpr float kKey = 6;
constexpr float kUnderFood = 3;
constexpr float kLastTickOfAFuse = 60;
/// The share of a neighbour's worth that a burst beside it earns for bringing new pieces there.
constexpr float kStirring = 0.06f;

float PieceWorth(const BoardView& view, const Item& piece) {
    const auto ifWanted = [&](MissionKind kind) { return view.Wants(kind) ? kGoalPiece : kObstacle / 2; };
    switch (piece.m_ItemType) {
        // The cast relies on the colours having the same numbers as the goals for them.
        case ItemType::Normal: return view.Wants(static_cast<MissionKind>(piece.m_Color)) ? 1 : 0;
        case ItemType::Donut: return ifWanted(MissionKind::Donut);
        case ItemType::Spiral: return ifWanted(MissionKind::Spiral);
        case ItemType::JellyBear: return view.Wants(MissionKind::Bear) ? kBear : 0;
        // A key is worth something only while the list of bottles is not empty.
        case ItemType::Key: return Board::ListBottlePanel.empty() ? 0 : kKey;
        case ItemType::TimeBomb: {
            const auto fuse = static_cast<float>(std::max(static_cast<const TimeBombItem&>(piece).m_TimeBombCnt(), 1));
            // The worth climbs steeply as the fuse runs down: 9 ticks left add about 2.2, 4 add
            // 7.5 and the last one adds 60. The lower bound of 1 above keeps the divisor from
            // reaching zero.
            return ifWanted(MissionKind::TimeBomb) + kLastTickOfAFuse / (fuse * std::sqrt(fuse));
        }
        default: return 0;
    }
}

float LayerWorth(const BoardView& view, const Board& cell, const Panel& layer) {
    // Layers that cannot burst or have no defence left are worth nothing, whatever their kind.
    if (!layer.PanelBrust || layer.Defence < 1) return 0;
    const auto ifWanted = [&](MissionKind kind) { return view.Wants(kind) ? kGoalLayer : kObstacle; };
    switch (layer.m_PanelType) {
        case PanelType::Wafer_floor: return view.Wants(MissionKind::Wafer) ? kGoalLayer : 0;
        // Worth the full 4 only if the cell also has a Stele panel, and 0.5 otherwise. The goals
        // play no part here.
        case PanelType::Stele_Hide: return cell.GetPanel(PanelType::Stele) ? kGoalLayer : kObstacle / 2;
        case PanelType::Bread_Block: return ifWanted(MissionKind::Bread);
        case PanelType::Cracker: return ifWanted(MissionKind::Cracker);
        case PanelType::S_Tree: return ifWanted(MissionKind::S_Tree);
        case PanelType::Ice_Cage: return ifWanted(MissionKind::IceCage);
        case PanelType::Lolly_Cage: return ifWanted(MissionKind::LollyCage);
        // The extra comes on top in both cases, which makes 6 when it is wanted and 3 when not.
        case PanelType::IceCream_Block: return ifWanted(MissionKind::IceCream) + kSpreadingObstacle;
        default: return kSpreadingObstacle;
    }
}

/// The layer that a hit would reach.
const Panel* HitLayer(const Board& cell, bool fromTheSide) {
    // Goes from the back of the list and passes over jam. A hit from the side also passes over
    // layers that do not react to it, so it may find a deeper layer than a direct hit does.
    for (auto layer = cell.m_listPanel.rbegin(); layer != cell.m_listPanel.rend(); ++layer) {
        if ((*layer)->m_PanelType != PanelType::Jam && (!fromTheSide || (*layer)->ArountBrust)) return *layer;
    }
    return nullptr;
}

CellView LookAt(const BoardView& view, const Board& cell) {
    CellView seen{.swappable = cell.IsNowItemSwitch(),
                  .allowsMatch = cell.IsPanelItemMatch(),
                  .allowsBurst = cell.IsPanelItemBrust(),
                  .stopsShots = cell.GetPanel(PanelType::S_Tree) != nullptr,
                  .hasJam = cell.IsJamBoard,
                  .clearingWorth = kAnyPiece + kDepth * static_cast<float>(cell.Y)};
    if (const Item* piece = cell.m_item) {
        seen.piece = {piece->m_ItemType, piece->m_Color,     piece->Match,
                      piece->m_Brust,    piece->ArountBrust, PieceWorth(view, *piece)};
    }
    if (const Panel* layer = HitLayer(cell, false)) seen.directHitWorth = LayerWorth(view, cell, *layer);
    if (const Panel* layer = HitLayer(cell, true)) {
        seen.sideHitWorth = LayerWorth(view, cell, *layer);
        // Other layers leave sideHitColor at its default.
        if (const auto* cracker = dynamic_cast<const CrackerPanel*>(layer)) seen.sideHitColor = cracker->m_Color;
    }
    // Jam is worth laying only where it is a goal, is still absent and can be laid.
    if (view.Wants(MissionKind::Jam) && !cell.IsJamBoard && cell.IsJamPanelPossible()) seen.jamWorth = kGoalLayer;
    return seen;
}

/// Walks upstream from every exit, and gives each cell on the way the one that it hands its piece to.
std::array<int, Stage::kCells> TraceFoodPaths(BoardView& view) {
    std::array<int, Stage::kCells> downstream{};
    downstream.fill(-1);
    for (const Panel* exit : Board::ListFoodArvPanel) {
        int steps = 0, below = -1;
        for (const Board* cell = exit->m_Board; cell; cell = cell->GetDropBoard()) {
            int& known = view.cells[cell->Index()].stepsToExit;
            // Stops at a fixed panel or where an earlier walk was at least as short. A later exit
            // that is nearer overwrites the longer path. This also ends a walk that runs in a
            // circle, as it comes back with more steps than before.
            if (cell->IsPanelFixed() || (known >= 0 && known <= steps)) break;
            known = steps++;
            // The exchange yields the cell visited before and remembers this one for the next
            // turn. A walk through 40, 31 and 22 stores -1, 40 and 31, so the exit itself leads
            // nowhere.
            downstream[cell->Index()] = std::exchange(below, cell->Index());
        }
    }
    return downstream;
}

void ValueFoodPaths(BoardView& view) {
    const std::array<int, Stage::kCells> downstream = TraceFoodPaths(view);
    for (int food = 0; food < Stage::kCells; ++food) {
        if (!IsFood(view.cells[food].piece.kind)) continue;
        // Begins below the food, so its own cell gains nothing. Cells under two foods gain twice.
        for (int below = downstream[food]; below >= 0; below = downstream[below]) {
            CellView& cell = view.cells[below];
            cell.clearingWorth += kUnderFood;
            // Hits gain only where they already had some worth, and a direct one only where the
            // panels keep the piece from bursting.
            if (!cell.allowsBurst && cell.directHitWorth > 0) cell.directHitWorth += kUnderFood;
            if (cell.sideHitWorth > 0) cell.sideHitWorth += kUnderFood;
        }
    }
}

void ValueStirring(BoardView& view, const MatchManager& match) {
    for (const Board* cell : match.m_ListBoard) {
        const CellView& seen = view.cells[cell->Index()];
        // Normal pieces are left out, so a wanted colour alone does not make its surroundings
        // attractive.
        const float pieceWorth = seen.piece.kind == ItemType::Normal ? 0 : seen.piece.worth;
        const float worth = seen.directHitWorth + seen.jamWorth + pieceWorth;
        if (worth == 0) continue;
        for (const Board* near : cell->GetBoardAround(1, true)) {
            // A layer worth 4 gives each neighbour 0.24. Only clearingWorth changes and the pass
            // never reads it, so the order of the cells makes no difference.
            view.cells[near->Index()].clearingWorth += kStirring * worth;
        }
    }
}

}  // namespace

BoardView BoardView::Look() {
    const MatchManager& match = *MatchManager::Instance;
    BoardView view;
    for (const MissionInfo& goal : MissionManager::Instance->List_MsInfo_PC) {
        // Goals already met are left out. This has to come before LookAt, which weighs pieces and
        // layers by the goals.
        if (goal.count > 0) view.wanted.set(static_cast<std::size_t>(goal.kind));
    }
    for (const Board* cell : match.m_ListBoard) view.cells[cell->Index()] = LookAt(view, *cell);
    // Has to run before the food paths, which raise directHitWorth. The other way round, that
    // bonus would spread to the neighbours as well.
    ValueStirring(view, match);
    ValueFoodPaths(view);
    return view;
}

}  // namespace marzipan
