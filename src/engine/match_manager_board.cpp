/*
 * Builds the board of a stage from its record and places it on the screen. The cells are made once
 * and set up anew for each stage; their layers follow, then the belt links, the border and the
 * fall paths, which need all layers in place. `RegenMatches` fills the empty cells and recolours
 * dealt pieces until no unwanted match is left, then hands over to the shuffling check. The field
 * is centred by its used cells, not by the whole grid.
 */
#include <algorithm>

#include "board/border.h"
#include "board/panels/conveyer_belt_panel.h"
#include "board/panels/ring_panel.h"
#include "core/debug.h"
#include "core/game_manager.h"
#include "core/object_pool.h"
#include "engine/match_manager.h"
#include "platform/system/random.h"
#include "ui/ui_three_match.h"

namespace marzipan {
namespace {

constexpr int kLastColumn = MatchDefine::MaxX - 1;
constexpr int kLastRow = MatchDefine::MaxY - 1;
constexpr float kLiftAboveMiddle = 0.1f;
/// A piece may match its neighbours in every colour that the stage has.
constexpr int kMaxFirstFillPasses = 200;

// Cells on the rim get a mask for each edge they touch: a corner gets one of each axis, an inner
// cell none.
void AddTile(Board& cell, const PanelData& layer) {
    cell.DefaultPanel(layer.paneltype, layer.defence, layer.value, layer.addData);
    if (cell.Y == 0) cell.MaskPanelX(kCellPitch);
    if (cell.Y == kLastRow) cell.MaskPanelX(-kCellPitch);
    if (cell.X == 0) cell.MaskPanelY(-kCellPitch);
    if (cell.X == kLastColumn) cell.MaskPanelY(kCellPitch);
}

void AddLayer(Board& cell, const PanelData& layer) {
    switch (layer.paneltype) {
        case PanelType::Default_Full: AddTile(cell, layer); break;
        case PanelType::JellyBearStart:
        case PanelType::FoodArrive:
        case PanelType::Warp_Out:
        case PanelType::Warp_In:
        case PanelType::ConveyerBelt:
            cell.GenSpecialPanel(layer.paneltype, layer.defence, layer.value, layer.addData);
            break;
        default: cell.GenPanel(layer.paneltype, layer.defence, layer.value, layer.addData);
    }
}

// A ring would take a piece of its own colour before the first move.
bool RecolorRingSources(const Board& cell) {
    const auto* ring = cell.IsRingBoard ? cell.GetPanel<RingPanel>() : nullptr;
    if (!ring) return false;
    bool changed = false;
    for (Board* source : cell.Drops()) {
        // A source may be missing or hold no piece. The test does not ask where the colour came
        // from, so a piece whose colour the stage lays down is changed too.
        if (!source || !source->m_item || source->m_item->m_Color != ring->m_Color) continue;
        source->m_item->SetColorRandomOther();
        changed = true;
    }
    return changed;
}

/// The numbers of unused columns and rows on each side of the board.
struct Margins {
    // Starts at the largest values so that each used cell can only lower them. With columns 2 to 7
    // of nine in use, `left` ends at 2 and `right` at 8 - 7 = 1.
    int left = kLastColumn, right = kLastColumn, top = kLastRow, bottom = kLastRow;
};

Margins FindMargins(const MatchManager::Boards& cells) {
    // Without a used cell nothing would lower the starting values, and the board would count as
    // having margins of almost its full size.
    if (std::ranges::all_of(cells, &Board::IsEmptyPanel)) return {0, 0, 0, 0};
    Margins margins;
    for (const Board* cell : cells) {
        if (cell->IsEmptyPanel()) continue;
        margins.left = std::min(margins.left, cell->X);
        margins.right = std::min(margins.right, kLastColumn - cell->X);
        margins.top = std::min(margins.top, cell->Y);
        margins.bottom = std::min(margins.bottom, kLastRow - cell->Y);
    }
    return margins;
}

float WorldHeightOf(const SceneObject& interfaceObject) {
    // The display's bars are seen by the interface camera, so their position is carried over to
    // the match camera before it can be compared with the board.
    const GameManager& game = *GameManager::Instance;
    return game.m_uICamera->SeenBy(*game.m_matchCamera, interfaceObject.Position()).y;
}

}  // namespace

void MatchManager::BoardCreate() {
    for (int i = 0; i < kCellCount; ++i) {
        // Appended in index order, which `GetBoard` and `BoardSetting` rely on. A second call
        // would append a second set of cells.
        m_ListBoard.push_back(ObjectPool::Instance->GetObject<Board>(m_cellTemplate, *m_gameField));
    }
}

void MatchManager::BoardSetting(const Stage& stage) {
    // The index runs along the rows: with nine columns, cell 21 is x = 3, y = 2.
    for (int i = 0; i < kCellCount; ++i) m_ListBoard[i]->Init(i % MatchDefine::MaxX, i / MatchDefine::MaxX, stage);
}

void MatchManager::PanelSetting(const Stage& stage) {
    std::vector<Point> tiles;
    for (Board* cell : m_ListBoard) {
        for (const PanelData& layer : stage.panels[cell->Index()].listinfo) AddLayer(*cell, layer);
        if (cell->m_defaultPanel) tiles.push_back({cell->X, cell->Y});
    }
    // Waits until every cell has its layers, as a belt's end may lie at a higher index than its
    // start.
    ConveyerBeltAddSetting();
    m_border->SetBorderMesh(tiles);
    FallSetting();
}

void MatchManager::ConveyerBeltAddSetting() {
    for (ConveyerBeltPanel* start : Board::ListConveyerBeltPanel) {
        if (start->m_ConveyerBeltInfo.Type != ConveyerBeltType::Start) continue;
        for (const ConveyerBeltPanel* end : Board::ListConveyerBeltPanel) {
            const ConveyerBeltInfo& info = end->m_ConveyerBeltInfo;
            if (info.Type == ConveyerBeltType::End && info.WaropIndex == start->m_ConveyerBeltInfo.WaropIndex) {
                // Start and end are paired by `WaropIndex`. Should several ends share it, the last
                // in the list wins; a start without an end is left as it was.
                start->m_EndBoard = end->m_Board;
            }
        }
    }
}

ConveyerBeltPanel* MatchManager::GetNextCoveyerBelt(const ConveyerBeltPanel* panel) const {
    if (panel->m_ConveyerBeltInfo.Type == ConveyerBeltType::End) return nullptr;
    if (const Board* next = panel->Beside(panel->m_ConveyerBeltInfo.Dir_Out)) return next->GetConveyerBeltPanel();
    Util::Debug::LogError("if(NextBoard == null)");
    return nullptr;
}

void MatchManager::BoardPosionSetting() {
    const Margins margins = FindMargins(m_ListBoard);
    TopEmptyCnt = margins.top;
    BottomEmptyCnt = margins.bottom;

    const UI_ThreeMatch& display = *UI_ThreeMatch::Instance;
    const float middle = (WorldHeightOf(*display.m_topPoint) + WorldHeightOf(*display.m_bottomPoint)) / 2;
    // The root is the centre of the top left cell.
    const float x = (margins.right - margins.left - kLastColumn) * kHalfCell;
    // Rows run downwards from the root, so it lies half the board's height above the middle. Each
    // unused row on top raises it by half a cell and each at the bottom lowers it by as much.
    const float y = middle + kLiftAboveMiddle + (kLastRow + margins.top - margins.bottom) * kHalfCell;
    // Across, with 2 unused columns on the left and none on the right, x is (0 - 2 - 8) = -10 half
    // cells. Column 5, the middle of columns 2 to 8, then lies at zero.
    m_gameField->SetPosition({x, y, 0});
    m_gameField->SetActive(true);
}

Routine MatchManager::RegenMatches() {
    GenerateNewItems(*m_CSD);
    co_await NextFixedStep();
    // A new colour can make a new match or suit a ring, so passes repeat until one changes
    // nothing. The limit ends the search on boards where that never happens.
    for (int pass = 0; pass < kMaxFirstFillPasses; ++pass) {
        if (!MatchsCheckAndChange(*m_CSD)) break;
    }
    Start_Shuffling();
}

void MatchManager::GenerateNewItems(const Stage& stage) {
    for (Board* cell : m_ListBoard) {
        if (cell->IsNowItemEmpty()) cell->GenItem(stage.items[cell->Index()], stage.colors[cell->Index()]);
    }
}

// Breaks up the matches that chance has dealt. Those that the stage's author laid out stay.
bool MatchManager::MatchsCheckAndChange(const Stage& stage) {
    bool changed = false;
    for (Board* cell : m_ListBoard) {
        if (stage.colors[cell->Index()] == ColorType::Rnd && !cell->FindMatchesAround().empty()) {
            cell->m_item->SetColorRandomOther();
            changed = true;
        }
        // `|=` calls the function even when `changed` is already true, so no ring is passed over.
        changed |= RecolorRingSources(*cell);
    }
    return changed;
}

MatchManager::Boards MatchManager::GetNormalItemBoards(int cnt) const {
    Boards cells = OpenBoards(
        [](const Board& cell) { return cell.Holds(ItemType::Normal) && !cell.IsDropAnim && !cell.IsItemBrusting; });
    // Shuffling before the cut makes the choice random. The clamp then gives 3 cells for a request
    // of 5 when only 3 qualify, and none for a negative count.
    Random::Shuffle(cells);
    cells.resize(std::clamp(cnt, 0, static_cast<int>(cells.size())));
    return cells;
}

}  // namespace marzipan
