/*
 * Plays effects in an otherwise empty field and checks their pictures, their movement and the time
 * they take to end. The fixture wires an object pool and an effect manager to that field, so a
 * playing effect shows up as a child of the field and one that has ended is gone from it. Many
 * tests rest on this: they start an effect, step the app a fixed number of frames, look at its
 * parts and then measure how long the field takes to empty. Frames already stepped are subtracted
 * from the expected time.
 */
#include <fmt/core.h>

#include "abilities/effects/captions.h"
#include "abilities/effects/effect_manager.h"
#include "abilities/effects/ghost_effect.h"
#include "abilities/effects/line_effect.h"
#include "abilities/effects/particle_manager.h"
#include "abilities/effects/play_ani.h"
#include "abilities/effects/rainbow_convert_effect.h"
#include "abilities/effects/rainbow_move_effect.h"
#include "abilities/effects/restore_helpers.h"
#include "abilities/effects/sign_effect.h"
#include "abilities/effects/twin_line_effect.h"
#include "board/items/item_effect.h"
#include "board/items/item_manager.h"
#include "core/object_pool.h"
#include "engine/match_manager.h"
#include "platform/drawing_fixture.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/text/text_mesh.h"
#include "platform/tween/animator.h"
#include "scenes/effect_templates.h"

namespace marzipan {
namespace {

using Options = RainbowConvertEffect::EffectOptions;
using enum ColorType;

constexpr Color kRed = Color::Rgb(0xf5314b), kGreen = Color::Rgb(0x52c72b), kBlue = Color::Rgb(0x22a4f5);
constexpr Vector3 kMiddle{0};

/// An empty game field with the real effects.
template <class Base>
class FieldWithEffects : public Base {
protected:
    // The pool is added before the effect manager is built. The stage object is switched off
    // before its two managers are added, so they can hold the field and the colours without
    // running as a live stage.
    FieldWithEffects() {
        Base::Root().BuildChild("Managers", [&](SceneObject& managers) {
            managers.Add<ObjectPool>();
            BuildEffectManager(managers);
            SceneObject& unstarted = managers.AddChild("Stage");
            unstarted.SetActive(false);
            unstarted.Add<MatchManager>().m_gameField = &field;
            unstarted.Add<ItemManager>().m_itemColor = {kRed, kWhite, kGreen, kBlue, kWhite, kWhite};
        });
    }

    static EffectManager& Effects() { return *EffectManager::Instance; }

    // Takes the newest child of the field, so call it right after starting the effect. It
    // dereferences without a check: the field must not be empty, and T must sit on the effect's
    // root object.
    template <class T>
    T& Playing() {
        return *field.Children().back()->template Get<T>();
    }

    SceneObject& Place(const Builder& build) { return field.BuildChild("Effect", build); }

    /// Runs until all effects are back in the pool.
    float SecondsUntilEmpty() {
        // The limit of 5 seconds turns an effect that never returns into a failed comparison
        // instead of an endless loop. A field that is already empty gives 0. Everything in the
        // field counts, so a test that adds its own objects there must expect them to leave too.
        const double start = Time::Now();
        while (!field.Children().empty() && Time::Now() - start < 5) this->app.Step();
        return static_cast<float>(Time::Now() - start);
    }

