#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// Zip archives in memory, protected by the format's traditional password encryption.
namespace marzipan::Zip {

struct Error : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The bytes of the first entry, or nothing when there is no entry. Throws for damage or a wrong password.
std::optional<std::string> ReadFirstEntry(std::string_view archive, const std::string& password);

/// An archive of one entry.
std::string Pack(const std::string& entryName, std::string_view bytes, const std::string& password);

}  // namespace marzipan::Zip
