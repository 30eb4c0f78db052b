#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/math.h"

namespace marzipan {

/// A text with its tags taken out. `TextBlock` lists the tags.
struct MarkedText {
    struct Marks {
        std::optional<Color> color;
        bool struck = false;
        int link = -1;  ///< Index into `links`.
    };

    std::u32string characters;
    std::vector<Marks> marks;  ///< One for each character.
    std::vector<std::string> links;
};

MarkedText ParseMarkup(std::string_view text);

}  // namespace marzipan
