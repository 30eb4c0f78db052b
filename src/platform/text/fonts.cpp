/*
 * Keeps the text language and direction for the whole program, with a counter that tells whether
 * text laid out earlier is out of date.
 */
#include "platform/text/fonts.h"

#include <algorithm>
#include <string>

#include "platform/text/typeface.h"
#include "platform/text/unicode.h"

namespace marzipan {
namespace {

std::string language = "en";
bool rightToLeft = false;
int revision = 0;

}  // namespace

void SetTextLanguage(std::string_view code) {
    // Compares before assigning, so that setting the same language again leaves the revision
    // alone.
    if (language != code) ++revision;
    language = code;
}

// The view is valid only until the language is set again.
std::string_view TextLanguage() {
    return language;
}

void SetRightToLeft(bool on) {
    if (rightToLeft != on) ++revision;
    rightToLeft = on;
}

bool IsRightToLeft() {
    return rightToLeft;
}

int TextSettingsRevision() {
    return revision;
}

bool CanDrawText(std::string_view text) {
    // Invisible characters need no picture; empty text passes.
    return std::ranges::all_of(DecodeUtf8(text),
                               [](char32_t c) { return IsInvisible(c) || Typeface::For(c, Font::Rounded); });
}

}  // namespace marzipan
