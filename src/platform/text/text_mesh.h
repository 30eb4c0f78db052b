#pragma once

#include "platform/scene/drawable.h"
#include "platform/text/text_block.h"

namespace marzipan {

/// A text on either layer (on the board, a `size` of 0.3 is 30 art units). `color` tints and fades it, and
/// `block.EditGlyphs()` gives its vertices.
class TextMesh : public Drawable {
public:
    TextMesh() = default;
    explicit TextMesh(const TextStyle& style, std::string_view text = {}) {
        block.style = style;
        block.SetText(text);
    }

    TextBlock block;

    const std::string& Text() const { return block.Text(); }
    void SetText(std::string_view text) { block.SetText(text); }

    void Draw(Canvas& canvas) override { block.Draw(canvas, color); }
};

}  // namespace marzipan
