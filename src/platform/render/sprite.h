#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/math.h"

namespace marzipan {

struct Texture;

/// Art is measured in art units. On the interface layer one of them is one layout unit.
inline constexpr float kArtUnitsPerWorldUnit = 100;

/// A picture on an atlas page. Sprites live as long as the process, and their pivot is their middle.
struct Sprite {
    /// The margins that keep their size when the picture is stretched as a nine-slice, in art units.
    struct Insets {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    std::string name;
    Vector2 size{0};  ///< In art units.
    Insets border;
    const Texture* page = nullptr;
    Rect texels;  ///< Where it lies on the page, counted from the page's top left.

    bool HasBorder() const { return border.left + border.top + border.right + border.bottom > 0; }
};

using SpriteList = std::vector<const Sprite*>;

/// The packaged sprite of that name. A name that has none gives null and is logged once; the empty name is no fault.
/// Needs no graphics: pictures are loaded when they are first drawn.
const Sprite* FindSprite(std::string_view name);
bool HasSprite(std::string_view name);

/// `<prefix>_0<suffix>`, `<prefix>_1<suffix>` and so on, as far as they go. A series may also start at 1.
SpriteList SpriteFrames(std::string_view prefix, std::string_view suffix = {});

/// One plain white art unit, for tinted rectangles.
const Sprite& WhiteSprite();

/// Every name that was asked for in vain so far, sorted.
std::vector<std::string> MissingSprites();

}  // namespace marzipan
