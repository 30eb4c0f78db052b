#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

namespace marzipan {

/// One thing that the layout check looks at, as it stands on the screen now: in layout units from the screen's lower
/// left corner, cut by the clips above it.
struct LayoutPart {
    /// A panel is a nine-slice picture, which things are written and set on; a shade dims all behind it. A touch
    /// layer is a button over the whole screen that catches what nothing else takes, and no button to look at.
    enum class Kind { Text, Button, Panel, Frame, Picture, Shade, TouchLayer };

    Kind kind;
    const SceneObject* object;
    Rect rect;
    /// The names from the view down to it.
    std::string path;
    /// Where it comes in the drawing, back to front.
    std::size_t order;
    /// The depth of the panel that it is drawn in, which orders what is drawn across views.
    int panelDepth = 0;
    /// The window frame that it lies in, or -1 on a screen or a window without one. Indexes the parts.
    int frame = -1;
    /// The scrolling list whose rows it belongs to, if any.
    const SceneObject* list = nullptr;
    /// Whether the edge of the list's viewport cuts it: what shows of it is not all of it.
    bool cut = false;
    /// For a text: where each of its lines, as wrapped and shrunk, leaves ink. For a picture: where it leaves ink, as
    /// runs of opaque blocks. A panel or a frame leaves ink all over. What a cut-out in front of it cuts away is not
    /// ink.
    std::vector<Rect> ink;
};

/// Whether `object` is `ancestor` or lies below it.
bool IsWithin(const SceneObject& object, const SceneObject& ancestor);

/// All of a screen or a window that can be seen now.
std::vector<LayoutPart> ProbeLayout(const SceneObject& view);

/// The shown banners of the advertising stand-ins, which lie above every screen and window but the full-screen
/// advertisements.
std::vector<LayoutPart> ProbeBanners();

/// The part of the screen that no notch covers, in the units of the parts.
Rect SafeLayoutArea();

/// Pixels on the screen for one of the parts' units.
float PixelsPerLayoutUnit();

/// Breaks the rules of what the texts and pictures of `view` draw, as the typesetter laid out the lines:
/// - each line of a text leaves its ink inside the panel that it is written on and inside its frame, `kInkMargin`
///   from their edges, and inside the safe area; a caption on a button's face stays on one line;
/// - no line runs into the ink of a picture on the same panel, unless it is written on it: the picture is its child
///   (a badge), holds it, or lies under all of its ink;
/// - two copies of one picture side by side, such as the markers of a gauge or the badges of two buttons, do not
///   overlap;
/// - on the whole screen that `view` is on, windows, lists and what they dim included, no text, picture, panel or
///   frame covers the ink of one drawn before it, in part or whole, where one of the two belongs to `view`. It may
///   stand wholly on that ink. A panel drawn between the two may hide the lower one, and the template may put the one
///   on the other on purpose (`kOnPurpose` lists those ways, by both sides). What a cut-out cuts away leaves no ink.
/// Light (a glow, rays) may spread behind anything.
/// It serves a part of a screen too, such as the score gauge. One line for each fault, naming the two things.
std::vector<std::string> FindInkFaults(const SceneObject& view, std::span<const std::string_view> beyondFrame = {});

/// The result window is as high as the game fixes it, which leaves no room inside for its two counters and its two
/// video offers: they stand above and below its frame.
inline constexpr std::string_view kBeyondResultFrame[] = {"game_result_window/SafeMiddle/Body/Head/StarGift",
                                                          "game_result_window/SafeMiddle/Body/Head/Bank",
                                                          "game_result_window/SafeMiddle/Body/Foot"};

/// Between the ink of a text and the edges of what it is written on, in layout units.
inline constexpr float kInkMargin = 4;

/// Breaks the rules of layout in `view`, those of `FindInkFaults` among them:
/// - each text lies inside the panel that it is written on, and inside its frame;
/// - it meets no other text and no button but its own, and has room beside the pictures drawn after it;
/// - each button, and each panel, lies inside its frame, and no two buttons meet, but the map's menu buttons folded
///   wholly under the menu's own, which takes every touch there; a button keeps a margin from the edges of the safe
///   area;
/// - a shade dims the whole screen;
/// - its texts, buttons and frames lie inside the safe area and clear of the banners drawn over them, and so do the
///   banners;
/// - a window stands in the middle of the safe area with what may leave its frame, unless a banner below pushes it up.
/// The ribbon and the close button on a frame's edge may leave the frame, and so may what `beyondFrame` names by path.
/// The rows of a list scroll under what lies in front of it, and a panel with its own shade hides what lies behind it.
/// One line for each fault, naming the two things that meet.
std::vector<std::string> FindLayoutFaults(const SceneObject& view, std::span<const std::string_view> beyondFrame = {});

}  // namespace marzipan
