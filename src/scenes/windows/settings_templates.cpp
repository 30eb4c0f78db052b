/*
 * Builds the options window, with its licence panel, and the language window. Each builder adds
 * the window component to the root, lays out a Dialog there, and stores in the component the
 * labels and pictures that it works with later. Small local lambdas give buttons of one kind the
 * same size and look and pass back the caption. The language cards come from a table whose order
 * must agree with Language and kLanguageCodes, because one running index serves all three.
 */
#include "core/data/table_rows.h"
#include "core/screen_fitting.h"
#include "core/text_localization.h"
#include "scenes/kit/dialog.h"
#include "scenes/windows/window_templates.h"
#include "ui/windows/settings_windows.h"

namespace marzipan {
namespace {

// Pairs the name on a card with the window method that its tap calls, so that one loop can build
// all the cards although each language has a click method of its own.
struct LanguageCard {
    /// In its own script.
    std::string_view name;
    // A pointer to a member function, which needs a LanguageWindow to be called on. The card's
    // callback supplies it.
    void (LanguageWindow::*onClick)();
};

/// By `Language`.
constexpr LanguageCard kLanguageCards[] = {
    {"한국어", &LanguageWindow::ko_Click},      {"English", &LanguageWindow::en_Click},
    {"日本語", &LanguageWindow::ja_Click},      {"繁體中文", &LanguageWindow::ch_tw_Click},
    {"简体中文", &LanguageWindow::ch_cn_Click}, {"हिन्दी", &LanguageWindow::hi_Click},
    {"العربية", &LanguageWindow::ar_Click},     {"Русский", &LanguageWindow::ru_Click},
    {"Deutsch", &LanguageWindow::de_Click},     {"Polski", &LanguageWindow::pl_Click},
    {"Français", &LanguageWindow::fr_Click},    {"Italiano", &LanguageWindow::it_Click},
    {"Español", &LanguageWindow::es_Click},     {"Português", &LanguageWindow::pt_Click},
    {"Türkçe", &LanguageWindow::tr_Click},      {"ไทย", &LanguageWindow::th_Click},
    {"Tiếng Việt", &LanguageWindow::vi_Click},  {"Indonesia", &LanguageWindow::id_Click},
    {"Melayu", &LanguageWindow::ms_Click},      {"Українська", &LanguageWindow::uk_Click},
    {"Română", &LanguageWindow::ro_Click},      {"Nederlands", &LanguageWindow::nl_Click},
};
// Stops the build when a language is added to one list and not to the other. It compares lengths
// alone, so two entries swapped in the table would still compile and give a card the wrong name
// and action for its code.
static_assert(std::size(kLanguageCards) == kLanguageCodes.size());

constexpr std::string_view kLicences =
    "\nMade with SDL (zlib licence), FreeType (FreeType licence), Raqm and HarfBuzz (MIT), libunibreak (zlib), "
    "OpenAL Soft (LGPL), Ogg Vorbis (BSD), SQLite (public domain), libzip (BSD), OpenSSL (Apache 2.0), "
    "{fmt}, GLM and JSON for Modern C++ (MIT) and CLI11 (BSD).\n\n"
    "Set in Comfortaa, Jua and Noto Sans (SIL Open Font Licence).";

void AddNotificationSwitch(const Dialog& dialog, OptionWindow& window, float y) {
    constexpr Vector2 kBell{50, 50}, kToggle{104, 56};
    // From the row's ends to the middles of the bell and the switch.
    constexpr float kBellX = 48, kToggleX = 72;
    // Between the caption and either picture. In a right-to-left language the window mirrors the row, and the caption,
    // set from the right, still begins beside the bell.
    constexpr float kRoom = 16;
    const float width = dialog.ContentWidth();
    // Both ends are measured from the row's middle. With a width of 480 the caption runs from 48 +
    // 25 + 16 - 240 = -151 to 240 - 72 - 52 - 16 = 100, so its box is 251 wide and its middle
    // stands at -25.5.
    const float captionLeft = kBellX + kBell.x / 2 + kRoom - width / 2;
    const float captionRight = width / 2 - kToggleX - kToggle.x / 2 - kRoom;

    const ButtonParts row = dialog.TouchArea("Notifications", {.y = y, .width = width, .height = 88},
                                             [&window] { window.OnNotification(); });
    row.button->pressedScale = 0.98f;
    row.look.Picture("inset", {.width = width, .height = 88});
    row.look.Picture("icon_bell",
                     {.x = kBellX - width / 2, .width = kBell.x, .height = kBell.y, .tint = kGoldInk.fill});
    row.look.Label("Caption", {.text = Text::Notifications,
                               .x = (captionLeft + captionRight) / 2,
                               .width = captionRight - captionLeft,
                               .height = 72,
                               .align = Align::Left});
    const PictureOptions place{.x = width / 2 - kToggleX, .width = kToggle.x, .height = kToggle.y};
    // The two pictures lie exactly over each other. The window keeps the one for on, and hiding it
    // leaves the one for off in view.
    row.look.Picture("toggle_off", place);
    window.m_notification = &row.look.Picture("toggle_on", place);
    window.m_switchRows.push_back(&row.look.Object());
}

/// Over the window and outside its body, so that its shade dims the whole screen, and not only the safe area that
/// the body is kept in.
void AddLicencePanel(SceneObject& root, OptionWindow& window) {
    const Pane over = Pane(root).Raised("Licences");
    window.m_licence = &over.Object();
    over.Shade("Shade");
    // The shade hangs on the raised pane itself, while the panel goes under this child, so that
    // SafeAreaMiddle acts on the panel's parent and leaves the shade alone.
    SceneObject& middle = over.Object().AddChild("SafeMiddle");
    middle.Add<SafeAreaMiddle>();
    const Pane panel(middle);
    panel.Picture("frame", {.width = 580, .height = 700});
    panel.Picture("title_logo", {.y = 252, .width = 400, .height = 130});
    window.m_licenceLabel =
        &panel.Label("Text", {.literal = kLicences, .y = -10, .width = 500, .height = 380, .size = 24});
    // Closing goes through the window's CloseSupport, whereas the About button opens the panel by
    // activating m_licence directly.
    panel.Button("CloseAbout", {.text = Text::Ok, .y = -262}, [&window] { window.CloseSupport(); });
}

}  // namespace

void BuildOptionWindow(SceneObject& root) {
    auto& window = root.Add<OptionWindow>();
    Dialog dialog(root, {.height = 800, .width = 560});
    window.m_title = &dialog.Title();
    dialog.CloseButton([&] { window.Close(); });
    AddNotificationSwitch(dialog, window, 284);

    // A full-width button that passes back its caption, for the window to keep.
    const auto wide = [&](std::string name, std::string_view icon, float y, Action onClick) {
        const ButtonOptions options{
            .style = kBlue, .literal = "", .icon = icon, .y = y, .width = dialog.ContentWidth(), .size = 34};
        return dialog.Button(std::move(name), options, std::move(onClick)).label;
    };
    window.m_language = wide("Language", "icon_language", 176, [&] { window.LanguageClick(); });
    window.m_howtoplay = wide("HowToPlay", "icon_help", 76, [&] { window.displayhowtoplay(); });

    // With halves 238 wide, the left one spans -244 to -6 and the right one 6 to 244, which leaves
    // a gap of 12 between them.
    constexpr float kColumn = 125;
    // Takes the options by value and sets the width and size itself, so a width or size given by a
    // caller has no effect.
    const auto half = [&](std::string name, ButtonOptions options, Action onClick) {
        options.width = 238;
        options.size = 28;
        return dialog.Button(std::move(name), options, std::move(onClick)).label;
    };
    window.m_save =
        half("Save", {.literal = "", .icon = "icon_cloud_up", .x = -kColumn, .y = -44}, [&] { window.Save(); });
    window.m_load =
        half("Load", {.literal = "", .icon = "icon_cloud_down", .x = kColumn, .y = -44}, [&] { window.Load(); });
    // The captions of Support and About are given here as Text entries, so their labels are not
    // kept in the window as those of Save and Load are.
    half("Support", {.style = kPurple, .text = Text::Support, .icon = "icon_mail", .x = -kColumn, .y = -164},
         [&] { window.Support(); });
    half("About", {.style = kPurple, .text = Text::About, .icon = "icon_info", .x = kColumn, .y = -164},
         [&] { window.m_licence->SetActive(true); });

    // A link is a touch area with its own panel instead of a styled button. The caption is 206
    // wide on a panel of 238, which leaves 16 free at either side.
    const auto link = [&](std::string name, float x, Action onClick) {
        const ButtonParts area =
            dialog.TouchArea(std::move(name), {.x = x, .y = -296, .width = 238}, std::move(onClick));
        area.look.Picture("panel", {.width = 238, .height = 96});
        return &area.look.Label("Caption", {.y = 2, .width = 206, .height = 72, .size = 23, .ink = kLinkInk});
    };
    window.m_privacyPolicy = link("PrivacyPolicy", -kColumn, [&] { window.PrivacyPolicy(); });
    window.m_termsofService = link("TermsOfService", kColumn, [&] { window.TermsofService(); });
    AddLicencePanel(root, window);
}

void BuildLanguageWindow(SceneObject& root) {
    // A pitch of 172 by 92 around cards of 166 by 84 leaves gaps of 6 across and 8 down.
    constexpr int kColumns = 3;
    // Narrow enough that the close button on the frame's corner keeps its margin from the screen's edge.
    constexpr Vector2 kPitch{172, 92}, kCard{166, 84};
    auto& window = root.Add<LanguageWindow>();
    Dialog dialog(root, {.height = 850, .width = 580});
    window.m_titletxt = &dialog.Title();
    dialog.CloseButton([&] { window.ExitClick(); });

    for (int index = 0; const LanguageCard& entry : kLanguageCards) {
        const auto language = static_cast<Language>(index);
        const int row = index / kColumns;
        // A last card with no neighbour goes to the middle column. With 22 languages, index 21 is
        // the first in row 7 and also the last of all, so it gets column 0 instead of -1.
        const bool aloneInRow = index % kColumns == 0 && index + 1 == std::ssize(kLanguageCards);
        // Columns are -1, 0 and 1, counted from the middle. Index 4 falls in row 1, column 0, and
        // index 5 in row 1, column 1, at x = 172.
        const int column = aloneInRow ? 0 : index % kColumns - 1;
        // The index moves on inside the card's name, so the language, row and column have to be
        // worked out before this call, and the code after it must use those values and not the
        // index. The callback may keep its reference to the entry, since it refers to the constant
        // table and not to a copy made by the loop.
        const ButtonParts card = dialog.TouchArea(
            "Language_" + std::string(kLanguageCodes[index++]),
            {.x = kPitch.x * column, .y = dialog.ContentTop() - kCard.y / 2 - kPitch.y * row, .width = kCard.x},
            [&window, &entry] { (window.*entry.onClick)(); });
        card.look.Picture("panel", {.width = kCard.x, .height = kCard.y});
        // The gold face covers the plain one at the same size and has the tick as its child, so
        // showing or hiding this one sprite changes both.
        UISprite& mark = card.look.Picture("panel_gold", {.width = kCard.x, .height = kCard.y});
        // In the corner, above the name's highest accents, and inside the card, where the next card and the close
        // button cannot cover it.
        Pane(mark.Object()).Picture("tick", {.x = kCard.x / 2 - 17, .y = kCard.y / 2 - 14, .scale = 0.44f});
        // Pushed in table order, so that a position in m_languageList is also the value of the
        // Language.
        window.m_languageList.push_back(&mark);

        // A name keeps its own typeface, whichever language is chosen.
        UILabel& label = card.look.Label("Name", {.literal = entry.name, .width = kCard.x - 28, .size = 27});
        // Label must already have put a FontManager on the object, because the result of Get is
        // used at once. It is switched off before the font is set by hand below.
        label.Object().Get<FontManager>()->SetEnabled(false);
        label.Style().font = language == Language::KO ? Font::RoundedHangul : Font::Rounded;
        // Keeps a name of several words, such as the Vietnamese one, on a single line.
        label.Style().wrap = false;
    }
}

}  // namespace marzipan
