#include "core/data/fall_loops.h"

#include <algorithm>

#include "core/data/kinds.h"
#include "core/data/stage_grid.h"

namespace marzipan {
namespace {

using namespace StageGrid;

/// By DROP_DIR.
constexpr Offset kSides[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

/// The layers that can neither hold a piece nor be destroyed.
bool MakesFixed(const PanelData& layer) {
    using enum PanelType;
    const PanelType type = layer.paneltype;
    return type == Default_Empty || type == Creator_Empty || type == Fixed_Block || type == IceCream_Creator ||
           IsJewelTree(type) || IsSpawner(type);
}

/// A cell as the falls see it when the stage begins.
struct Cell {
    DROP_DIR direction = DROP_DIR::U;
    int source = kNoCell;
    std::vector<int> sources;  // one for each direction; the first is `source`
    bool branches = false;     // it has several directions
    bool isListStart = false, isFixed = false, isGap = false, isEntrance = false, isExit = false;
    int entrance = kNoCell, exit = kNoCell;  // the other end of its warps
};

using Cells = std::array<Cell, Stage::kCells>;

int WarpPartner(const Stage& stage, const PanelData* warp, PanelType partnerType) {
    for (int cell = 0; warp && cell < Stage::kCells; ++cell) {
        for (const PanelData& layer : stage.panels[cell].listinfo) {
            if (layer.paneltype == partnerType && layer.value == warp->value) return cell;
        }
    }
    return kNoCell;
}

Cell Describe(const Stage& stage, int index) {
    auto directions = index < std::ssize(stage.DropDirs) ? stage.DropDirs[index] : std::vector{DROP_DIR::U};
    const bool isListStart = std::erase(directions, DROP_DIR::List) > 0;
    const PanelData* entrance = FindLayer(stage, index, PanelType::Warp_In);
    const PanelData* exit = FindLayer(stage, index, PanelType::Warp_Out);
    std::vector<int> sources;
    for (const DROP_DIR side : directions) sources.push_back(Neighbour(index, kSides[static_cast<int>(side)]));
    return {.direction = directions.front(),
            .source = sources.front(),
            .sources = sources,
            .branches = directions.size() > 1,
            .isListStart = isListStart,
            .isFixed = std::ranges::any_of(stage.panels[index].listinfo, MakesFixed),
            .isGap = FindLayer(stage, index, PanelType::Default_Empty) != nullptr,
            .isEntrance = entrance != nullptr,
            .isExit = exit != nullptr,
            .entrance = WarpPartner(stage, exit, PanelType::Warp_In),
            .exit = WarpPartner(stage, entrance, PanelType::Warp_Out)};
}

/// Where the refill goes on to from `index`: gaps are looked through, one step at a time.
std::vector<int> Upstream(const Cells& cells, int index) {
    const Cell& cell = cells[index];
    if (cell.isFixed && !cell.isGap) return {};
    std::vector<int> onward = cell.isGap    ? std::vector{cell.source}
                              : cell.isExit ? std::vector{cell.entrance}
                                            : cell.sources;
    std::erase_if(onward, [&](int next) {
        return next == kNoCell || (cells[next].branches && (cell.isGap || !cells[next].isGap));
    });
    return onward;
}

/// Every cell that may hand a piece to `index`, whichever direction a branching cell draws. A piece could go round
/// a circle of these for ever; only its way through warps is counted and cut short.
std::vector<int> Givers(const Cells& cells, int index) {
    const Cell& cell = cells[index];
    if (cell.isFixed) return Upstream(cells, index);
    std::vector<int> givers = cell.isExit ? std::vector<int>() : cell.sources;
    std::erase(givers, kNoCell);
    return givers;
}

/// Where the search for the ends of the chains goes on to from `index`.
std::vector<int> Downstream(const Cells& cells, int index) {
    const Cell& cell = cells[index];
    std::vector<int> onward;
    for (const Offset side : kSides) {
        const int next = Neighbour(index, side);
        if (next == kNoCell || cells[next].isFixed || cells[next].branches || cells[next].source != index) continue;
        const bool goesStraight = cells[next].direction == cell.direction;
        if (goesStraight ? !cell.isEntrance : !cells[next].isExit) onward.push_back(next);
    }
    if (cell.exit != kNoCell && !cells[cell.exit].isFixed) onward.push_back(cell.exit);
    return onward;
}

bool HeadsAChain(const Cells& cells, const Cell& cell) {
    return !cell.isFixed && (cell.source == kNoCell || cells[cell.source].isFixed || cells[cell.source].branches);
}

/// A depth-first search that reports the first cell that it reaches again from itself.
class CycleSearch {
public:
    using Steps = std::vector<int> (*)(const Cells&, int);

    CycleSearch(const Cells& cells, Steps steps) : m_cells(cells), m_steps(steps) {}

    std::optional<int> From(int cell) {
        if (m_onPath[cell]) return cell;
        if (m_seen[cell]) return std::nullopt;
        m_seen[cell] = m_onPath[cell] = true;
        for (const int next : m_steps(m_cells, cell)) {
            if (const auto found = From(next)) return found;
        }
        m_onPath[cell] = false;
        return std::nullopt;
    }

private:
    const Cells& m_cells;
    Steps m_steps;
    std::array<bool, Stage::kCells> m_seen{}, m_onPath{};
};

}  // namespace

std::optional<int> FindFallLoop(const Stage& stage) {
    Cells cells;
    for (int i = 0; i < Stage::kCells; ++i) cells[i] = Describe(stage, i);
    // A stage that marks where its falls start is not searched.
    const bool isSearched = std::ranges::none_of(cells, &Cell::isListStart);

    CycleSearch refill(cells, Upstream), pieces(cells, Givers), search(cells, Downstream);
    for (int i = 0; i < Stage::kCells; ++i) {
        auto found = cells[i].isFixed ? std::nullopt : refill.From(i);
        if (!found && !cells[i].isFixed) found = pieces.From(i);
        if (!found && isSearched && HeadsAChain(cells, cells[i])) found = search.From(i);
        if (found) return found;
    }
    return std::nullopt;
}

}  // namespace marzipan
