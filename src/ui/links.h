#pragma once

#include <string>

/// Where the game sends the player outside itself. The addresses are the settings under "links"; a page may be a URL
/// or the path of a packaged resource.
namespace marzipan::Links {

std::string PrivacyPolicy();
std::string TermsOfService();
std::string MoreGames();
/// The game's own page in the store.
std::string StorePage();
/// A mail to the support address, with the version and the device filled in.
std::string SupportMail();

}  // namespace marzipan::Links