    // Default member initialisers run before the constructor body, so the field already exists
    // when the match manager is given its address.
    SceneObject& field = Base::Root().AddChild("Field");
    // From here to the other end is 4 across and 3 up, a distance of 5 with its middle at (0,
    // 0.5). The ghost test uses that middle.
    SceneObject& from = Base::Root().AddChild("From", Vector3(-2, -1, 0));
    SceneObject& to = Base::Root().AddChild("To", Vector3(2, 2, 0));
};

using EffectsTest = FieldWithEffects<EngineTest>;
using EffectLooksTest = FieldWithEffects<DrawingTest>;

// Times are measured in whole steps; the extra tenth lets a difference of exactly two steps pass
// despite rounding.
constexpr float kTwoFrames = 2.1f * Time::kStep;

// Gives each system a child object of its own. The order in m_ListParticle is the order of
// creation, which the tests use as index.
ParticleManager& AddGroup(SceneObject& object, int systems) {
    auto& group = object.Add<ParticleManager>();
    for (int i = 0; i < systems; ++i) group.m_ListParticle.push_back(&object.AddChild("System").Add<ParticleSystem>());
    return group;
}

// Set MARZIPAN_SHOTS to a folder to look at the frames.
TEST_F(EffectLooksTest, EveryEffectShowsAndReturnsToThePool) {
    EffectManager& e = Effects();
    const auto all = ItemEffectType::Shine | ItemEffectType::Ring | ItemEffectType::Powder | ItemEffectType::Flash;
    // The actions run one at a time, each in a field that the one before has left empty. The name
    // becomes part of the picture's file name and of the failure message.
    const std::pair<std::string, Action> catalogue[] = {
        {"piece", [&] { e.PieceEffect(kMiddle, RED); }},
        {"item", [&] { e.GetDefaultEffect()->Play(kMiddle, all, GREEN); }},
        {"spiral", [&] { e.SpiralEffect(kMiddle); }},
        {"donut", [&] { e.DonutEffect(kMiddle); }},
        {"time_bomb", [&] { e.TimeBombEffect(kMiddle, 3); }},
        {"bear", [&] { e.JellyBearEffect(kMiddle, 5); }},
        {"change", [&] { e.ItemChangeEffect(kMiddle); }},
        {"bonus", [&] { e.BonusItemChangeEffect(kMiddle); }},
        {"special", [&] { e.ItemSpecialEffect(kMiddle); }},
        {"wafer", [&] { e.WaferEffect(kMiddle, 2); }},
        {"bread", [&] { e.BreadEffect(kMiddle, 4); }},
        {"lolly", [&] { e.LollyCageEffect(kMiddle, 2); }},
        {"ice", [&] { e.IceCageEffect(kMiddle, 0); }},
        {"ice_cream", [&] { e.IceCreamEffect(kMiddle, 1); }},
        {"cake", [&] { e.CakeEffect(kMiddle, 0); }},
        {"jam", [&] { e.JamEffect(kMiddle); }},
        {"cracker", [&] { e.CrackerEffect(kMiddle, 2); }},
        {"bottle", [&] { e.BottleEffect(kMiddle); }},
        {"tree", [&] { e.S_TreeEffect(kMiddle, 1); }},
        {"jewel", [&] { e.JewelTreeEffect(kMiddle); }},
        {"stele", [&] { e.SteleHideEffect(kMiddle, 1); }},
        {"smoke", [&] { e.SmokeEffect(kMiddle); }},
        {"blast_bomb", [&] { e.BombEffect(kMiddle, kBlue, 1); }},
        {"blast_two_bombs",
         [&] {
             e.BombBigEffect(kMiddle, {kRed, kGreen});
         }},
        {"blast_time_bomb", [&] { e.BigBrustEffect(kMiddle); }},
        {"blast_rainbows", [&] { e.RainbowBigBrustEffect(kMiddle); }},
        {"ghost", [&] { e.GetGhostEffect()->SetInfo(from, to, 5, 0.6f); }},
        {"sweep_row",
         [&] {
             e.GetTwinLineEffect()->LineXEffect({-2, 0, 0}, RED, 1);
         }},
        {"sweep_column",
         [&] {
             e.GetTwinLineEffect()->LineYEffect({0, -2, 0}, GREEN, 3);
         }},
        {"sweep_cross", [&] { e.GetTwinLineEffect()->LineCEffect(kMiddle, BLUE, 1); }},
        {"sweep_lightning",
         [&] { e.GetRainbowConvertEffect()->SetInfo(from, to, 0.4f, 0.4f, Options::Play_WorldModule); }},
    };
    Screen::Resize(400, 400);
    Scene::Current().GetCamera(Layer::World).orthographicSize = 3.24f;
    Scene::Current().background = Color::Rgb(0x41357e);

    for (const auto& [name, play] : catalogue) {
        play();
        // The counter equals the steps taken since the effect began: 3 for the first picture, then
        // 8, 13 and so on up to 178. An effect that is still in the field after that fails the
        // check below the loop.
        for (int frame = 3; !field.Children().empty() && frame < 180; frame += 5) {
            app.Step(frame == 3 ? 3 : 5);
            Keep(Shoot(), fmt::format("effect_{}_{:03}", name, frame));
            // Only the first picture must show something. The step before a later one may already
            // have sent the effect back to the pool, which leaves an empty frame.
            if (frame == 3) EXPECT_GT(stats.shapes, 0) << name;
            EXPECT_LE(stats.drawCalls, 2) << name;
        }
        // Stops the test at once, because a leftover effect would also appear in the pictures and
        // draw calls of the next entry.
        ASSERT_THAT(field.Children(), testing::IsEmpty()) << name;
    }
    EXPECT_THAT(MissingSprites(), testing::IsEmpty());
}

TEST_F(EffectsTest, AnIndexPicksItsBlockOfTheSheet) {
    struct Case {
        bool random;
        int index;
        Range first, last;
    };
    // With 8 images in bundles of 2, index 1 starts at 2/8 and the third system gets twice that,
    // 4/8; index 4 gives 8/8 and 2. In random mode both systems get the same range of 3 images,
    // 2/8 to 5/8 for index 1. For index 3 that range would end at 9/8, beyond the sheet, so the
    // start 6/8 is expected alone.
    const Case cases[] = {{false, 1, 2 / 8.f, 4 / 8.f},
                          {false, 4, 8 / 8.f, 2},
                          {true, 1, {2 / 8.f, 5 / 8.f}, {2 / 8.f, 5 / 8.f}},
                          {true, 3, 6 / 8.f, 6 / 8.f}};
    ParticleManager& group = AddGroup(field.AddChild("Group"), 3);
    // An empty slot has to be stepped over without keeping the third system from its frame.
    group.m_ListParticle[1] = nullptr;
    group.m_ImageTotalCnt = 8;
    group.m_ImageBundleCnt = 2;
    group.m_ImageRandomCnt = 3;
    // One group serves all cases, so each call must work out the frame afresh and replace what the
    // last one set.
    for (const Case& c : cases) {
        group.m_ImageRandom = c.random;
        group.Play(kMiddle, c.index, 0);
        EXPECT_EQ(group.m_ListParticle[0]->settings.frame, c.first) << c.index;
        EXPECT_EQ(group.m_ListParticle[2]->settings.frame, c.last) << c.index;
    }
}

TEST_F(EffectsTest, AGroupWaitsForItsLongestSystemEvenIfNoneIsPlayed) {
    ParticleManager& group = AddGroup(field.AddChild("Group"), 2);
    group.m_ListParticle[0]->settings = {.duration = 1, .lifetime = 0.5f};
    // A system lasts for its duration plus its longest lifetime: 1 + 0.5 = 1.5 for the first, 0.8
    // + 1.2 = 2 for this one. The group must wait the full 2 seconds.
    group.m_ListParticle[1]->settings = {.duration = 0.8f, .lifetime = {0.1f, 1.2f}};
    // Index 2 is one past the two systems, so none is played, yet the group still has to leave.
    // The last argument shifts the depth: 3 - 2 = 1.
    group.PlayOne({1, 2, 3}, 2, -2);
    EXPECT_EQ(group.Object().Position(), Vector3(1, 2, 1));
    EXPECT_FALSE(group.m_ListParticle[0]->IsPlaying() || group.m_ListParticle[1]->IsPlaying());
    EXPECT_NEAR(SecondsUntilEmpty(), 2, kTwoFrames);
}

TEST_F(EffectsTest, TintsAreDealtOutAndTakenBack) {
    Effects().BombBigEffect(kMiddle);
    // The pointers are kept across several plays. That works because the pool hands out the same
    // object again once it is back.
    const std::vector<ParticleSystem*> systems = Playing<ParticleManager>().m_ListParticle;
    const Color original = systems[0]->settings.startColor;
    // The first pass only finds the untinted effect unchanged, since nothing has tinted it yet.
    // The second finds the original colour again after the red tint, which proves that tints are
    // undone.
    for (Color first : {kRed, kGreen}) {
        SecondsUntilEmpty();
        EXPECT_EQ(systems[0]->settings.startColor, original);
        Effects().BombBigEffect(kMiddle, {first, kBlue});
        // Two colours for three systems are dealt in turn: first, blue, first.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(systems[i]->settings.startColor, i == 1 ? kBlue : first);
    }
}

TEST_F(EffectsTest, ASweepStartsCleanAfterOneThatWasCutShort) {
    Effects().GetTwinLineEffect()->LineXEffect(kMiddle, RED, 3);
    app.Step(40);
    // Cuts the row sweep off in mid-flight, so the next one may receive the same object with its
    // parts moved, coloured and switched on.
    ObjectPool::Instance->Restore_Obj(Effects().PF_TwinLineEffect);

    TwinLineEffect& sweep = *Effects().GetTwinLineEffect();
    sweep.LineCEffect({1, 1, -0.3f}, BLUE, 1);
    EXPECT_EQ(sweep.Object().Position(), Vector3(1, 1, -1.5f));
    EXPECT_FALSE(sweep.lineObjects[0].lineObject->ActiveSelf());
    app.Step(20);
    // An arm that has run 5 units along a diagonal has covered 5 / √2, about 3.54, on each axis.
    // From y = 1 the alpha end is therefore near 4.54 and the beta end near -2.54.
    const float reach = 5 / std::sqrt(2.f);
    for (int diagonal : {2, 3}) {
        const TwinLineEffect::LineObject& line = sweep.lineObjects[diagonal];
        EXPECT_EQ(line.beta->sprite->name, "line_head_blue");
        EXPECT_EQ(line.beta_Trail_Color->startColor, kBlue);
        EXPECT_NEAR(line.alpha->Object().Position().y, 1 + reach, 0.2f);
        EXPECT_NEAR(line.beta->Object().Position().y, 1 - reach, 0.2f);
    }
    // The full 1.5 seconds must pass; a timer left over from the cut sweep would end this one
    // early.
    EXPECT_NEAR(SecondsUntilEmpty(), 1.5f - 20 * Time::kStep, kTwoFrames);
}

TEST_F(EffectsTest, ASignFollowsItsPictureButNotIntoThePool) {
    auto& picture = from.Add<SpriteRenderer>(&WhiteSprite());
    Effects().SignEffect(&picture, 0.5f, 0.5f);
    SignEffect& sign = Playing<SignEffect>();
    EXPECT_EQ(sign.m_Sr->color, kBlack);
    // Moved and scaled after the sign began, to show that it follows: the new scale 3 times the
    // 0.5 passed in gives 1.5.
    from.SetLocalX(3);
    from.SetLocalScale(3);
    app.Step(6);
    EXPECT_NEAR(sign.m_Sr->color.r, 1, 0.05f);
    EXPECT_EQ(sign.Object().Position(), Vector3(3, -1, -0.01f));
    EXPECT_EQ(sign.Object().LocalScale().x, 1.5f);

    // The picture is off and on again before the next step, so looking at its active state once
    // per frame would miss it. The sign must still drop its sprite, while its own time runs on.
    from.SetActive(false);
    from.SetActive(true);
    app.Step();
    EXPECT_EQ(sign.m_Sr->sprite, nullptr);
    EXPECT_NEAR(SecondsUntilEmpty(), 0.5f - 7 * Time::kStep, kTwoFrames);
}

TEST_F(EffectsTest, AGhostBowsOutAndLandsOnItsTarget) {
    GhostEffect& ghost = *Effects().GetGhostEffect();
    ghost.SetInfo(from, to, 5, 1);
    app.Step(15);
    // Halfway, the ghost is 1 unit, the last argument, away from the middle of the straight line.
    // Measuring a distance leaves open to which side it bows.
    EXPECT_NEAR(Distance(ghost.Object().Position(), {0, 0.5f, -1.5f}), 1, 0.02f);
    app.Step(16);
    EXPECT_NEAR(Distance(ghost.Object().Position(), {2, 2, -1}), 0, 0.001f);
    EXPECT_NEAR(SecondsUntilEmpty(), 0.5f, kTwoFrames);
}

TEST_F(EffectsTest, LightningRunsThroughItsSheetAndCompletesOnce) {
    RainbowConvertEffect& bolt = *Effects().GetRainbowConvertEffect();
    // Two rows and two columns make four images, each half a sheet wide and high, hence the
    // offsets in steps of 0.5.
    bolt.LineRow = bolt.LineCol = 2;
    bolt.StartFrame = 0;
    std::vector<double> completions;
    const double start = Time::Now();
    bolt.SetInfo(from, to, 0.4f, 0.1f, Options::Follow_Object, [&] { completions.push_back(Time::Now() - start); });
    // Moved after the start: with Follow_Object the end of the line must come along.
    to.SetLocalX(3);

    std::vector<Vector2> offsets{bolt.Line->textureOffset};
    for (int frame = 0; frame < 20; ++frame) {
        app.Step();
        // Records changes only, so the test does not depend on how many frames an image stays.
        if (bolt.Line->textureOffset != offsets.back()) offsets.push_back(bolt.Line->textureOffset);
    }
    offsets.resize(5);
    // Runs along a row first, then to the next row, and wraps to the first image after the fourth.
    EXPECT_EQ(offsets, (std::vector<Vector2>{{0, 0}, {0.5f, 0}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}}));
    EXPECT_EQ(bolt.Line->points.back().x, 3);
    EXPECT_GT(bolt.Line->Object().Position().z, from.Position().z) << "it runs behind what it follows";

