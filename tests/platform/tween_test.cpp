/*
 * Plays tweens, sequences and an animator frame by frame and checks where they leave an object and
 * on which frame their callbacks run. Callbacks made by Note write to the shared journal, so its
 * entries prove both order and timing. At 60 frames a second a tween of 0.5 seconds ends 30 frames
 * after its start, which is how the expected frame numbers come about. Moves without an ease of
 * their own follow OutQuad.
 */
#include "platform/probe.h"
#include "platform/tween/animator.h"

namespace marzipan {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    // The text is captured by value because the callback runs long after this call returns; an
    // entry reads like "done@12".
    Action Note(std::string what) {
        return [this, what] { journal.push_back(what + "@" + std::to_string(Time::Frame())); };
    }
    float X() const { return object.LocalPosition().x; }

    SceneObject& object = Root().AddChild("object");
};

// The Back and Elastic rows leave the range 0 to 1, so results must not be clamped. The two
// OutBounce rows fall on different arcs of that curve.
TEST(EaseTest, MatchesTheWellKnownCurves) {
    const struct {
        Ease ease;
        float t, value;
    } cases[] = {
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InCubic, 0.5f, 0.125f},      {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::OutQuart, 0.5f, 0.9375f},    {Ease::OutSine, 0.5f, 0.70711f},    {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutBack, 0.5f, 1.0877f},     {Ease::InBack, 0.5f, -0.0877f},     {Ease::OutBounce, 0.5f, 0.76563f},
        {Ease::OutBounce, 0.9f, 0.988125f}, {Ease::OutElastic, 0.5f, 1.01563f}, {Ease::InExpo, 0.5f, 0.03125f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, 1e-4) << static_cast<int>(c.ease);
}

TEST_F(TweenTest, WaitsEasesOutAndLandsExactlyOnTime) {
    Tweens::LocalMoveX(object, 0.7f, 0.1f).SetDelay(0.1f).OnComplete(Note("done"));
    app.Step(3);
    // Moved during the delay, so the tween must read its start when the delay ends. Frame 9 is
    // then halfway: 0.3 + 0.4 * 0.75 = 0.6.
    object.SetLocalX(0.3f);
    app.Step(6);
    EXPECT_NEAR(X(), 0.6f, 1e-4);
    app.Step(30);
    // Compared exactly: the last frame must set the target itself, not a rounded sum.
    EXPECT_EQ(X(), 0.7f);
    EXPECT_THAT(journal, ElementsAre("done@12"));
}

// A tween belongs to its target unless OwnedBy or a sequence gives it to another object. Those of
// the manager keep their time and still report completion, but must no longer move the target once
// it has been switched off.
TEST_F(TweenTest, NeverTouchesThePooledObjectsNextUse) {
    SceneObject& manager = Root().AddChild("manager");
    Tweens::LocalMoveX(object, 9, 0.5f).OnComplete(Note("own"));
    Tweens::LocalMoveX(object, 9, 0.5f).OwnedBy(manager).OnComplete(Note("managed"));
    Sequence(manager).AppendInterval(0.5f).Append(Tweens::LocalMoveX(object, 9, 0.5f)).OnComplete(Note("sequence"));
    app.Step(5);

    // Off and on again stands for a return to the pool and the next use; the -1 set after it must
    // survive.
    object.SetActive(false);
    object.SetActive(true);
    object.SetLocalX(-1);
    Tweens::Kill(object);
    app.Step(100);
    EXPECT_EQ(X(), -1);
    EXPECT_THAT(journal, ElementsAre("managed@30", "sequence@60"));
}

// The callback destroys the target of the sequence's next member while the sequence is being
// played. The sequence belongs to the root, so it still takes the full 0.5 seconds and completes.
TEST_F(TweenTest, SurvivesItsTargetsDestructionFromItsOwnCallback) {
    Sequence(Root())
        .AppendCallback([&] { object.Destroy(); })
        .Append(Tweens::Scale(object, 2.f, 0.5f))
        .OnComplete(Note("done"));
    app.Step(40);
    EXPECT_THAT(journal, ElementsAre("done@30"));
}

