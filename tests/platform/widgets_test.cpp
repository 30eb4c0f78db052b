/*
 * Plays a pointer against buttons, anchors, a scrolling list and a sprite animation, and checks
 * what gets clicked and where things end up. The helpers report to the current Input and then step
 * a frame, so each move, press and release is handled in a frame of its own. Buttons write their
 * names to the shared journal, and list rows record in rowIndices which index they show.
 */
#include <map>

#include "platform/probe.h"
#include "platform/render/sprite_renderer.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite_animation.h"

namespace marzipan {
namespace {

using testing::ElementsAre;

class WidgetsTest : public EngineTest {
protected:
    // The screen size is global, so a test that resizes it would otherwise change the next one's
    // layout.
    ~WidgetsTest() override { Screen::Resize(Screen::kLayoutWidth, Screen::kLayoutHeight); }

    /// Points are layout units from the middle of the screen.
    void MoveTo(Vector2 point) {
        Input::Current().ReportMove(point + Screen::Size() * 0.5f);
        app.Step();
    }
    void Button(bool down) {
        Input::Current().ReportButton(PointerButton::Left, down);
        app.Step();
    }
    // The pointer reaches the start before the press, so the press lands on what is there. Steps
    // count from 1 so that the last one is exactly the end point. Fewer frames make a faster drag,
    // but there must be at least one, or the release would happen at the start.
    void Drag(Vector2 from, Vector2 to, int frames = 1) {
        MoveTo(from);
        Button(true);
        for (int i = 1; i <= frames; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        Button(false);
    }
    void Click(Vector2 point) { Drag(point, point); }

    SceneObject& AddButton(SceneObject& parent, std::string name, Vector3 position = Vector3(0)) {
        SceneObject& object = parent.AddChild(name, position);
        object.Add<Collider>(Vector2(100));
        object.Add<UIButton>([this, name] { journal.push_back(name); });
        return object;
    }

    /// A 400 units high view on 50 rows of 100, made of six buttons.
    UIScrollView& AddList() {
        SceneObject& list = ui.BuildChild("list", [&](SceneObject& object) {
            object.Add<UIPanel>().clip = Rect::Around({0, 0}, {400, 400});
            object.Add<Collider>(Vector2(400));
            SceneObject& content = object.AddChild("content");
            object.Add<UIScrollView>().content = &content;
            for (int i = 0; i < 6; ++i) AddButton(content, "row");
            auto& wrap = content.Add<RecycledRows>();
            // Rows are numbered downwards from 0 to -49, which makes the 50; the six buttons are
            // moved and refilled to show them.
            wrap.minIndex = -49;
            wrap.fillRow = [this](SceneObject& row, int, int index) { rowIndices[&row] = index; };
        });
        // Filling the rows here gives each button an entry in rowIndices before the first RowAt
        // looks one up.
        list.GetInChildren<RecycledRows>()->RefreshAll();
        list.Get<UIScrollView>()->SetScrollValue(0);
        return *list.Get<UIScrollView>();
    }
    // The point must lie on a visible row: HitTest gives null where nothing is hit, and at()
    // throws for an object that is not a row.
    int RowAt(Vector2 point) {
        return rowIndices.at(&Input::Current().HitTest(point + Screen::Size() * 0.5f)->Object());
    }

    SceneObject& ui = Root().BuildChild("ui", [](SceneObject& object) { object.Add<InterfaceRoot>(); });
    std::map<SceneObject*, int> rowIndices;
};

// The order checked is panel first, then the nearer z, then the later sibling. Objects outside the
// interface come last, even at z = -9.
TEST_F(WidgetsTest, ATouchGoesToWhatIsInFront) {
    SceneObject& panel = ui.AddChild("panel");
    panel.Add<UIPanel>(5);
    SceneObject* frontToBack[] = {&AddButton(panel, "deep"), &AddButton(ui, "near", {0, 0, -1}), nullptr,
                                  &AddButton(ui, "earlier"), &AddButton(Root(), "world", {0, 0, -9})};
    // Filled in afterwards because "later" must be created after "earlier" but is expected in
    // front of it.
    frontToBack[2] = &AddButton(ui, "later");
    for (SceneObject* object : frontToBack) {
        Click({0, 0});
        // Hiding the object that should have taken the click uncovers the next one for the same
        // point.
        object->SetActive(false);
    }
    EXPECT_THAT(journal, ElementsAre("deep", "near", "later", "earlier", "world"));
}

TEST_F(WidgetsTest, ADragTellsBothObjectsAndClicksNeither) {
    for (const auto& [name, x] : {std::pair{"a", 0}, {"b", 100}}) {
        SceneObject& object = ui.AddChild(name, Vector2(x, 0));
        object.Add<Collider>(Vector2(100));
        object.Add<Probe>(journal);
    }
    Drag({0, 0}, {100, 0});
    // Entries made on each frame would bury the pointer events; what the probes noted before the
    // pointer arrived is cut off next.
    std::erase_if(journal, [](const std::string& entry) {
        return entry.ends_with("fixed") || entry.ends_with("update") || entry.ends_with("late");
    });
    journal.erase(journal.begin(), std::ranges::find(journal, "a enter"));
    // The release goes to the object that was pressed, though the pointer is over the other by
    // then, and neither notes a click.
    EXPECT_THAT(journal, ElementsAre("a enter", "a down", "a exit", "b enter", "a up"));
}

TEST_F(WidgetsTest, APressIsLostWhenItsObjectIsReusedOrTheApplicationLeaves) {
    SceneObject& button = AddButton(ui, "button");
    MoveTo({0, 0});
    Button(true);
    // Off and on again while the button is held, as when a pooled object is reused: the release
    // that follows must not click its new use.
    button.SetActive(false);
    button.SetActive(true);
    Button(false);

    Button(true);
    app.SetPaused(true);
    app.SetPaused(false);
    Button(false);
    EXPECT_THAT(journal, ElementsAre());
    // A whole click still works, so the lost presses leave nothing stuck.
    Click({0, 0});
    EXPECT_THAT(journal, ElementsAre("button"));
}

TEST_F(WidgetsTest, AnchorsFollowTheScreenAndTheWholeLayoutStaysInView) {
    SceneObject& corner = ui.AddChild("corner");
    corner.Add<ScreenAnchor>(ScreenAnchor::kTopRight, Vector2(-20, -20));
    // Expected is half the visible size less 20. At 1000 x 2500 the width stays 640 units and the
    // height grows to 640 * 2.5 = 1600, so y is 800 - 20 = 780; at 2272 x 1136 the width grows
    // instead.
    const struct {
        int width, height;
        Vector2 expected;
    } cases[] = {{640, 1136, {300, 548}}, {1000, 2500, {300, 780}}, {2272, 1136, {1116, 548}}};
    for (const auto& c : cases) {
        Screen::Resize(c.width, c.height);
        app.Step();
        EXPECT_LT(Length(Vector2(corner.LocalPosition()) - c.expected), 0.01f) << c.width;
    }
}

TEST_F(WidgetsTest, AListGlidesWrapsAndSpringsBackWithoutClickingItsRows) {
    UIScrollView& view = AddList();
    EXPECT_EQ(RowAt({0, 150}), 0);
    // The clip ends at -200, so this point is 50 below it.
    EXPECT_EQ(Input::Current().HitTest(Screen::Size() * 0.5f + Vector2(0, -250)), nullptr) << "clipped";

    Drag({0, -150}, {0, 150}, 10);
    const float atRelease = view.Position();
    app.Step(300);
    // The pointer was still moving at release, so the list must glide on by itself before it comes
    // to rest.
    EXPECT_GT(view.Position(), atRelease + 200);
    EXPECT_FALSE(view.IsMoving());
    // Row i is centred at Position() + 100 * i. At a position of 760, say, the middle shows
    // RoundToInt(-7.6), row -8. The three points test both edges and the middle, where wrapped
    // rows could leave a gap.
    for (float y : {190.f, 0.f, -190.f}) EXPECT_EQ(RowAt({0, y}), RoundToInt((y - view.Position()) / 100));

    view.SetScrollValue(1);
    const float end = view.Position();
    Drag({0, -150}, {0, 150}, 10);
    // Dragging may pull the list past its end; the frames after it must bring it back to exactly
    // the same position.
    EXPECT_GT(view.Position(), end);
    app.Step(120);
    EXPECT_EQ(view.Position(), end);
    EXPECT_EQ(RowAt({0, -150}), -49);
    // Both drags began and ended on rows, yet none was clicked; the still click below does count.
    EXPECT_THAT(journal, ElementsAre());

    Click({0, 50});
    EXPECT_THAT(journal, ElementsAre("row"));
}

TEST_F(WidgetsTest, AFrameAnimationStopsOnItsLastFrameAndStartsOver) {
    // Only the addresses are compared, so the sprites can stay empty.
    const Sprite frames[3];
    auto& renderer = ui.Add<SpriteRenderer>();
    auto& animation = ui.Add<SpriteAnimation>();
    animation.frames = {&frames[0], &frames[1], &frames[2]};
    animation.loop = false;
    animation.Play();
    app.Step(4);
    EXPECT_EQ(renderer.sprite, &frames[1]);
    app.Step(20);
    EXPECT_EQ(renderer.sprite, &frames[2]);
    EXPECT_FALSE(animation.IsPlaying());
    animation.Play();
    // Checked without a step: Play shows the first frame at once.
    EXPECT_EQ(renderer.sprite, &frames[0]);
}

}  // namespace
}  // namespace marzipan
