#pragma once

#include <vector>

#include "board/panels/panel.h"

namespace marzipan {

class Item;

/// A 2 x 2 tree that shows one more jewel with every hit. With the fourth it throws the stage's four pieces onto plain
/// pieces and starts over. One object, bound to the top left cell, serves all four cells.
class JewelTreePanel : public Panel {
public:
    std::vector<SpriteRenderer*> m_ListJewel;  ///< Top left, top right, bottom left, bottom right.
    float m_Delay = 0;                         ///< Seconds between a hit and the tree's reaction.

    int JewelCnt = 0;
    bool IsProcess = false;  ///< A hit is being played out.

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    /// Answers when the hit has been played out, and never as taken.
    void Brust(Board* arroundRoot, HitComplete complete) override;

private:
    Routine Co_Process(HitComplete complete);
    Routine Harvest();
    Routine Throw(std::vector<Item*> pieces);
    void RevealJewel();
    void ResetJewels();
};

}  // namespace marzipan
