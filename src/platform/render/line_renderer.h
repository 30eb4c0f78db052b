#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/drawable.h"

namespace marzipan {

/// A ribbon through world points, with the sprite stretched along it from left to right.
/// It is sorted by its object's depth and measured in world units, whatever the object's scale.
class LineRenderer : public Drawable {
public:
    std::vector<Vector3> points;
    const Sprite* sprite = &WhiteSprite();
    float width = 0.1f;
    bool additive = false;
    /// The part of the sprite that is used, for a sheet of frames.
    Vector2 textureOffset{0}, textureScale{1};

    void Draw(Canvas& canvas) override;
};

}  // namespace marzipan
