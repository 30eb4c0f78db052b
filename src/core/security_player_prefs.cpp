/*
 * Stores typed values as enciphered text in the preferences. A setter turns its value into text,
 * appends the MD5 digest of that text, encrypts the whole and files it under a digest of the
 * salted key. A getter goes the same way back and gives the caller's default when a step fails.
 * Both directions share one set of secrets, derived from the settings at first use and kept for
 * the rest of the run, so the settings must be in place before the first read or write.
 */
#include "core/security_player_prefs.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/storage/crypto.h"
#include "platform/storage/preferences.h"
#include "platform/system/parse.h"
#include "platform/system/settings.h"

namespace marzipan::SecurityPlayerPrefs {
namespace {

// Another count, key size or block size derives other secrets, and entries already stored can then
// no longer be found or read.
constexpr int kIterations = 1000;
constexpr std::size_t kKeyBytes = 32, kBlockBytes = 16;
// The length of a `MakeHash` result: 16 digest bytes at two hexadecimal digits each.
constexpr std::size_t kHashLength = 32;

struct Secrets {
    std::string saltForKey, key, iv;
};

Secrets DeriveSecrets() {
    const auto salt = Crypto::FromHex(Settings::String("prefs.salt"));
    if (!salt) throw std::runtime_error("the setting prefs.salt is not hexadecimal");
    const auto derive = [&](std::string_view setting, std::size_t length) {
        return Crypto::Pbkdf2Sha1(Settings::String(setting), *salt, kIterations, length);
    };
    // One derivation of 48 bytes serves both: the first 32 are the key, the last 16 the
    // initialisation vector.
    const std::string keyAndIv = derive("prefs.passwordB", kKeyBytes + kBlockBytes);
    return {Crypto::ToBase64(derive("prefs.passwordA", kBlockBytes)), keyAndIv.substr(0, kKeyBytes),
            keyAndIv.substr(kKeyBytes)};
}

// Derives on the first call only. If that throws, the static stays unset and the next call tries
// again.
const Secrets& TheSecrets() {
    static const Secrets secrets = DeriveSecrets();
    return secrets;
}

std::string EntryName(std::string_view key) {
    return MakeHash(std::string(key) + TheSecrets().saltForKey);
}

// The value "42" becomes 34 characters before encryption: its own two and the 32 of the digest.
void SetSecurityValue(std::string_view key, std::string_view value) {
    Preferences::Set(EntryName(key), Encrypt(std::string(value) + MakeHash(value)));
}

/// Empty for an entry that is missing or fails its check.
std::string GetSecurityValue(std::string_view key) {
    const std::string plain = Decrypt(Preferences::Get(EntryName(key))).value_or("");
    // Also keeps the subtraction below from wrapping. A stored empty value has exactly 32
    // characters, passes the check and still comes out empty, so callers can't tell it from a
    // missing one.
    if (plain.size() < kHashLength) return {};
    const std::string value = plain.substr(0, plain.size() - kHashLength);
    return plain.ends_with(MakeHash(value)) ? value : std::string();
}

}  // namespace

void SetString(std::string_view key, std::string_view value) {
    SetSecurityValue(key, value);
}

void SetInt(std::string_view key, int value) {
    SetLong(key, value);
}

void SetLong(std::string_view key, std::int64_t value) {
    SetSecurityValue(key, std::to_string(value));
}

void SetFloat(std::string_view key, float value) {
    // The shortest text that reads back as the same float, such as "0.1" for 0.1f.
    SetSecurityValue(key, fmt::format("{}", value));
}

void SetBool(std::string_view key, bool value) {
    SetSecurityValue(key, value ? "True" : "False");
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    const std::string value = GetSecurityValue(key);
    return value.empty() ? std::string(defaultValue) : value;
}

int GetInt(std::string_view key, int defaultValue) {
    return ParseNumber<int>(GetSecurityValue(key)).value_or(defaultValue);
}

std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) {
    return ParseNumber<std::int64_t>(GetSecurityValue(key)).value_or(defaultValue);
}

float GetFloat(std::string_view key, float defaultValue) {
    return ParseNumber<float>(GetSecurityValue(key)).value_or(defaultValue);
}

bool GetBool(std::string_view key, bool defaultValue) {
    std::string word(Trim(GetSecurityValue(key)));
    std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::tolower(c); });
    // The stored "True" matches in lower case. A word that is neither "true" nor "false", the
    // empty one included, leaves the choice to the default.
    return word == "true" || (word != "false" && defaultValue);
}

void DeleteKey(std::string_view key) {
    Preferences::Delete(EntryName(key));
}

void DeleteAll() {
    Preferences::DeleteAll();
}

void Save() {
    Preferences::Flush();
}

std::string MakeHash(std::string_view original) {
    return Crypto::ToHex(Crypto::Md5(original));
}

std::string EncryptBytes(std::string_view bytesToBeEncrypted) {
    return Crypto::AesEncrypt(bytesToBeEncrypted, TheSecrets().key, TheSecrets().iv);
}

std::optional<std::string> DecryptBytes(std::string_view bytesToBeDecrypted) {
    return Crypto::AesDecrypt(bytesToBeDecrypted, TheSecrets().key, TheSecrets().iv);
}

std::string Encrypt(std::string_view input) {
    return Crypto::ToBase64(EncryptBytes(input));
}

std::optional<std::string> Decrypt(std::string_view input) {
    const auto bytes = Crypto::FromBase64(input);
    return bytes && !bytes->empty() ? DecryptBytes(*bytes) : std::nullopt;
}

}  // namespace marzipan::SecurityPlayerPrefs
