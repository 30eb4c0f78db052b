#pragma once

#include "board/items/item.h"

namespace marzipan {

/// A piece that can show that a rainbow has struck it.
class IRainbowBurst {
public:
    /// Set just before the burst, which clears it.
    bool isRainbowBurst = false;

    virtual void RainbowBurstEffect() = 0;

protected:
    ~IRainbowBurst() = default;
};

/// The plain coloured piece.
class NormalItem : public Item, public IRainbowBurst {
public:
    int GetDestoryScore(bool combo) override;
    void Init(Board* board, ItemType type, ColorType color) override;
    void Brust(Action Complete) override;
    void CombineBrust(ItemType combinetype, Action Complete) override;
    void MissionApply() override;
    void RainbowBurstEffect() override;
};

/// Matches like a plain piece; when it has burst, its cell turns it into something else.
class MysteryItem : public CountedItem<MysteryItem> {
public:
    void Brust(Action Complete) override;
    void CombineBrust(ItemType combinetype, Action Complete) override;
};

}  // namespace marzipan