// One loop lasts a second: X to 4 until 0.5 with Y beside it, a gap until 0.75, then X to 10.
// InsertCallback counts from the start of the loop, hence frames 15 and 75.
TEST_F(TweenTest, ASequenceKeepsItsTimeLineInEveryLoop) {
    Sequence(object)
        .AppendCallback(Note("start"))
        .Append(Tweens::LocalMoveX(object, 4, 0.5f).SetEase(Ease::Linear).OnComplete(Note("there")))
        .Join(Tweens::LocalMoveY(object, 1, 0.25f))
        .AppendInterval(0.25f)
        .Append(Tweens::LocalMoveX(object, 10, 0.25f))
        .InsertCallback(0.25f, Note("inserted"))
        .SetLoops(2)
        .OnComplete(Note("end"));
    app.Step(75);
    // Frame 75 is a quarter second into the second loop, halfway from 0 to 4: the loop starts
    // again from the first start value, not from 10.
    EXPECT_NEAR(X(), 2, 1e-3);
    app.Step(60);
    EXPECT_EQ(object.LocalPosition(), Vector3(10, 1, 0));
    EXPECT_THAT(journal,
                ElementsAre("start@1", "inserted@15", "there@30", "start@60", "inserted@75", "there@90", "end@120"));
}

TEST_F(TweenTest, DelayedAndLoopedMembersPlayAlikeInEveryLoopOfASequence) {
    Sequence(object)
        .Append(Tweens::LocalMoveX(object, 4, 0.5f).SetEase(Ease::Linear))
        .Join(Tweens::LocalMoveX(object, 10, 0.5f).SetDelay(0.5f))
        .Join(Tweens::LocalMoveY(object, 1, 0.25f).SetLoops(2, LoopType::Yoyo))
        .SetLoops(kForever, LoopType::Yoyo);
    // A quarter of a second from the start: on the way out, back, and out again.
    for (const int frames : {15, 90, 30}) {
        // The steps add up to frames 15, 105 and 135, or 0.25, 1.75 and 2.25 seconds; with loops
        // of one second that swing back, each is 0.25 seconds from the start.
        app.Step(frames);
        EXPECT_LT(Distance(object.LocalPosition(), {2, 1, 0}), 1e-3) << Time::Frame();
    }
}

// Both callbacks are due at the same moment, so the kill has to stop the sequence within that very
// update.
TEST_F(TweenTest, ASequenceKilledByItsOwnCallbackGoesNoFurther) {
    Sequence(object).AppendCallback([&] { Tweens::Kill(object); }).AppendCallback(Note("next")).OnComplete(Note("end"));
    app.Step(5);
    EXPECT_THAT(journal, ElementsAre());
}

TEST_F(TweenTest, YoyoLoopsComeBack) {
    Tweens::LocalMoveX(object, 1, 0.5f).SetEase(Ease::Linear).SetLoops(kForever, LoopType::Yoyo);
    // Loops take 30 frames, so 640 frames are 21 loops and 10 frames of a backward one: 1 - 10 /
    // 30 = 2 / 3.
    app.Step(600 + 40);
    EXPECT_NEAR(X(), 2.f / 3, 1e-3);
}

TEST_F(TweenTest, RelativeMovesAddUpAndShakesLeaveNoTrace) {
    Tweens::MoveBy(object, {3, 0, 0}, 0.5f);
    Tweens::MoveBy(object, {0, 1, 0}, 0.25f);
    Tweens::ShakePosition(object, 0.3f, {.strength = 10, .vibrato = 100});
    app.Step(5);
    // The point is where the two moves alone would be after 5 frames, so the distance from it is
    // the shake's doing.
    EXPECT_GT(Distance(object.Position(), {0.917f, 0.556f, 0}), 0.1f);
    app.Step(30);
    EXPECT_LT(Distance(object.Position(), {3, 1, 0}), 1e-4);
}

