#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose members can be listed and named. Values, where given, are decimal literals.
/// Use it at namespace scope.
#define MZ_NAMED_ENUM(Type, ...)                                                \
    enum class Type { __VA_ARGS__ };                                            \
    inline std::span<const ::marzipan::EnumMember> DescribeEnum(Type) {         \
        static const auto members = ::marzipan::ParseEnumMembers(#__VA_ARGS__); \
        return members;                                                         \
    }                                                                           \
    static_assert(true)

namespace marzipan {

struct EnumMember {
    std::string_view name;
    int value;
};

/// Splits "a, b, c" and trims the parts.
std::vector<std::string_view> SplitNames(std::string_view list);
/// Reads the text between the braces of an enumeration.
std::vector<EnumMember> ParseEnumMembers(std::string_view declaration);

template <class E>
concept NamedEnum = requires(E value) { DescribeEnum(value); };

/// The member's name; empty for a value that is no member.
template <NamedEnum E>
std::string_view NameOf(E value) {
    for (const EnumMember& member : DescribeEnum(value)) {
        if (member.value == static_cast<int>(value)) return member.name;
    }
    return {};
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const EnumMember& member : DescribeEnum(E{})) {
        if (member.name == name) return static_cast<E>(member.value);
    }
    return std::nullopt;
}

/// Every member, in declaration order.
template <NamedEnum E>
std::vector<E> MembersOf() {
    std::vector<E> members;
    for (const EnumMember& member : DescribeEnum(E{})) members.push_back(static_cast<E>(member.value));
    return members;
}

}  // namespace marzipan
