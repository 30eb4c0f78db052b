#pragma once

#include <string_view>

#include "platform/text/text_block.h"

namespace marzipan {

/// Breaks marked-up text into lines, fits it into the style's box and places its glyphs.
TextLayout Typeset(std::string_view text, const TextStyle& style);

}  // namespace marzipan
