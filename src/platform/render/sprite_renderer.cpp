/*
 * Draws one sprite around the object's origin, either stretched to an explicit size or at its
 * natural one, after confining the canvas to the mask's picture if a mask is set.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/canvas.h"
#include "platform/render/masks.h"
#include "platform/scene/scene_object.h"

namespace marzipan {

Vector2 SpriteRenderer::Size() const {
    return size.value_or(sprite ? sprite->size / pixelsPerUnit : Vector2(0));
}

void SpriteRenderer::Draw(Canvas& canvas) {
    if (!sprite) return;
    if (mask) {
        // A mask that is set but cannot show hides the sprite altogether, instead of letting it
        // appear unmasked.
        if (!mask->sprite || !mask->IsLive()) return;
        canvas.KeepInside(*mask->sprite, Rect::Around({0, 0}, mask->sprite->size / mask->pixelsPerUnit),
                          mask->Object().WorldTransform());
    }
    // Flipping negates an extent: 2 by 1 flipped in x becomes -2 by 1.
    const Rect rect = Rect::Around({0, 0}, Size() * Vector2(flipX ? -1 : 1, flipY ? -1 : 1));
    if (size) {
        canvas.DrawSliced(*sprite, rect, {color, additive}, 1 / pixelsPerUnit);
    } else {
        canvas.DrawSprite(*sprite, rect, {color, additive});
    }
}

}  // namespace marzipan
