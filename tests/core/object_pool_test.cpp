/*
 * Drives the object pool inside a live scene: the tests take instances of a template, give them
 * back and look at what the next request yields. The fixture hangs the pool and a field under the
 * root of the current scene; the field is the parent for which instances are requested. Its
 * template carries a component that counts how often it is enabled, which shows when an instance
 * came to life.
 */
#include "core/object_pool.h"

#include <gtest/gtest.h>

#include "board/board.h"
#include "platform/scene/application.h"
#include "scenes/board_templates.h"

namespace marzipan {
namespace {

struct EnableCounter : Component {
    int count = 0;
    void OnEnable() override { ++count; }
};

class PoolTest : public testing::Test {
protected:
    Application app;
    ObjectPool& pool = Scene::Current().Root().AddChild("Pool").Add<ObjectPool>();
    SceneObject& field = Scene::Current().Root().AddChild("Field", Vector2(3, 4));
    const Template* spark = Template::Register("test/spark", [](SceneObject& object) { object.Add<EnableCounter>(); });
};

TEST_F(PoolTest, HandsOutTheFirstFreeInstanceAndEnablesItOnlyThen) {
    ASSERT_TRUE(pool.CreatePool(spark, 1));
    EXPECT_FALSE(pool.CreatePool(spark, 5));
    SceneObject* first = pool.GetObject(spark, field);
    // The pool was filled with one instance, which is already out, so this request has to be met
    // by another.
    SceneObject* second = pool.GetObject(spark, field);
    ASSERT_NE(first, second);
    EXPECT_EQ(first->Get<EnableCounter>()->count, 1);
    EXPECT_EQ(second->Get<EnableCounter>()->count, 1);
    EXPECT_EQ(first->Parent(), &field);
    EXPECT_EQ(first->Position(), Vector3(0));

    first->SetLocalScale(2);
    pool.Restore(*second);
    pool.Restore(*first);
    EXPECT_TRUE(field.Children().empty());
    // The second instance came back before the first, yet the first is handed out: the order of
    // return does not count.
    EXPECT_EQ(pool.GetObject(spark, field), first);
    EXPECT_EQ(first->LocalScale(), Vector3(1));
}

TEST_F(PoolTest, ForgetsAnInstanceThatTheSceneHasDestroyed) {
    SceneObject* doomed = pool.GetObject(spark, field);
    pool.Restore(*doomed);
    doomed->Destroy();
    app.Step();
    // The destroyed instance was resting in the pool, so both this call and the next request must
    // do without it.
    pool.Restore_All();
    EXPECT_TRUE(pool.GetObject(spark, field)->ActiveInHierarchy());
}

TEST_F(PoolTest, FreeingEverythingSparesTheCells) {
    const SceneObject* cell = pool.GetObject(CellTemplate(), field);
    const SceneObject* effect = pool.GetObject(spark, field);
    pool.Restore_All();
    EXPECT_TRUE(cell->ActiveSelf());
    EXPECT_FALSE(effect->ActiveSelf());
}

}  // namespace
}  // namespace marzipan
