/*
 * Builds the windows that ask or give something: the agreement, the quit prompt, the rating
 * request, the daily reward and the special gift. Each builder adds its window component, lays out
 * a Dialog and hands over the parts that the window has to reach later, while the buttons call
 * back into the same component. The two gift windows share the prize picture with its rays; the
 * quit prompt also sorts its parts into groups that can move apart.
 */
#include "scenes/kit/dialog.h"
#include "scenes/native_ad_panel.h"
#include "scenes/windows/window_templates.h"
#include "ui/widgets/small_widgets.h"
#include "ui/windows/agreement_window.h"
#include "ui/windows/prompt_windows.h"

namespace marzipan {
namespace {

// Reaches the window through its Gold field; the gold label is made without a number here.
constexpr int kGiftGold = 500;

/// A prize in front of slowly turning rays.
UISprite& Prize(const Pane& pane, std::string_view sprite, float y) {
    constexpr float kSecondsPerTurn = 16;
    UISprite& rays = pane.Picture("rays", {.y = y, .scale = 0.8f, .tint = Color::Rgb(0xffc83d)});
    AddSpin(rays.Object(), kSecondsPerTurn);
    UISprite& prize = pane.Picture(sprite, {.y = y, .width = 170, .height = 170});
    AddPulse(prize.Object(), 1.06f, 0.8f);
    // The caller gets the prize and not the rays. The daily reward keeps it in m_dailyRewardSpr,
    // while the special gift names its sprite at once and needs no pointer.
    return prize;
}

}  // namespace

void BuildAgreementWindow(SceneObject& root) {
    constexpr Vector2 kTextBox{440, 540};
    auto& window = root.Add<AgreementWindow>();
    Dialog dialog(root, {.height = 820, .width = 560});
    dialog.Title(Text::Welcome);
    // The links are yellow, which needs a dark ground.
    dialog.Picture("inset", {.y = 44, .width = dialog.ContentWidth(), .height = 590, .tint = Color::Rgb(0x5b3aa8)});
    window.uILabel = &dialog.Label(
        "Documents", {.y = 32, .width = kTextBox.x, .height = kTextBox.y, .size = 28, .ink = {kWhite, {}}});
    SceneObject& text = window.uILabel->Object();
    // The collider is as large as the label's box, so a touch on any part of the text can reach
    // the link handler. Both sizes come from kTextBox and have to stay equal.
    text.Add<Collider>(kTextBox);
    text.Add<LableUrlClick>().m_Target = window.uILabel;

    const float y = dialog.ButtonRow();
    // The pair fills -244 to 244 with a gap of 16: Decline ends at -48 and the wider Accept starts
    // at -32.
    dialog.Button("Decline", {.style = kBlue, .text = Text::Decline, .x = -146, .y = y, .width = 196, .size = 30},
                  [&] { window.OnClickCancel(); });
    dialog.Button("Accept", {.text = Text::Accept, .x = 106, .y = y, .width = 276}, [&] { window.OnClickOk(); });
}

void BuildGameQuitWindow(SceneObject& root) {
    // In the short form. The tall one moves the head and the foot apart, and shows the advertisement between them.
    constexpr float kInfoY = 90, kInfoHeight = 42;
    // Measured in the Foot group, whose own position is left at the default, so the values can be
    // set against kInfoY in the sum below.
    constexpr float kButtonY = 6, kButtonHeight = 88;
    constexpr float kMoreGamesY = -96;
    // Halfway between the lower edge of the info text, 90 - 21 = 69, and the upper edge of the
    // buttons, 6 + 44 = 50, which gives 59.5. Deriving it keeps the panel centred in the gap when
    // either row changes.
    constexpr float kAdY = ((kInfoY - kInfoHeight / 2) + (kButtonY + kButtonHeight / 2)) / 2;

    auto& window = root.Add<GameQuitWindow>();
    Dialog dialog(root, {.height = GameQuitWindow::kShortHeight, .width = 560});
    window.m_back = &dialog.Frame();
    window.m_title = &dialog.Title();
    window.m_info = &dialog.Paragraph({.y = kInfoY, .height = kInfoHeight, .size = 30});
    window.m_ad = AddNativeAdPanel(dialog.Object(), {0, kAdY});
    dialog.CloseButton([&] { window.KeepPlay(); });

    // One group for all three buttons lets the window shift them together through m_bottomParts.
    const Pane foot = dialog.Group("Foot");
    window.m_quit = foot.Button("Quit",
                                {.style = kRed,
                                 .literal = "",
                                 .x = -154,
                                 .y = kButtonY,
                                 .width = 180,
                                 .height = kButtonHeight,
                                 .size = 32},
                                [&] { window.GameQuit(); })
                        .label;
    window.m_keepGame =
        foot.Button("KeepPlaying",
                    {.literal = "", .x = 98, .y = kButtonY, .width = 292, .height = kButtonHeight, .size = 32},
                    [&] { window.KeepPlay(); })
            .label;
    foot.Button(
        "MoreGames",
        {.style = kPurple, .text = Text::MoreGames, .icon = "icon_gamepad", .y = kMoreGamesY, .height = 68, .size = 26},
        [&] { window.OnMoreGameClick(); });
    // The info is listed beside the head because it is a separate object on the dialog. A new part
    // above or below the advertisement has to be under one of the listed objects, or be listed
    // itself, to move with its half.
    window.m_topParts = {&dialog.Head(), &window.m_info->Object()};
    window.m_bottomParts = {&foot.Object()};
}

void BuildRateWindow(SceneObject& root) {
    auto& window = root.Add<RateWindow>();
    Dialog dialog(root, {.height = 620});
    window.m_title = &dialog.Title();
    // The stars stand in an arc below the chef, clear of him.
    dialog.Picture("guide_happy", {.y = 150, .scale = 0.66f});
    // The square of i lifts the outer stars: y is 2 in the middle, 7 at i = 1 and 22 at i = 2,
    // where x is 152. The same holds on the left, since the sign drops out.
    for (int i = -2; i <= 2; ++i) dialog.Picture("star", {.x = 76.f * i, .y = 2.f + 5 * i * i, .scale = 1.15f});
    window.m_info = &dialog.Paragraph({.y = -100});
    const float y = dialog.ButtonRow();
    // Declining and closing take the same path through ExitClick, so the window sees no difference
    // between them.
    dialog.Button("NoThanks", {.style = kBlue, .text = Text::NoThanks, .x = -122, .y = y, .width = 224, .size = 28},
                  [&] { window.ExitClick(); });
    window.m_btnTxt =
        dialog.Button("Rate", {.literal = "", .x = 122, .y = y, .width = 224}, [&] { window.moveToRate(); }).label;
    dialog.CloseButton([&] { window.ExitClick(); });
}

void BuildDailyRewardWindow(SceneObject& root) {
    auto& window = root.Add<DailyRewardWindow>();
    Dialog dialog(root, {.height = 640});
    window.m_dailyRewardSpr = &Prize(dialog, "", 130);
    window.m_title = &dialog.Title();
    // As wide as the dialog's content, unlike the special gift's gold label, which sets no width.
    window.m_dailyRewardLabel =
        &dialog.Label("Amount", {.y = -30, .width = dialog.ContentWidth(), .size = 54, .ink = kGoldInk});
    dialog.Paragraph({.text = Text::DailyRewardInfo, .y = -124, .height = 90, .size = 28, .ink = kSoftInk});
    // The window keeps the label and not the button, as the text is the part it has to fill in;
    // the click is already bound here.
    window.m_button = dialog.Button("OK", {.literal = "", .y = dialog.ButtonRow()}, [&] { window.Close(); }).label;
}

void BuildSpecialGiftWindow(SceneObject& root) {
    auto& window = root.Add<SpecialGiftWindow>();
    window.Gold = kGiftGold;
    Dialog dialog(root, {.height = 640});
    Prize(dialog, "gold_04", 130);
    window.m_title = &dialog.Title();
    window.m_goldLabel = &dialog.Label("Gold", {.y = -30, .size = 54, .ink = kGoldInk});
    window.m_info = &dialog.Paragraph({.y = -124, .height = 90, .size = 28});
    window.m_btnTxt = dialog.Button("OK", {.literal = "", .y = dialog.ButtonRow()}, [&] { window.Close(); }).label;
}

}  // namespace marzipan
