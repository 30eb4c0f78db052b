/*
 * Walks the gallery of views in each language, gives every view a row of portrait shapes with and
 * without a notch, and reports what FindLayoutFaults finds there. Two further tests turn to the
 * check itself: they build small views that break one rule each, and expect the fault to be named,
 * or build sound ones and expect silence. Screen size, unsafe bands and service faults are static
 * state that outlives a test, so the code puts back what it changes. Coordinates count from the
 * middle of the parent, with y upwards, and what is added later is drawn on top unless a depth
 * says otherwise.
 */
#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>
#include <vector>

#include "core/data/table_rows.h"
#include "core/window_manager.h"
#include "platform/online/faults.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widgets.h"
#include "playtest/gallery.h"
#include "playtest/layout_probe.h"
#include "scenes/kit/pane.h"
#include "scenes/kit/style.h"
#include "support/map_fixture.h"
#include "ui/ui_world_map.h"

namespace marzipan {
namespace {

/// A notch, or the camera in a hole, takes this share of the screen's height at the top.
constexpr float kNotchShare = 0.04f;

/// Portrait phones and tablets, from 3:4 to 9:21.
constexpr PixelSize kSizes[] = {{768, 1024},  {480, 854},   {640, 1136}, {1080, 2340},
                                {1080, 2400}, {1080, 2520}, {1440, 3200}};

// The band is rounded to whole pixels: a notch on a screen 2520 high takes 0.04 * 2520 = 100.8, so
// 101. Without a notch the band is set to 0, which also clears the one left by the call before.
void Reshape(PixelSize size, bool notched) {
    Screen::Resize(size.width, size.height);
    const int band = notched ? static_cast<int>(std::lround(kNotchShare * static_cast<float>(size.height))) : 0;
    Screen::SetUnsafeBands(band, 0);
}

/// Every view of the gallery, at every portrait shape, in one language.
class LayoutTest : public testing::TestWithParam<std::string_view> {
protected:
    // Runs even when the walk breaks off halfway, so that neither an odd screen shape nor a
    // service fault reaches the next test in the same process.
    void TearDown() override {
        Reshape({Screen::kLayoutWidth, Screen::kLayoutHeight}, false);
        ServiceFaults::Set("all", ServiceFault::ok);
    }

