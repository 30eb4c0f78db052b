#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/text_ids.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/tween_components.h"
#include "platform/widgets/widgets.h"
#include "scenes/kit/style.h"

namespace marzipan {

struct PictureOptions {
    float x = 0, y = 0;
    /// A side of 0 is the sprite's own. A nine-slice stretches; any other sprite fits inside and keeps its shape.
    float width = 0, height = 0;
    float scale = 1;
    Color tint = kWhite;
};

struct LabelOptions {
    /// Follows the language. Leave it out for a label that code fills.
    std::optional<Text> text;
    /// For what reads the same in every language.
    std::string_view literal;
    float x = 0, y = 0;
    /// The box that the text wraps and shrinks into. Without a height it is one line high; without a width, endless.
    float width = 0, height = 0;
    float size = 30;
    Ink ink = kBrownInk;
    Align align = Align::Center;
};

struct ButtonOptions {
    Hue style = kGreen;
    std::optional<Text> text;
    /// Gives it a caption that code fills, or that reads the same in every language.
    std::optional<std::string_view> literal;
    /// A sprite's name. It stands left of the caption, or alone in the middle.
    std::string_view icon;
    float x = 0, y = 0;
    /// 0 is 300 with a caption and square without.
    float width = 0, height = 88;
    float size = 36;
    bool round = false;
    /// For a handler that plays a sound of its own in place of the click.
    bool silent = false;
};

struct TouchOptions {
    float x = 0, y = 0;
    float width = kSmallestTouch, height = kSmallestTouch;
    bool silent = false;
};

struct ScrollOptions {
    float x = 0, y = 0, width = 0, height = 0;
};

struct ButtonParts;

/// Adds the interface's common parts to an object. They are drawn, and touched, in the order of adding: the last on
/// top. A pane is only a handle; copy it freely.
class Pane {
public:
    explicit Pane(SceneObject& object) : m_object(&object) {}

    SceneObject& Object() const { return *m_object; }

    /// An empty child, to move, hide or animate several things as one.
    Pane Group(std::string name, Vector2 position = Vector2(0)) const;
    /// A group that stays at a side of the screen, such as `ScreenAnchor::kTop`.
    Pane Anchored(std::string name, Vector2 side, Vector2 offset = Vector2(0)) const;
    /// A group with a panel of its own, `rise` depths above this one's.
    Pane Raised(std::string name, int rise = 1) const;

    /// Its object is named after the sprite. With an empty name give it a size, for the sprite that code will set.
    UISprite& Picture(std::string_view sprite, const PictureOptions& options = {}) const;
    /// A picture that covers the whole screen, whatever its shape.
    UISprite& Backdrop(std::string_view sprite) const;
    /// One colour over the whole screen, which keeps touches from what lies behind it.
    UISprite& Shade(std::string name, Color color = kShade) const;

    UILabel& Label(std::string name, const LabelOptions& options) const;

    ButtonParts Button(std::string name, const ButtonOptions& options, Action onClick) const;
    /// A button that is nothing but its picture. A `silent` one makes no click.
    ButtonParts PictureButton(std::string name, std::string_view sprite, const PictureOptions& options, Action onClick,
                              bool silent = false) const;
    /// A button without a look: add one to its `look`.
    ButtonParts TouchArea(std::string name, const TouchOptions& options, Action onClick) const;

    /// A clipped list with a scroll bar. Fill `Pane(*view.content)` downwards from y = 0, and set `contentBottom`.
    UIScrollView& ScrollArea(std::string name, const ScrollOptions& options) const;

private:
    SceneObject* m_object;
};

/// What a button is made of; the parts that it lacks are null.
struct ButtonParts {
    /// Carries the name and the touch area. Hide, move or animate this one.
    SceneObject* object;
    UIButton* button;
    /// Sinks when the button is pressed.
    Pane look;
    UISprite* face = nullptr;
    UISprite* icon = nullptr;
    UILabel* label = nullptr;
};

/// Makes the object swell and shrink for as long as the result is enabled.
TweenScale& AddPulse(SceneObject& object, float scale = 1.1f, float seconds = 0.5f);

/// Turns the object clockwise without end.
void AddSpin(SceneObject& object, float secondsPerTurn);

/// For all that the object and those below it draw.
void SetDepth(SceneObject& root, int depth);

}  // namespace marzipan
