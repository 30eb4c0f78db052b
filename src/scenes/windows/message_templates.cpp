/*
 * Builds three message windows: a plain notice, and a reward message with one button or with two.
 * Each builder adds the window component first, because the layout code stores the labels and
 * pictures in it and the buttons call its methods.
 */
#include "scenes/kit/dialog.h"
#include "scenes/windows/window_templates.h"
#include "ui/windows/message_windows.h"

namespace marzipan {
namespace {

/// The part that the windows with one and with two buttons share.
Dialog RewardMessage(SceneObject& root, OneButtonWindow& window) {
    // The two-button window comes in as its base type, so both kinds fill the same fields. The
    // caller adds the buttons to the dialog that is returned.
    Dialog dialog(root, {.height = 520});
    window.m_titleText = &dialog.Title();
    dialog.Picture("inset", {.y = 110, .width = 340, .height = 150});
    window.m_imageSprite = &dialog.Picture("", {.x = -80, .y = 110, .width = 100, .height = 100});
    window.m_countText = &dialog.Label("Count", {.x = 62, .y = 110, .width = 170, .size = 56, .ink = kGoldInk});
    window.m_noticeText = &dialog.Paragraph({.y = -44});
    return dialog;
}

}  // namespace

void BuildNoticeWindow(SceneObject& root) {
    auto& window = root.Add<NoticeWindow>();
    Dialog dialog(root, {.height = 420, .entrance = Entrance::Drop});
    window.m_titleTtxt = &dialog.Title();
    window.m_noticeTxt = &dialog.Paragraph({.y = 38, .height = 200});
    dialog.Button("OK", {.text = Text::Ok, .y = dialog.ButtonRow()}, [&] { window.ButtonClick(); });
    dialog.CloseButton([&] { window.ExitClick(); });
}

void BuildOneButtonWindow(SceneObject& root) {
    auto& window = root.Add<OneButtonWindow>();
    const Dialog dialog = RewardMessage(root, window);
    // Capturing by reference works after the builder returns because `window` itself refers to the
    // component; a captured local value would not last.
    dialog.Button("OK", {.text = Text::Ok, .y = dialog.ButtonRow()}, [&] { window.OnOKClickButton(); });
}

void BuildTwoButtonWindow(SceneObject& root) {
    auto& window = root.Add<TwoButtonWindow>();
    const Dialog dialog = RewardMessage(root, window);
    const float y = dialog.ButtonRow();
    // Centres 122 either side of the middle and widths of 224 leave a gap of 20 between the
    // buttons.
    dialog.Button("Cancel", {.style = kBlue, .text = Text::Cancel, .x = -122, .y = y, .width = 224},
                  [&] { window.OnCloseClickButton(); });
    dialog.Button("OK", {.text = Text::Ok, .x = 122, .y = y, .width = 224}, [&] { window.OnOKClickButton(); });
}

}  // namespace marzipan
