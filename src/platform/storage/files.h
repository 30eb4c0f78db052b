#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace marzipan {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

inline std::string_view SkipByteOrderMark(std::string_view text) {
    return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

enum class Durability {
    Precious,     // on the disk before the call returns
    Replaceable,  // can be made again, so not worth the wait
};

/// Replaces the file, all or nothing, and makes its folder if need be. Returns whether it did.
[[nodiscard]] bool WriteFile(const std::string& path, std::string_view bytes,
                             Durability durability = Durability::Precious);

[[nodiscard]] bool AppendToFile(const std::string& path, std::string_view bytes);

}  // namespace marzipan