    Driver driver;
};

TEST_P(LayoutTest, EverythingFitsAtEveryShape) {
    WalkGallery(driver, {.language = std::string(GetParam())}, [&](const GalleryView& view) {
        // Seven sizes, each with and without a notch, make 14 checks of every view.
        for (const PixelSize size : kSizes) {
            for (const bool notched : {false, true}) {
                Reshape(size, notched);
                // The views get time to follow the new shape before they are measured.
                driver.Wait(2);
                for (const std::string& fault : FindLayoutFaults(*view.root, view.beyondFrame)) {
                    // ADD_FAILURE does not end the test, so one run lists the faults of all shapes
                    // and views.
                    ADD_FAILURE() << view.name << " at " << size.width << "x" << size.height
                                  << (notched ? " with a notch" : "") << " in " << GetParam() << ": " << fault;
                }
            }
        }
        // The gallery walk goes on from here to its next view, and should do so at the layout's
        // own size, not at the last shape tried.
        Reshape({Screen::kLayoutWidth, Screen::kLayoutHeight}, false);
        driver.Wait(2);
    });
}

using LayoutCheckTest = MapFixture;

/// The check itself, on views made for it: each breaks one rule, and the check names what does.
TEST_F(LayoutCheckTest, NamesTheThingsThatBreakARule) {
    OpenMap();
    Windows().CloseAll();
    using testing::HasSubstr;
    struct Case {
        std::string_view name;
        std::function<void(const Pane&)> build;
        // Parts that must all occur in one and the same reported fault. An empty list means that
        // nothing at all may be reported.
        std::vector<std::string_view> fault;
    };
    // A frame 400 by 300 around the middle, so its edges lie at 200 to either side and at 150
    // above and below.
    const auto framed = [](const Pane& view) { view.Picture("frame", {.width = 400, .height = 300}); };
    const Case cases[] = {
        {"everything in its place",
         [&](const Pane& view) {
             framed(view);
             view.Label("Text", {.literal = "Hello", .y = 60, .width = 300});
             view.Button("OK", {.literal = "OK", .y = -60}, {});
         },
         {}},
        {"a button below its frame",
         [&](const Pane& view) {
             framed(view);
             // The frame ends at -150, so even the middle of this button lies 10 below it.
             view.Button("Low", {.literal = "Low", .y = -160}, {});
         },
         {"button Case/Low", "hangs out of its frame Case/frame", "at the bottom"}},
        {"two buttons on each other",
         [](const Pane& view) {
             view.Button("Left", {.literal = "Left"}, {});
             view.Button("Right", {.literal = "Right", .x = 100}, {});
         },
         {"button Case/Left", "overlaps button Case/Right"}},
        {"a text on a button of another",
         [](const Pane& view) {
             view.Button("Button", {.literal = "Go"}, {});
             view.Label("Text", {.literal = "Over it", .width = 200});
         },
         {"text Case/Text", "lies on button Case/Button"}},
        {"a text that runs out of its panel",
         [](const Pane& view) {
             view.Picture("inset", {.width = 100, .height = 60});
             view.Label("Text", {.literal = "Far too long for it", .width = 400});
         },
         {"text Case/Text", "runs out of the panel Case/inset"}},
        {"a text against the picture after it",
         [](const Pane& view) {
             // The text is aligned to the right edge of its label, at 100. The coin starts at 125
             // - 20 = 105, which leaves a gap of 5.
             view.Label("Text", {.literal = "Up to here", .width = 200, .align = Align::Right});
             view.Picture("coin", {.x = 125, .width = 40, .height = 40});
         },
         {"text Case/Text", "of room beside picture Case/coin"}},
        {"a caption that wraps on its button",
         [](const Pane& view) {
             // The button's caption is set to wrap through the returned handle, after the button
             // has been built.
             view.Button("Narrow", {.literal = "Far too many words", .width = 160}, {}).label->Style().wrap = true;
         },
         {"text Case/Narrow/Look/Caption", "wraps onto 3 lines on button Case/Narrow"}},
        {"ink at the edge of its panel",
         [](const Pane& view) {
             view.Picture("inset", {.width = 200, .height = 34});
             // A text of size 30 in a panel 34 high leaves little room above and below, and the g
             // reaches under the baseline.
             view.Label("Text", {.literal = "Jigsaw", .width = 180, .height = 34, .size = 30});
         },
         {"text Case/Text", "has ink on line 1", "past the margin of panel Case/inset"}},
        {"ink on a picture of its panel",
         [](const Pane& view) {
             view.Picture("inset", {.width = 400, .height = 100});
             // The coin covers 20 to 60 and the label -150 to 150. The text is added last, so here
             // the ink lies on the picture and not the other way round.
             view.Picture("coin", {.x = 40, .width = 40, .height = 40});
             view.Label("Text", {.literal = "Hello there", .width = 300});
         },
         {"text Case/Text", "has ink on line 1", "from the ink of picture Case/coin", "on panel Case/inset"}},
        {"two markers on each other",
         [](const Pane& view) {
             view.Picture("inset", {.width = 400, .height = 100});
             // Markers 36 wide with their middles 20 apart overlap by 16. Both have the same name,
             // hence the same path twice in the expected fault.
             for (const float x : {0.f, 20.f}) view.Group("Marker", {x, 0}).Picture("star_empty", {.width = 36});
         },
         {"picture Case/Marker/star_empty", "overlaps picture Case/Marker/star_empty", "on panel Case/inset"}},
        {"a picture over the ink of a text",
         [](const Pane& view) {
             view.Label("Text", {.literal = "Hello there", .width = 300});
             // Same places as in the case of ink on a picture, but with the coin added after the
             // text. Faults of one thing lying over another give paths from Interface, while those
             // about edges and overlaps give them from Case.
             view.Picture("coin", {.x = 40, .width = 40, .height = 40});
         },
         {"picture Interface/Case/coin", "lies over the ink of text Interface/Case/Text"}},
        {"a small picture on a line of text",
         [](const Pane& view) {
             view.Label("Text", {.literal = "Hello there", .width = 300});
             // At 14 by 14 the coin hides a small part of the line, which must be enough for a
             // fault.
             view.Picture("coin", {.width = 14, .height = 14});
         },
         {"picture Interface/Case/coin", "lies over the ink of text Interface/Case/Text"}},
        {"two pictures on each other",
         [](const Pane& view) {
             view.Picture("coin", {.width = 60, .height = 60});
             // The star starts at 0 and so covers the right half of the coin, which ends at 30.
             view.Picture("star", {.x = 30, .width = 60, .height = 60});
         },
         {"picture Interface/Case/star", "lies over picture Interface/Case/coin"}},
        {"a frame over its window's text",
         [](const Pane& view) {
             view.Label("Text", {.literal = "Hello", .y = 60, .width = 300});
             // The sizes are those of the sound first case; the order alone makes the fault, since
             // the frame now comes after the text.
             view.Picture("frame", {.width = 400, .height = 300});
         },
         {"frame Interface/Case/frame", "hides the ink of text Interface/Case/Text"}},
        {"a picture cut by a panel drawn after it",
         [](const Pane& view) {
             view.Picture("coin", {.width = 60, .height = 60});
             // The panel starts at 60 - 50 = 10 and cuts off the coin's right third, from 10 to
             // 30.
             view.Picture("inset", {.x = 60, .width = 100, .height = 100});
         },
         {"panel Interface/Case/inset", "lies over picture Interface/Case/coin"}},
        {"a badge cut by a box",
         [](const Pane& view) {
             const Pane badge = view.Group("Badge", {0, -40});
             badge.Picture("badge_green");
             badge.Label("Count", {.literal = "3", .width = 34, .size = 23});
             // The box reaches down to 20 - 50 = -30, and the badge has its middle at -40, so the
             // upper part of the badge is covered.
             view.Picture("talk_box", {.y = 20, .width = 300, .height = 100});
         },
         {"panel Interface/Case/talk_box", "lies over panel Interface/Case/Badge/badge_green"}},
        {"two lists that overlap",
         [](const Pane& view) {
             // The lists cover 0 to 120 and -80 to 40. Their panels are 100 high and 80 apart, so
             // they overlap by 20.
             for (const auto& [name, y] : {std::pair("First", 60.f), std::pair("Second", -20.f)}) {
                 const UIScrollView& list = view.ScrollArea(name, {.y = y, .width = 300, .height = 120});
                 Pane(*list.content).Picture("inset", {.y = -60, .width = 280, .height = 100});
             }
         },
         {"panel Interface/Case/Second/Content/inset", "lies over panel Interface/Case/First/Content/inset"}},
        {"a layer of a button's face over its caption",
         [](const Pane& view) {
             // Added to the button's own face, where it comes after the caption and so lies on it.
             view.Button("Go", {.literal = "Go on", .width = 300}, {})
                 .look.Picture("coin", {.width = 60, .height = 60});
         },
         {"picture Interface/Case/Go/Look/coin", "lies over the ink of text Interface/Case/Go/Look/Caption"}},
        {"a band over more of the chef than his feet",
         [](const Pane& view) {
             // The nested groups give the path that the fault names. The banner reaches up to 70,
             // past the middle of the chef at 60, so it hides more than his lower half.
             const Pane band = view.Group("mission_window").Group("Body").Group("Band");
             band.Picture("guide_talk", {.y = 60, .scale = 0.5f});
             band.Picture("banner", {.width = 400, .height = 140});
         },
         {"panel Interface/Case/mission_window/Body/Band/banner",
          "lies over picture Interface/Case/mission_window/Body/Band/guide_talk"}},
        // Each of these covers what a template does put over it, but not in the way that it means.
        {"a won star beside its place",
         [](const Pane& view) {
             const Pane place = view.Group("StarPlace");
             place.Picture("star_big_empty", {.width = 120, .height = 120});
             // Both stars are 120 wide, so a shift of 20 leaves a strip of the empty one showing
             // at the left.
             place.Group("Star").Picture("star_big", {.x = 20, .width = 120, .height = 120});
         },
         {"picture Interface/Case/StarPlace/Star/star_big", "picture Interface/Case/StarPlace/star_big_empty"}},
        {"a piece off the middle of its tile",
         [](const Pane& view) {
             const Pane board = view.Group("Board");
             board.Group("Tiles").Picture("tile_0", {.width = 84, .height = 84});
             // Piece and tile have the same size, so a shift of 20 uncovers part of the tile and
             // hangs over its other side.
             board.Group("Pieces").Picture("piece_blue", {.x = 20, .width = 84, .height = 84});
         },
         {"picture Interface/Case/Board/Pieces/piece_blue", "lies over picture Interface/Case/Board/Tiles/tile_0"}},
        {"a gauge's fill over its markers",
         [](const Pane& view) {
             const Pane gauge = view.Group("Gauge");
             // The marker is added before the fill, which therefore ends up on top of it.
             gauge.Group("Marker").Picture("star_empty", {.width = 36, .height = 36});
             gauge.Picture("gauge_fill");
         },
         {"picture Interface/Case/Gauge/gauge_fill", "picture Interface/Case/Gauge/Marker/star_empty"}},
        {"a pinwheel at the foot of its stick",
         [](const Pane& view) {
             const Pane mill = view.Group("Mill");
             mill.Picture("pinwheel_stick");
             mill.Picture("pinwheel", {.y = -60});
         },
         {"picture Interface/Case/Mill/pinwheel", "lies over picture Interface/Case/Mill/pinwheel_stick"}},
        {"a button of the map over its list's own part",
         [](const Pane& view) {
             const Pane map = view.Group("WorldMap");
             const UIScrollView& list = map.ScrollArea("StageList", {.width = 400, .height = 400});
             // Put on the list's object and not into its content, so it counts as a part of the
             // list itself and not as something that scrolls.
             Pane(list.Object()).Picture("inset", {.width = 400, .height = 100});
             // The coin covers 150 to 210, and the panel ends at 200, so they share a strip 50
             // wide.
             map.Raised("Front", 2).Picture("coin", {.x = 180, .width = 60, .height = 60});
         },
         {"picture Interface/Case/WorldMap/Front/coin", "lies over panel Interface/Case/WorldMap/StageList/inset"}},
        {"what a window builds on its head, over what its shade dims",
         [&](const Pane& view) {
             // Added before the shade, this stands for the screen behind the window. It reaches up
             // to 170 and the frame to 150, while the coin on the head covers 140 to 200: between
             // 150 and 170 it lies on the dimmed panel with no frame in between.
             view.Picture("inset", {.width = 600, .height = 340});
             view.Shade("Shade");
             framed(view);
             view.Group("Head", {0, 150}).Picture("coin", {.y = 20, .width = 60, .height = 60});
         },
         {"picture Interface/Case/Head/coin", "lies over panel Interface/Case/inset"}},
        {"a shade that leaves the top of the screen bare",
         [](const Pane& view) {
             // The shade moves down with its group, which uncovers 40 at the top.
             view.Group("Low", {0, -40}).Shade("Shade");
         },
         {"Case/Low/Shade", "leaves the screen undimmed by 40.0 at the top"}},
        {"a button at the screen's edge",
         [](const Pane& view) {
             // The button's middle is 42 from the right edge of the layout, so any half width
             // above 36 brings it within 6.
             view.Button("Edge", {.literal = "", .icon = "icon_plus", .x = Screen::kLayoutWidth / 2.f - 42}, {});
         },
         {"button Case/Edge", "comes within 6 of the edge of the safe area"}},
        {"a window above the middle",
         [](const Pane& view) {
             // On a layout 1136 high the frame's middle is 568 - 200 = 368 from the top. Half its
             // height of 300 leaves 368 - 150 = 218 above, and 1136 - 368 - 150 = 618 below.
             view.Group("High", {0, 200}).Picture("frame", {.width = 400, .height = 300});
         },
         {"frame Case/High/frame", "leaves 218 above and 618 below"}},
        {"a button under the notch",
         [](const Pane& view) {
             // Set while the view is built, so that the band is there when the check runs; the
             // loop below clears it after every case. The button's middle is 50 below the top,
             // inside a band of a tenth of the height.
             Screen::SetUnsafeBands(Screen::Height() / 10, 0);
             view.Anchored("Top", ScreenAnchor::kTop).Button("High", {.literal = "High", .y = -50}, {});
         },
         {"button Case/Top/High", "reaches out of the safe area", "at the top"}},
    };
    SceneObject& interface = *Scene::Current().Root().Find("Interface");
    // Nothing of the map lies behind the views made for the check.
    SceneObject& map = UI_WorldMap::Instance->Object();
    map.SetActive(false);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SceneObject& view = interface.AddChild("Case");
        test.build(Pane(view));
        // The new view needs a moment to be laid out before it can be measured.
        driver.Wait(2);
        const std::vector<std::string> faults = FindLayoutFaults(view);
        if (test.fault.empty()) {
            EXPECT_THAT(faults, testing::IsEmpty());
        } else {
            std::vector<testing::Matcher<const std::string&>> parts;
            parts.reserve(test.fault.size());
            for (std::string_view part : test.fault) parts.push_back(HasSubstr(std::string(part)));
            // Other faults may be reported beside the expected one, as a view made to break one
            // rule can touch another.
            EXPECT_THAT(faults, testing::Contains(testing::AllOfArray(parts)));
        }
        // The view goes before the next one of the same name is added, or the two would lie on
        // each other and their paths would be the same.
        view.Destroy();
        Screen::SetUnsafeBands(0, 0);
        driver.Wait(1);
    }
    // Reached after failed cases too, since the loop uses EXPECT and not ASSERT.
    map.SetActive(true);
}

/// The picture rule looks at the whole screen: a window's picture may not cover a text of what the window is opened
/// over, dimmed or not, unless a panel of the window hides the text.
TEST_F(LayoutCheckTest, HoldsAWindowsPicturesAwayFromTheTextsOfTheScreenBehindIt) {
    OpenMap();
    Windows().CloseAll();
    SceneObject& interface = *Scene::Current().Root().Find("Interface");
    struct Case {
        std::string_view name;
        // The first two say what the window has besides its picture, the last whether a fault is
        // due.
        bool shade, panel, fault;
    };
    for (const Case test :
         {Case{"over the screen", false, false, true}, Case{"over a dimmed screen", true, false, true},
          Case{"over a panel of the window", true, true, false}}) {
        SCOPED_TRACE(test.name);
        SceneObject& screen = interface.AddChild("Behind");
        Pane(screen).Label("Score", {.literal = "12345", .width = 300});
        // The window is a sibling of the screen behind it, raised by the depth of a window so that
        // it is drawn above.
        const Pane window = Pane(interface).Raised("Window", kWindowDepth);
        if (test.shade) window.Shade("Shade");
        // Comes before the picture and covers the whole width of the label, 400 against 300, so
        // the text is already hidden when the picture is drawn.
        if (test.panel) window.Picture("inset", {.width = 400, .height = 100});
        window.Picture("guide_happy", {.y = 60, .scale = 0.5f});
        driver.Wait(2);
        const testing::Matcher<const std::string&> fault =
            testing::AllOf(testing::HasSubstr("picture Interface/Window/guide_happy"),
                           testing::HasSubstr("lies over the ink of text Interface/Behind/Score"));
        // The window alone is passed in, yet the text belongs to its sibling: the fault can be
        // found just because the rule looks beyond the view it is given.
        const std::vector<std::string> faults = FindLayoutFaults(window.Object());
        if (test.fault) {
            EXPECT_THAT(faults, testing::Contains(fault));
        } else {
            // Asks for the absence of this one fault; others do not matter here.
            EXPECT_THAT(faults, testing::Not(testing::Contains(fault)));
        }
        window.Object().Destroy();
        screen.Destroy();
        driver.Wait(1);
    }
}

// One language of each direction also runs with the rest of the binary in one process. The others run one process
// each only: in that one they would add two minutes of the same code, and leave no state of their own.
constexpr std::array<std::string_view, 2> kBothDirections = {"en", "ar"};

// What is left of kLanguageCodes without the two above, in the same order, so that no language is
// run by both suites.
std::vector<std::string_view> OtherLanguages() {
    std::vector<std::string_view> others;
    std::ranges::copy_if(kLanguageCodes, std::back_inserter(others), [](std::string_view code) {
        return std::ranges::find(kBothDirections, code) == kBothDirections.end();
    });
    return others;
}

const auto kLanguageName = [](const auto& language) { return std::string(language.param); };
// The prefixes Directions and Translated are part of the tests' names, which lets a filter pick
// either group.
INSTANTIATE_TEST_SUITE_P(Directions, LayoutTest, testing::ValuesIn(kBothDirections), kLanguageName);
INSTANTIATE_TEST_SUITE_P(Translated, LayoutTest, testing::ValuesIn(OtherLanguages()), kLanguageName);

}  // namespace
}  // namespace marzipan
