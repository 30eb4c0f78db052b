#pragma once

#include <optional>

#include "platform/render/sprite.h"
#include "platform/scene/drawable.h"

namespace marzipan {

class SpriteMask;

/// Shows a sprite around its object's origin.
class SpriteRenderer : public Drawable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(const Sprite* picture) : sprite(picture) {}

    const Sprite* sprite = nullptr;  ///< Null shows nothing.
    /// Art units to one unit of the object; 1 suits the interface layer.
    float pixelsPerUnit = kArtUnitsPerWorldUnit;
    /// Stretches the sprite (as a nine-slice if it has a border) to this many units.
    std::optional<Vector2> size;
    bool flipX = false, flipY = false;
    bool additive = false;
    /// Shows the sprite only inside that mask's picture.
    const SpriteMask* mask = nullptr;

    /// The size it is drawn at, in the object's units.
    Vector2 Size() const;
    void Draw(Canvas& canvas) override;
};

}  // namespace marzipan
