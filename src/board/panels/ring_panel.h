#pragma once

#include "board/panels/panel.h"

namespace marzipan {

/// A ring in an empty cell. It pulls in a plain piece of its colour, makes a line piece of it, and is gone.
class RingPanel : public Panel {
public:
    ColorType m_Color = ColorType::None;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    /// For the ring check and the hammer, never for a cell. `arroundRoot` holds the piece to pull in, or is null.
    /// The caller's completion takes the ring off `Board::ListRingPanel`.
    void Brust(Board* arroundRoot, HitComplete complete) override;

private:
    Routine Co_ItemCombine(Board* arroundRoot);
};

}  // namespace marzipan
