#pragma once

#include <array>

#include "board/panels/panel.h"

namespace marzipan {

/// A floor that spreads with bursts and is never hit. Its picture joins the jam around it.
class JamPanel : public Panel {
public:
    /// The inner corners: top left, top right, bottom right, bottom left.
    std::array<SpriteRenderer*, 4> List_SpriteEdge{};

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Create() override;
    void MissionApply() override;

    using Panel::SetSprite;
    /// Chooses picture, turn and corners by the neighbours that have jam.
    void SetSprite();
    /// Does that for the jam in the eight cells around. Jam never leaves, so once is enough.
    void JoinNeighbors();
};

}  // namespace marzipan
