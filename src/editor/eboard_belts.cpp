/*
 * Turns the cells of a drag into a conveyor belt and draws each cell's share of it. A belt has no
 * object of its own: its cells carry the index of its first cell as a common number, next to their
 * role and their entry and exit sides. `ConveyerBeltSetting` fills in these records and hands the
 * cells to `ConveyerBeltUpdate`, which may join two facing ends, then draws, then saves.
 * `TurnBeltEnd` goes through the same update, so turning an end can close a loop.
 */
#include <algorithm>
#include <cstdlib>

#include "core/data/extensions.h"
#include "editor/eboard.h"
#include "editor/editor_manager.h"

namespace marzipan {
namespace {

using enum ConveyerBeltDir;
using Part = ConveyerBeltType;

constexpr float kQuarterTurn = 90;
/// From the middle of the cell to its end marker, by side.
constexpr Vector2 kEndOffsets[] = {{-30, 0}, {0, 30}, {30, 0}, {0, -30}};

/// The side through which a start takes pieces in, or an end lets them out.
ConveyerBeltDir& OpenSide(ConveyerBeltInfo& belt) {
    // For a Mid this gives `Dir_Out`, which is not open, so callers rule out that type themselves.
    return belt.Type == Part::Start ? belt.Dir_In : belt.Dir_Out;
}

}  // namespace

ConveyerBeltDir EBoard::GeDirOtherBoard(int c_index, int o_index) {
    const int across = o_index % Stage::kSide - c_index % Stage::kSide;
    if (across != 0) return across < 0 ? Left : Right;
    return o_index < c_index ? Top : Bottom;
}

bool EBoard::IsArroundBoard(int c_index, int o_index) {
    // The difference of the indices would not do: the last cell of a row and the first of the next
    // differ by 1 but lie at opposite edges.
    const std::div_t c = std::div(c_index, Stage::kSide), o = std::div(o_index, Stage::kSide);
    return std::abs(c.rem - o.rem) + std::abs(c.quot - o.quot) == 1;
}

void EBoard::ListEboard_Add() {
    if (!std::ranges::count(List_EBoard, this)) List_EBoard.push_back(this);
}

void EBoard::ConveyerBeltSetting() {
    const auto* selected = dynamic_cast<const PanelComp*>(EditorManager::Instance->SelectComp());
    if (!selected || selected->m_PanelType != PanelType::ConveyerBelt || List_EBoard.size() < 2) return;

    for (std::size_t i = 0; i < List_EBoard.size(); ++i) {
        EBoard& cell = *List_EBoard[i];
        const bool first = i == 0, last = i + 1 == List_EBoard.size();
        // The outer sides have no neighbour in the drag and begin as Left and Right. Three cells
        // dragged to the right all get Left in and Right out.
        cell.m_ConveyerBeltInfo = {.Type = first  ? Part::Start
                                           : last ? Part::End
                                                  : Part::Mid,
                                   .Dir_In = first ? Left : GeDirOtherBoard(cell.INDEX, List_EBoard[i - 1]->INDEX),
                                   .Dir_Out = last ? Right : GeDirOtherBoard(cell.INDEX, List_EBoard[i + 1]->INDEX),
                                   .WaropIndex = List_EBoard.front()->INDEX};
        cell.ConveyerBeltUpdate(true);
    }
}

void EBoard::ConveyerBeltUpdate(bool save) {
    if (save) CloseBeltLoop();
    DrawBelt();
    if (save) SaveCopyData();
}

void EBoard::CloseBeltLoop() {
    ConveyerBeltInfo& belt = m_ConveyerBeltInfo;
    if (belt.Type == Part::Mid) return;
    const auto& cells = Edit_Mgr->m_ListEBoard;
    const auto found = std::ranges::find_if(cells, [&belt](const EBoard* cell) {
        const ConveyerBeltInfo& other = cell->m_ConveyerBeltInfo;
        return cell->PanelUn.Holds(PanelType::ConveyerBelt) &&
               other.Type == (belt.Type == Part::Start ? Part::End : Part::Start) &&
               other.WaropIndex == belt.WaropIndex;
    });
    if (found == cells.end()) return;

    EBoard& other = **found;
    if (!IsArroundBoard(INDEX, other.INDEX) || OpenSide(belt) != GetArroundDir(INDEX, other.INDEX) ||
        OpenSide(other.m_ConveyerBeltInfo) != GetArroundDir(other.INDEX, INDEX)) {
        return;
    }
    // Both ends become Mid before the other is updated, so its own call of `CloseBeltLoop` returns
    // at once instead of calling back. This cell is drawn and saved by the update it came from.
    belt.Type = other.m_ConveyerBeltInfo.Type = Part::Mid;
    other.ConveyerBeltUpdate(true);
}

void EBoard::DrawBelt() {
    ConveyerBeltInfo& belt = m_ConveyerBeltInfo;
    const int in = static_cast<int>(belt.Dir_In);
    // Sides are numbered as in `kEndOffsets`: Left 0, Top 1, Right 2, Bottom 3. Left to Right
    // differs by 2 and is straight. In at Top and out at Left is a corner as drawn, since the side
    // after Left is Top; the reverse is mirrored.
    const bool straight = std::abs(in - static_cast<int>(belt.Dir_Out)) == 2;
    const bool mirrored = !straight && Extensions::Next(belt.Dir_Out) != belt.Dir_In;
    PanelUn.Img->sprite = straight ? ConveyerBelt1 : ConveyerBelt2;
    PanelUn.Img->Object().SetLocalEuler(mirrored ? Vector3(180, 0, kQuarterTurn * in)
                                                 : Vector3(0, 0, -kQuarterTurn * in));

    const auto side = static_cast<std::size_t>(OpenSide(belt));
    const bool open = belt.Type != Part::Mid && side < std::size(kEndOffsets);
    PanelUn_Img_Sub->SetActive(open);
    if (!open) return;
    PanelUn_Img_Sub->SetLocalPosition(kMiddle + kEndOffsets[side]);
    PanelUn_Img_Sub->SetLocalAngle(kEndOffsets[side].x != 0 ? kQuarterTurn : 0);
}

void EBoard::TurnBeltEnd(bool clockwise) {
    if (!PanelUn.Holds(PanelType::ConveyerBelt) || m_ConveyerBeltInfo.Type == Part::Mid) return;
    ConveyerBeltDir& side = OpenSide(m_ConveyerBeltInfo);
    side = clockwise ? Extensions::Next(side) : Extensions::Before(side);
    ConveyerBeltUpdate(true);
}

}  // namespace marzipan
