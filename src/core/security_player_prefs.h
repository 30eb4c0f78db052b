#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The game's only way to the preferences. An entry's name is a digest of its key, and its value is enciphered
/// together with a digest of itself, so that a value changed from outside reads as missing.
/// The secrets are the settings "prefs.passwordA", "prefs.passwordB" and "prefs.salt".
namespace marzipan::SecurityPlayerPrefs {

/// Writes reach the disk with the next `Save`.
void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetLong(std::string_view key, std::int64_t value);
void SetFloat(std::string_view key, float value);
void SetBool(std::string_view key, bool value);

/// An entry that is missing, empty, tampered with or of another type gives the default.
std::string GetString(std::string_view key, std::string_view defaultValue);
int GetInt(std::string_view key, int defaultValue);
std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
float GetFloat(std::string_view key, float defaultValue);
bool GetBool(std::string_view key, bool defaultValue);

void DeleteKey(std::string_view key);
void DeleteAll();
void Save();

/// The MD5 digest in 32 lower-case hexadecimal digits.
std::string MakeHash(std::string_view original);

std::string EncryptBytes(std::string_view bytesToBeEncrypted);
std::optional<std::string> DecryptBytes(std::string_view bytesToBeDecrypted);
/// The same with the cipher text in Base64.
std::string Encrypt(std::string_view input);
std::optional<std::string> Decrypt(std::string_view input);

}  // namespace marzipan::SecurityPlayerPrefs
