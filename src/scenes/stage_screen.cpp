/*
 * Builds the widgets of the stage screen and gives pointers to them to one `UI_ThreeMatch`, which
 * works them from then on. `BuildStageScreen` adds that display first and passes it down, and the
 * builders fill in the fields for their own parts; the reward box fills a `RewardBox` component
 * instead. Within a panel the order of the calls decides what lies on top, and `Raised` lifts
 * whole groups above the rest. Several parts start inactive.
 */
#include "scenes/stage_screen.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/screen_fitting.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "scenes/effect_particles.h"
#include "scenes/playfield.h"
#include "scenes/stage_screen_parts.h"
#include "ui/boosters.h"
#include "ui/goal_item.h"
#include "ui/reward_box.h"
#include "ui/ui_block.h"
#include "ui/ui_three_match.h"

namespace marzipan {
namespace {

constexpr float kBarWidth = 612;
constexpr float kTopBarHeight = 156;
constexpr float kBottomBarHeight = 124;
/// Between a bar and the edge of the screen. The moves disc stands out above the top bar.
constexpr float kTopMargin = 18, kBottomMargin = 12;
constexpr Vector2 kBoxSize{200, 124};
// From the middle of the bar to that of a box. A box reaches from 94 to 294, which leaves 12 to
// the end of the bar at 306, and the space between the two boxes for the moves disc.
constexpr float kBoxX = 194;
/// The gauge is as long as its box allows with room for the last marker past its end. Markers of this side stand where
/// their stars light for a second star up to 0.86 of the third's score; closer ones move apart.
constexpr float kGaugeScale = 1.075f;
// From the middle of the box; `MarkerRoom` takes this shift out again.
constexpr Vector2 kGaugeAt{-4, 1};
constexpr float kMarkerSide = 24;

// Returns the group and not the panel picture, so that what is added to it lies in front of the
// panel and is placed from its middle.
Pane Box(const Pane& bar, std::string name, float x) {
    const Pane box = bar.Group(std::move(name), {x, 3});
    box.Picture("panel", {.width = kBoxSize.x, .height = kBoxSize.y});
    return box;
}

GoalItem& GoalSlot(const Pane& box, Vector2 home) {
    const Pane slot = box.Group("Goal", home);
    auto& goal = slot.Object().Add<GoalItem>();
    goal.m_LocalPos = {home, 0};
    // In one row the count stands below the icon; in two rows it stands to the right, at a smaller
    // scale, to save height.
    goal.m_oneRow = {.icon = {0, 17}, .count = {0, -34}, .scale = 1};
    goal.m_twoRows = {.icon = {-21, 0}, .count = {28, -1}, .scale = 0.74f, .align = Align::Left};
    // The sprite depends on the goal, so the picture gets a size but no name.
    goal.m_Sprite = &slot.Picture("", {.width = 64, .height = 64});
    goal.m_Label = &slot.Label("Count", {.width = 58, .size = 31});
    goal.m_Check = &slot.Picture("tick", {.width = 44, .height = 44});
    goal.m_HitEffect = &AddParticles(slot, Particles::Twinkles({.size = 0.9f, .seconds = 0.4f, .count = 6}));
    return goal;
}

void BuildGoals(const Pane& box, UI_ThreeMatch& display) {
    // The upper pair comes first, each pair from left to right; the display's list keeps this
    // order.
    for (const Vector2 home : {Vector2(-46, 27), Vector2(46, 27), Vector2(-46, -23), Vector2(46, -23)}) {
        display.m_listGoalItem.push_back(&GoalSlot(box, home));
    }
}

/// The markers' middles stand on the gauge, and far enough inside the box that the whole marker does.
UI_ThreeMatch::MarkerRoom MarkerRoom(float gaugeLength) {
    // This is (200 - 24) / 2 = 88. Seen from the gauge, which stands at -4, the box then allows
    // -84 to 92. A gauge 160 long sets both limits itself, -80 and 80; one 172 long is held at -84
    // on the left and reaches 86 on the right.
    const float inBox = (kBoxSize.x - kMarkerSide) / 2;
    return {.left = std::max(-gaugeLength / 2, -inBox - kGaugeAt.x),
            .right = std::min(gaugeLength / 2, inBox - kGaugeAt.x),
            .side = kMarkerSide};
}

void BuildScore(const Pane& box, UI_ThreeMatch& display) {
    display.m_stage = &box.Label("Stage", {.y = 37, .width = 168, .size = 25});

    const Pane gauge = box.Group("Gauge", kGaugeAt);
    gauge.Picture("gauge_track", {.scale = kGaugeScale});
    display.m_scoreGauge = &gauge.Picture("gauge_fill", {.scale = kGaugeScale});
    display.m_scoreGauge->type = UISprite::Type::Filled;
    // Needs the finished picture, whose size gives the length of the gauge.
    display.m_markerRoom = MarkerRoom(display.m_scoreGauge->size.x);
    // The lit star lies over the empty one. The display gets the lit one by itself, to show or
    // hide, and the marker as a whole, to move both. All markers start at the middle of the gauge.
    for (std::size_t i = 0; i < display.m_stars.size(); ++i) {
        const Pane marker = gauge.Group("Marker");
        marker.Picture("star_empty", {.width = kMarkerSide, .height = kMarkerSide});
        display.m_stars[i] = &marker.Picture("star", {.width = kMarkerSide, .height = kMarkerSide}).Object();
        display.m_scoreMarkers[i] = &marker.Object();
    }
    display.m_scoreLabel = &box.Label("Score", {.y = -34, .width = 170, .size = 26});
}

void BuildMoves(const Pane& bar, UI_ThreeMatch& display) {
    const Pane disc = bar.Group("Moves");
    disc.Picture("moves_disc");
    disc.Label("Caption", {.text = Text::Moves, .y = 42, .width = 92, .size = 23, .ink = InkOn(kBlue)});

    // A group for the number alone, so that the tweens on it leave the disc and the caption still.
    // Both are disabled below, and the number rests until they are enabled.
    const Pane count = disc.Group("Count", {0, -21});
    display.m_movesScale = &AddPulse(count.Object(), 1.14f, 0.35f);
    display.m_movesRotate = &count.Object().Add<TweenRotation>(Vector3(0, 0, -6), Vector3(0, 0, 6), 0.25f);
    display.m_movesScale->SetEnabled(false);
    display.m_movesRotate->SetEnabled(false);
    display.m_moveLabel = &count.Label("MovesLeft", {.width = 116, .size = 66, .ink = InkOn(kBlue)});
    // The usual fill and outline repeat the ink that the label starts with, `InkOn(kBlue)`; change
    // them together. The other pair is for the warning.
    display.m_movesColor = kWhite;
    display.m_movesEffectColor = kBlue.dark;
    display.m_movesWarningColor = Color::Rgb(0xffe14d);
    display.m_movesWarningEffectColor = kRed.dark;
}

void BuildTopBar(const Pane& screen, UI_ThreeMatch& display) {
    // The controller gets a group between the anchored one and the bar, so that a shift of this
    // group carries the whole bar and leaves the anchor alone.
    const Pane belowBanner = screen.Anchored("Top", ScreenAnchor::kTop).Group("BelowBanner");
    belowBanner.Object().Add<AdsHightController>();
    // A group is placed by its middle: -18 - 78 = -96 puts the upper edge of the bar 18 below the
    // edge of the screen.
    const Pane bar = belowBanner.Group("TopBar", {0, -kTopMargin - kTopBarHeight / 2});
    bar.Picture("hud_bar", {.width = kBarWidth, .height = kTopBarHeight});
    BuildGoals(Box(bar, "Goals", -kBoxX), display);
    BuildScore(Box(bar, "Progress", kBoxX), display);
    BuildMoves(bar, display);
    // Has no picture; it marks the lower edge of the bar for the display.
    display.m_topPoint = &bar.Group("TopPoint", {0, -kTopBarHeight / 2}).Object();

    // It swells to three times this size.
    const Pane added = bar.Raised("AddedMoves").Group("Pop", {0, -110});
    added.Picture("glow", {.width = 90, .height = 90, .tint = kGlow});
    display.m_moveCountLable = &added.Label("Count", {.size = 36, .ink = InkOn(kGreen)});
    display.m_moveCountAni = &added.Object();
    added.Object().SetActive(false);
}

void BindToDisplay(const ButtonParts& parts, UI_ThreeMatch& display) {
    // Wraps the handler that the button already has: the display hears of the click first, then
    // the old handler runs. `click` is copied before the assignment replaces it; reading `onClick`
    // inside the function would make it call itself without end. The display gets the object,
    // which carries the button's name.
    parts.button->onClick = [&display, object = parts.object, click = parts.button->onClick] {
        display.ButtonClick(*object);
        click();
    };
}

void BuildBooster(const Pane& bar, UI_ThreeMatch& display, int index) {
    constexpr Vector2 kBadge{38, -32};
    // Names count from 1 and places from 0: index 1 gives "C_Item2" at x = 106.
    const ButtonParts button = bar.PictureButton(fmt::format("C_Item{}", index + 1), "booster_socket",
                                                 {.x = -14 + 120.f * static_cast<float>(index), .y = 1}, {});
    BindToDisplay(button, display);
    const Pane& look = button.look;
    look.Picture(kBoosterLooks[index].sprite, {.y = 2, .width = 74, .height = 74});

    UILabel& count = look.Label("Count", {.x = kBadge.x, .y = kBadge.y, .width = 32, .size = 23, .ink = InkOn(kGreen)});
    count.depth = 1;  // over its badge, which as its child hides and pops with it
    Pane(count.Object()).Picture("badge_green");
    display.m_cashItemLabels[index] = &count;

    // Stands exactly where the count and its badge do. As a group, its two pictures hide together.
    const Pane plus = look.Group("Plus", kBadge);
    plus.Picture("badge_orange");
    plus.Picture("icon_plus", {.y = 1, .width = 28, .height = 28});
    display.m_cashItemPlus[index] = &plus.Object();

    // The cover takes the touches of a booster that is still locked.
    SceneObject& cover = Pane(*button.object).Picture("booster_cover").Object();
    cover.name = "Locked";
    cover.Add<Collider>(button.face->size);
    display.m_cashItemCovers[index] = &cover;
}

void BuildBottomBar(const Pane& screen, UI_ThreeMatch& display) {
    // The middle lies at 12 + 62 = 74, which leaves 12 between the bar and the edge of the screen.
    const Pane bar = screen.Anchored("BottomBar", ScreenAnchor::kBottom, {0, kBottomMargin + kBottomBarHeight / 2});
    bar.Picture("hud_bar", {.width = kBarWidth, .height = kBottomBarHeight});
    display.m_bottomPoint = &bar.Group("BottomPoint", {0, kBottomBarHeight / 2}).Object();

    BindToDisplay(bar.Button("Pause", {.style = kBlue, .icon = "icon_pause", .x = -242, .y = 2}, {}), display);
    for (int i = 0; i < kBoosterKinds; ++i) BuildBooster(bar, display, i);

    // Calls `AdClick` directly, where the other buttons of the bar go through `BindToDisplay`.
    const ButtonParts offer =
        bar.Button("AdOffer", {.style = kOrange, .icon = "icon_video", .x = -134, .y = 2, .round = true},
                   [&display] { display.AdClick(); });
    // The display shows the prize it draws on this badge.
    UISprite& prize = offer.look.Picture("", {.x = 32, .y = -28, .width = 42, .height = 42});
    // `Picture` names an object after its sprite, and here that name is empty.
    prize.Object().name = "Prize";
    display.m_adRewardPicture = &prize;
    AddPulse(*offer.object, 1.08f, 0.6f);
    offer.object->SetActive(false);
    display.m_adBtn = offer.button;

    // Reaches from -182 to 298, in a panel above the bar: it covers the ad offer and the boosters
    // but not the pause button, which ends at -198.
    const Pane hint = bar.Raised("JellyMonHint");
    hint.Picture("talk_box", {.x = 58, .width = 480, .height = 108});
    hint.Label("Hint", {.text = Text::JellyMonHint, .x = 58, .y = 2, .width = 430, .height = 80, .size = 28});
    hint.Object().SetActive(false);
    display.m_jellyMonText = &hint.Object();
}

void BuildBlock(const Pane& screen, UI_ThreeMatch& display) {
    const Pane block = screen.Group("Block");
    auto& covers = block.Object().Add<UIBlock>();
    for (UISprite** cover : {&covers.Top_spr, &covers.Bottom_spr}) {
        *cover = &block.Picture("white", {.width = kBandWidth, .height = kBandWidth, .tint = kShade});
        (*cover)->depth = UI_ThreeMatch::kBlockDepth;
    }
    // The band is part of the world, not of the screen, and at this depth the board stands in
    // front of it. As it hangs below the scene's root, switching `Block` does not reach it, and it
    // has to be disabled by itself. The right scene must be current when this runs.
    covers.m_band = &Scene::Current().Root().AddChild("BlockBand").Add<SpriteRenderer>(FindSprite("white"));
    covers.m_band->color = kShade;
    covers.m_band->depth = kBehindBoardDepth;
    covers.m_band->SetEnabled(false);
    block.Object().SetActive(false);
    display.m_Block = &block.Object();
}

void BuildSkipLayer(const Pane& overlay, UI_ThreeMatch& display) {
    // The stage controller reads the touch itself; this only keeps it from the buttons below.
    const ButtonParts layer =
        overlay.TouchArea("SkipBonus", {.width = kBandWidth, .height = kBandWidth, .silent = true}, {});
    // Hangs on the layer, so both show and hide together. Its middle lies at 12 + 124 + 36 = 172;
    // the pill, 60 high, begins at 142, 6 above the bar.
    const Pane hint =
        Pane(*layer.object).Anchored("Hint", ScreenAnchor::kBottom, {0, kBottomMargin + kBottomBarHeight + 36});
    // High enough for the letters that reach below the line, and clear of the bottom bar.
    hint.Picture("pill_dark", {.width = 300, .height = 60});
    hint.Label("Caption", {.text = Text::TapToSkip, .width = 270, .size = 26, .ink = kSkyInk});
    AddPulse(hint.Object(), 1.06f);
    layer.object->SetActive(false);
    display.m_MatchPause = layer.object;
}

void BuildRewardBox(const Pane& overlay) {
    // Comes first because the click handler below refers to it.
    auto& flight = overlay.Object().Add<RewardBox>();
    // One object within another: the tweens set the place and angle of the box itself, so a
    // movement of the shaft adds to the swaying instead of being overwritten by it.
    const Pane shaft = overlay.Group("Shaft");
    const ButtonParts box =
        shaft.TouchArea("RewardBox", {.width = 128, .height = 176}, [&flight] { flight.OnRewardBoxClick(); });
    // Unequal durations keep bobbing and tilting out of step: they reach an end together only
    // every 16.5 seconds, after 15 and 11 runs.
    box.object->Add<TweenPosition>(Vector3(0, -10, 0), Vector3(0, 10, 0), 1.1f);
    box.object->Add<TweenRotation>(Vector3(0, 0, -5), Vector3(0, 0, 5), 1.5f);

    // Takes the settings by value, as it changes them to loop from the moment they are enabled.
    const auto shine = [&box](ParticleSettings settings) {
        settings.loop = settings.playOnEnable = true;
        settings.duration = 0.8f;
        return &AddParticles(box.look, settings, {0, -40});
    };
    // Added before the gift's picture and so behind it; the twinkles, added after, lie in front.
    flight.Shine1 = shine(Particles::Shine("fx_glow", {.size = 2.2f, .seconds = 1.2f, .color = kGlow}));
    box.look.Picture("gift_flying");
    flight.Shine2 = shine(Particles::Twinkles({.size = 1.5f, .seconds = 0.8f, .count = 5}));
    flight.m_ShaftObj = &shaft.Object();
    flight.m_RewardBoxObj = box.object;
}

}  // namespace

ParticleSystem& AddParticles(const Pane& pane, const ParticleSettings& settings, Vector2 position) {
    SceneObject& object = pane.Group("Particles", position).Object();
    // Particle settings count in world units and panes in art units; the scale converts. If a
    // world unit were 100 art units, a size of 0.9 would come out 90 wide. `position` is not
    // scaled, as it is set in the pane's own units.
    object.SetLocalScale({kArtUnitsPerWorldUnit, kArtUnitsPerWorldUnit, 1});
    return object.Add<ParticleSystem>(settings);
}

void BuildStageScreen(SceneObject& screen) {
    auto& display = screen.Add<UI_ThreeMatch>();
    const Pane widgets = Pane(screen).Raised("Display");
    display.m_threeMatchObject = &widgets.Object();

    BuildTopBar(widgets, display);
    BuildBottomBar(widgets, display);
    BuildBlock(widgets, display);
    // Rises count from the panel of `widgets`: the added moves and the jelly hint lie 1 above it,
    // this 2, the pooled objects 3 and the overlay 4.
    BuildRewardBox(widgets.Raised("RewardBoxFlight", 2));
    display.m_objPanel = &widgets.Raised("Pooled", 3).Object();

    const Pane overlay = widgets.Raised("Overlay", 4);
    BuildStageCaptions(overlay, display);
    // After the captions on the same overlay, so that its touch area and hint lie over them.
    BuildSkipLayer(overlay, display);
    BuildBoosterScenes(display);
}

}  // namespace marzipan
