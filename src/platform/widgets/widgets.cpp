/*
 * Draws pictures into a widget's local rectangle and looks up links in a label. The sprite's type,
 * and then its border, choose the canvas call; a null picture draws nothing.
 */
#include "platform/widgets/widgets.h"

#include <algorithm>

#include "platform/scene/scene_object.h"

namespace marzipan {

UISprite::UISprite(std::string_view spriteName) : sprite(FindSprite(spriteName)) {
    UseSpriteSize();
}

UISprite::UISprite(std::string_view spriteName, Vector2 widgetSize) : sprite(FindSprite(spriteName)) {
    size = widgetSize;
}

void UISprite::UseSpriteSize() {
    if (sprite) size = sprite->size;
}

void UISprite::Draw(Canvas& canvas) {
    if (!sprite) return;
    const Paint paint(color, additive);
    Rect rect = LocalRect();
    if (keepAspect) {
        // The smaller ratio wins: a sprite of 100 by 50 in a size of 60 by 60 is scaled by 0.6 to
        // 60 by 30, around the same centre.
        rect = Rect::Around(rect.Center(), sprite->size * std::min(size.x / sprite->size.x, size.y / sprite->size.y));
    }
    if (type == Type::Filled) {
        canvas.DrawFilled(*sprite, rect, fill, paint);
    } else if (type == Type::Tiled) {
        canvas.DrawTiled(*sprite, rect, sprite->size, paint);
    } else if (sprite->HasBorder()) {
        canvas.DrawSliced(*sprite, rect, paint);
    } else {
        // `flip` is passed on here and on no other path.
        canvas.DrawSprite(*sprite, rect, paint, flip);
    }
}

void UITexture::Draw(Canvas& canvas) {
    if (texture) canvas.DrawRegion(*texture, LocalRect(), uvRect, {color, additive});
}

UILabel::UILabel(const TextStyle& style, std::string_view text) {
    m_block.style = style;
    m_block.SetText(text);
}

std::string UILabel::LinkAt(Vector3 world) const {
    return m_block.LinkAt(Object().InverseTransformPoint(world));
}

}  // namespace marzipan
