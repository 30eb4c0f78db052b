/*
 * Builds the window shown at the end of a stage and the coin bank's window. The result window has
 * a head, with counters, stars, score, buttons and advertisement, and a foot with two video
 * offers, so that it can move the halves separately. The builders store the parts in the window
 * component, and from then on each star's clip calls back into its own ResultStarAni to bring on
 * the next. Two helper components work without the window's help: one greys out buttons that are
 * off, the other hides the stage's bars. Sizes and offsets are derived from shared constants, so
 * the window's centring follows the layout.
 */
#include <fmt/core.h>

#include "core/player_asset_manager.h"
#include "platform/tween/animator.h"
#include "scenes/effect_particles.h"
#include "scenes/kit/counter_plate.h"
#include "scenes/kit/dialog.h"
#include "scenes/native_ad_panel.h"
#include "scenes/stage_screen_parts.h"
#include "scenes/windows/window_templates.h"
#include "ui/ui_three_match.h"
#include "ui/windows/game_result_window.h"
#include "ui/windows/reserves_coin_window.h"

namespace marzipan {
namespace {

constexpr Color kSunlight = Color::Rgb(0xffe14d);

// Where one star lands, the side of its square picture and its tilt. The tilt is applied to the
// group that holds both the empty star and the falling one, so the two line up when the fall ends.
struct StarPlace {
    Vector2 position;
    float size;
    float angle;
};

/// From the frame's top edge, in the order of earning. The middle one's points stay below the title's ribbon.
constexpr std::array<StarPlace, GameResultWindow::kStars> kStarPlaces{{
    {{-152, -138}, 122, 12},
    {{0, -128}, 156, 0},
    {{152, -138}, 122, -12},
}};

/// The star slams down; the clip's events drive the window on to the next one.
SceneObject& FallingStar(const Pane& place, float size, GameResultWindow& window) {
    const Pane star = place.Group("Star");
    UISprite& glow = star.Picture("glow", {.width = size * 1.5f, .height = size * 1.5f, .tint = kSunlight});
    UISprite& picture = star.Picture("star_big", {.width = size, .height = size});
    picture.depth = 1;
    auto& events = star.Object().Add<ResultStarAni>(window);
    // The start pose is set inside the clip, together with the tweens that lead out of it: three
    // times the size, turned by 50 and invisible. The captured references point to components on
    // the star's own objects, the same tree that holds the clip.
    star.Object().Add<Animation>().clip = {[&glow, &picture, &events](Sequence& clip) {
        SceneObject& object = picture.Object();
        object.SetLocalScale(3);
        object.SetLocalAngle(50);
        picture.color.a = glow.color.a = 0;
        // Joined tweens run alongside the last appended one. The star shrinks and straightens
        // until 0.22 s, already opaque at 0.1 s; then come the coin and the sparks. It springs
        // from 0.9 to full size while the glow appears, and at 0.42 s NextSartAni is called.
        // Moving that last callback forward would overlap the stars.
        clip.Append(Tweens::Scale(object, 0.9f, 0.22f).SetEase(Ease::InQuad))
            .Join(Tweens::Rotate(object, 0, 0.22f))
            .Join(Tweens::Fade(picture, 1, 0.1f))
            .AppendCallback([&events] {
                events.GoldPlusAni();
                events.starEffect();
            })
            .Append(Tweens::Scale(object, 1, 0.2f).SetEase(Ease::OutBack))
            .Join(Tweens::Fade(glow, 0.8f, 0.2f))
            .AppendCallback([&events] { events.NextSartAni(); });
    }};
    // Stays off until the window activates it through m_resultStar, so the stars can fall one
    // after another instead of all at once.
    star.Object().SetActive(false);
    return star.Object();
}

void BuildStars(const Pane& head, GameResultWindow& window) {
    for (std::size_t i = 0; i < kStarPlaces.size(); ++i) {
        const auto [position, size, angle] = kStarPlaces[i];
        const Pane place = head.Group("StarPlace", position);
        place.Object().SetLocalAngle(angle);
        place.Picture("star_big_empty", {.width = size, .height = size});
        window.m_resultStar[i] = &FallingStar(place, size, window);
        // The sparks and the coin hang on the head and not on the tilted place, so they share the
        // star's position but not its angle.
        window.m_effectStar[i] = &AddParticles(
            head, Particles::Stars({.size = 3.4f, .seconds = 0.7f, .count = 12, .color = kSunlight}), position);
        window.m_effectStar[i]->depth = 2;
        UISprite& coin = head.Picture("coin", {.x = position.x, .y = position.y});
        coin.depth = 3;
        window.m_moveCoin[i] = &coin.Object();
    }
}

/// Gives a button a grey face while it is off, where darkening alone would look like a press.
class GreyWhenOff : public Component {
public:
    // Remembers the face's present sprite as the one for the on state, so the button must have its
    // final look before this component is added. The hue supplies just the label's outline and has
    // to match that look.
    GreyWhenOff(const ButtonParts& parts, const Hue& hue)
        : m_parts(parts), m_on(parts.face->sprite), m_off(FindSprite(kGrey.Sprite("button"))), m_outline(hue.dark) {
        // A white tint leaves the grey sprite's colours as they are.
        parts.button->disabledColor = kWhite;
    }

