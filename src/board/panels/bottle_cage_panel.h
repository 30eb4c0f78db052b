#pragma once

#include <vector>

#include "board/panels/panel.h"

namespace marzipan {

class Item;

/// A cage that only keys open: every key that bursts sends a flying key to every bottle.
class BottleCagePanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void MissionApply() override;
    void OnDisable() override;

    /// Sends a copy of the bursting key here.
    void BottleBrust(const Item* key);

private:
    Routine Co_BottleBrust(ColorType color, Board* from);
    void Open();
    void EndFlight(Item* key);

    /// Each one counts as a pending hit on the cell.
    std::vector<Item*> m_flyingKeys;
};

}  // namespace marzipan
