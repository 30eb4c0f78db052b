/*
 * Builds the interface that takes the place of platform services: placeholder advertisements, a
 * store sheet, and game centre lists with a popup. BuildStandIns prepares the root and then runs
 * one builder for each service; the builders create hidden panels and hand pointers to their parts
 * to components that show and fill them later. Sheets share one way of being made, a shaded raised
 * panel that starts inactive, and most of them carry a dialog one depth above it. AddNativeAdPanel
 * stands apart: it builds a card under a parent that the caller chooses, and returns the card's
 * objects.
 */
#include "scenes/stand_ins.h"

#include "core/screen_fitting.h"
#include "scenes/kit/dialog.h"
#include "scenes/native_ad_panel.h"

namespace marzipan {
namespace {

// The layers above the loading screen are, in order: sheet at +10, its dialog at +11, full-screen
// advertisement at +15, popup at +20. The gap of 5 must stay larger than the dialog's step of 1,
// or an open dialog would show through the advertisement.
constexpr int kSheetDepth = kLoadingDepth + 10;
constexpr int kFullScreenAdDepth = kSheetDepth + 5;
constexpr int kPopupDepth = kSheetDepth + 10;

constexpr int kTopBannerHeight = 80;
constexpr Vector2 kBottomBannerSize{360, 300};
constexpr Color kAdBackground = Color::Rgb(0x3b1a6b);
constexpr Ink kAdInk{kWhite, {}};
constexpr Ink kAdSoftInk{Color::Rgb(0xe0ccff), {}};

// T is the component that runs the sheet, and is added to the panel's own object, so
// sheet.Object() is the root of everything the caller puts in it. The object is already inactive
// by then, and stays so until something opens it.
template <class T>
T& AddSheet(const Pane& screen, std::string name, Color shade = kShade) {
    const Pane pane = screen.Raised(std::move(name), kSheetDepth);
    pane.Shade("Shade", shade);
    pane.Object().SetActive(false);
    return pane.Object().Add<T>();
}

Dialog SheetDialog(Sheet& sheet, const DialogOptions& options) {
    SceneObject& root = sheet.Object().AddChild("Dialog");
    Dialog dialog(root, options);
    root.Group()->depth = kSheetDepth + 1;
    return dialog;
}

// Advertisements.

/// The mark that every advertisement bears.
void AddAdChip(const Pane& pane, Vector2 position) {
    const Pane chip = pane.Group("AdChip", position);
    // High enough for the tails of Arabic letters.
    chip.Picture("badge_orange", {.width = 84, .height = 50, .scale = 0.8f});
    chip.Label("Caption", {.text = Text::AdMark, .y = 1, .width = 56, .size = 19, .ink = InkOn(kOrange)});
}

/// A group that stands below the notch, where the system puts what a real advertisement shows.
Pane BelowNotch(const Pane& parent) {
    const Pane group = parent.Group("BelowNotch");
    group.Object().Add<AdsHightController>().IsAds = false;
    return group;
}

// Starts as a full shade and is cut down to a strip. The height is given both to the sprite and to
// the stretch's bottom edge; both come from kTopBannerHeight and have to agree.
UISprite& BuildTopBanner(const Pane& screen) {
    const Pane belowNotch = BelowNotch(screen);
    UISprite& back = belowNotch.Shade("TopBanner", kAdBackground);
    back.size.y = kTopBannerHeight;
    back.Object().Get<ScreenStretch>()->bottom = {1, -kTopBannerHeight};
    back.Object().SetActive(false);

    // Children hang on the strip itself, so they appear and vanish with it. The 450-wide texts
    // reach from -225 to 225, between the picture, which ends at -242, and the mark, which begins
    // at about 240.
    const Pane banner(back.Object());
    banner.Picture("shop_stall", {.x = -272, .width = 60, .height = 60});
    banner.Label("Headline", {.text = Text::PlaceholderHeadline, .y = 16, .width = 450, .size = 26, .ink = kAdInk});
    banner.Label("Body", {.text = Text::PlaceholderBody, .y = -17, .width = 450, .size = 18, .ink = kAdSoftInk});
    AddAdChip(banner, {274, 0});
    return back;
}

UISprite& BuildBottomBanner(const Pane& screen) {
    const Vector2 size = kBottomBannerSize;
    UISprite& back = screen.Picture("round_rect", {.width = size.x, .height = size.y, .tint = kAdBackground});
    SceneObject& object = back.Object();
    object.name = "BottomBanner";
    object.Add<Collider>(size);
    // The anchor places the centre of the card, so half its height, 150, lifts it until its lower
    // edge meets the bottom of the screen.
    object.Add<ScreenAnchor>(ScreenAnchor::kBottom, Vector2(0, size.y / 2));
    object.SetActive(false);

    const Pane banner(object);
    banner.Picture("placeholder_ad", {.y = 48, .width = 336, .height = 180});
    banner.Label("Headline", {.text = Text::PlaceholderHeadline, .y = -68, .width = 330, .size = 26, .ink = kAdInk});
    banner.Label("Body",
                 {.text = Text::PlaceholderBody, .y = -114, .width = 330, .height = 50, .size = 18, .ink = kAdSoftInk});
    AddAdChip(banner, {-122, 112});
    return back;
}

void BuildVideoControls(const Pane& controls, PlaceholderAds& ads) {
    constexpr float kTrackWidth = 440, kFillWidth = kTrackWidth - 8;
    ads.m_videoControls = &controls.Object();
    controls.Picture("bar_track", {.width = kTrackWidth});
    // The fill is 432 wide in a track of 440, which leaves 4 at each end. It starts at -216 with
    // its pivot on the left edge, so a change of width moves only the right end.
    ads.m_progress = &controls.Picture("bar_fill", {.x = -kFillWidth / 2, .width = kFillWidth});
    ads.m_progress->pivot.x = 0;
    ads.m_countdown = &controls.Label("Countdown", {.y = 66, .size = 60, .ink = kAdInk});
    ads.m_videoHint = &controls.Label("Hint", {.y = -70, .width = 540, .height = 80, .size = 28, .ink = kAdInk});
}

void BuildFullScreenAd(const Pane& screen, PlaceholderAds& ads) {
    Sheet& sheet = AddSheet<Sheet>(screen, "full_screen_ad", kAdBackground);
    // An interstitial can come while another sheet is open.
    sheet.Object().Group()->depth = kFullScreenAdDepth;
    ads.m_fullScreen = &sheet;

    const Pane ad(sheet.Object());
    UISprite& rays = ad.Picture("rays", {.y = 190, .scale = 2.2f, .tint = Color::Rgb(0xffffff, 0.18f)});
    AddSpin(rays.Object(), /*secondsPerTurn=*/24);
    AddPulse(ad.Picture("placeholder_ad", {.y = 190, .width = 540, .height = 290}).Object(), 1.03f, 1.2f);
    ad.Label("Headline", {.text = Text::PlaceholderHeadline, .y = -30, .width = 560, .size = 44, .ink = kAdInk});
    ad.Label("Body",
             {.text = Text::PlaceholderBody, .y = -112, .width = 520, .height = 84, .size = 28, .ink = kAdSoftInk});
    BuildVideoControls(ad.Group("Video", {0, -330}), ads);

    // The picture fills the screen; the mark and the cross keep below the notch, as a real one's do.
    const Pane belowNotch = BelowNotch(ad);
    AddAdChip(belowNotch.Anchored("TopLeft", ScreenAnchor::kTopLeft), {64, -60});
    // `sheet` is itself a reference, so the capture reaches the component and stays good after
    // this function returns. A local held by value could not be captured this way, as the button
    // calls back much later.
    belowNotch.Anchored("TopRight", ScreenAnchor::kTopRight)
        .PictureButton("Close", "button_close", {.x = -60, .y = -60}, [&] { sheet.Close(); });
}

PlaceholderAds& BuildAds(const Pane& screen) {
    auto& ads = screen.Object().Add<PlaceholderAds>();
    // Needs the InterfaceRoot to be on the object already, which is why BuildStandIns adds it
    // before it calls this.
    ads.m_root = screen.Object().Get<InterfaceRoot>();
    const Pane banners = screen.Raised("Banners", kAboveWindowsDepth);
    ads.m_topBanner = &BuildTopBanner(banners);
    ads.m_bottomBanner = &BuildBottomBanner(banners);
    BuildFullScreenAd(screen, ads);
    return ads;
}

SceneObject& AddTexture(const Pane& pane, std::string name, Vector2 position, Vector2 size, Color tint = kWhite) {
    SceneObject& object = pane.Group(std::move(name), position).Object();
    auto& texture = object.Add<UITexture>();
    texture.size = size;
    texture.color = tint;
    return object;
}

// The store.

StoreSheet& BuildStoreSheet(const Pane& screen) {
    auto& sheet = AddSheet<StoreSheet>(screen, "store_sheet");
    const Dialog dialog = SheetDialog(sheet, {.height = 500, .width = 520, .entrance = Entrance::Drop});
    dialog.Title(Text::StoreTitle);
    dialog.Picture("inset", {.y = 94, .width = dialog.ContentWidth(), .height = 170});
    // The picture, name and price are placed here without their content; the sheet keeps the
    // pointers so that they can be filled for the product on offer.
    sheet.m_picture = &dialog.Picture("", {.x = -136, .y = 94, .width = 140, .height = 140});
    sheet.m_name = &dialog.Label("Name", {.x = 80, .y = 128, .width = 250, .size = 32});
    sheet.m_price = &dialog.Label("Price", {.x = 80, .y = 68, .width = 250, .size = 48, .ink = kGoldInk});
    dialog.Paragraph({.text = Text::StoreChargesNothing, .y = -54, .height = 100, .size = 28});

    const float y = dialog.ButtonRow();
    // The two buttons differ in the answer they pass to Close: false for Cancel, true for Buy.
    // With centres at -117 and 117 and a width of 214, a gap of 20 remains between them.
    dialog.Button("Cancel", {.style = kBlue, .text = Text::Cancel, .x = -117, .y = y, .width = 214},
                  [&] { sheet.Close(false); });
    dialog.Button("Buy", {.text = Text::Buy, .x = 117, .y = y, .width = 214}, [&] { sheet.Close(true); });
    return sheet;
}

// The game centre.

constexpr float kListWidth = 500, kRowWidth = 468;

// RecordRow serves both lists: this builder sets the score, while the achievement builder sets the
// unlocked and locked marks instead.
void BuildLeaderboardRow(SceneObject& root) {
    auto& row = root.Add<RecordRow>();
    const Pane pane(root);
    pane.Picture("panel", {.width = kRowWidth, .height = 162});
    row.picture = &pane.Picture("", {.x = -165, .width = 92, .height = 92});
    row.caption = &pane.Label("Caption", {.x = 56, .y = 28, .width = 310, .size = 28});
    row.score = &pane.Label("Score", {.x = 56, .y = -20, .width = 310, .size = 42, .ink = kGoldInk});
}

void BuildAchievementRow(SceneObject& root) {
    auto& row = root.Add<RecordRow>();
    const Pane pane(root);
    pane.Picture("panel", {.width = kRowWidth, .height = 92});
    row.picture = &pane.Picture("", {.x = -185, .y = 1, .width = 62, .height = 62});
    row.caption = &pane.Label("Caption", {.x = 8, .width = 300, .height = 70, .size = 25, .align = Align::Left});
    // The tick and the padlock share one spot, so the row shows properly with just one of them
    // active.
    row.unlocked = &pane.Picture("tick", {.x = 192}).Object();
    row.locked = &pane.Picture("padlock", {.x = 192, .scale = 0.7f}).Object();
}

// rowPitch is the step from one row to the next and must exceed the height of the row's panel: 176
// for panels of 162 leaves 14 between rows, and 100 for panels of 92 leaves 8. buildRow is a plain
// function pointer, so a lambda with captures won't fit.
struct ListOptions {
    Text title;
    float height;
    float rowPitch;
    void (*buildRow)(SceneObject&);
};

// No row is made here; the builder and the pitch travel in the result for whoever fills the list.
// options.height is the visible list alone, and the frame adds 104: 528 gives a dialog of 632 and
// exactly three leaderboard rows in view, while 750 shows seven and a half achievements.
RecordList BuildRecordList(const Pane& screen, std::string name, const ListOptions& options) {
    constexpr float kFrameRoom = 104;
    Sheet& sheet = AddSheet<Sheet>(screen, std::move(name));
    const Dialog dialog = SheetDialog(sheet, {.height = options.height + kFrameRoom, .width = 560});
    dialog.Title(options.title);
    dialog.CloseButton([&] { sheet.Close(); });
    UIScrollView& view = dialog.ScrollArea("List", {.y = -12, .width = kListWidth, .height = options.height});
    return {&sheet, &view, options.buildRow, options.rowPitch};
}

GameCenterViews& BuildGameCenterViews(const Pane& screen) {
    auto& views = screen.Object().Add<GameCenterViews>();
    views.m_leaderboards = BuildRecordList(screen, "leaderboards", {Text::Leaderboard, 528, 176, BuildLeaderboardRow});
    views.m_achievements = BuildRecordList(screen, "achievements", {Text::Achievements, 750, 100, BuildAchievementRow});

    // Three nested objects share the work: the outer one is anchored to the top edge, the middle
    // one keeps clear of the notch, and the inner one holds the graphics and is switched on and
    // off. Hiding just the inner one leaves the other two active.
    const Pane edge = screen.Raised("PopupEdge", kPopupDepth);
    views.m_popupAnchor = &edge.Object().Add<ScreenAnchor>(ScreenAnchor::kTop);
    const Pane belowNotch = BelowNotch(edge);
    views.m_belowNotch = belowNotch.Object().Get<AdsHightController>();
    const Pane popup = belowNotch.Group("Popup");
    popup.Picture("panel_gold", {.width = 480, .height = 92});
    views.m_popupPicture = &popup.Picture("", {.x = -186, .y = 1, .width = 62, .height = 62});
    views.m_popupText = &popup.Label("Text", {.x = 36, .y = 1, .width = 360, .height = 68, .size = 25});
    views.m_popup = &popup.Object();
    views.m_popup->SetActive(false);
    return views;
}

}  // namespace

// The card stays hidden until its adParent is activated. The result holds whole objects rather
// than labels or textures, and the caller gets pointers into the scene, not ownership of separate
// parts.
NativeAdObjects AddNativeAdPanel(SceneObject& parent, Vector2 position) {
    const Pane card = Pane(parent).Group("NativeAd", position);
    card.Object().SetActive(false);
    card.Picture("inset", {.width = kNativeAdPanelSize.x, .height = kNativeAdPanelSize.y});
    card.Picture("button_small_blue", {.x = 152, .y = 14, .width = 132});
    AddAdChip(card, {130, 116});

    const auto label = [&](std::string name, const LabelOptions& options) {
        return &card.Label(std::move(name), options).Object();
    };
    const NativeAdObjects objects{
        .adParent = &card.Object(),
        .mainTexture = &AddTexture(card, "AdImage", {-72, 58}, {290, 156}),
        .iconTexture = &AddTexture(card, "AdIcon", {-176, -84}, {84, 84}),
        .choicesTexture = &AddTexture(card, "Choices", {198, 116}, {36, 36}, kSoftInk.fill),
        .headline = label("AdHeadline", {.x = 48, .y = -54, .width = 336, .size = 26, .align = Align::Left}),
        .bodyText = label("AdBody", {.x = 48, .y = -104, .width = 336, .height = 58, .size = 20, .align = Align::Left}),
        .actionText = label("AdAction", {.x = 152, .y = 16, .width = 108, .size = 24, .ink = InkOn(kBlue)})};
    // The network takes the touches on these.
    objects.mainTexture->Add<Collider>(Vector2(290, 156));
    objects.choicesTexture->Add<Collider>(Vector2(36));
    // The label is only 108 wide, so its collider is widened to the 132 of the button picture
    // behind it, and a touch on the button's rim counts too.
    objects.actionText->Add<Collider>(Vector2(132, kSmallestTouch));
    return objects;
}

// Braced initialisation runs its builders from left to right, after the layer and the
// InterfaceRoot are in place.
StandIns BuildStandIns(SceneObject& root) {
    root.SetLayer(Layer::Interface);
    root.Add<InterfaceRoot>();
    const Pane screen(root);
    return {BuildAds(screen), BuildStoreSheet(screen), BuildGameCenterViews(screen)};
}

}  // namespace marzipan
