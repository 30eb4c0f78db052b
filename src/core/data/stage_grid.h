#pragma once

#include "core/data/stage.h"

/// Finding one's way in a stage record, where there are no cells yet.
namespace marzipan::StageGrid {

inline constexpr int kNoCell = -1;

/// x to the right, y down.
struct Offset {
    int x, y;
};

inline int Neighbour(int cell, Offset offset) {
    const int x = cell % Stage::kSide + offset.x, y = cell / Stage::kSide + offset.y;
    return x < 0 || x >= Stage::kSide || y < 0 || y >= Stage::kSide ? kNoCell : y * Stage::kSide + x;
}

/// Null when the cell has no such layer, or is no cell.
inline const PanelData* FindLayer(const Stage& stage, int cell, PanelType type) {
    if (cell < 0 || cell >= Stage::kCells) return nullptr;
    for (const PanelData& layer : stage.panels[cell].listinfo) {
        if (layer.paneltype == type) return &layer;
    }
    return nullptr;
}

}  // namespace marzipan::StageGrid
