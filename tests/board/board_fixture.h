#pragma once

#include "platform/render/sprite_renderer.h"
#include "support/stage_fixture.h"

namespace marzipan {

/// Acts on the cells of a running stage directly, as abilities and steps do.
class BoardFixture : public StageFixture {
protected:
    /// Bursts the cells in one frame and lets all that follows play out.
    void Hit(std::initializer_list<CellPosition> cells) {
        for (CellPosition cell : cells) Cell(cell).Brust(kRangeBurst);
        PlayOut();
    }

    void PlayOut() {
        Match().SetStep(StepType::Matching);
        Rest();
    }

    /// "x,y x,y ...".
    static std::string Places(const Board::Cells& cells) {
        std::string text;
        for (const Board* cell : cells) {
            text += (text.empty() ? "" : " ") + std::to_string(cell->X) + "," + std::to_string(cell->Y);
        }
        return text;
    }

    static std::string SpriteAt(CellPosition cell, PanelType type) {
        return Cell(cell).GetPanel(type)->m_SpriteRender->sprite->name;
    }
};

}  // namespace marzipan
