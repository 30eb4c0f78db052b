/*
 * Turns a plain object into a window, and lays a frame, a ribbon, text and a cross on it.
 * WindowBody nests root, safe middle and body: the clips move the body while the root's panel
 * fades. A bool on the animator leads from the opening clip to the closing one, whose last step
 * calls the pop method of the Parent or Child on the root. Dialog is a pane over that body and
 * derives its measures from the frame's size.
 */
#include "scenes/kit/dialog.h"

#include "core/screen_fitting.h"
#include "platform/tween/animator.h"
#include "ui/widgets/window_animators.h"

namespace marzipan {
namespace {

constexpr float kOpenSeconds = 0.3f;
constexpr float kFadeInSeconds = 0.12f;
constexpr float kCloseSeconds = 0.16f;

constexpr Vector2 kRibbonSize{416, 96};
constexpr float kRibbonTails = 120;
constexpr float kCloseInset = 18;
constexpr float kButtonRowHeight = 84;
constexpr float kParagraphHeight = 120;

/// Where a window is while it cannot be seen.
struct Pose {
    float y;
    float scale;
};

void AddClips(SceneObject& root, SceneObject& body, Pose from, Pose to, std::string closeBool, Action onClosed) {
    DrawGroup& panel = *root.Group();
    const auto open = [&body, &panel, from](Sequence& clip) {
        // Set whenever the clip is built, because a window that opens again would otherwise start
        // from the pose its closing left.
        body.SetLocalY(from.y);
        body.SetLocalScale(from.scale);
        panel.alpha = 0;
        // OutBack overshoots before it settles. The fade is shorter, so the window is opaque by
        // then.
        clip.Append(Tweens::Scale(body, 1.f, kOpenSeconds).SetEase(Ease::OutBack))
            .Join(Tweens::LocalMoveY(body, 0, kOpenSeconds).SetEase(Ease::OutBack))
            .Join(Tweens::Fade(panel, 1, kFadeInSeconds));
    };
    // Sets no starting pose, so it continues from wherever the body is. The callback comes after
    // the joined tweens, so the window is popped only once it has faded out.
    const auto close = [&body, &panel, to, onClosed](Sequence& clip) {
        clip.Append(Tweens::Scale(body, to.scale, kCloseSeconds).SetEase(Ease::InQuad))
            .Join(Tweens::LocalMoveY(body, to.y, kCloseSeconds).SetEase(Ease::InQuad))
            .Join(Tweens::Fade(panel, 0, kCloseSeconds).SetEase(Ease::InQuad))
            .AppendCallback(onClosed);
    };

    auto& animator = root.Add<Animator>();
    animator.AddState("Open", {open});
    animator.AddState("Close", {close});
    animator.AddTransition("Open", "Close", closeBool);
    // For a window that its own closing opens again.
    animator.AddTransition("Close", "Open", closeBool, false);
}

}  // namespace

Pane WindowBody(SceneObject& root, Entrance entrance) {
    root.Add<UIPanel>(kWindowDepth);
    // The animations move the body; this one keeps it clear of a notch.
    SceneObject& middle = root.AddChild("SafeMiddle");
    middle.Add<SafeAreaMiddle>();
    SceneObject& body = middle.AddChild("Body");
    if (entrance == Entrance::Pop) {
        auto& closer = root.Add<Parent>();
        AddClips(root, body, {0, 0.7f}, {-70, 0.9f}, Parent::kCloseBool, [&closer] { closer.Popup_pop_WorldMap(); });
    } else {
        auto& closer = root.Add<Child>();
        // The scale stays 1 and only y changes: in from 260 above the middle, out to 200 above it.
        AddClips(root, body, {260, 1}, {200, 1}, Child::kCloseBool, [&closer] { closer.Popup_pop(); });
    }
    return Pane(body);
}

// The base is built first, so the body exists before the members add to it. The frame is declared
// before the head and so is added first.
Dialog::Dialog(SceneObject& root, const DialogOptions& options)
    : Pane(WindowBody(root, options.entrance)),
      m_size(options.width, options.height),
      m_frame(&Picture("frame", {.width = options.width, .height = options.height})),
      m_head(Group("Head", {0, options.height / 2})) {}

UILabel& Dialog::Title(std::optional<Text> text) const {
    m_head.Picture("ribbon", {.width = kRibbonSize.x, .height = kRibbonSize.y});
    return m_head.Label(
        "Title",
        {.text = text, .y = 5, .width = kRibbonSize.x - kRibbonTails, .height = 64, .size = 40, .ink = InkOn(kPink)});
}

UILabel& Dialog::Paragraph(LabelOptions options) const {
    // Zero means not set: a window 540 wide gives 540 - 2 * 36 = 468.
    if (options.width == 0) options.width = ContentWidth();
    if (options.height == 0) options.height = kParagraphHeight;
    return Label("Paragraph", options);
}

ButtonParts Dialog::CloseButton(Action onClick) const {
    return m_head.PictureButton("Close", "button_close", {.x = m_size.x / 2 - kCloseInset, .y = -kCloseInset},
                                std::move(onClick));
}

float Dialog::ContentTop() const {
    // For a height of 480: 240 - 48 - 12 = 180, just below the ribbon's lower half.
    return m_size.y / 2 - kRibbonSize.y / 2 - 12;
}

float Dialog::ButtonRow() const {
    // Measured up from the bottom edge: a height of 480 gives 84 - 240 = -156.
    return kButtonRowHeight - m_size.y / 2;
}

}  // namespace marzipan
