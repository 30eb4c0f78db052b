/*
 * Builds the ad reward, ad removal and game center windows onto a given root object. Each builder
 * first adds the window's component to the root, then lays out a Dialog on the same root and
 * stores pointers to the labels, sprites and objects it makes in the component's fields. The
 * buttons call back into that component, which stays on the root after the builder has returned,
 * while the Dialog and Pane values are locals used for the layout.
 */
#include "scenes/kit/dialog.h"
#include "scenes/windows/window_templates.h"
#include "ui/windows/ad_remove_window.h"
#include "ui/windows/ad_reward_window.h"
#include "ui/windows/game_center_window.h"

namespace marzipan {
namespace {

// Gives no position to the group, so the slots made by the caller's loop all start from the same
// place. The item picture and its count are handed back for the window to fill, and the whole slot
// can be moved or hidden through its object.
AdRewardWindow::Slot AddRewardSlot(const Pane& dialog) {
    const Pane slot = dialog.Group("Slot");
    slot.Picture("panel_gold", {.y = -12, .width = 150, .height = 156});
    return {.object = &slot.Object(),
            .item = &slot.Picture("", {.y = 12, .width = 84, .height = 84}),
            .itemLabel = &slot.Label("Count", {.y = -56, .width = 126, .size = 34, .ink = kGoldInk})};
}

void AddVideoButton(const Pane& dialog, AdRewardWindow& window) {
    const ButtonParts video = dialog.Button("Video", {.style = kBlue, .width = 224}, [&] { window.OnClickAd(); });
    window.m_adsBtn = video.object;
    // Set a little high, like every caption, to stand in the middle of the button's face.
    const Pane face = video.look.Group("Promise", {0, 5});
    face.Picture("icon_video", {.x = -64, .y = -2});
    window.m_adItemSptite = &face.Picture("", {.x = -6, .y = -2, .width = 50, .height = 50});
    window.m_adItemCount = &face.Label("Count", {.x = 26, .y = -2, .width = 72, .size = 38, .ink = InkOn(kBlue)});
}

}  // namespace

void BuildAdRewardWindow(SceneObject& root) {
    auto& window = root.Add<AdRewardWindow>();
    Dialog dialog(root, {.height = 750, .width = 560});
    window.m_titleLabel = &dialog.Title();

    UISprite& rays = dialog.Picture("rays", {.y = 20, .scale = 1.15f, .tint = Color::Rgb(0xffc94d, 0.7f)});
    AddSpin(rays.Object(), /*secondsPerTurn=*/20);
    // The closed and the open gift share one position and scale, so that changing from one to the
    // other does not make the box jump.
    window.m_boxSprite = &dialog.Picture("gift_closed", {.y = 20, .scale = 1.25f});
    window.m_boxOpenSprite = &dialog.Picture("gift_open", {.y = 20, .scale = 1.25f});
    // The loop variable is a reference, since a copy would leave the window's own slots unset. The
    // number of slots built follows the size of m_slots.
    for (AdRewardWindow::Slot& slot : window.m_slots) slot = AddRewardSlot(dialog);
    window.m_infoLabel = &dialog.Paragraph({.y = -180, .height = 100});

    const float y = dialog.ButtonRow();
    window.m_openBtn = dialog.Button("Open", {.text = Text::OpenBox, .y = y}, [&] { window.OnClickOpen(); }).object;
    window.m_RecvBtn =
        dialog.Button("Collect", {.text = Text::CollectReward, .width = 224}, [&] { window.OnClickRecv(); }).object;
    AddVideoButton(dialog, window);
}

void BuildAdFreeWindow(SceneObject& root) {
    auto& window = root.Add<AdRemoveWindow>();
    Dialog dialog(root, {.height = 560});
    window.m_title = &dialog.Title();
    dialog.Picture("no_ads", {.y = 124, .scale = 1.1f});
    window.m_adFreeInfo = &dialog.Paragraph({.y = -54, .height = 150});
    window.m_btnLabel =
        dialog.Button("Buy", {.literal = "", .y = dialog.ButtonRow()}, [&] { window.okbtnclick(); }).label;
    dialog.CloseButton([&] { window.EXitClick(); });
}

void BuildGameCenterWindow(SceneObject& root) {
    auto& window = root.Add<GameCenterWindow>();
    Dialog dialog(root, {.height = 600});
    window.m_title = &dialog.Title();
    dialog.Picture("trophy", {.y = 166, .scale = 1.1f});
    dialog.CloseButton([&] { window.Close(); });

    const Pane buttons = dialog.Group("Buttons", {0, -86});
    window.m_btnGrid = &buttons.Object().Add<UIGrid>();
    window.m_btnGrid->cellSize.y = 108;
    // One button per line turns the grid into a column, with 108 from one button to the next. The
    // buttons therefore give no position of their own.
    window.m_btnGrid->maxPerLine = 1;
    const auto button = [&](std::string name, const Hue& hue, std::string_view icon, Action onClick) {
        return buttons.Button(std::move(name), {.style = hue, .literal = "", .icon = icon, .width = 420}, onClick);
    };
    window.m_leaderboard = button("Leaderboard", kGreen, "icon_leaderboard", [&] { window.GoToLeaderBoard(); }).label;
    window.m_achievement = button("Achievements", kBlue, "icon_trophy", [&] { window.GotoAhievement(); }).label;
    // The other two buttons keep just a label. This one also keeps its object, so that the window
    // can act on the whole button as well as on its caption.
    const ButtonParts signOut = button("SignOut", kRed, "icon_quit", [&] { window.logout(); });
    window.m_logout = signOut.object;
    window.m_logoutText = signOut.label;
}

}  // namespace marzipan
