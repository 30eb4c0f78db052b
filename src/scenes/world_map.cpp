/*
 * Builds the world map screen from back to front: backdrop, scenery, stage list, then a raised
 * layer with a top and a bottom bar, and a coin flight above them. The helpers store pointers to
 * what they make in WorldMapUI or MenuManager, and the buttons call back into those two. The click
 * handlers hold them by reference, so both must live as long as the buttons. AddCounters has to
 * run before AddCoinFlight, which finds its target through the gold label.
 */
#include "scenes/world_map.h"

#include "core/screen_fitting.h"
#include "platform/tween/animator.h"
#include "scenes/kit/counter_plate.h"
#include "ui/map_decorations.h"
#include "ui/menu_manager.h"
#include "ui/ui_world_map.h"
#include "ui/world_map_ui.h"

namespace marzipan {
namespace {

// Offsets are from the anchored edge with y pointing up, so rows under the top edge are negative
// and rows over the bottom edge positive.
constexpr float kCounterRow = -62;  // from the top
constexpr float kOfferRow = -146;
constexpr float kButtonRow = 84;  // from the bottom
constexpr float kSideButtons = 246;
constexpr float kRoundButton = 92;

/// Keeps touches from the rows of the list that have faded out behind a bar.
void AddTouchGuard(Pane bar, float height, float direction) {
    // Shifting the centre by half the height makes the collider start at the bar's origin and grow
    // one way: height 215 with direction -1 is centred at -107.5 and covers 0 down to -215.
    bar.Object().Add<Collider>(Vector2(Screen::kLayoutWidth, height), Vector2(0, direction * height / 2));
}

struct CounterOptions {
    std::string_view icon;
    float x, width;
    /// Kept free at the right end.
    float rightRoom = 18;
    bool silent = false;
};

// Only a bundle of references to parts that belong to the scene. It may be dropped once the wanted
// addresses are taken.
struct Counter {
    Pane look;
    SceneObject& icon;
    UILabel& label;
};

Counter AddCounter(Pane bar, std::string name, const CounterOptions& options, Action onClick) {
    const TouchOptions touch{.x = options.x, .y = kCounterRow, .width = options.width, .silent = options.silent};
    const Pane look = bar.TouchArea(std::move(name), touch, std::move(onClick)).look;
    // Measured from the middle of the touch area. Gold, 204 wide with 44 kept free, gets left -102
    // and text from -42 to 58: a label 100 wide centred at 8, which ends just before the plus
    // badge that starts at 60.
    const float left = -options.width / 2, textLeft = left + 60, textRight = -left - options.rightRoom;
    // Being 10 narrower and moved 5 to the right, the plate ends flush with the touch area on the
    // right and leaves the icon hanging over its left end.
    AddCounterPlate(look, {5, 0}, {options.width - 10, 60});
    UISprite& icon = look.Picture(options.icon, {.x = left + 26, .y = 2, .width = 64, .height = 64});
    UILabel& label = look.Label("Amount", {.x = (textLeft + textRight) / 2,
                                           .y = 2,
                                           .width = textRight - textLeft,
                                           .height = 52,
                                           .size = WorldMapUI::kCoinFontSize,
                                           .ink = kCounterInk});
    label.Style().wrap = false;
    return {look, icon.Object(), label};
}

void AddCounters(Pane bar, WorldMapUI& ui) {
    const Counter gold =
        AddCounter(bar, "Gold", {.icon = "coin", .x = -202, .width = 204, .rightRoom = 44, .silent = true},
                   [&ui] { ui.OnClickCoinPlus(); });
    // Badge and plus are pictures without a handler of their own; the click belongs to the whole
    // counter.
    gold.look.Picture("badge_green", {.x = 80, .y = 1, .width = 40, .height = 40});
    gold.look.Picture("icon_plus", {.x = 80, .y = 2, .width = 26, .height = 26});
    ui.m_myCoin = &gold.label;

    // The Counter is a temporary, but its label member is a reference, so the address taken is
    // that of the label in the scene and stays good.
    ui.m_myStar =
        &AddCounter(bar, "Stars", {.icon = "star", .x = -6, .width = 166}, [&ui] { ui.OnClickExchangesStar(); }).label;

    const Counter bank =
        AddCounter(bar, "Bank", {.icon = "piggy_bank", .x = 198, .width = 216}, [&ui] { ui.OnClickReservesCoin(); });
    ui.m_reservesCoin = &bank.label;
    ui.m_reserveGoinTween = &AddPulse(bank.icon, 1.2f);
}

ButtonParts AddOffer(Pane bar, std::string name, std::string_view sprite, float x, Action onClick) {
    return bar.PictureButton(std::move(name), sprite, {.x = x, .y = kOfferRow, .width = 88, .height = 88},
                             std::move(onClick));
}

void AddOffers(Pane bar, WorldMapUI& ui) {
    const ButtonParts free = AddOffer(bar, "FreeGold", "free_coins", -216, [&ui] { ui.freecoinclick(); });
    ui.m_adCoinButton = free.button;
    ui.m_adCoinSprite = free.face;
    ui.m_adCoinTween = &AddPulse(free.face->Object());
    // Wrapping the pill's object in a Pane makes the time label its child, so the two move and
    // hide together.
    const Pane clock(free.look.Picture("pill_dark", {.y = -32, .width = 92}).Object());
    ui.m_adCoinCoolTime = &clock.Label("Time", {.width = 84, .size = 22, .ink = kCounterInk});

    const ButtonParts gift = AddOffer(bar, "StarGift", "star_gift", 0, [&ui] { ui.OnClickExchangesStar(); });
    ui.m_statGiftTween = &AddPulse(gift.face->Object(), 1.18f, 0.4f);
    ui.m_adRemoveBtn = AddOffer(bar, "RemoveAds", "no_ads", 216, [&ui] { ui.OnClickAdRmove(); }).object;
}

/// A handful of coins bursts from the middle of the screen and gathers in the gold counter.
SceneObject& AddCoinFlight(Pane map, WorldMapUI& ui) {
    constexpr int kCoins = 8;
    const Pane flight = map.Raised("CoinFlight", kAboveWindowsDepth);
    auto& relay = flight.Object().Add<dailyrewardgoldani>();
    relay.m_worldmap = &ui;
    for (int i = 0; i < kCoins; ++i) flight.Picture("coin");

    // Looks beside the gold label for the counter's icon by the name "coin". The result is
    // dereferenced at once, so changing the icon's name or the label's parent breaks this.
    SceneObject& purse = *ui.m_myCoin->Object().Parent()->Find("coin");
    flight.Object().Add<Animation>().clip = {[&relay, &purse](Sequence& clip) {
        for (float i = 0; const auto& coin : relay.Object().Children()) {
            // The second declarator advances i after the first has used it. Coin 2 heads for 90
            // degrees and leaves at 0.31 s; the last, coin 7, leaves at 0.46 s and arrives at 0.81
            // s.
            const float turn = 2 * kPi * i / kCoins, leaves = 0.25f + 0.03f * i++;
            coin->SetLocalPosition(Vector2(0));
            coin->SetLocalScale(0);
            // Growing and spreading take 0.25 s, the earliest time a coin leaves, so the two moves
            // of one coin never overlap. The burst is local to the flight, while the second move
            // uses the purse's world position, as the purse has another parent.
            clip.Insert(0, Tweens::Scale(*coin, 1.f, 0.25f).SetEase(Ease::OutBack))
                .Insert(0, Tweens::LocalMove(*coin, Vector3(std::cos(turn), std::sin(turn), 0) * 90.f, 0.25f))
                .Insert(leaves, Tweens::Move(*coin, purse.Position(), 0.35f).SetEase(Ease::InCubic));
        }
        clip.AppendCallback([&relay] { relay.rewardgoldaniend(); });
    }};
    // Stays hidden until a holder of the returned object activates it.
    flight.Object().SetActive(false);
    return flight.Object();
}

/// The button pops up when the map is first shown, and then breathes.
void AnimateButton(SceneObject& button) {
    auto& animator = button.Add<Animator>();
    auto& driver = button.Add<ButtonAniManager>();
    driver.button_pop = true;

    // Makes a clip that goes from `from` to the peak and then to 1, taking `seconds` for each leg:
    // the pop runs 0.7, 1.15, 1 in 0.36 s. The inner lambda runs after this call has returned, so
    // it copies the numbers and the callback and refers only to the button.
    const auto swell = [&button](
                           float from, float peak, float seconds, Action atEnd = [] {}) {
        return [=, &button](Sequence& clip) {
            button.SetLocalScale(from);
            for (const float to : {peak, 1.f}) clip.Append(Tweens::Scale(button, to, seconds).SetEase(Ease::InOutSine));
            clip.AppendCallback(atEnd);
        };
    };
    // Every swell ends at scale 1, where this one begins, so both its own loop and the change from
    // a finished press or display show no jump.
    animator.AddState("Button", {swell(1, 1.04f, 0.8f), /*loop=*/true});
    animator.AddState("Button_Special", {swell(1, 1.12f, 0.35f), /*loop=*/true});
    animator.AddState("Button_press", {swell(1, 0.9f, 0.08f, [&driver] { driver.SetPressAniEnd(); })}, "Button");
    animator.AddState("Button_Display", {swell(0, 1.1f, 0.15f, [&driver] { driver.ButtonDisplayEnd(); })}, "Button");
    animator.AddState("Button_Pop", {swell(0.7f, 1.15f, 0.18f, [&driver] { driver.EndButtonPop(); })});
    animator.AddTransition(Animator::kAnyState, "Button_Pop", "BUTTON_POP");
}

void AddMenu(Pane bar, MenuManager& menu) {
    const Pane corner = bar.Group("Corner", {-kSideButtons, kButtonRow});
    const Pane fan = corner.Group("Fan");
    menu.m_Option = &fan.Object();
    menu.m_tray = &fan.Picture("panel", {.width = kRoundButton + 24});
    menu.m_trayGuard = &menu.m_tray->Object().Add<Collider>();

    // The handler is captured by value because it is a parameter that is gone when the click
    // comes. Buttons join m_OptionObjs in the order of the calls below, from Settings to Exit, so
    // moving a call changes their indices.
    const auto entry = [&](std::string name, Hue hue, std::string_view icon, void (MenuManager::*handler)()) {
        const ButtonOptions options{.style = hue, .icon = icon, .height = kRoundButton, .round = true};
        const ButtonParts parts = fan.Button(std::move(name), options, [&menu, handler] { (menu.*handler)(); });
        menu.m_OptionObjs.push_back(parts.object);
        return parts;
    };
    // Gives a switch its second face: a grey button with the crossed icon, stored in
    // m_OptionCoverObjs, against the normal icon in m_OptionCoverObjs2. Both use the same index,
    // which must be within both containers.
    const auto marks = [&menu](std::size_t which, const ButtonParts& parts, std::string_view offIcon) {
        const Pane off = parts.look.Group("Off");
        off.Picture("button_round_grey", {.width = kRoundButton, .height = kRoundButton});
        off.Picture(offIcon, {.y = parts.icon->Object().LocalPosition().y});
        menu.m_OptionCoverObjs[which] = &off.Object();
        menu.m_OptionCoverObjs2[which] = &parts.icon->Object();
    };
    entry("Settings", kBlue, "icon_gear", &MenuManager::OpenOptionPopup);
    marks(MenuManager::kMusic, entry("Music", kGreen, "icon_music", &MenuManager::BGSoundSetting), "icon_music_off");
    marks(MenuManager::kEffects, entry("Sound", kGreen, "icon_sound", &MenuManager::EffectSoundSetting),
          "icon_sound_off");
    entry("GameCenter", kPurple, "icon_trophy", &MenuManager::moveToGameCenter);
    entry("MenuShop", kOrange, "icon_cart", &MenuManager::moveToShop);
    entry("Exit", kRed, "icon_quit", &MenuManager::OnExitClick);

    // A sibling of the fan rather than its child, so hiding the fan leaves this button in place.
    corner.Button("Menu", {.style = kBlue, .icon = "icon_menu", .height = 96}, [&menu] { menu.moveToOption(); });
}

void AddBottomBar(Pane bar, WorldMapUI& ui) {
    // Added before the buttons because Play, the shop stall and the corner menu all call into this
    // one component.
    auto& menu = bar.Object().Add<MenuManager>();
    const ButtonOptions play{.text = Text::Play, .y = kButtonRow, .height = 108, .size = 52};
    AnimateButton(*bar.Button("Play", play, [&menu] { menu.StartBtn(); }).object);

    const PictureOptions stall{.x = kSideButtons, .y = kButtonRow + 2, .width = 112, .height = 112};
    const ButtonParts shop = bar.PictureButton("Shop", "shop_stall", stall, [&menu] { menu.moveToShop(); });
    ui.m_shopEventIcon = &shop.look.Picture("hot_time", {.x = -42, .y = 44, .width = 64, .height = 64}).Object();
    ui.m_shopIconTween = &AddPulse(*ui.m_shopEventIcon, 1.2f, 0.35f);
    ui.m_shopEventIcon->SetActive(false);
    AddMenu(bar, menu);
}

}  // namespace

void BuildWorldMap(SceneObject& screen) {
    screen.Add<UI_WorldMap>();
    auto& ui = screen.Add<WorldMapUI>();
    const Pane map(screen);
    // The first name is the backdrop shown at the start, and front() needs the list not to be
    // empty.
    ui.m_backSpriteName = {"bg_map", "bg_stage_1", "bg_stage_2", "bg_stage_3", "bg_stage_4"};
    // A wide screen loses sky, so that the scenery keeps its ground.
    ui.m_background = &map.Anchored("Landscape", ScreenAnchor::kBottom).Backdrop(ui.m_backSpriteName.front());
    ui.m_background->pivot.y = 0;
    AddMapScenery(map);
    AddStageList(map);

    const Pane front = map.Raised("Front", 2);
    const Pane top = front.Anchored("Top", ScreenAnchor::kTop).Group("SafeTop");
    top.Object().Add<AdsHightController>().IsAds = false;
    AddTouchGuard(top, 215, -1);
    AddCounters(top, ui);
    AddOffers(top, ui);

    const Pane bottom = front.Anchored("Bottom", ScreenAnchor::kBottom);
    AddTouchGuard(bottom, 175, 1);
    AddBottomBar(bottom, ui);
    ui.m_coinAniSprite = &AddCoinFlight(map, ui);
}

}  // namespace marzipan