    // Reads the button's state again on each update, so whoever switches the button needs to tell
    // this component nothing. The label may be null, for a button without text.
    void LateUpdate() override {
        const bool on = m_parts.button->IsInteractable();
        m_parts.face->sprite = on ? m_on : m_off;
        if (m_parts.label) m_parts.label->Style().outlineColor = on ? m_outline : kGrey.dark;
    }

private:
    ButtonParts m_parts;
    const Sprite* m_on;
    const Sprite* m_off;
    Color m_outline;
};

/// Fades the stage's bars away while the window is open, because its counters and offers lie just over them.
class HideStageBars : public Component {
public:
    // Needs a live stage, because Bars() follows UI_ThreeMatch::Instance without a test. Closing
    // does test it, as the stage may be gone by then, and puts the bars back at once instead of
    // fading them in.
    void OnEnable() override { Tweens::Fade(Bars(), 0, kSeconds).OwnedBy(Object()); }
    void OnDisable() override {
        if (UI_ThreeMatch::Instance) Bars().alpha = 1;
    }

private:
    static constexpr float kSeconds = 0.2f;

    static DrawGroup& Bars() { return *UI_ThreeMatch::Instance->m_threeMatchObject->Group(); }
};

// What AddCounter hands back for the window to keep: the object to touch, the count and the
// picture's pulse.
struct Counter {
    SceneObject* button;
    UILabel* label;
    TweenScale* pulse;
};

/// The counters stand above the frame's top edge, the video offers below its bottom edge.
constexpr float kCountersY = 104, kCounterIconX = -76, kCounterIconY = 2, kCounterIconSide = 92, kCounterPulse = 1.15f;
/// The count starts this far beyond the picture at its fullest swell, and ends before the plate's rounded end.
constexpr float kCountFromIcon = 7, kCountRight = 96;
constexpr float kOffersY = -60, kOfferHeight = 88;
/// High enough for the clock's digits to keep their margin.
constexpr float kCoolDownHeight = 40;
// The clock's middle lies on the lower edge of its button, 44 below the button's centre, so half
// of it hangs out.
constexpr float kCoolDownY = -kOfferHeight / 2;
/// What the window shows stands this far above the frame, as the counters' pictures swell on average, and below it.
constexpr float kAboveFrame = kCountersY + kCounterIconY + kCounterIconSide * (1 + kCounterPulse) / 4;
// The offers' centre is 60 below the frame and half their height is 44, so they reach 104 down.
constexpr float kBelowFrame = -kOffersY + kOfferHeight / 2;

Counter AddCounter(const Pane& head, std::string name, std::string_view icon, float x, float textSize, Action onClick) {
    const ButtonParts button =
        head.TouchArea(std::move(name), {.x = x, .y = kCountersY, .width = 230}, std::move(onClick));
    AddCounterPlate(button.look, {14, 0}, {200, 76});
    UISprite& picture = button.look.Picture(
        icon, {.x = kCounterIconX, .y = kCounterIconY, .width = kCounterIconSide, .height = kCounterIconSide});
    // Clear of the picture however it swells; the count shrinks if it needs more room.
    const float countLeft = kCounterIconX + kCounterIconSide * kCounterPulse / 2 + kCountFromIcon;
    // The picture at its largest ends at -76 + 92 * 1.15 / 2 = -23.1, so the count runs from -16.1
    // to 96: 112.1 wide, centred at 39.95.
    UILabel& label = button.look.Label("Count", {.x = (countLeft + kCountRight) / 2,
                                                 .y = kCounterIconY,
                                                 .width = kCountRight - countLeft,
                                                 .height = 60,
                                                 .size = textSize,
                                                 .ink = kCounterInk});
    label.Style().lineSpacing = 1;
    return {button.object, &label, &AddPulse(picture.Object(), kCounterPulse, 0.4f)};
}

void BuildCounters(const Pane& head, GameResultWindow& window) {
    const Counter stars = AddCounter(head, "StarGift", "star_gift", -140, 30, [&] { window.OnClickExchangesStar(); });
    window.m_starLabel = stars.label;
    window.m_statGiftTween = stars.pulse;

    // Short of full, the bank's count stands over what it holds at most, on two lines.
    const Counter bank = AddCounter(head, "Bank", "piggy_bank", 140, 24, [&] { window.OnClickReservesCoin(); });
    window.m_ReservesCoinBtn = bank.button;
    window.m_reservesCoinLabel = bank.label;
    window.m_reservesCoinTween = bank.pulse;
}

void BuildOffers(const Pane& foot, GameResultWindow& window) {
    // Makes one offer button with the video icon moved to the left, which leaves the rest of the
    // face to the caller's reward. GreyWhenOff comes after the button because it copies the
    // finished face's sprite.
    const auto offer = [&foot](std::string name, const Hue& hue, float x, Action onClick) {
        const ButtonParts button = foot.Button(
            std::move(name),
            {.style = hue, .icon = "icon_video", .x = x, .y = kOffersY, .width = 256, .height = kOfferHeight},
            std::move(onClick));
        button.icon->Object().SetLocalX(-78);
        button.object->Add<GreyWhenOff>(button, hue);
        return button;
    };
    const ButtonParts gold = offer("AdGold", kOrange, -138, [&] { window.OnClickAdGold(); });
    // The amount comes from the player asset constant, so the label follows when that number
    // changes.
    gold.look.Label("Amount", {.literal = fmt::format("+{}", PlayerAssetManager::RESULT_AD_COIN),
                               .x = 4,
                               .y = 3,
                               .width = 100,
                               .size = 34,
                               .ink = InkOn(kOrange)});
    gold.look.Picture("coin", {.x = 84, .y = 3, .scale = 0.8f});
    window.m_adGoldBtn = gold.button;

    const ButtonParts gift = offer("AdGift", kPurple, 138, [&] { window.OnClickAdItem(); });
    gift.look.Picture("gift_closed", {.x = 74, .y = 8, .scale = 0.42f});
    gift.look.Label("Plus", {.literal = "+", .x = -6, .y = 3, .size = 44, .ink = InkOn(kPurple)});
    window.m_adItemBtn = gift.button;
    // The clock until the next gift hangs from the foot of its button; the window stands higher while it shows.
    window.m_adItemCoolLabel = &gift.look.Label("CoolDown", {.y = kCoolDownY, .size = 24, .ink = kSkyInk});
    window.m_adItemCoolLabel->depth = 1;
    // The pill is a child of the label, so hiding the clock hides its ground too.
    Pane(window.m_adItemCoolLabel->Object()).Picture("pill_dark", {.width = 104, .height = kCoolDownHeight});
}

}  // namespace

void BuildGameResultWindow(SceneObject& root) {
    auto& window = root.Add<GameResultWindow>();
    // Sits on the window's root, so the bars go and come back as that object is enabled and
    // disabled.
    root.Add<HideStageBars>();
    Dialog dialog(root, {.height = GameResultWindow::kShortHeight});
    const Pane head(dialog.Head());
    const Pane foot = dialog.Group("Foot");
    window.m_back = &dialog.Frame();
    window.m_upperPart = &head.Object();
    window.m_lowerPart = &foot.Object();
    window.m_titleTxt = &dialog.Title();
    // The content reaches 155.45 above the frame and 104 below it. Half the difference, about
    // 25.7, is how far down the frame has to be for the whole to sit in the middle.
    window.m_frameDrop = (kAboveFrame - kBelowFrame) / 2;
    // Half the clock's height of 40 lies below the offers, so 20 is the extra depth while it
    // shows.
    window.m_coolDownHang = kCoolDownHeight / 2;
    dialog.CloseButton([&] { window.PlayExit(); });

    BuildCounters(head, window);
    BuildStars(head, window);
    window.m_myScore = &head.Label("Score", {.y = -224, .width = 400, .size = 46});
    head.Picture("coin", {.x = -36, .y = -274, .scale = 0.68f});
    window.m_rewardGold = &head.Label("Gold", {.x = 22, .y = -274, .width = 76, .size = 32, .ink = kGoldInk});

    constexpr float kButtonY = -352;
    // Replay spans -234 to -134 and Next -114 to 234, so the row is centred with a gap of 20.
    head.Button("Replay",
                {.style = kBlue, .icon = "icon_replay", .x = -184, .y = kButtonY, .width = 100, .silent = true},
                [&] { window.restartclick(); });
    head.Button("Next", {.text = Text::Next, .x = 60, .y = kButtonY, .width = 348, .silent = true},
                [&] { window.nextlevelclick(); });

    // Hangs on the head, so it moves with the upper part and not with the offers.
    window.m_ad = AddNativeAdPanel(head.Object(), {0, -594});
    BuildOffers(foot, window);
}

void BuildReservesCoinWindow(SceneObject& root) {
    auto& window = root.Add<ReservesCoinWindow>();
    Dialog dialog(root, {.height = 600});
    dialog.Title(Text::BankTitle);
    dialog.CloseButton([&] { window.ExitClick(); });

    dialog.Picture("glow", {.y = 136, .width = 320, .height = 320, .tint = kSunlight});
    dialog.Picture("piggy_bank", {.y = 136, .scale = 1.15f});
    AddCounterPlate(dialog, {0, -8}, {340, 64});
    dialog.Picture("coin", {.x = -160, .y = -6});
    window.m_CoinLabel = &dialog.Label("Banked", {.x = 16, .y = -6, .width = 270, .size = 32, .ink = kCounterInk});
    window.m_noticLabel = &dialog.Paragraph({.y = -100, .height = 104, .size = 28});

    const ButtonParts buy =
        dialog.Button("Buy", {.literal = "", .y = dialog.ButtonRow()}, [&] { window.ButtonClick(); });
    // Again added last, when the face is complete; the window then only has to switch m_button on
    // or off.
    buy.object->Add<GreyWhenOff>(buy, kGreen);
    window.m_button = buy.button;
    window.m_btnLabel = buy.label;
}

}  // namespace marzipan
