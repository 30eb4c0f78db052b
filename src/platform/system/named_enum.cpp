/*
 * Recovers names and values from the source text of an enumeration; the names are views into that
 * text, which must outlive them.
 */
#include "platform/system/named_enum.h"

#include "platform/system/parse.h"

namespace marzipan {

std::vector<std::string_view> SplitNames(std::string_view list) {
    auto names = Split(list, ',');
    for (std::string_view& name : names) name = Trim(name);
    return names;
}

std::vector<EnumMember> ParseEnumMembers(std::string_view declaration) {
    std::vector<EnumMember> members;
    int value = 0;
    for (std::string_view member : SplitNames(declaration)) {
        if (member.empty()) continue;
        const auto sides = Split(member, '=');
        // Counts on from a given value, as the language does: "A, B = 5, C" gives 0, 5 and 6.
        if (sides.size() > 1) value = ParseNumber<int>(sides[1]).value();
        members.push_back({Trim(sides[0]), value++});
    }
    return members;
}

}  // namespace marzipan
