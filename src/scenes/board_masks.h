#pragma once

#include "board/match_define.h"
#include "platform/render/masks.h"
#include "platform/scene/scene_object.h"

namespace marzipan {

/// The depths that a mask hides.
struct MaskedDepths {
    float nearest, farthest;
};

/// Every piece that rests, falls or rides, but no layer and nothing that flies over the field.
inline constexpr MaskedDepths kAllPieces{-0.15f, 0.18f};

/// Only the pieces that travel at this depth.
constexpr MaskedDepths PiecesAt(float z) {
    constexpr float kMargin = 0.01f;
    return {z - kMargin, z + kMargin};
}

/// A mask the size of a cell around `center`. The depths count from the cell, behind which `object` lies by `depth`.
inline void AddCellMask(SceneObject& object, MaskedDepths hidden, float depth = 0, Vector2 center = Vector2(0)) {
    auto& mask = object.Add<QuadMask>();
    mask.rect = Rect::Around(center, Vector2(kCellPitch));
    mask.z = hidden.nearest - depth;
    mask.reach = hidden.farthest - hidden.nearest;
}

}  // namespace marzipan
