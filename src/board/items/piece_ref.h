#pragma once

#include "board/items/item.h"

namespace marzipan {

/// A piece as it was when this was taken. Pieces are pooled, so whoever waits keeps one of these in place of a
/// pointer: it turns null when the piece leaves play, even if its object is in use again.
class PieceRef {
public:
    PieceRef() = default;
    PieceRef(Item* item) : m_item(item) {
        if (!item || !item->Object().ActiveInHierarchy()) return;
        m_life = item->Object().CurrentLife();
        type = item->m_ItemType;
        color = item->m_Color;
    }

    Item* Get() const { return m_life.Ended() ? nullptr : m_item; }
    Item* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    ItemType type = ItemType::None;
    ColorType color = ColorType::None;

private:
    Item* m_item = nullptr;
    Life m_life;
};

}  // namespace marzipan
