/*
 * Pins down when the engine calls hooks, resumes routines, fires delayed calls and delivers
 * events. Most tests build a few objects, step the application by a number of frames and compare a
 * journal or counters with exact values. A second is 60 frames here, so times turn into frame
 * numbers. Many cases change the very thing that is running: an object, a scene, a routine or a
 * list of subscriptions.
 */
#include "platform/probe.h"
#include "platform/scene/event.h"
#include "platform/scene/template.h"
#include "platform/tween/tween.h"

namespace marzipan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SceneTest = EngineTest;
using RoutineTest = EngineTest;
using EventTest = EngineTest;

TEST_F(SceneTest, HooksComeInTheirOrderAndOnlyAfterTheBuilder) {
    SceneObject& a = Root().BuildChild("a", [&](SceneObject& object) {
        object.Add<Probe>(journal);
        object.AddChild("b").Add<Probe>(journal);
        SceneObject& hidden = object.AddChild("hidden");
        hidden.Add<Probe>(journal);
        hidden.SetActive(false);
        // The probes exist, but their hooks are held back until the builder returns. The hidden
        // object then wakes without being enabled.
        EXPECT_THAT(journal, IsEmpty());
    });
    EXPECT_THAT(TakeJournal(), ElementsAre("a awake", "b awake", "hidden awake", "a enable", "b enable"));

    app.Step();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("a start", "b start", "a fixed", "b fixed", "a update", "b update", "a late", "b late"));

    const Weak<SceneObject> weak(&a);
    a.Find("b")->Destroy();
    a.Destroy();
    // The weak reference is empty right after Destroy, before the next step.
    EXPECT_FALSE(weak);
    app.Step();
    // Both disables come before the first destroy. The hidden object was never enabled, so it gets
    // no disable.
    EXPECT_THAT(journal, ElementsAre("b disable", "a disable", "b destroy", "a destroy", "hidden destroy"));
}

TEST_F(SceneTest, AnObjectSwitchedOffInMidFrameMissesTheRestOfIt) {
    Probe& first = Root().AddChild("a").Add<Probe>(journal);
    SceneObject& second = Root().AddChild("b");
    second.Add<Probe>(journal);
    app.Step();
    journal.clear();

    first.onUpdate = [&] { second.SetActive(false); };
    app.Step();
    // The second object has had its fixed update, but it loses update and late because the first
    // one's update comes earlier.
    EXPECT_THAT(journal, ElementsAre("a fixed", "b fixed", "a update", "b disable", "a late"));
}

