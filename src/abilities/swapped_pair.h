#pragma once

#include "board/board.h"
#include "board/items/piece_ref.h"

namespace marzipan {

/// The two pieces of a combination, as they were when it began. They stay in their own cells.
struct SwappedPair {
    PieceRef a = Item::Swap_A;  ///< The dragged piece.
    PieceRef b = Item::Swap_B;  ///< The one it was dragged onto.
    /// The cell of `b`, on which every blast is centred.
    Board* center = Item::Swap_B->m_Board;

    /// The piece of that kind, `a` if both are; and the other one.
    const PieceRef& Of(ItemType type) const { return a.type == type ? a : b; }
    const PieceRef& Besides(ItemType type) const { return a.type == type ? b : a; }
    const PieceRef& PartnerOf(const Board* host) const { return host == center ? a : b; }

    /// Removes the partner without its own blast. The host is bursting already, and ends through its completion.
    void Dismiss() const {
        for (const PieceRef* piece : {&a, &b}) {
            if (*piece) (*piece)->m_Board->CombineBrust(ItemType::None);
        }
    }
};

/// Puts a partner that has outlived its combination, such as a dish or a monster, back as it was before the swap.
inline void SendHome(const PieceRef& partner) {
    if (!partner || partner->m_Board->IsItemBrusting) return;
    if (!partner->m_Board->IsDropAnim) partner->ResetTransform();
    partner->m_BrustEffect = partner->m_BrustArround = true;
}

}  // namespace marzipan
