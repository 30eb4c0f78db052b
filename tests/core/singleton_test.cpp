/*
 * Compares a singleton placed in a scene with one created by the first call of Instance, across a
 * change of scene.
 */
#include <gtest/gtest.h>

#include "core/mono_singleton.h"
#include "platform/scene/application.h"

namespace marzipan {
namespace {

class Placed : public MonoSingleton<Placed> {};
class Made : public MonoSingleton<Made> {};

TEST(MonoSingleton, OneThatIsMadeOutlivesTheSceneAndOneThatWasDestroyedIsNotMadeAgain) {
    Application app;
    const Placed& placed = Scene::Current().Root().AddChild("Placed").Add<Placed>();
    const Made* made = Made::Instance();
    app.Step();
    EXPECT_EQ(Placed::Instance(), &placed);

    app.RegisterScene("Next", [](SceneObject&) {});
    app.LoadScene("Next");
    // The change of scene is complete only after this step. The created one must be the same
    // object, while the placed one is gone and Instance does not replace it.
    app.Step();
    ASSERT_EQ(Made::Instance(), made);
    EXPECT_EQ(made->Object().name, "(singleton) Made");
    EXPECT_EQ(Placed::Instance(), nullptr);
}

}  // namespace
}  // namespace marzipan
