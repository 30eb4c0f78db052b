/*
 * Reads the user's locale, folders and machine from environment variables, the C library and a
 * configuration file, and hands links to another program. The locale functions open a locale
 * object of their own and free it again, so the locale of the whole process stays as it is.
 * `OpenUrl` goes through the one opener that `SetUrlOpener` stores; that variable has no lock, so
 * the two must not run at the same time.
 */
#include "platform/system/device.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <thread>

#include <fmt/format.h>
#include <langinfo.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/files.h"
#include "platform/system/log.h"
#include "platform/system/parse.h"

namespace marzipan::Device {
namespace {

std::function<void(const std::string&)> urlOpener;

/// Whether `url` begins like "https:". Without that the opener would take it for a file or an option.
bool HasScheme(std::string_view url) {
    const std::size_t colon = url.find(':');
    return colon != url.npos && colon > 0 &&
           std::all_of(url.begin(), url.begin() + colon, [](unsigned char c) { return std::isalpha(c); });
}

// Takes the link by value because the argument list needs writable characters. The child gets its
// own copy of them, so the strings may go when this returns. A detached thread waits for the
// child, which would otherwise stay behind as a zombie.
void OpenOnDesktop(std::string url) {
    std::string program = "xdg-open";
    char* arguments[] = {program.data(), url.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        return Log::Warning("cannot open {}: {} is missing", url, program);
    }
    // The opener may live as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

/// Empty where the user's locale is unknown or groups nothing.
std::string LocaleThousandsSeparator() {
    const locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (!locale) return {};
    const std::string separator = nl_langinfo_l(THOUSEP, locale);
    freelocale(locale);
    // Several locales use a narrow blank, which not every font has.
    return separator.size() > 1 ? " " : separator;
}

}  // namespace

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string SystemLanguage() {
    std::string locale;
    // The first variable that is not empty wins, so the order of the list is the order of
    // precedence.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (locale.empty()) locale = Environment(name);
    }
    // Cuts off the encoding, variant and further choices: "de_DE.UTF-8" becomes "de_DE", and
    // "fr:en" becomes "fr". With none of these marks the search gives `npos`, and the minimum
    // keeps the whole text.
    locale.resize(std::min(locale.size(), locale.find_first_of(":.@")));
    if (locale == "zh_CN" || locale == "zh_SG") return "zh_cn";
    if (locale == "zh_TW" || locale == "zh_HK" || locale == "zh_MO") return "zh_tw";
    if (locale.empty() || locale == "C" || locale == "POSIX") return "en";
    return locale.substr(0, locale.find('_'));
}

std::string GroupDigits(long long number) {
    // Looked up once; a locale that changes while the program runs has no effect here.
    static const std::string separator = LocaleThousandsSeparator();
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Works from the right, so an insertion never shifts the places still to come. "-12500" gets
    // its separator at 3 and becomes "-12,500"; "-500" stops at once, since 1 is not beyond the
    // first digit.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) {
        text.insert(at, separator.empty() ? "," : separator);
    }
    return text;
}

std::string FormatDateTime(DateTime time) {
    const TimeSpan clock = time.TimeOfDay();
    // `tm` counts months from 0 and years from 1900.
    const std::tm fields{.tm_sec = clock.Seconds(),
                         .tm_min = clock.Minutes(),
                         .tm_hour = clock.Hours(),
                         .tm_mday = time.Day(),
                         .tm_mon = time.Month() - 1,
                         .tm_year = time.Year() - 1900};
    const locale_t locale = newlocale(LC_TIME_MASK, "", nullptr);
    if (!locale) return time.ToString();
    char text[128];
    const std::size_t length = strftime_l(text, sizeof text, "%x %X", &fields, locale);
    freelocale(locale);
    return {text, length};
}

std::string DownloadFolder() {
    const std::string home = Environment("HOME");
    const std::string config = Environment("XDG_CONFIG_HOME");
    const std::string folders =
        ReadFile((config.empty() ? home + "/.config" : config) + "/user-dirs.dirs").value_or("");
    // A line such as XDG_DOWNLOAD_DIR="$HOME/Files" splits at the quotes into the name with its
    // equals sign, the path and an empty rest. An unreadable file counts as empty text and so
    // leads to the default below.
    for (std::string_view line : Split(folders, '\n')) {
        const auto parts = Split(line, '"');
        if (parts.size() < 3 || parts[0] != "XDG_DOWNLOAD_DIR=") continue;
        constexpr std::string_view kHome = "$HOME";
        return parts[1].starts_with(kHome) ? home + std::string(parts[1].substr(kHome.size())) : std::string(parts[1]);
    }
    return home + "/Downloads";
}

std::string Model() {
    utsname system{};
    return uname(&system) == 0 ? system.machine : "unknown";
}

std::string OperatingSystem() {
    utsname system{};
    uname(&system);
    return fmt::format("{} {}", system.sysname, system.release);
}

void OpenUrl(const std::string& url) {
    if (!HasScheme(url)) return Log::Warning("\"{}\" is not a link", url);
    urlOpener ? urlOpener(url) : OpenOnDesktop(url);
}

void SetUrlOpener(std::function<void(const std::string&)> opener) {
    urlOpener = std::move(opener);
}

}  // namespace marzipan::Device
