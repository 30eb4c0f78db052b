/*
 * Answers questions about a cell's state from the flags of its piece and its layers, without
 * changing anything. The `IsItem` queries look at the piece and are false without one, the
 * `IsPanel` queries here look at the layers, and several `IsNow` queries combine the two or also
 * check that no burst or fall is under way.
 */
#include <algorithm>

#include "board/board.h"
#include "board/items/item.h"
#include "board/panels/conveyer_belt_panel.h"

namespace marzipan {

using std::ranges::any_of;

ConveyerBeltPanel* Board::GetConveyerBeltPanel() const {
    const auto found = std::ranges::find(ListConveyerBeltPanel, this, &Panel::m_Board);
    return found == ListConveyerBeltPanel.end() ? nullptr : *found;
}

ColorType Board::PieceColor() const {
    return m_item ? m_item->m_Color : ColorType::None;
}

bool Board::Holds(ItemType type) const {
    return m_item && m_item->m_ItemType == type;
}

bool Board::IsItemMatch() const {
    return m_item && m_item->Match;
}

bool Board::IsItemSwitch() const {
    return m_item && m_item->Switch;
}

bool Board::IsItemDrop() const {
    return m_item && m_item->Drop;
}

bool Board::IsItemBrust() const {
    return m_item && m_item->m_Brust;
}

bool Board::IsItemArountBrust() const {
    return m_item && m_item->ArountBrust;
}

bool Board::IsItemHaveNextItem() const {
    return m_item && m_item->HaveNextItem;
}

bool Board::IsPanelArountBrust() const {
    return any_of(m_listPanel, &Panel::ArountBrust);
}

bool Board::IsPanelTogetherMission() const {
    return any_of(m_listPanel, &Panel::TogetherMission);
}

bool Board::IsPanelCage() const {
    return any_of(m_listPanel, [](const Panel* layer) { return layer->ItemExist && !layer->ItemDrop; });
}

// Such a layer allows no piece and is not destroyed, whereas a cage holds a piece and only keeps
// it from falling.
bool Board::IsPanelFixed() const {
    return any_of(m_listPanel, [](const Panel* layer) { return !layer->ItemExist && !layer->PanelDestroy; });
}

bool Board::IsPanelNeverMission() const {
    return any_of(m_listPanel, [](const Panel* layer) { return !layer->TogetherMission && !layer->PanelDestroy; });
}

bool Board::IsPanelBrustDestroy() const {
    // The first test also rules out an empty list, on which `back()` must not be called.
    return IsNowPanelBrust() && m_listPanel.back()->PanelDestroy;
}

// Looks at the top layer alone; unlike `HitTarget`, it does not look past a jam.
bool Board::IsNowPanelBrust() const {
    return !m_listPanel.empty() && m_listPanel.back()->PanelBrust;
}

bool Board::IsNowItemMatch() const {
    return IsItemMatch() && IsPanelItemMatch();
}

bool Board::IsNowItemSwitch() const {
    return IsItemSwitch() && IsPanelItemSwitch();
}

bool Board::IsNowMatchSwitch() const {
    return IsItemMatch() && IsNowItemSwitch();
}

bool Board::IsNowItemBrust() const {
    return !IsItemBrusting && IsItemBrust() && IsPanelItemBrust();
}

bool Board::IsNowPanelBrustDestroy() const {
    return !IsPanelBrusting && IsPanelBrustDestroy();
}

bool Board::IsNowBoardBrust() const {
    return IsNowItemBrust() || IsNowPanelBrustDestroy();
}

bool Board::IsNowItemDrop() const {
    // `HasPassedEveryWarp` reads `m_item` unchecked, so `IsItemDrop` has to come before it.
    return !IsItemBrusting && !IsDropAnim && IsItemDrop() && !HasPassedEveryWarp() && IsPanelItemDrop();
}

// Tells whether the cell lets pieces through at all, so an empty cell can qualify, and a burst or
// fall under way does not matter here as it does in `IsNowItemDrop`.
bool Board::IsCondItemDrop() const {
    if (m_item && (!m_item->Drop || HasPassedEveryWarp())) return false;
    return IsPanelItemExist() && IsPanelItemDrop();
}

// Such a piece waits at the entrance until the field has settled, so that it cannot circle for ever.
bool Board::HasPassedEveryWarp() const {
    // With a `WarpCount` of 2, a piece that has passed two warps is held at an entrance, while one
    // that has passed one goes on.
    return IsWarpInBoard && m_item->m_WarpPassCount >= WarpCount;
}

}  // namespace marzipan
