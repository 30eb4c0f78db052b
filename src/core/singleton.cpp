/*
 * Turns a type's run-time name into a readable one and keeps what follows the last colon:
 * `marzipan::SoundManager` gives `SoundManager`.
 */
#include "core/singleton.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace marzipan {

std::string PlainTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Without a colon, npos + 1 wraps to 0 and the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace marzipan
