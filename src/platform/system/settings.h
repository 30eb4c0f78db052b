#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The build's settings: the packaged "settings.json", read on first use. A key names nested members with dots:
/// "prefs.salt". A key that is missing or holds another type gives the fallback.
namespace marzipan::Settings {

std::string String(std::string_view key, std::string_view fallback = {});
int Int(std::string_view key, int fallback = 0);
double Number(std::string_view key, double fallback = 0);
bool Bool(std::string_view key, bool fallback = false);
std::vector<std::string> Strings(std::string_view key);

/// Takes `file` in place of the packaged settings. Throws std::runtime_error, naming a file that cannot be read.
void Load(const std::string& file);
/// Overrides the keys that `file` names. Throws like `Load`.
void Override(const std::string& file);
/// Overrides the keys that a JSON object names. Throws std::runtime_error when it is none.
void OverrideWithText(std::string_view json);
/// Forgets everything; the packaged settings are read again.
void Reset();

}  // namespace marzipan::Settings