    EXPECT_NEAR(SecondsUntilEmpty(), 0.7f - 20 * Time::kStep, kTwoFrames);
    // Checked after the bolt is back in the pool, so a second call on its way out would show up as
    // an extra element.
    EXPECT_THAT(completions, testing::ElementsAre(testing::DoubleNear(0.42, kTwoFrames)));
    EXPECT_THAT(bolt.Line->points, testing::IsEmpty());
}

TEST_F(EffectsTest, BeamsStretchAndShotsFlyOutwards) {
    auto& effect = field.AddChild("Effect").Add<LineEffect>();
    for (SpriteRenderer** part : {&effect.LineX, &effect.LineY, &effect.LineCL, &effect.LineCR, &effect.LineShot1,
                                  &effect.LineShot2, &effect.LineShot3, &effect.LineShot4})
        *part = &effect.Object().AddChild("Part").Add<SpriteRenderer>();
    effect.bshot = true;
    effect.LineCEffect(kMiddle, RED, true);
    app.Step(18);
    // The expected length is (1 + 7 * 1.4) / 2 = 5.4; the factor 1.4 is roughly √2, for a beam
    // that runs diagonally.
    EXPECT_NEAR(effect.LineCR->Object().LocalScale().y, (1 + 7 * 1.4f) / 2, 0.3f);
    EXPECT_EQ(effect.LineShot3->Object().LocalPosition(), Vector3(-1.4f, -1.4f, -1));
    // A turn of 135 degrees counter-clockwise from straight up points to the lower left, where the
    // shot has gone.
    EXPECT_NEAR(effect.LineShot3->Object().Angle(), 135, 0.01f);
    EXPECT_FALSE(effect.LineShot3->Object().ActiveSelf());
    EXPECT_NEAR(SecondsUntilEmpty(), 0.7f, kTwoFrames);
}

TEST_F(EffectsTest, HelpersReturnTheirObjectInTime) {
    const Clip shortClip{[](Sequence& clip) { clip.AppendInterval(0.25f); }};
    // Pairs the expected seconds with the action that starts the object. They run one after
    // another because the measurement covers the whole field.
    const std::pair<float, Action> cases[] = {
        {1, [&] { Place([](SceneObject& object) { object.Add<EffectRestore>(); }); }},
        {2, [&] { field.AddChild("Later").Add<EffectRestore>().SetRestoreTime(2); }},
        {0.25f,
         [&] {
             Place([&](SceneObject& object) {
                 object.Add<AnimatorRestore>();
                 object.Add<Animator>().AddState("Pop", shortClip);
             });
         }},
        {1.3f,
         [&] {
             auto& caption = field.AddChild("Caption").Add<AniText>();
             caption.Text = &caption.Object().Add<TextMesh>();
             caption.Play();
         }},
        {1.9f,
         [&] {
             auto& copy = field.AddChild("Copy").Add<RainbowMoveEffect>();
             copy.tweenScale = &copy.Object().Add<TweenScale>(Vector3(1), Vector3(0), 1);
             copy.SetInfo(from, to, 0.5f);
         }},
    };
    for (const auto& [seconds, start] : cases) {
        start();
        EXPECT_NEAR(SecondsUntilEmpty(), seconds, kTwoFrames);
    }
}

TEST_F(EffectsTest, PlayAniKeepsOneBoolOn) {
    using enum PlayAni::AniPlay;
    SceneObject& object = Place([](SceneObject& made) {
        auto& player = made.Add<PlayAni>();
        // Set inside the callback, since Tip is expected to be on as soon as Place returns.
        player.m_Play = Tip;
        player.animator = &made.Add<Animator>();
        player.animator->AddState("Rest", {[](Sequence& clip) { clip.AppendInterval(0.5f); }});
    });
    PlayAni& player = *object.Get<PlayAni>();
    const auto bools = [&] { return std::pair(player.animator->GetBool("Tip"), player.animator->GetBool("Clear")); };
    EXPECT_EQ(bools(), std::pair(true, false));
    player.StartAniNoLoop(Clear);
    EXPECT_EQ(bools(), std::pair(false, true));
    // The half-second clip has run out by now. A play without loop clears its own bool and does
    // not fall back to Tip; only switching the object on again does that.
    app.Step(31);
    EXPECT_EQ(bools(), std::pair(false, false));
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(bools(), std::pair(true, false));
}

}  // namespace
}  // namespace marzipan
