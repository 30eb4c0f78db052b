/*
 * Splits marked-up text into plain characters, one set of marks for each, and the link targets.
 * `Parse` walks the text once: a known tag only changes the current marks, and `Append` stamps
 * these on the characters that follow. A parser serves one text, since its result is moved out at
 * the end.
 */
#include "platform/text/markup.h"

#include <algorithm>
#include <charconv>

#include "platform/text/unicode.h"

namespace marzipan {
namespace {

std::optional<Color> ParseColor(std::string_view tag) {
    constexpr std::size_t kDigits = 6;
    std::uint32_t rgb = 0;
    const char* end = tag.data() + tag.size();
    // Both checks are needed: the length keeps `[ff]` from being a colour, and the end pointer
    // rejects `12345g`, where reading stops at the g.
    if (tag.size() != kDigits || std::from_chars(tag.data(), end, rgb, 16).ptr != end) return std::nullopt;
    return Color::Rgb(rgb);
}

class MarkupParser {
public:
    MarkedText Parse(std::string_view text) {
        while (!text.empty()) {
            const std::size_t close = text.starts_with('[') ? text.find(']') : text.npos;
            if (close != text.npos && ApplyTag(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
                continue;
            }
            // Searching from 1 takes an unknown bracket along as text, so the loop always moves
            // on. `[a[s]` shows `[a` and then strikes through.
            const std::string_view plain = text.substr(0, text.find('[', 1));
            Append(plain);
            text.remove_prefix(plain.size());
        }
        return std::move(m_result);
    }

private:
    void Append(std::string_view plain) {
        m_marks.color = m_colors.empty() ? std::nullopt : std::optional(m_colors.back());
        m_result.characters += DecodeUtf8(plain);
        m_result.marks.resize(m_result.characters.size(), m_marks);
    }

    bool ApplyTag(std::string_view tag) {
        constexpr std::string_view kLinkStart = "url=";
        if (const std::optional<Color> color = ParseColor(tag)) {
            m_colors.push_back(*color);
        } else if (tag == "-") {
            if (!m_colors.empty()) m_colors.pop_back();
        } else if (tag == "s" || tag == "/s") {
            m_marks.struck = tag == "s";
        } else if (tag.starts_with(kLinkStart)) {
            m_marks.link = static_cast<int>(m_result.links.size());
            m_result.links.emplace_back(tag.substr(kLinkStart.size()));
            m_colorsBeforeLink = m_colors.size();
        } else if (tag == "/url") {
            // A `[-]` inside the link may have removed colours from before it, so the stack must
            // only shrink. Without an open link the remembered count is out of date and is not
            // used.
            if (m_marks.link >= 0) m_colors.resize(std::min(m_colors.size(), m_colorsBeforeLink));
            m_marks.link = -1;
        } else {
            return false;
        }
        return true;
    }

    MarkedText m_result;
    MarkedText::Marks m_marks;
    std::vector<Color> m_colors;
    std::size_t m_colorsBeforeLink = 0;
};

}  // namespace

MarkedText ParseMarkup(std::string_view text) {
    return MarkupParser().Parse(text);
}

}  // namespace marzipan