TEST_F(SceneTest, AnObjectSwitchedOnAgainByItsOwnHookRestartsAllItsComponents) {
    SceneObject& window = Root().AddChild("a");
    window.Add<Probe>(journal).onDisable = [&] { window.SetActive(true); };
    window.AddChild("b").Add<Probe>(journal);
    journal.clear();
    window.SetActive(false);
    // The hook switches the window on while it is still going off. The child must be disabled all
    // the same before both are enabled again.
    EXPECT_THAT(journal, ElementsAre("a disable", "b disable", "a enable", "b enable"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPosition) {
    SceneObject& turned = Root().AddChild("turned", Vector2(10, 0));
    turned.SetLocalAngle(90);
    turned.SetLocalScale(2);
    SceneObject& child = Root().AddChild("child", Vector3(10, 4, -6));
    child.SetParent(turned);
    // The child is (0, 4, -6) away from the parent. Turned back by 90 degrees that is (4, 0, -6),
    // and halved for the scale it is (2, 0, -3).
    EXPECT_LT(Distance(child.LocalPosition(), {2, 0, -3}), 1e-5);
    EXPECT_LT(Distance(child.Position(), {10, 4, -6}), 1e-5);
}

TEST_F(SceneTest, APrototypeNeverWakes) {
    const Template* source = Template::Register("test/probe", [&](SceneObject& o) { o.Add<Probe>(journal); });
    EXPECT_NE(source->Prototype().Get<Probe>(), nullptr);
    app.Step();
    EXPECT_THAT(journal, IsEmpty());
    // The copy takes its name from the last part of the template's path.
    EXPECT_EQ(Template::Find("test/probe")->Instantiate(Root()).name, "probe");
    EXPECT_THAT(journal, ElementsAre("probe awake", "probe enable"));
}

// Counts once at the start, before the first wait, and then once a frame.
Routine CountFrames(int* count) {
    for (;;) {
        ++*count;
        co_await NextFrame();
    }
}

TEST_F(SceneTest, ASceneUnloadedInMidFrameFinishesTheFrameAndLeavesNothingRunning) {
    int count = 0, keptCount = 0;
    app.RegisterScene("second", [&](SceneObject& root) { root.AddChild("new").Add<Probe>(journal); });
    Probe& probe = Root().AddChild("old").Add<Probe>(journal);
    probe.onUpdate = [&] { app.LoadScene("second"); };
    probe.StartRoutine(CountFrames(&count));
    Tweens::Value(probe.Object(), 0, 1, 9, [&](float) { ++count; });
    Scene::Current().KeptRoot().AddChild("kept").Add<Component>().StartRoutine(CountFrames(&keptCount));

    app.Step();
    EXPECT_EQ(TakeJournal().back(), "old late");
    const int countAtEnd = count;
    app.Step(2);
    // Keeps the first four lines; the new probe's frame hooks follow them.
    journal.resize(4);
    EXPECT_THAT(journal, ElementsAre("old disable", "old destroy", "new awake", "new enable"));
    EXPECT_EQ(count, countAtEnd);
    // One count at the start and one for each of the three frames, across the change of scene.
    EXPECT_EQ(keptCount, 4);
}

Routine NoteFrameAfter(Wait wait, std::vector<std::int64_t>* frames) {
    co_await wait;
    frames->push_back(Time::Frame());
}

Routine WaitInEveryWay(std::vector<std::int64_t>* frames) {
    co_await NoteFrameAfter(Seconds(0.1f), frames);
    co_await NoteFrameAfter(EndOfFrame(), frames);
    co_await NoteFrameAfter(EndOfFrame(), frames);
    co_await NoteFrameAfter(NextFixedStep(), frames);
    co_await NoteFrameAfter(NextFrame(), frames);
    co_await NoteFrameAfter(Seconds(0), frames);
    co_await NoteFrameAfter(WaitWhile([] { return false; }), frames);
    co_await NoteFrameAfter(WaitWhile([] { return Time::Frame() < 20; }), frames);
}

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
    std::vector<std::int64_t> frames;
    Component& owner = Root().Add<Component>();
    const RoutineId id = owner.StartRoutine(WaitInEveryWay(&frames));
    app.Step(30);
    // 0.1 seconds are 6 frames. The first end of frame is still that of frame 6, the second that
    // of 7. Waiting 0 seconds takes a frame, from 9 to 10, while a condition that is already false
    // takes none.
    EXPECT_THAT(frames, ElementsAre(6, 6, 7, 8, 9, 10, 10, 20));
    EXPECT_FALSE(owner.IsRunning(id));
}

Routine CallThenNote(Action action, Journal* journal) {
    co_await NextFrame();
    action();
    journal->push_back("ran on");
    co_await NextFrame();
    journal->push_back("woke again");
}

// The stop comes from the inner routine and has to end this outer one as well.
Routine Nest(Action action, Journal* journal) {
    co_await CallThenNote(std::move(action), journal);
    journal->push_back("outer went on");
}

TEST_F(RoutineTest, OneThatIsStoppedFromInsideRunsOnlyToItsNextWait) {
    const std::function<void(Component&)> stops[] = {
        [](Component& owner) { owner.StopAllRoutines(); },
        [](Component& owner) { owner.Object().Destroy(); },
        [](Component& owner) { owner.Object().Parent()->SetActive(false); },
        [](Component& owner) {
            // Switching on again must not bring the stopped routine back.
            owner.Object().SetActive(false);
            owner.Object().SetActive(true);
        },
    };
    for (const auto& stop : stops) {
        Component& owner = Root().AddChild("parent").AddChild("owner").Add<Component>();
        owner.StartRoutine(Nest([&] { stop(owner); }, &journal));
        app.Step(5);
        // The code after the stop runs up to the next wait, then neither routine goes on.
        EXPECT_THAT(TakeJournal(), ElementsAre("ran on"));
    }
}

TEST_F(RoutineTest, InvocationsAreCancelledApartFromRoutinesAndByDeactivation) {
    int calls = 0, frames = 0;
    Component& owner = Root().AddChild("owner").Add<Component>();
    owner.InvokeRepeating(0.1f, 0.5f, [&] { ++calls; });
    owner.StopAllRoutines();
    owner.StartRoutine(CountFrames(&frames));
    app.Step(36);
    // The calls come after 0.1 and 0.6 seconds, in frames 6 and 36. StopAllRoutines has not
    // cancelled them.
    EXPECT_EQ(calls, 2);

    owner.CancelInvoke();
    app.Step(60);
    // 1 at the start, then 36 and 60 frames: CancelInvoke leaves the routine running.
    EXPECT_EQ(frames, 97);

    owner.Invoke(0.1f, [&] { ++calls; });
    owner.Object().SetActive(false);
    // A call requested while the object is off must not come later either.
    owner.Invoke(0.1f, [&] { ++calls; });
    owner.Object().SetActive(true);
    app.Step(60);
    EXPECT_EQ(calls, 2);
}

TEST_F(EventTest, HandlersMayChangeTheSubscriptionsWhileTheyAreCalled) {
    Component& a = Root().Add<Component>();
    Component& b = Root().Add<Component>();
    Component& c = Root().AddChild("c").Add<Component>();
    Event<std::string> event;
    const auto note = [&](std::string who) { return [&, who](std::string what) { journal.push_back(who + what); }; };
    event.Subscribe(a, [&, self = note("a")](std::string what) {
        event.Unsubscribe(a);
        event.Unsubscribe(b);
        event.Subscribe(b, note("new b"));
        // The handler has already unsubscribed itself here, so the event must keep it alive until
        // it returns.
        self(what);
    });
    event.Subscribe(b, note("b"));
    event.Subscribe(c, note("c"));

    event.Raise("1");
    c.Object().Destroy();
    app.Step();
    event.RaiseOnce("2");
    event.Raise("3");
    // In the first round the old b is skipped and the new one has to wait. The destroyed c gets no
    // "2", and RaiseOnce ends the subscriptions, so "3" reaches nobody.
    EXPECT_THAT(journal, ElementsAre("a1", "c1", "new b2"));
}

}  // namespace
}  // namespace marzipan