TEST_F(TweenTest, SpeedBasedMovesTakeTheirDistancesTime) {
    // With SetSpeedBased the 1.2 is units per second: 0.72 / 1.2 = 0.6 seconds, or 36 frames.
    Tweens::Move(object, {0.72f, 0, 0}, 1.2f).SetSpeedBased().OnComplete(Note("done"));
    app.Step(60);
    EXPECT_THAT(journal, ElementsAre("done@36"));
}

TEST_F(TweenTest, RotationsTakeTheShortWayUnlessToldOtherwise) {
    Tweens::Rotate(object, 350, 1).SetEase(Ease::Linear);
    app.Step(30);
    // From 0 to 350 the short way is -10, so halfway is -5; the remainder accepts 355 as well.
    EXPECT_NEAR(std::remainder(object.LocalAngle(), 360), -5, 1e-2);
    Tweens::Kill(object);
    object.SetLocalAngle(0);
    Tweens::Spin(object, {0, 0, -720}, 1).SetEase(Ease::Linear);
    app.Step(45);
    EXPECT_NEAR(object.LocalAngle(), -540, 1e-2);
}

TEST_F(TweenTest, JumpsAndPathsPassThroughTheirPoints) {
    Tweens::Jump(object, {2, 0, 0}, 3, 1, 1);
    app.Step(30);
    EXPECT_LT(Distance(object.Position(), {1, 3, 0}), 1e-3);
    // The jump has to finish first, as the path starts from where the object stands. Its two legs
    // are equally long, so half the time ends at the middle point.
    app.Step(30);

    Tweens::Path(object, {{3, 1, 0}, {4, 0, 0}}, 1).SetEase(Ease::Linear);
    app.Step(30);
    EXPECT_LT(Distance(object.Position(), {3, 1, 0}), 1e-3);
    app.Step(30);
    EXPECT_EQ(object.Position(), Vector3(4, 0, 0));
}

TEST_F(TweenTest, ARetargetedValueGoesOnFromWhereItIs) {
    float value = 0;
    Tween count = Tweens::Value(object, 0, 100, 1, [&](float v) { value = v; }).SetEase(Ease::Linear);
    app.Step(30);
    // Retargeting at 50 starts a new full second from there: half of it later the value is 50 +
    // 200 / 2 = 150.
    count.Retarget(250);
    app.Step(30);
    EXPECT_NEAR(value, 150, 0.01);
    count.Complete();
    EXPECT_EQ(value, 250);
    EXPECT_FALSE(count.IsActive());
}

TEST_F(TweenTest, AnAnimatorFollowsItsBoolsAndStartsOverWhenEnabledAgain) {
    const auto clip = [&](const char* event) {
        return Clip{[this, event](Sequence& sequence) { sequence.AppendInterval(0.5f).AppendCallback(Note(event)); }};
    };
    // The states are added while the object is off, so that switching it on starts the animator
    // with all of them known, in the first one added.
    object.SetActive(false);
    Animator& animator = object.Add<Animator>();
    animator.AddState("Open", clip("opened"), "Idle");
    animator.AddState("Idle", {});
    animator.AddState("Close", clip("closed"));
    animator.AddTransition(Animator::kAnyState, "Close", "CLOSE");
    object.SetActive(true);
    EXPECT_EQ(animator.CurrentStateLength(), 0.5f);

    app.Step(40);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    animator.SetBool("CLOSE", true);
    // CLOSE stays true for all 100 frames, yet "closed" is noted once: the transition from any
    // state does not enter Close again.
    app.Step(100);
    EXPECT_THAT(journal, ElementsAre("opened@30", "closed@70"));

    object.SetActive(false);
    object.SetActive(true);
    app.Step();
    // Still Open after a frame, although CLOSE was set before the object was switched off.
    EXPECT_EQ(animator.CurrentState(), "Open");
}

}  // namespace
}  // namespace marzipan
