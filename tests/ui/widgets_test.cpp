/*
 * Checks small widgets at chosen frame counts in a bare application, above all what an
 * interruption such as a second Play, a Stop, a Pause or a deactivation leaves behind.
 */
#include <gmock/gmock.h>

#include "platform/render/masks.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/application.h"
#include "ui/map_decorations.h"
#include "ui/widgets/small_widgets.h"
#include "ui/widgets/sprite_animations.h"

namespace marzipan {
namespace {

class GameWidgetTest : public testing::Test {
protected:
    Application app;
    // app is declared first, so it is built before this initialiser asks for the current scene.
    SceneObject& object = Scene::Current().Root().AddChild("Widget");
    const Sprite first{}, second{};
};

TEST_F(GameWidgetTest, AnAnimationCallsBackOnceAtItsEndUnlessItWasStopped) {
    const auto& picture = object.Add<SpriteRenderer>();
    auto& animation = object.Add<UI2DSpriteAnimationEx>();
    animation.frames = {&first, &second};
    animation.loop = false;
    int ends = 0;
    animation.Play([&ends] { ++ends; });
    // Playing again without a callback keeps the one already given, which fires once over the two
    // full runs, not once per run.
    animation.Play();
    app.Step(30);
    animation.Play();
    app.Step(30);
    EXPECT_EQ(ends, 1);

    animation.Play([&ends] { ++ends; });
    // Stop drops the pending callback as well as the picture, so the next full run leaves ends at
    // 1.
    animation.Stop();
    EXPECT_EQ(picture.sprite, nullptr);
    animation.Play();
    app.Step(30);
    EXPECT_EQ(ends, 1);
}

TEST_F(GameWidgetTest, TheMaskFollowsTheFramesUntilAPause) {
    object.Add<SpriteRenderer>();
    const auto& mask = object.Add<SpriteMask>();
    auto& animation = object.Add<UI2DSpriteAnimationWithMask>();
    animation.frames = {&first, &second};
    animation.Play();
    EXPECT_EQ(mask.sprite, &first);
    app.Step(5);
    EXPECT_EQ(mask.sprite, &second);
    animation.Pause();
    EXPECT_EQ(mask.sprite, nullptr);
}

TEST_F(GameWidgetTest, ListedObjectsAppearInTurnAndAnInterruptionHidesThem) {
    SceneObject &a = object.AddChild("A"), &b = object.AddChild("B");
    SceneObject& list = object.BuildChild("List", [&](SceneObject& made) {
        // The null entry checks that a gap in the list is passed over: B after it must still
        // appear.
        made.Add<ObjectControl>().m_ListObj = {&a, nullptr, &b};
    });
    app.Step(5);
    EXPECT_TRUE(a.ActiveSelf() && !b.ActiveSelf());
    list.SetActive(false);
    app.Step(10);
    EXPECT_FALSE(a.ActiveSelf() || b.ActiveSelf());
    list.SetActive(true);
    app.Step(7);
    EXPECT_TRUE(a.ActiveSelf() && b.ActiveSelf());
}

TEST_F(GameWidgetTest, RockingOnceSwingsBothWaysAndCanBePlayedAgain) {
    auto& rocking = object.Add<Rocking>();
    for (int run = 0; run < 2; ++run) {
        rocking.Actor();
        app.Step(126);
        // remainder brings the angle into -180 to 180, so 350 reads as -10.
        EXPECT_NEAR(std::remainder(object.LocalAngle(), 360), -10, 0.1);
        app.Step(200);
        EXPECT_NEAR(std::remainder(object.LocalAngle(), 360), 10, 0.1);
        EXPECT_FALSE(rocking.IsPlay());
    }
}

}  // namespace
}  // namespace marzipan
