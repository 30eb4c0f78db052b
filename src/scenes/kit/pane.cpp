/*
 * Builds interface parts from code: each method adds a child to the pane's object, equips it and
 * returns the piece a caller may want to adjust. Groups are panes too, so positions are relative
 * to the group they are made in. Buttons come in layers: TouchArea makes the collider, the click
 * handler and an inner "Look" group, and the two button methods draw into that group, so a press
 * acts on the look and leaves the touch area alone.
 */
#include "scenes/kit/pane.h"

#include <algorithm>

#include "core/sound_manager.h"
#include "core/text_localization.h"

namespace marzipan {
namespace {

constexpr float kLineHeight = 1.4f;  // in ems
constexpr float kCaptionedButtonWidth = 300;
/// A button has a lip at its foot, so the middle of its face lies this much higher.
constexpr float kFaceLift = 3;
constexpr float kCaptionMargin = 22;
constexpr float kIconShare = 0.64f;  // of the button's height
constexpr float kIconGap = 6;
constexpr float kLowestGlossyButton = 80;
constexpr float kScrollBarWidth = 10;

/// Scales its object's sprite until it covers the screen.
class ScreenCover : public ScreenFollower {
    void Follow(Vector2 visibleSize) override {
        // The larger ratio wins. A 1000 by 1500 sprite on a 1080 by 1920 view has ratios 1.08 and
        // 1.28; at 1.28 it covers both sides and overhangs in width, while 1.08 would leave strips
        // bare.
        const Vector2 ratio = visibleSize / Object().Get<UISprite>()->size;
        Object().SetLocalScale(std::max(ratio.x, ratio.y));
    }
};

std::string_view ButtonFamily(const ButtonOptions& options) {
    // Round wins over any height. Otherwise a height of 79 gives the small family and 80 the full
    // one.
    if (options.round) return "button_round";
    return options.height < kLowestGlossyButton ? "button_small" : "button";
}

void SetFace(ButtonParts& parts, UISprite& face) {
    parts.face = &face;
    parts.button->tintTarget = &face;
    // Reads the face's present colour, so a tint must be set before this call to become the
    // button's resting and hover colour.
    parts.button->defaultColor = parts.button->hover = face.color;
}

}  // namespace

Pane Pane::Group(std::string name, Vector2 position) const {
    return Pane(m_object->AddChild(std::move(name), position));
}

Pane Pane::Anchored(std::string name, Vector2 side, Vector2 offset) const {
    const Pane group = Group(std::move(name));
    group.Object().Add<ScreenAnchor>(side, offset);
    return group;
}

Pane Pane::Raised(std::string name, int rise) const {
    // The rise counts from the nearest panel above, or from 0 without one: inside a panel of depth
    // 10, a rise of 5 gives 15.
    const DrawGroup* below = m_object->GetInParent<DrawGroup>();
    const Pane group = Group(std::move(name));
    group.Object().Add<UIPanel>((below ? below->depth : 0) + rise);
    return group;
}

UISprite& Pane::Picture(std::string_view sprite, const PictureOptions& options) const {
    SceneObject& object = m_object->AddChild(std::string(sprite), Vector2(options.x, options.y));
    auto& picture = object.Add<UISprite>(sprite);
    // A width or height of 0 keeps the sprite's own measure on that axis. The scale comes last and
    // applies to given sizes too: a width of 100 at scale 1.5 becomes 150.
    if (options.width > 0) picture.size.x = options.width;
    if (options.height > 0) picture.size.y = options.height;
    picture.size *= options.scale;
    // Only a sprite with a border may be stretched out of proportion. The first test also guards
    // against a sprite that was not found.
    picture.keepAspect = !picture.sprite || !picture.sprite->HasBorder();
    picture.color = options.tint;
    return picture;
}

UISprite& Pane::Backdrop(std::string_view sprite) const {
    UISprite& picture = Picture(sprite);
    picture.Object().Add<ScreenCover>();
    return picture;
}

UISprite& Pane::Shade(std::string name, Color color) const {
    SceneObject& object = m_object->AddChild(std::move(name));
    auto& fill = object.Add<UISprite>("white");
    fill.color = color;
    // Takes the touches that would otherwise reach what lies behind.
    object.Add<Collider>();
    object.Add<ScreenStretch>();
    return fill;
}

UILabel& Pane::Label(std::string name, const LabelOptions& options) const {
    // Without a height the label gets one line: size 40 gives 56.
    const float height = options.height > 0 ? options.height : options.size * kLineHeight;
    TextStyle style = Lettering(options.ink, options.size, {options.width, height});
    style.align = options.align;

    SceneObject& object = m_object->AddChild(std::move(name), Vector2(options.x, options.y));
    auto& label = object.Add<UILabel>(style, options.literal);
    object.Add<FontManager>();
    // Without a text the label keeps the literal, and no localization component is there to
    // replace it.
    if (options.text) object.Add<TextLocalization>(*options.text);
    return label;
}

ButtonParts Pane::TouchArea(std::string name, const TouchOptions& options, Action onClick) const {
    const Pane area = Group(std::move(name), {options.x, options.y});
    area.Object().Add<Collider>(
        Vector2(std::max(options.width, kSmallestTouch), std::max(options.height, kSmallestTouch)));
    auto& button = area.Object().Add<UIButton>([onClick = std::move(onClick), silent = options.silent] {
        // A button without an action is allowed, and still clicks audibly unless it is silent.
        if (onClick) onClick();
        // Afterwards, so that the switch that turns the effects off makes no sound.
        if (!silent) SoundManager::Instance->PlayEffect("button_click");
    });
    const Pane look = area.Group("Look");
    button.pressTarget = &look.Object();
    return {.object = &area.Object(), .button = &button, .look = look};
}

ButtonParts Pane::PictureButton(std::string name, std::string_view sprite, const PictureOptions& options,
                                Action onClick, bool silent) const {
    ButtonParts parts =
        TouchArea(std::move(name), {.x = options.x, .y = options.y, .silent = silent}, std::move(onClick));
    PictureOptions centred = options;
    // The touch area already stands at x and y; keeping them here would shift the picture twice.
    centred.x = centred.y = 0;
    SetFace(parts, parts.look.Picture(sprite, centred));
    Vector2& touch = parts.object->Get<Collider>()->size;
    // Grows the touch area to the picture's final size, scale included, but never shrinks it below
    // the smallest touch.
    touch = {std::max(touch.x, parts.face->size.x), std::max(touch.y, parts.face->size.y)};
    return parts;
}

ButtonParts Pane::Button(std::string name, const ButtonOptions& options, Action onClick) const {
    const bool captioned = options.text || options.literal;
    const float height = options.height;
    // A given width wins; otherwise a captioned button is 300 wide, and one without a caption is
    // as wide as it is high.
    const float width = options.width > 0 ? options.width : captioned ? kCaptionedButtonWidth : height;
    ButtonParts parts =
        TouchArea(std::move(name), {options.x, options.y, width, height, options.silent}, std::move(onClick));
    SetFace(parts, parts.look.Picture(options.style.Sprite(ButtonFamily(options)), {.width = width, .height = height}));

    float iconRoom = 0;
    if (!options.icon.empty()) {
        const float side = height * kIconShare;
        // Beside a caption the icon stands at the left margin. For 300 by 100 the side is 64 and x
        // is 22 + (64 - 300) / 2 = -96, so its left edge is 22 inside the button. The caption then
        // moves right by 35 and keeps 300 - 44 - 70 = 186 of width.
        const float x = captioned ? kCaptionMargin + (side - width) / 2 : 0;
        parts.icon = &parts.look.Picture(options.icon, {.x = x, .y = kFaceLift, .width = side, .height = side});
        iconRoom = side + kIconGap;
    }
    if (captioned) {
        parts.label = &parts.look.Label("Caption", {.text = options.text,
                                                    .literal = options.literal.value_or(""),
                                                    .x = iconRoom / 2,
                                                    .y = kFaceLift,
                                                    .width = width - 2 * kCaptionMargin - iconRoom,
                                                    .height = height - 6 * kFaceLift,
                                                    .size = options.size,
                                                    .ink = InkOn(options.style)});
        // Two lines do not fit between the face's edges at a size that reads: a caption shrinks onto one.
        parts.label->Style().wrap = false;
    }
    return parts;
}

UIScrollView& Pane::ScrollArea(std::string name, const ScrollOptions& options) const {
    const Vector2 size{options.width, options.height};
    // The area needs a panel of its own, because the clip set below belongs to the panel. Raised
    // takes no position, so that follows separately.
    const Pane area = Raised(std::move(name));
    SceneObject& object = area.Object();
    object.SetLocalPosition(Vector2(options.x, options.y));
    object.Group()->clip = Rect::Around({0, 0}, size);
    object.Add<Collider>(size);

    auto& view = object.Add<UIScrollView>();
    // The content's origin is the middle of the top edge, so rows run downwards at negative y.
    view.content = &area.Group("Content", {0, size.y / 2}).Object();
    // Flush with the right edge: in an area 400 wide, x is 195 and the bar spans 190 to 200.
    view.scrollBar = &area.Picture("scroll_thumb", {.x = (size.x - kScrollBarWidth) / 2, .width = kScrollBarWidth});
    return view;
}

TweenScale& AddPulse(SceneObject& object, float scale, float seconds) {
    return object.Add<TweenScale>(Vector3(1), Vector3(scale), seconds);
}

void AddSpin(SceneObject& object, float secondsPerTurn) {
    // A turn of -360 ends in the orientation it began with, so the loop has no seam. Any ease but
    // linear would make the speed falter once a turn.
    auto& spin = object.Add<TweenRotation>(Vector3(0), Vector3(0, 0, -360), secondsPerTurn);
    spin.style = TweenComponent::Style::Loop;
    spin.ease = Ease::Linear;
}

void SetDepth(SceneObject& root, int depth) {
    // Reaches only the parts that exist now; those added later keep their own depth.
    for (Drawable* part : root.GetAllInChildren<Drawable>()) part->depth = depth;
}

}  // namespace marzipan
