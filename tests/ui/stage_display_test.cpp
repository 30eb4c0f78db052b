/*
 * Plays stages in the running game and compares what the stage display shows with what the match
 * and the saves hold. A test builds a TestStage, starts it, acts by taps and swaps through
 * `driver`, and lets frames pass before it reads the display's own fields. The number of frames
 * waited is part of many checks: counts, flights and captions must be under way at one point and
 * finished at a later one. The display, the match and the player's assets are shared by a test's
 * steps, so counts such as MyItemCnt are set before the stage that should show them.
 */
#include <functional>
#include <map>
#include <set>

#include <fmt/format.h>

#include "abilities/effects/captions.h"
#include "board/items/creature_items.h"
#include "core/player_asset_manager.h"
#include "core/table_data_manager.h"
#include "platform/render/scene_painter.h"
#include "platform/render/texture.h"
#include "platform/system/random.h"
#include "platform/text/text_mesh.h"
#include "playtest/layout_probe.h"
#include "support/reward_box_open.h"
#include "ui/bezier.h"
#include "ui/combo_text.h"
#include "ui/goal_item.h"
#include "ui/reward_box.h"
#include "ui/stage_screen_fixture.h"
#include "ui/windows/message_windows.h"

namespace marzipan {
namespace {

using testing::ElementsAre;

/// What a player could see of every object below `root`, by its path: its flag and transform, and what each of its
/// components draws. A part that the display gains is compared without being named here. Of a hidden object only that
/// it is hidden counts: what it shows next is set when it is shown. Pooled objects at rest in `pool` are left out, as a
/// played game has simply made more of them.
std::map<std::string, std::string> LooksBelow(const SceneObject& root, const SceneObject& pool) {
    std::map<std::string, std::string> looks;
    const auto colour = [](Color c) { return fmt::format("rgba({:.3f} {:.3f} {:.3f} {:.3f})", c.r, c.g, c.b, c.a); };
    // Held in a std::function because the lambda calls itself by name, which one declared with
    // auto could not do in its own initializer.
    const std::function<void(const SceneObject&, const std::string&)> visit = [&](const SceneObject& object,
                                                                                  const std::string& path) {
        // The walk stops here, so the children of a hidden object add no paths and their leftover
        // state cannot cause a difference.
        if (!object.ActiveSelf()) {
            looks[path] = "hidden";
            return;
        }
        const Vector3 at = object.LocalPosition(), scale = object.LocalScale(), turn = object.LocalEuler();
        // The rounding sets the tolerance of the comparison: two positions that differ only in the
        // third decimal usually give the same text.
        std::string look = fmt::format("at ({:.2f} {:.2f} {:.2f}) scale ({:.3f} {:.3f}) turn {:.2f}", at.x, at.y, at.z,
                                       scale.x, scale.y, turn.z);
        for (const auto& component : object.Components()) {
            // The bar is written for every component, so one that none of the casts below
            // describes still counts by its place and by whether it is enabled.
            look += component->Enabled() ? " |" : " | disabled";
            if (const auto* drawable = dynamic_cast<const Drawable*>(component.get())) {
                look += fmt::format(" {} depth {}", colour(drawable->color), drawable->depth);
            }
            // The casts are separate tests and not alternatives, so a component adds a part for
            // each of the types it has.
            if (const auto* sprite = dynamic_cast<const UISprite*>(component.get())) {
                look += fmt::format(" sprite '{}' fill {:.3f} size ({:.1f} {:.1f})",
                                    sprite->sprite ? sprite->sprite->name : "", sprite->fill.amount, sprite->size.x,
                                    sprite->size.y);
            }
            if (auto* label = dynamic_cast<UILabel*>(component.get())) {
                look += fmt::format(" text '{}' outline {}", label->GetText(), colour(label->Style().outlineColor));
            }
            if (const auto* group = dynamic_cast<const DrawGroup*>(component.get())) {
                look += fmt::format(" group alpha {:.3f} depth {}", group->alpha, group->depth);
            }
        }
        looks[path] = look;
        // Siblings may share a name, so each path carries a number: the second child named Star
        // becomes .../Star#1. Without it the later one would overwrite the earlier in the map.
        std::map<std::string, int> seen;
        for (const auto& child : object.Children()) {
            // Skipped before a number is taken, so a resting object does not shift the numbers of
            // the pooled ones on show.
            if (&object == &pool && !child->ActiveSelf()) continue;
            visit(*child, fmt::format("{}/{}#{}", path, child->name, seen[child->name]++));
        }
    };
    visit(root, root.name);
    return looks;
}

// The helpers read the display anew at each call, so a result holds for the current frame only and
// must be asked for again after a wait.
class StageDisplay : public StageScreenFixture {
protected:
    // A star counts as lit while its object is active.
    static int LitStars() {
        return static_cast<int>(std::ranges::count_if(Display().m_stars, &SceneObject::ActiveSelf));
    }
    // Looks at the direct children of the pool's panel. An object at rest there is inactive, so 0
    // means that everything taken from the pool has gone back.
    static int PooledOnShow() {
        return static_cast<int>(std::ranges::count_if(Display().m_objPanel->Children(), &SceneObject::ActiveSelf));
    }
    // An armed booster is drawn above the shade that covers the rest, which shows in the depth of
    // the first sprite at or below the button. The name must exist, as the result of Find is used
    // at once.
    static bool IsRaised(std::string_view button) {
        return Display().Object().Find(button)->GetInChildren<UISprite>()->depth > UI_ThreeMatch::kBlockDepth;
    }
};

TEST_F(StageDisplay, ScoreCountsUpWithoutABreakAndLightsTheStars) {
    TestStage stage;
    stage.scoreStar1 = 100, stage.scoreStar2 = 200, stage.scoreStar3 = 400;
    Start(stage);

    Display().ScoreUpdate(150);
    // Short enough that the count towards 150 is still running when the next score comes.
    driver.Wait(6);
    const float before = Display().m_scoreGauge->fill.amount;
    Display().ScoreUpdate(200);
    driver.Wait(1);
    // One frame after the new target the gauge is already past its old fill, so the count went on
    // from where it was and did not start over. It has not reached 200 yet, hence fewer than two
    // stars.
    EXPECT_GT(Display().m_scoreGauge->fill.amount, before);
    EXPECT_LT(LitStars(), 2);
    driver.Wait(18);
    EXPECT_EQ(Display().m_scoreLabel->GetText(), "200");
    // A score equal to a threshold is enough: 200 lights the second star, whose limit is 200.
    EXPECT_EQ(LitStars(), 2);

    // 900 lies far beyond the last star at 400, and the gauge must stop at 1.
    Display().ScoreUpdate(900);
    driver.Wait(20);
    EXPECT_EQ(LitStars(), 3);
    EXPECT_EQ(Display().m_scoreGauge->fill.amount, 1);

    // The same display is used again, so a new start has to clear the stars, the gauge and the
    // label.
    Start(stage);
    EXPECT_EQ(LitStars(), 0);
    EXPECT_EQ(Display().m_scoreGauge->fill.amount, 0);
    EXPECT_EQ(Display().m_scoreLabel->GetText(), "0");
}

TEST_F(StageDisplay, GoalCountsDropOnlyWhenThePicturesArrive) {
    // The swap below closes the gap in RR.R and collects three reds, just what the first goal asks
    // for. The goal of 9 greens stays open, so the stage goes on while the pictures fly.
    Start(TestStage({"RR.R"})
              .Goal(MissionType::OrderN, MissionKind::Red, 3)
              .Goal(MissionType::OrderN, MissionKind::Green, 9));
    const GoalItem& red = *Display().m_listGoalItem[0];
    driver.Swap({3, 0}, {2, 0});
    ASSERT_TRUE(driver.WaitUntil([] { return GoalLeft() == 0; }));
    // The match has already counted the goal down to 0, while the label still reads 3 until the
    // pictures land.
    EXPECT_EQ(red.m_Label->GetText(), "3");

    driver.Wait(70);
    EXPECT_TRUE(red.m_Check->Object().ActiveSelf());
    EXPECT_FALSE(red.m_Label->Object().ActiveSelf());
}

TEST_F(StageDisplay, FlightsTakeTheirTimesAndEndWhenClearedAway) {
    Start(TestStage());
    SceneObject* from = &Cell({4, 4}).Object();
    // Measures a flight by its callback. Both the frame of the launch and that of the arrival
    // count, hence the 1 added to the difference.
    const auto framesOf = [&](int sequence, bool food) {
        bool arrived = false;
        const auto start = Time::Frame();
        Missions().StartRoutine(
            Display().GetMissionItemAnim(from, 0, MissionKind::Red, sequence, food, [&] { arrived = true; }));
        EXPECT_TRUE(driver.WaitUntil([&] { return arrived; }));
        return Time::Frame() - start + 1;
    };
    // The sixth picture of a row arrives 65 - 36 = 29 frames after the first, and food spends 42
    // frames before the same flight of 36.
    EXPECT_EQ(framesOf(0, false), 36);
    EXPECT_EQ(framesOf(5, false), 65);
    EXPECT_EQ(framesOf(0, true), 42 + 36);

    int arrivals = 0;
    const auto count = [&arrivals] { ++arrivals; };
    const auto launchStele = [&] {
        Missions().StartRoutine(Display().GetMissionItemAnim_Stele(from, 0, MissionKind::Stele, 0, true, 1, count));
    };
    // Two flights are started and cleared away after 5 frames, then a third is launched. Only that
    // one may call `count`, so the total must be 1 and not 3.
    Missions().StartRoutine(Display().GetMissionItemAnim(from, 0, MissionKind::Red, 0, false, count));
    launchStele();
    driver.Wait(5);
    Display().ClearMissionItemAnim();
    launchStele();  // takes a picture that an old flight still knows
    // Well past the 36 frames of a plain flight, so a cleared one that still ran would have
    // reported by now.
    driver.Wait(120);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(PooledOnShow(), 0);
}

TEST_F(StageDisplay, EveryGoalKindHasAPicture) {
    // Walks the members of the enum itself, so a new goal kind without a picture fails here with
    // its name. None is left out because it is no goal.
    for (const MissionKind kind : MembersOf<MissionKind>()) {
        if (kind != MissionKind::None) EXPECT_TRUE(HasSprite(GoalItem::GetMissionSpriteName(kind))) << NameOf(kind);
    }
    EXPECT_EQ(GoalItem::GetMissionSpriteName(static_cast<MissionKind>(41)), "");
}

TEST_F(StageDisplay, MovesWarnFromFiveExceptInBonusTime) {
    Start(TestStage());
    // Sets the moves, gives the label 12 frames to take its text and colour, and tells whether the
    // colour is exactly the warning one.
    const auto warnsAt = [&](int moves) {
        Display().MoveLimitSetting(moves);
        driver.Wait(12);
        EXPECT_EQ(Display().m_moveLabel->GetText(), std::to_string(moves));
        return Display().m_moveLabel->color == Display().m_movesWarningColor;
    };
    EXPECT_TRUE(warnsAt(5));
    EXPECT_FALSE(warnsAt(6));
    // 2 is below the limit of 5, so the match state alone keeps the warning away.
    Match().m_MatchState = MatchState::BonusTime;
    EXPECT_FALSE(warnsAt(2));
}

TEST_F(StageDisplay, PraiseIsArchedAndReturnsToThePool) {
    Start(TestStage());
    // A combo of 3 earns no praise: the call returns false and must not leave an object on show
    // either.
    EXPECT_FALSE(Display().SetComboText(3));
    EXPECT_EQ(PooledOnShow(), 0);

    ASSERT_TRUE(Display().SetComboText(12));
    driver.Wait(50);
    const TextMesh& caption = *Display().m_objPanel->GetInChildren<ComboText>()->text_ArchedText.back()->textComponent;
    ASSERT_TRUE(caption.IsLive());
    // A reference into the caption's own layout and not a copy, so it is read before more frames
    // run.
    const std::vector<TextGlyph>& glyphs = caption.block.Layout().glyphs;
    // The middle letter stands more than 15 above the first, which a straight line of text would
    // not give.
    EXPECT_GT(glyphs[glyphs.size() / 2].corners[0].y, glyphs.front().corners[0].y + 15);
    EXPECT_GT(glyphs.front().corners[1].y, glyphs.front().corners[0].y) << "the first letter leans uphill";
    // The last letter leans the other way, as the arch comes down at its end. Together with the
    // first letter this rules out a text that is merely tilted.
    EXPECT_LT(glyphs.back().corners[1].y, glyphs.back().corners[0].y);

    driver.Wait(30);
    EXPECT_EQ(PooledOnShow(), 0);
}

TEST_F(StageDisplay, ABandCaptionTakenAgainFromThePoolShowsItsBand) {
    Start(TestStage());
    constexpr int kCaptionFrames = 90;  // a band caption holds, fades and goes back within this
    // Pointers to member functions, so that both captions go through the same steps.
    const std::pair<std::string_view, void (UI_ThreeMatch::*)()> captions[] = {
        {"shuffling", &UI_ThreeMatch::SetShuffling},
        {"bonus time", &UI_ThreeMatch::SetBonusTime},
    };
    for (const auto& [name, show] : captions) {
        SCOPED_TRACE(name);
        const SceneObject* first = nullptr;
        // The first round makes or takes the object and lets it fade out. The second must get the
        // same object back with its band opaque again, which fails if the alpha of the fade is
        // kept.
        for (int time = 0; time < 2; ++time) {
            (Display().*show)();
            driver.Wait(2);  // its clip has started
            // The lambda's parameter is generic, so the type of `child` is dependent and the call
            // of Get needs the word template.
            const auto shown = std::ranges::find_if(Display().m_objPanel->Children(), [](const auto& child) {
                return child->ActiveSelf() && child->template Get<AniText>();
            });
            // Ends the test before the iterator is dereferenced below if no caption is on show.
            ASSERT_NE(shown, Display().m_objPanel->Children().end());
            if (time == 0) first = shown->get();
            EXPECT_EQ(shown->get(), first) << "the caption comes from the pool";
            EXPECT_EQ((*shown)->GetInChildren<UISprite>()->color.a, 1) << "the band under the text";
            // The caption must be back at rest before the next round, which would otherwise be
            // given another object.
            driver.Wait(kCaptionFrames);
            EXPECT_EQ(PooledOnShow(), 0);
        }
    }
}

TEST_F(StageDisplay, ABoosterIsSpentAtTheTouchAndStrikesAfterItsAnimation) {
    Start(TestStage({"R"}));
    driver.Tap("C_Item1");
    driver.TapCell({0, 0});
    // A second touch while the first strike is still in the air. It must not spend another
    // booster: the count goes from 2 to 1 and not to 0.
    driver.TapCell({1, 0});
    EXPECT_THAT(Assets().MyItemCnt, ElementsAre(1, 2, 2));
    EXPECT_EQ(Display().m_cashItemLabels[0]->GetText(), "1");
    // The booster is paid for, yet the piece stays until the animation strikes.
    EXPECT_EQ(TypeAt({0, 0}), ItemType::Normal);

    driver.Wait(60);
    Rest();
    EXPECT_EQ(TypeAt({0, 0}), ItemType::None);
    EXPECT_THAT(Display().m_cashUseCnt, ElementsAre(1, 0, 0));
    // All 20 moves are left, as a booster does not use one up.
    EXPECT_EQ(MovesLeft(), 20);
}

TEST_F(StageDisplay, ABoosterIsAimedAtAnObstacleByTouchingIt) {
    Start(TestStage({"_X#"}).Layer({0, 0}, PanelType::Bread_Block, 3));
    // Touched with nothing armed, so the obstacle must ignore it.
    driver.TapCell({0, 0});
    // The third booster finds no target in the obstacle, and the first finds none in the two
    // unbreakable cells. Refused touches cost nothing, so all counts are still 2.
    driver.Tap("C_Item3");
    driver.TapCell({0, 0});
    driver.Tap("C_Item1");
    for (const CellPosition unbreakable : {CellPosition{1, 0}, {2, 0}}) driver.TapCell(unbreakable);
    EXPECT_THAT(Assets().MyItemCnt, ElementsAre(2, 2, 2));

    // The first booster is still armed after the refusals. It takes one of the three layers, which
    // leaves 2, and is spent now.
    driver.TapCell({0, 0});
    driver.Wait(60);
    Rest();
    EXPECT_EQ(DefenceAt({0, 0}, PanelType::Bread_Block), 2);
    EXPECT_THAT(Assets().MyItemCnt, ElementsAre(1, 2, 2));
}

TEST_F(StageDisplay, TheArmedBoosterAndTheTouchesAlwaysAgree) {
    // The second booster is out of stock, so that tapping it below leads to its purchase and does
    // not arm it.
    Assets().MyItemCnt = {2, 0, 2};
    Start(TestStage().Piece({0, 0}, ItemType::Donut));
    driver.Tap("C_Item1");
    // Arming another booster replaces the first, so only one button may stand above the shade.
    driver.Tap("C_Item3");
    EXPECT_FALSE(IsRaised("C_Item1"));
    EXPECT_TRUE(IsRaised("C_Item3"));

    driver.TapCell({0, 0});
    EXPECT_EQ(Assets().MyItemCnt[2], 2) << "the lightning needs a colour";

    // Each detour opens windows over the board and comes back. The armed booster has to survive
    // it, or the raised button and the meaning of a touch would drift apart.
    const std::vector<std::vector<std::string>> detours = {
        {"Pause", "Resume"}, {"C_Item2", "Close"}, {"C_Item2", "Buy", "Close"}};  // the last goes through the shop
    for (const auto& detour : detours) {
        for (const std::string& button : detour) Press(button);
        EXPECT_EQ(TopWindow(), "");
        EXPECT_EQ(Match().m_TouchState, TouchState::CashItemUse) << detour[1];
    }

    // A tap on the booster that is already armed puts it away, and the shade and the touch state
    // have to go back together.
    driver.Tap("C_Item3");
    EXPECT_FALSE(IsRaised("C_Item3"));
    EXPECT_FALSE(Display().m_Block->ActiveSelf());
    EXPECT_EQ(Match().m_TouchState, TouchState::Switching);
}

TEST_F(StageDisplay, ALockedBoosterShowsNoCountAndTakesNoTouch) {
    // Set before the stage starts, since the display has to show the lock from the beginning.
    Assets().CashItemCover = {true, false, false};
    Start(TestStage());
    EXPECT_FALSE(Display().m_cashItemLabels[0]->IsLive());
    // The driver throws when it cannot tap a button, which is how the test sees that the locked
    // one takes no touch.
    EXPECT_THROW(driver.Tap("C_Item1"), PlaytestError);

    // Unlocks the first booster within the running stage, and the same button then works without a
    // new start.
    Display().TutorialCashItemInit(0);
    EXPECT_TRUE(Display().m_cashItemLabels[0]->IsLive());
    driver.Tap("C_Item1");
    EXPECT_EQ(Display().SelectCashItem, 0);
}

// A player who buys boosters by the pack can hold hundreds; the count shrinks to stay on its round badge.
TEST_F(StageDisplay, ABoostersCountOfAnyLengthStaysOnItsBadge) {
    Start(TestStage());
    // The counts grow from one digit to five, and the whole display is checked for layout faults
    // at each length.
    for (const int count : {1, 9, 12, 99, 463, 999, 9999, 99999}) {
        for (int booster = 0; booster < kBoosterKinds; ++booster)
            PlayerAssetManager::Instance->UpdateItem(booster, count);
        driver.Wait(30);
        EXPECT_THAT(FindLayoutFaults(Display().Object()), testing::IsEmpty()) << count;
    }
}

TEST_F(StageDisplay, ABoosterInMidAirDoesNotHitTheNextStage) {
    Start(TestStage({"R"}));
    driver.Tap("C_Item2");
    driver.TapCell({0, 0});
    // Starts the stage over while the strike is still on its way. A strike that outlived the
    // restart would show as a score or as a used booster.
    Match().StartGame();
    Rest();
    EXPECT_EQ(Match().GameScore, 0);
    EXPECT_THAT(Display().m_cashUseCnt, ElementsAre(0, 0, 0));
}

TEST_F(StageDisplay, AMonsterThatWaitsForItsTargetDoesNotHoldTheNextStage) {
    constexpr CellPosition kMonster{0, 0};
    for (const std::string_view leave : {"Replay", "Quit"}) {
        SCOPED_TRACE(leave);
        Start(TestStage().Piece(kMonster, ItemType::JellyMon, ColorType::RED));
        // Brings the monster to its full count, so that the touch makes it ask for a target; its
        // hint, asserted below, confirms that. The cast to a reference throws if the cell holds
        // another piece.
        dynamic_cast<JellyMon&>(*Cell(kMonster).m_item).Copy(JellyMon::MaxEatCnt);
        driver.TapCell(kMonster);
        ASSERT_TRUE(Display().m_jellyMonText->ActiveSelf());
        Press("Pause");
        Press(leave);
        // Replay starts a stage by itself, whereas Quit leads away from the board and needs a new
        // one.
        if (leave == "Quit") Start(TestStage());
        ASSERT_TRUE(driver.WaitUntil(Driver::IsBoardAtRest));

        EXPECT_FALSE(Display().m_jellyMonText->ActiveSelf()) << "the monster's hint";
        EXPECT_FALSE(Display().m_Block->ActiveSelf()) << "the monster's shade";
        // A monster still taken to be waiting would keep the booster from being selected, even
        // with its hint and shade gone.
        driver.Tap("C_Item1");
        EXPECT_EQ(Display().SelectCashItem, 0) << "a booster is refused as if a monster still waited";
    }
}

TEST_F(StageDisplay, TheOfferDropsItsPieceOnlyForAWatchedVideo) {
    Start(TestStage({"RR.R"}));
    // The offer is not there at the start; it comes after the first move has been played.
    EXPECT_FALSE(Display().m_adBtn->IsLive());
    Swap({3, 0}, {2, 0});
    driver.Wait(60);
    // Fixes the prize, so that the piece to count at the end is known: one Rainbow.
    Display().SetAdRewardItem(4);

    Press("AdOffer");
    Press("OK");
    // A video closed early grants nothing and leaves the offer up. The next one must be loaded
    // before the offer can be taken again.
    AbandonVideo();
    EXPECT_EQ(TopWindow(), "");
    AwaitVideo();

    Press("AdOffer");
    Press("OK");
    WatchVideo();
    Press("OK");
    driver.Settle();
    EXPECT_EQ(CountOf(ItemType::Rainbow), 1);
    EXPECT_FALSE(Display().m_adBtn->IsLive());
}

TEST_F(StageDisplay, TheOfferWearsThePictureOfThePieceItsNextVideoGives) {
    using enum ItemType;
    // Both straight lines share one picture, so the picture tells the kind of prize but not the
    // direction.
    const std::map<std::string, std::set<ItemType>> piecesShownBy = {
        {"Mission_L", {Line_X, Line_Y}}, {"Mission_C", {Line_C}}, {"Mission_B", {Bomb}}, {"Mission_R", {Rainbow}}};
    const auto badge = [] { return Display().m_adRewardPicture->sprite->name; };
    const auto windowPicture = [](WindowIds id) { return Window<OneButtonWindow>(id).m_imageSprite->sprite->name; };

    // The prize is drawn when the display is made and after every grant; each round checks the latest draw. A stage
    // starts the random numbers afresh, so each round starts from a seed of its own.
    std::set<std::string> promised;
    for (int round = 0; round < 6; ++round) {
        driver.SetSeed(round + 1);
        Start(TestStage({"RR.R"}));
        Swap({3, 0}, {2, 0});
        driver.Wait(60);
        // Copied before the video, because the grant draws the next prize and changes the badge.
        const std::string before = badge();
        promised.insert(before);
        Press("AdOffer");
        EXPECT_EQ(windowPicture(WindowIds::two_button_window), before) << round;
        Press("OK");
        WatchVideo();
        EXPECT_EQ(windowPicture(WindowIds::one_button_window), before) << round;
        Press("OK");
        driver.Settle();

        std::vector<ItemType> dropped;
        // Adds each piece as often as it lies on the board, so a size of 1 means one special piece
        // in all and makes front() valid.
        for (const ItemType piece : {Line_X, Line_Y, Line_C, Bomb, Rainbow})
            dropped.insert(dropped.end(), CountOf(piece), piece);
        ASSERT_EQ(dropped.size(), 1) << round;
        EXPECT_TRUE(piecesShownBy.at(before).contains(dropped.front()))
            << before << " gave " << NameOf(dropped.front());
    }
    EXPECT_GE(promised.size(), 2) << "the prize is drawn again after each grant";
}

// Each atlas page that a screen draws from is held in memory while it shows, and the map's are large.
TEST_F(StageDisplay, AStageDrawsNothingFromThePagesOfTheMap) {
    std::set<std::string> pages;
    // Paints the scene once for each frame and collects the texture behind every shape, so a page
    // drawn for a single frame is caught too.
    const auto watch = [&](int frames) {
        for (int i = 0; i < frames; ++i, driver.Wait()) {
            DrawList list;
            ScenePainter().Paint(Scene::Current(), list);
            for (const DrawList::Shape& shape : list.shapes) pages.insert(shape.material.texture->resource);
        }
    };
    Start(TestStage({"RGRG", "GRGR"}));
    for (const std::string_view booster : {"C_Item1", "C_Item2", "C_Item3"}) {
        driver.Tap(booster);
        driver.TapCell({0, 0});
        watch(90);
    }
    RewardBox::Instance->PlayRewardBox(false);
    watch(4 * Time::kFramesPerSecond);

    // Proves that the watch saw the stage at all; with no pages collected the loop below would
    // pass without checking anything.
    EXPECT_TRUE(pages.contains("Art/stage_0.png"));
    for (const std::string& page : pages) EXPECT_FALSE(page.starts_with("Art/map_")) << page;
}

TEST_F(StageDisplay, TheRewardBoxFliesOnceAndNotInEarlyStages) {
    RewardBox& box = *RewardBox::Instance;
    // Certain to come, and after a fixed delay as both bounds are 5, so no chance is left in the
    // measured time.
    box.Percentage = 100;
    box.m_StartDelayTiemMin = box.m_StartDelayTiemMax = 5;
    const auto secondsOnShow = [&](int stage) {
        driver.StartStage(TestStage(), stage);
        int frames = 0;
        // Adds 1 for each frame on show. The 70 seconds leave room for a second flight after the
        // delay of 5 and the first 21, so a repeat would raise the sum.
        for (int i = 0; i < 70 * Time::kFramesPerSecond; ++i, driver.Wait()) frames += box.m_RewardBoxObj->ActiveSelf();
        return RoundToInt(static_cast<float>(frames) * Time::kStep);
    };
    EXPECT_EQ(secondsOnShow(22), 0);
    EXPECT_EQ(secondsOnShow(23), 21);
}

TEST_F(StageDisplay, TheRewardBoxHoldsGoldAndAPrizeDrawnByWeight) {
    Start(TestStage());
    RewardBox& box = *RewardBox::Instance;
    auto& rows = TableDataManager::Instance->m_FreeBoxlist;
    // Just the item3 row is given a rate1. The fields not named keep their defaults, so the other
    // rows bring no weight of their own.
    rows = {{.type = 0, .reward = 50}, {.type = 1, .kind = "item3", .reward = 2, .rate1 = 1}, {.type = 0, .reward = 9}};
    box.ChooseCurrentReward(true);
    // Compared by address: the chosen reward points into the table itself.
    EXPECT_EQ(box.m_CurrentReward, &rows.back()) << "without any weight";

    box.PlayRewardBox(false);
    OpenRewardBox(driver);
    Press("Video");
    WatchVideo();
    driver.Settle();
    Press("Collect");
    // The box pays 1 to 5 gold besides the prize, and the prize is certain: two of the third
    // booster on top of the 2 held make 4.
    EXPECT_THAT(Assets().MyGold, testing::AllOf(testing::Ge(1), testing::Le(5)));
    EXPECT_THAT(Assets().MyItemCnt, ElementsAre(2, 2, 4));
}

TEST_F(StageDisplay, TheStageAfterAFullOneStartsAsAFirstStageDoes) {
    // The boosters with which the next stage starts, in the played game and in the new one: as many hammers and bombs
    // as the played stage began with, so that their counts read as they did before they ran out.
    constexpr std::array<int, kBoosterKinds> kBoostersNext = {1, 1, 1};
    constexpr int kNextStage = 2;
    const auto looksOfTheNextStage = [&] {
        EXPECT_TRUE(driver.WaitUntil(Driver::IsBoardAtRest));
        driver.Wait(3 * Time::kFramesPerSecond);  // until the goals, moves and banner have come in
        return LooksBelow(Display().Object(), *Display().m_objPanel);
    };

    // A stage that ends with everything lit and spent: the last hammer and bomb struck, the goal met and the gauge
    // full, with bonus time on top.
    Assets().MyItemCnt = {1, 1, 0};
    // One match meets the goal of three reds and leaves moves over for bonus time, and star limits
    // of 10, 20 and 30 are low enough to light all three.
    TestStage full = TestStage({"RR.R"}).Refill().Moves(13).Goal(MissionType::OrderN, MissionKind::Red, 3);
    full.scoreStar1 = 10, full.scoreStar2 = 20, full.scoreStar3 = 30;
    Start(full);
    for (const std::string_view booster : {"C_Item1", "C_Item2"}) {
        driver.Tap(booster);
        // The far corner, away from the reds in row 0 that the last swap needs.
        driver.TapCell({8, 8});
        Rest();
    }
    driver.Swap({3, 0}, {2, 0});
    AwaitWindow("game_result_window");
    // These checks make sure that there is something to leave behind. On a stage that ended
    // plainly the comparison would prove little.
    ASSERT_EQ(LitStars(), 3);
    ASSERT_EQ(Display().m_scoreGauge->fill.amount, 1);
    ASSERT_THAT(Display().m_cashUseCnt, ElementsAre(1, 1, 0));
    ASSERT_TRUE(Display().m_cashItemPlus[0]->ActiveSelf());
    ASSERT_TRUE(Display().m_listGoalItem[0]->m_Check->Object().ActiveSelf());

    // Boosters bought between the stages show as counts again.
    Assets().MyItemCnt = kBoostersNext;
    driver.Tap("Next");
    const std::map<std::string, std::string> played = looksOfTheNextStage();
    ASSERT_EQ(Match().m_StageIndex, kNextStage);

    // A new game on the same saves, which opens that stage first.
    Random::Seed(driver.Seed());  // so that it promises the same piece to its first video
    driver.Restart();
    driver.StartUp();
    // The restarted game has not gone through SetUp, so the boosters are unlocked here again.
    Assets().CashItemCover = {};
    Assets().MyItemCnt = kBoostersNext;
    driver.StartStage(kNextStage);
    const std::map<std::string, std::string> fresh = looksOfTheNextStage();

    // Finds what is missing or looks different after the played stage. Objects that only the
    // played game has are not in `fresh`, so the second loop looks for those.
    for (const auto& [path, look] : fresh) {
        const auto left = played.find(path);
        EXPECT_EQ(left == played.end() ? "missing" : left->second, look) << path;
    }
    for (const auto& [path, look] : played) {
        if (!fresh.contains(path)) ADD_FAILURE() << path << " is left over: " << look;
    }
}

TEST(Bezier, HandlesAreRelativeToTheEnds) {
    // p1 is an offset from p0 and p2 one from p3, so the control points are (2, 4) and (6, 4).
    // Halfway the weights are 1, 3, 3, 1 over 8: x = (2 + 6 + 18 + 6) / 8 = 4 and y = (0 + 12 + 12
    // + 0) / 8 = 3.
    const Bezier arch{.p0 = {2, 0, 0}, .p1 = {0, 4, 0}, .p2 = {0, 4, 0}, .p3 = {6, 0, 0}};
    EXPECT_EQ(arch.GetPointAtTime(0.5f), Vector3(4, 3, 0));
}

}  // namespace
}  // namespace marzipan
