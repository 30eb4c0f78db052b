#pragma once

#include <vector>

#include "board/panels/defence_panels.h"

namespace marzipan {

/// The columns and rows that a stele covers.
enum class SteleType { Stele_2X1 = 1, Stele_1X2, Stele_2X2, Stele_3X2, Stele_2X3 };

/// A buried tablet, found when the last cover over it breaks. One object, bound to the top left cell, lies in the
/// stacks of all its cells. Its `Defence` is its shape.
class StelePanel : public Panel {
public:
    std::vector<Board*> m_ListSteleBoard;  ///< The anchor first.

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void SetSteleBoards(SteleType type);
    /// Called by a breaking cover, never by a cell, and gives no answer.
    void Brust(Board* arroundRoot, HitComplete complete) override;
    void MissionApply() override;
};

/// The cover over one cell, with or without a stele below.
class SteleHidePanel : public DefencePanel {
public:
    SteleHidePanel();

private:
    void OnHit() override;
};

}  // namespace marzipan
