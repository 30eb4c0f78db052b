#pragma once

#include "platform/system/named_enum.h"

/// Steps through an enumeration's members in a ring. A value that is no member stands just before the first.
namespace marzipan::Extensions {

template <NamedEnum E>
E Next(E src) {
    const auto members = DescribeEnum(src);
    for (std::size_t i = 0; i + 1 < members.size(); ++i) {
        if (members[i].value == static_cast<int>(src)) return static_cast<E>(members[i + 1].value);
    }
    return static_cast<E>(members.front().value);
}

template <NamedEnum E>
E Before(E src) {
    const auto members = DescribeEnum(src);
    for (std::size_t i = 1; i < members.size(); ++i) {
        if (members[i].value == static_cast<int>(src)) return static_cast<E>(members[i - 1].value);
    }
    return static_cast<E>(members.back().value);
}

}  // namespace marzipan::Extensions
