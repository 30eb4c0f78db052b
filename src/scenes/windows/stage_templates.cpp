/*
 * Builds the windows shown around a stage: the mission banner, pause, booster purchase, the offer
 * to continue and game over. Each builder adds its window component to the root and fills that
 * component's fields with the parts made here. Four of them are laid out on a Dialog, while the
 * mission banner is put straight on the root and gets its own slide animation. Where a window has
 * alternatives, such as boosters or continue offers, they are all built in one place and listed in
 * a fixed order, so that the window can pick one by its position.
 */
#include <fmt/core.h>

#include "core/screen_fitting.h"
#include "engine/mission_manager.h"
#include "platform/tween/animator.h"
#include "scenes/kit/dialog.h"
#include "scenes/stage_screen_parts.h"
#include "scenes/windows/window_templates.h"
#include "ui/boosters.h"
#include "ui/windows/game_continue_window.h"
#include "ui/windows/game_over_window.h"
#include "ui/windows/item_buy_window.h"
#include "ui/windows/mission_window.h"
#include "ui/windows/pause_window.h"

namespace marzipan {
namespace {

/// Between a caption and a picture beside it on its button's face, so that the two do not look stuck together.
constexpr float kBesideCaption = 8;

/// The band comes down from above the screen, and leaves below it.
void AddBannerSlide(SceneObject& root, SceneObject& body, MissionWindow& window) {
    // Far enough to take the band off the screen in either direction. It is used as the start
    // above and, negated, as the end below.
    constexpr float kAway = 1100;
    const auto enter = [&body](Sequence& clip) {
        // Put in place directly and not by a tween, so that the slide starts from above wherever
        // the body was left.
        body.SetLocalY(kAway);
        // The band runs 16 past its resting place and settles back to 0 in a shorter second move.
        clip.Append(Tweens::LocalMoveY(body, -16, 0.3f).SetEase(Ease::OutCubic))
            .Append(Tweens::LocalMoveY(body, 0, 0.12f));
    };
    const auto leave = [&body, &window](Sequence& clip) {
        // Mission_Pop is appended after the move, so it runs once the band has gone and not when
        // closing begins.
        clip.Append(Tweens::LocalMoveY(body, -kAway, 0.3f).SetEase(Ease::InCubic)).AppendCallback([&window] {
            window.Mission_Pop();
        });
    };
    root.Add<Banner>();
    auto& animator = root.Add<Animator>();
    animator.AddState("Open", {enter});
    animator.AddState("Close", {leave});
    // Leaving is started by setting this flag on the animator, which takes it from Open to Close.
    animator.AddTransition("Open", "Close", Banner::kCloseBool);
}

/// A round button with one picture for on and one for off.
void SoundSwitch(const Pane& pane, std::string name, const std::string& icon, Vector2 position, SceneObject*& on,
                 SceneObject*& off, Action onClick) {
    const ButtonParts button =
        pane.TouchArea(std::move(name), {position.x, position.y, 88, 92, true}, std::move(onClick));
    // Both looks are built on the one touch area and lie over each other. Their objects are
    // written straight into the window's fields through the reference parameters, for the window
    // to show the one that applies.
    const auto look = [&button](std::string lookName, const Hue& hue, const std::string& glyph) {
        const Pane group = button.look.Group(std::move(lookName));
        group.Picture(hue.Sprite("button_round"));
        group.Picture(glyph, {.y = 3});
        return &group.Object();
    };
    on = look("On", kPurple, icon);
    // The name of the off glyph is made from the other, icon_music giving icon_music_off, so a new
    // switch needs a pair of sprites named this way.
    off = look("Off", kGrey, icon + "_off");
}

/// What one continue brings: moves or time, and up to two special pieces.
SceneObject& ContinueContents(const Pane& well, bool forTimeBomb, int pieces) {
    // The loop below indexes this array by piece, so pieces must not be greater than 2.
    constexpr std::array<std::string_view, 2> kPieces = {"Mission_B", "Mission_R"};
    constexpr float kStep = 140;
    // Shifts the row left by half a step for each piece, to keep it centred. With two pieces the
    // row starts at -140, and the pieces, at 152 and 292 within it, come to stand at 12 and 152 in
    // the well.
    const Pane row = well.Group("Contents", {-kStep * static_cast<float>(pieces) / 2, 0});
    row.Picture(forTimeBomb ? "extra_time" : "extra_moves");
    row.Label(
        "Amount",
        {.literal = "+5", .y = forTimeBomb ? -8.f : 0.f, .size = 44, .ink = forTimeBomb ? kBrownInk : InkOn(kBlue)});
    for (int i = 0; i < pieces; ++i) {
        const float x = kStep * static_cast<float>(i + 1) + 12;
        row.Label("Plus", {.literal = "+", .x = x - 68, .size = 40, .ink = kSoftInk});
        row.Picture(kPieces[i], {.x = x, .scale = 1.3f});
    }
    return row.Object();
}

}  // namespace

void BuildMissionWindow(SceneObject& root) {
    auto& window = root.Add<MissionWindow>();
    root.Add<UIPanel>(kWindowDepth);
    // Hangs on the root and not on the sliding body, so the place to tap stays still while the
    // band moves.
    Pane(root).TouchArea("Start", {.width = kBandWidth, .height = kBandWidth, .silent = true},
                         [&] { window.Click_MissionPop(); });
    // The band stands a little below the middle, and the chef above it is small enough to keep clear of the top
    // bar, under a notch too.
    constexpr float kBandY = -40;
    // The slide animates this outer group between fixed heights and ends at 0. The band's own
    // offset is on the inner group, where the animation does not overwrite it.
    const Pane slide = Pane(root).Group("Body");
    AddBannerSlide(root, slide.Object(), window);
    const Pane body = slide.Group("Band", {0, kBandY});

    // The chef's hat ends below the top bar at 640 x 1136 under a notch, the tightest shape, and his hand with the
    // whisk right of the title's ribbon.
    body.Picture("guide_talk", {.x = 214, .y = 204, .scale = 0.63f});
    body.Picture("banner", {.width = kBandWidth, .height = 340});
    body.Picture("ribbon", {.x = -70, .y = 166, .width = 400, .height = 96});
    window.m_title =
        &body.Label("Title", {.x = -70, .y = 171, .width = 270, .height = 64, .size = 40, .ink = InkOn(kPink)});
    window.m_missionTxt = &body.Label("Info", {.y = 82, .width = 580, .size = 32});

    const Pane grid = body.Group("Goals", {0, -14});
    window.m_missionGrid = &grid.Object().Add<UIGrid>();
    // Goals stand side by side, 144 apart, which leaves 16 between insets 128 wide. The cells have
    // no height because one row is enough.
    window.m_missionGrid->cellSize = {144, 0};
    // Makes entries for the largest number of goals a mission can have. The window reaches them
    // through m_mission in the same order.
    for (int i = 0; i < MissionManager::MaxMissionCount; ++i) {
        UISprite& icon = grid.Picture("", {.width = 92, .height = 92});
        // The icon is the parent of its inset and count, so hiding the icon's object hides the
        // whole entry.
        const Pane entry(icon.Object());
        // The inset is a child of the icon but has to be drawn behind it, hence depth 1 against 2
        // for the icon.
        entry.Picture("inset", {.y = -20, .width = 128, .height = 160}).depth = 1;
        // Sets the depth of the count and of the icon to 2 in one statement, above the inset.
        icon.depth = entry.Label("Count", {.y = -70, .width = 108, .size = 36}).depth = 2;
        window.m_mission.push_back(&icon.Object());
    }

    const std::string moves = fmt::format("+{}", MissionWindow::kRewardMoves);
    const ButtonParts offer = body.Button("ExtraMoves",
                                          {.style = kOrange,
                                           .text = Text::ExtraMoves,
                                           .icon = "icon_video",
                                           .x = -30,
                                           .y = -250,
                                           .width = 380,
                                           .size = 32},
                                          [&] { window.AdView(); });
    const UISprite& bonus = offer.look.Picture("extra_moves", {.x = 214, .y = 2, .scale = 0.75f});
    offer.look.Label("Amount", {.literal = moves, .x = 214, .y = 2, .size = 34, .ink = InkOn(kBlue)});
    // The moves that the video gives stand over the face's end, and the caption ends before them.
    UILabel& caption = *offer.label;
    // Keeps the caption's left edge and moves its right edge to just before the bonus picture.
    // With a left edge at -100 and the picture starting at 158, the right edge becomes 150, the
    // box 250 wide and its middle 25. This has to follow the making of both parts, as it reads
    // their final positions.
    const float left = caption.Object().LocalPosition().x - caption.Style().box.x / 2;
    const float right = bonus.Object().LocalPosition().x + bonus.LocalRect().min.x - kBesideCaption;
    caption.Style().box.x = right - left;
    caption.Object().SetLocalX((left + right) / 2);
    AddPulse(*offer.object, 1.04f);
    // Keeps the whole button, so that the offer goes with its bonus picture and amount when the
    // window hides it.
    window.m_adObject = offer.object;
}

void BuildPauseWindow(SceneObject& root) {
    constexpr float kHeight = 540, kButtonWidth = 380;
    constexpr float kBannerGap = 20;
    // A notch moves a window down by half its band, which is at most this on the tallest screens.
    constexpr float kNotchDrop = 30;
    auto& window = root.Add<PauseWindow>();
    Dialog dialog(root, {.height = kHeight});
    // Half the room left by the dialog is what lies above or below it, and the gap and the notch's
    // shift are taken off that. A layout height of 1136 would give (1136 - 540) / 2 - 20 - 30 =
    // 248.
    root.Add<AdsMediumHightController>().heightHalf = (Screen::kLayoutHeight - kHeight) / 2 - kBannerGap - kNotchDrop;
    window.m_title = &dialog.Title();
    // The close button does the same as Resume, so leaving the window by the corner continues the
    // game.
    dialog.CloseButton([&] { window.resumeClick(); });

    SoundSwitch(dialog, "Music", "icon_music", {-66, 156}, window.m_bgSoundOn, window.m_bgSoundOff,
                [&] { window.BGSoundSetting(); });
    SoundSwitch(dialog, "Effects", "icon_sound", {66, 156}, window.m_effectOn, window.m_effectOff,
                [&] { window.EffectSoundSetting(); });

    window.m_resume = dialog
                          .Button("Resume", {.literal = "", .icon = "icon_play", .y = 38, .width = kButtonWidth},
                                  [&] { window.resumeClick(); })
                          .label;
    window.m_replay =
        dialog
            .Button(
                "Replay",
                {.style = kBlue, .literal = "", .icon = "icon_replay", .y = -70, .width = kButtonWidth, .silent = true},
                [&] { window.Replay(); })
            .label;
    window.m_quit =
        dialog
            .Button(
                "Quit",
                {.style = kPink, .literal = "", .icon = "icon_home", .y = -178, .width = kButtonWidth, .silent = true},
                [&] { window.QuitClick(); })
            .label;
}

void BuildItemBuyWindow(SceneObject& root) {
    // Read with the same index as kBoosterLooks, so it must keep that order and have an entry for
    // each booster kind.
    constexpr std::array kUses = {Text::HammerInfo, Text::BombInfo, Text::LightningInfo};
    auto& window = root.Add<ItemBuyWindow>();
    Dialog dialog(root, {.height = 620});
    window.m_titleTxt = &dialog.Title();
    dialog.CloseButton([&] { window.BackButtonClick(); });

    // The inset, the glow and the amount are the same for all boosters, so they are made once,
    // outside the groups below.
    dialog.Picture("inset", {.y = 140, .width = 400, .height = 200});
    dialog.Picture("glow", {.x = -70, .y = 140, .width = 220, .height = 220});
    dialog.Label(
        "Amount",
        {.literal = fmt::format("x{}", ItemBuyWindow::kPackSize), .x = 100, .y = 140, .size = 72, .ink = kGoldInk});
    // The groups lie over one another, each with a picture, a name and a use. A position in
    // itemeffectlist is the booster's index, and the window is to show the one being bought.
    for (int i = 0; i < kBoosterKinds; ++i) {
        const Pane booster = dialog.Group("Booster");
        AddPulse(booster.Picture(kBoosterLooks[i].sprite, {.x = -70, .y = 140, .scale = 0.85f}).Object(), 1.06f, 0.8f);
        booster.Label("Name", {.text = kBoosterLooks[i].name, .y = 6, .width = dialog.ContentWidth(), .size = 36});
        booster.Label(
            "Use",
            {.text = kUses[i], .y = -58, .width = dialog.ContentWidth(), .height = 76, .size = 27, .ink = kSoftInk});
        window.itemeffectlist.push_back(&booster.Object());
    }

    dialog.Picture("coin", {.x = -56, .y = -136, .scale = 0.85f});
    window.m_itemPriceLabel =
        &dialog.Label("Price", {.x = 60, .y = -136, .width = 160, .size = 42, .ink = kGoldInk, .align = Align::Left});
    window.m_buyLabel =
        dialog.Button("Buy", {.literal = "", .y = dialog.ButtonRow(), .silent = true}, [&] { window.itembuy(); }).label;
}

void BuildGameContinueWindow(SceneObject& root) {
    auto& window = root.Add<GameContinueWindow>();
    Dialog dialog(root, {.height = 700});
    window.m_title = &dialog.Title();

    // What the player has, shown when the continue costs gold.
    const Pane purse = dialog.Group("Purse", {0, 260});
    purse.Picture("pill", {.width = 220, .height = 60});
    purse.Picture("coin", {.x = -96});
    window.m_nowgold = &purse.Label("Gold", {.x = 18, .y = 2, .width = 150, .size = 30});

    window.m_infoTxt = &dialog.Paragraph({.y = 168, .height = 96, .size = 31});
    const Pane well = dialog.Group("Offer", {0, 14});
    well.Picture("inset", {.width = dialog.ContentWidth(), .height = 180});
    // Fills m_continueList with six rows in the same place: moves with 0, 1 and 2 pieces, then
    // time with 0, 1 and 2. The position is pieces, plus 3 for a time bomb, so time with one piece
    // is entry 4. Changing the order of the loops would change what each position means.
    for (const bool forTimeBomb : {false, true}) {
        for (int pieces = 0; pieces <= 2; ++pieces)
            window.m_continueList.push_back(&ContinueContents(well, forTimeBomb, pieces));
    }

    const ButtonParts keep = dialog.Button(
        "Continue", {.literal = "", .y = -146, .width = dialog.ContentWidth(), .height = 104, .silent = true},
        [&] { window.Click_Continue(); });
    window.m_keepPlay = keep.label;
    // Makes room for the price on the button's face. The caption now spans -208 to 52, and the
    // price pill, centred on 136 and 156 wide, starts at 58.
    keep.label->Object().SetLocalX(-78);
    keep.label->Style().box.x = 260;
    const Pane price = keep.look.Group("Price", {136, 3});
    price.Picture("pill", {.width = 156, .height = 60});
    price.Picture("coin", {.x = -50, .y = 1, .scale = 0.66f});
    window.m_continueGoldLabel = &price.Label("Amount", {.x = 19, .y = 2, .width = 88, .size = 28, .ink = kGoldInk});
    window.m_continuGold = &price.Object();
    // Stands where the price does, as its alternative for a continue that costs no gold. The
    // window keeps both objects so that it can show one of them.
    window.m_freeContinue = &keep.look.Picture("icon_video", {.x = 136, .y = 3, .scale = 1.25f}).Object();

    window.m_Endgame =
        dialog
            .Button("GiveUp",
                    {.style = kPink, .literal = "", .y = -256, .width = 280, .height = 80, .size = 30, .silent = true},
                    [&] { window.Click_EndGame(); })
            .label;
}

void BuildGameOverWindow(SceneObject& root) {
    auto& window = root.Add<GameOverWindow>();
    Dialog dialog(root, {.height = 580});
    window.m_title = &dialog.Title();
    dialog.CloseButton([&] { window.GameOverExit(); }, /*silent=*/true);

    dialog.Picture("guide_sad", {.x = 80, .y = 96, .scale = 0.82f});
    // The broken heart rocks about the z axis between -5 and 5, with 1.2 as the duration of a
    // swing.
    dialog.Picture("heart_broken", {.x = -110, .y = 80})
        .Object()
        .Add<TweenRotation>(Vector3(0, 0, -5), Vector3(0, 0, 5), 1.2f);
    window.m_infoTxt = &dialog.Paragraph({.y = -96, .height = 96, .size = 32});
    // The caption is set from Text here, so the window keeps no label for this button.
    dialog.Button("Replay",
                  {.text = Text::Replay, .icon = "icon_replay", .y = dialog.ButtonRow(), .width = 340, .silent = true},
                  [&] { window.ReplayClick(); });
}

}  // namespace marzipan
