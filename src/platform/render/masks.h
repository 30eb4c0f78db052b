#pragma once

#include <limits>

#include "platform/render/sprite.h"
#include "platform/scene/drawable.h"

namespace marzipan {

/// An invisible upright rectangle that cuts a hole into what lies behind it in z. It cuts the drawables of its layer
/// and group depth whose `depth` is not below its own, so a backdrop with a lower `depth` shows through the hole.
class QuadMask : public Drawable {
public:
    Rect rect{{0, 0}, {1, 1}};  ///< In the object's space.
    float z = 0;                ///< Of the rectangle, in the object's space.
    float radius = 0;           ///< Of the rectangle's corners, in the object's space.
    /// How far behind the rectangle it still cuts, in world units.
    float reach = std::numeric_limits<float>::infinity();

    void Draw(Canvas&) override {}
    const QuadMask* AsQuadMask() const final { return this; }
};

/// An invisible picture that limits the sprite renderers whose `mask` it is. Without a sprite they show nothing.
class SpriteMask : public Component {
public:
    const Sprite* sprite = nullptr;
    float pixelsPerUnit = kArtUnitsPerWorldUnit;
};

}  // namespace marzipan
