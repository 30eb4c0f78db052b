#pragma once

#include <string>
#include <string_view>

#include "platform/render/canvas.h"
#include "platform/scene/drawable.h"
#include "platform/text/text_block.h"

namespace marzipan {

/// A picture in a rectangle of layout units.
class UIWidget : public Drawable {
public:
    Vector2 size{0};
    /// The point of the rectangle that lies at the object's origin, from (0, 0), lower left, to (1, 1).
    Vector2 pivot{0.5f};
    bool additive = false;

    Rect LocalRect() const { return {-pivot * size, (1.f - pivot) * size}; }
};

class UISprite : public UIWidget {
public:
    /// `Simple` stretches the sprite, as a nine-slice if it has a border.
    enum class Type { Simple, Filled, Tiled };

    UISprite() = default;
    /// At the sprite's own size.
    explicit UISprite(std::string_view spriteName);
    UISprite(std::string_view spriteName, Vector2 widgetSize);

    /// Null shows nothing.
    const Sprite* sprite = nullptr;
    Type type = Type::Simple;
    Fill fill;
    Flip flip;
    /// Shows the sprite as large as fits into `size` without distorting it.
    bool keepAspect = false;

    /// Keeps the size.
    void SetSpriteName(std::string_view spriteName) { sprite = FindSprite(spriteName); }
    /// Takes the sprite's own size.
    void UseSpriteSize();

    void Draw(Canvas& canvas) override;
};

/// Shows a movable part of a repeating picture.
class UITexture : public UIWidget {
public:
    const Sprite* texture = nullptr;
    Rect uvRect{{0, 0}, {1, 1}};

    void Draw(Canvas& canvas) override;
};

/// Text with mark-up (see `TextBlock`). `color` multiplies the style's own.
class UILabel : public Drawable {
public:
    UILabel() = default;
    explicit UILabel(const TextStyle& style, std::string_view text = {});

    TextStyle& Style() { return m_block.style; }
    const std::string& GetText() const { return m_block.Text(); }
    void SetText(std::string_view text) { m_block.SetText(text); }

    /// What the text covers, in the object's space. Shapes it if need be.
    Rect Bounds() const { return m_block.Layout().bounds; }
    /// Where each laid-out line leaves ink, in the object's space, after wrapping and shrinking. Shapes it if need be.
    const std::vector<Rect>& LineInks() const { return m_block.Layout().lineInks; }
    /// The style's size, or less if the text has to shrink to fit.
    float FittedSize() const { return m_block.Layout().size; }
    /// The target of the link at that point; empty if there is none.
    std::string LinkAt(Vector3 world) const;

    void Draw(Canvas& canvas) override { m_block.Draw(canvas, color); }

private:
    TextBlock m_block;
};

}  // namespace marzipan
