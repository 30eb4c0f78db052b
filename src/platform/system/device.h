#pragma once

#include <functional>
#include <string>

#include "platform/system/clock.h"

/// What the game asks of the operating system around it.
namespace marzipan::Device {

/// An environment variable; empty when it is not set.
std::string Environment(const char* name);

/// The user's language in lower case: "en", "fr", and so on. Chinese is "zh_cn", "zh_tw" or, if unspecified, "zh".
std::string SystemLanguage();

/// `number` with the user's thousands separators: "12,500".
std::string GroupDigits(long long number);

/// The date and time as the user writes them.
std::string FormatDateTime(DateTime time);

/// The user's Download folder.
std::string DownloadFolder();

/// The kind of machine, for support mail: "x86_64".
std::string Model();

/// The name of the operating system and its version, for support mail.
std::string OperatingSystem();

/// Hands a link to the browser, mail program or store, without waiting for it.
void OpenUrl(const std::string& url);
/// Sends the links to `opener` instead; an empty one restores the desktop's.
void SetUrlOpener(std::function<void(const std::string&)> opener);

}  // namespace marzipan::Device
