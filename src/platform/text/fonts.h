#pragma once

#include <string_view>

namespace marzipan {

/// The typeface that is tried first. Whatever it lacks comes from fallbacks that cover every interface language.
enum class Font {
    Rounded,        ///< Latin and Cyrillic.
    RoundedHangul,  ///< Korean, with its own Latin letters and digits.
};

/// Chooses regional letter forms and line-breaking rules for all texts: "en", "ja", "zh_tw" and so on.
void SetTextLanguage(std::string_view code);
std::string_view TextLanguage();

/// While on, a paragraph with any right-to-left letter runs right to left; otherwise its first letter decides.
void SetRightToLeft(bool on);
bool IsRightToLeft();

/// Changes whenever one of the two settings above does.
int TextSettingsRevision();

/// Whether the installed fonts have a picture for every character of this UTF-8 text.
bool CanDrawText(std::string_view text);

}  // namespace marzipan
