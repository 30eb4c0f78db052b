/*
 * Builds address strings from the settings and the device's details. Page passes URLs through and
 * turns resource paths into file addresses, while Escape keeps inserted text from being read as
 * part of an address's syntax.
 */
#include "ui/links.h"

#include <cctype>
#include <filesystem>

#include <fmt/core.h>

#include "platform/storage/resources.h"
#include "platform/system/device.h"
#include "platform/system/settings.h"

namespace marzipan::Links {
namespace {

constexpr std::string_view kProductName = "Marzipan";

/// Percent-encodes all but letters, digits and the characters of `kept`.
std::string Escape(std::string_view text, std::string_view kept = "-_.") {
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up are escaped whatever the locale calls a letter, so a UTF-8 letter
        // made of the bytes C3 and A9 becomes %C3%A9.
        if ((byte < 0x80 && std::isalnum(byte)) || kept.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

std::string Page(std::string_view setting) {
    std::string page = Settings::String(setting);
    // A colon marks a URL, and an empty setting stays empty.
    if (page.empty() || page.find(':') != std::string::npos) return page;
    // Slashes are kept so that the path's parts stay apart; a space becomes %20.
    return "file://" + Escape(std::filesystem::absolute(Resources::PathOf(page)).lexically_normal().string(), "-_./");
}

}  // namespace

std::string PrivacyPolicy() {
    return Page("links.privacyPolicy");
}

std::string TermsOfService() {
    return Page("links.termsOfService");
}

std::string MoreGames() {
    return Page("links.moreGames");
}

std::string StorePage() {
    return "market://details?id=" + Settings::String("packageId");
}

std::string SupportMail() {
    const std::string body = fmt::format("Support Mail.\nApp Version: {}\nDevice Model : {}\nDevice OS : {}\n\n",
                                         MARZIPAN_VERSION, Device::Model(), Device::OperatingSystem());
    // Escaping turns the body's line breaks into %0A and keeps an "&" in a device's name from
    // ending the body.
    return fmt::format("mailto:{}?subject={}&body={}", Settings::String("links.supportMail"), Escape(kProductName),
                       Escape(body));
}

}  // namespace marzipan::Links
