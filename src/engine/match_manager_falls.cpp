// Where the refill's passes start, worked out once a stage is laid out. A stage may list those cells itself. If it
// does not, each chain that pieces fall along is walked downstream from its head, a cell fed by nothing, by a fixed
// block or by a junction. A pass then starts where the chain ends, at a cell that falls into a junction along one of
// the junction's directions, at a warp's entrance and at the cell before its exit; every junction starts a pass of
// its own, and since warps can lead round in a circle each walk remembers its path. The cells that nothing feeds with
// pieces are where the gravity arrows show. `DropStartSetting` is the simpler rule for a board where everything falls
// straight down: a pass starts at the lowest cell above each floor, fixed block or warp exit.

#include <algorithm>
#include <bitset>

#include "engine/match_manager.h"

namespace marzipan {
namespace {

using Boards = MatchManager::Boards;
using CellSet = std::bitset<Stage::kCells>;

bool Contains(const Boards& cells, const Board* cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

bool IsJunction(const Board& cell) {
    return cell.m_PossibleDropDirs.size() >= 2;
}

bool IsCheckSameDirection(const std::vector<DROP_DIR>& dirList, DROP_DIR dir) {
    return std::ranges::find(dirList, dir) != dirList.end();
}

// Whether the chain through `cell` goes on into its neighbour `next`.
bool FallsOnInto(const Board& cell, const Board& next) {
    if (next.Drop() != &cell) return false;
    const bool sameDirection = next.DropDir() == cell.DropDir();
    if (next.IsWarpOutBoard && !sameDirection) return false;
    return !(cell.IsWarpInBoard && sameDirection);
}

// Walks downstream and adds the cells from which a refill pass must start: the ends of the chains, and the cells
// before a junction or a warp. `path` holds the cells on the way here, since warps may lead round in a circle.
void FindListDropBoards(Board& cell, CellSet path, Boards& starts) {
    if (path[cell.Index()]) return;
    path.set(cell.Index());
    const std::size_t foundBefore = starts.size();

    for (Board* next : {cell.Top(), cell.Bottom(), cell.Right(), cell.Left()}) {
        if (!next || next->IsPanelFixed()) continue;
        if (IsJunction(*next)) {
            if (IsCheckSameDirection(next->m_PossibleDropDirs, cell.DropDir())) starts.push_back(&cell);
        } else if (FallsOnInto(cell, *next)) {
            if (next->IsWarpOutBoard) starts.push_back(&cell);
            FindListDropBoards(*next, path, starts);
        }
    }
    if (cell.IsWarpInBoard && cell.m_warpOutBoard && !cell.m_warpOutBoard->IsPanelFixed()) {
        starts.push_back(&cell);
        FindListDropBoards(*cell.m_warpOutBoard, path, starts);
    }
    if (starts.size() == foundBefore) starts.push_back(&cell);
}

}  // namespace

void MatchManager::FallSetting() {
    m_ListDropStart.clear();
    for (Board* cell : m_ListBoard) {
        if (cell->IsListDrop) m_ListDropStart.push_back(cell);
    }
    if (m_ListDropStart.empty()) GetBoardDropStartSetting();
    GetGravitySetting();
}

void MatchManager::GetBoardDropStartSetting() {
    for (Board* cell : m_ListBoard) {
        if (cell->IsPanelFixed()) continue;
        if (IsJunction(*cell)) m_ListDropStart.push_back(cell);

        const Board* source = cell->Drop();
        const bool headsChain = !source || source->IsPanelFixed() || IsJunction(*source);
        if (!headsChain) continue;

        Boards starts;
        FindListDropBoards(*cell, {}, starts);
        for (Board* start : starts) {
            if (!Contains(m_ListDropStart, start)) m_ListDropStart.push_back(start);
        }
    }
}

void MatchManager::GetGravitySetting() {
    m_ListDropHead.clear();
    for (Board* cell : m_ListBoard) {
        const auto feeds = [](const Board* source) { return source && !source->IsCreatorEmpty; };
        if (std::ranges::none_of(cell->Drops(), feeds)) m_ListDropHead.push_back(cell);
    }
}

void MatchManager::DropStartSetting() {
    m_ListDropStart.clear();
    for (Board* cell : m_ListBoard) {
        if (cell->IsPanelFixed() || cell->IsWarpInBoard) continue;
        const Board* below = cell->Bottom();
        while (below && below->IsEmptyPanel()) below = below->Bottom();
        if (!below || below->IsPanelFixed() || below->IsWarpOutBoard) m_ListDropStart.push_back(cell);
    }
}

bool MatchManager::CheckDropEnd(int x) const {
    for (int y = 0; y < MatchDefine::MaxY; ++y) {
        if (!GetBoard(x, y)->IsItemExist()) return false;
    }
    return true;
}

}  // namespace marzipan
