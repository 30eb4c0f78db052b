#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Zipped resources: archives whose first entry is a text. The setting "zipCode" holds their password as the
/// hexadecimal digits of its UTF-16LE form.
namespace marzipan::ZipManager {

/// The password that a code stands for, in UTF-8. Throws Zip::Error when the code is not hexadecimal.
std::string PasswordOf(std::string_view code);

/// The text of the first entry, or nothing without an entry. Throws Zip::Error for damage or a wrong code.
std::optional<std::string> UnZipText(std::string_view archive, std::string_view code);

/// Makes an archive of one file, protected by `password` itself. False when either file fails.
bool Zip(const std::string& sourceFileName, const std::string& zipFileName, const std::string& password);

/// The text of the zipped resource at `path`, given without extension; nothing when there is none.
/// Throws like `UnZipText`.
std::optional<std::string> ReadResource(std::string_view path);

}  // namespace marzipan::ZipManager
