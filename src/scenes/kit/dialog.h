#pragma once

#include "scenes/kit/pane.h"

namespace marzipan {

/// How a window comes and goes.
enum class Entrance {
    Pop,   ///< Springs up in the middle, and sinks away.
    Drop,  ///< Falls in from above, and leaves that way.
};

struct DialogOptions {
    float height = 480;
    float width = 540;
    Entrance entrance = Entrance::Pop;
};

/// Makes `root` a window without a frame: gives it its panel and its animation, and keeps it in the middle of the part
/// of the screen that a notch leaves. Returns the pane that is animated.
Pane WindowBody(SceneObject& root, Entrance entrance = Entrance::Pop);

/// A window in the cream frame. The origin is the middle of the frame. Keep content `kMargin` inside it, and below
/// `ContentTop()` when there is a title.
class Dialog : public Pane {
public:
    static constexpr float kMargin = 36;

    Dialog(SceneObject& root, const DialogOptions& options);

    /// The ribbon across the top edge; without `text`, code fills it.
    UILabel& Title(std::optional<Text> text = {}) const;
    /// Brown text as wide as the frame allows and, unless the options say otherwise, three lines high.
    UILabel& Paragraph(LabelOptions options) const;
    /// The cross on the top right corner, named "Close".
    ButtonParts CloseButton(Action onClick) const;

    float ContentWidth() const { return m_size.x - 2 * kMargin; }
    float ContentTop() const;
    /// The y of a row of buttons along the bottom.
    float ButtonRow() const;

    UISprite& Frame() const { return *m_frame; }
    /// Lies on the frame's top edge and holds the title and the cross. Move it along when the frame is resized.
    SceneObject& Head() const { return m_head.Object(); }

private:
    Vector2 m_size;
    UISprite* m_frame;
    Pane m_head;
};

}  // namespace marzipan
