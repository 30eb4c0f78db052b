/*
 * Reads a text out of a password-protected archive and packs a file into one. Reading goes from
 * ReadResource through UnZipText to PasswordOf, which rebuilds the password from its hexadecimal
 * code. Zip takes the password itself, not the code.
 */
#include "core/data/zip_manager.h"

#include <filesystem>

#include "platform/storage/crypto.h"
#include "platform/storage/files.h"
#include "platform/storage/resources.h"
#include "platform/storage/zip.h"
#include "platform/system/settings.h"

namespace marzipan::ZipManager {

std::string PasswordOf(std::string_view code) {
    const auto bytes = Crypto::FromHex(code);
    if (!bytes) throw Zip::Error("the setting zipCode is not hexadecimal");
    std::u16string units;
    // Each pair of bytes is one unit, low byte first: the code 4100 gives 0x0041, the letter A. An
    // odd last byte is ignored.
    for (std::size_t i = 0; i + 1 < bytes->size(); i += 2) {
        const unsigned char low = (*bytes)[i], high = (*bytes)[i + 1];
        units += static_cast<char16_t>(low | high << 8);
    }
    // A path is the standard library's one undeprecated way from UTF-16 to UTF-8.
    return std::filesystem::path(units).string();
}

std::optional<std::string> UnZipText(std::string_view archive, std::string_view code) {
    const auto bytes = Zip::ReadFirstEntry(archive, PasswordOf(code));
    if (!bytes) return std::nullopt;
    return std::string(SkipByteOrderMark(*bytes));
}

bool Zip(const std::string& sourceFileName, const std::string& zipFileName, const std::string& password) {
    const auto bytes = ReadFile(sourceFileName);
    // Only the last part of the path names the entry, so no folder gets into the archive.
    const std::string entryName = std::filesystem::path(sourceFileName).filename();
    return bytes && WriteFile(zipFileName, Zip::Pack(entryName, *bytes, password));
}

std::optional<std::string> ReadResource(std::string_view path) {
    const auto archive = Resources::Read(std::string(path) + ".zip");
    return archive ? UnZipText(*archive, Settings::String("zipCode")) : std::nullopt;
}

}  // namespace marzipan::ZipManager
