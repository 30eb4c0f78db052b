#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Standard primitives. Bytes travel in strings; a decoder gives nothing for input that is not its format.
namespace marzipan::Crypto {

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, std::size_t length);

/// AES-256 in CBC mode with PKCS#7 padding: a key of 32 bytes and a vector of 16.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

/// Lower case.
std::string ToHex(std::string_view bytes);
/// An odd digit at the end is ignored.
std::optional<std::string> FromHex(std::string_view text);

}  // namespace marzipan::Crypto
