/*
 * Drives the stage tutorial as a player would and reads back which page is up, how many moves are
 * left and what the display shows. Teach replaces the manager's page list, starts it and plays
 * five seconds of frames, so the steps after it meet a page at rest; steps without PlayOut aim at
 * the moment in between. The closing test takes its pages from the game and restarts the driver
 * over one save folder.
 */
#include "core/game_manager.h"
#include "platform/widgets/widgets.h"
#include "support/scratch.h"
#include "support/stage_fixture.h"
#include "support/tutorial_play.h"
#include "ui/tutorial_manager.h"
#include "ui/ui_three_match.h"

namespace marzipan {
namespace {

using testing::IsEmpty;

constexpr int kStage = 1, kEnded = -1;
// In the row RR.R the piece at column 3 moves into column 2 and lines up three of a kind in
// columns 0 to 2.
constexpr CellPosition kFrom{3, 0}, kTo{2, 0};

/// Pages of the test's own over a board with two moves: the one that a page may ask for, and the spare one.
class TutorialTest : public StageFixture {
protected:
    void SetUp() override { Start(TestStage({"RR.R"})); }

    static TutorialManager& Tutorial() { return *TutorialManager::Instance; }
    static int Page() { return Tutorial().isTutorial ? Tutorial().CurrentInfo->m_Page : kEnded; }

    static TutorialInfo Talk() { return {.m_TextTableIndex = Text::TutorialGoals}; }
    static TutorialInfo AskForSwap() {
        // Four cells are shown but only the first two set touch; the spare pair leaves it at its
        // default, which lets a test tell a cell that is merely shown from one that takes the
        // swap.
        return {.m_TextTableIndex = Text::TutorialSwap,
                .List_MaskBoard = {{.coordinate = {kFrom.x, kFrom.y}, .touch = true},
                                   {.coordinate = {kTo.x, kTo.y}, .touch = true},
                                   {.coordinate = {TestStage::kSpareFrom.x, TestStage::kSpareFrom.y}},
                                   {.coordinate = {TestStage::kSpareTo.x, TestStage::kSpareTo.y}}}};
    }

    void Teach(std::vector<TutorialInfo> pages) {
        // m_Stage and m_Page are overwritten here, so a page's place in the list is its number:
        // the third one passed becomes page 2.
        for (int number = 0; TutorialInfo & page : pages) {
            page.m_Stage = kStage;
            page.m_Page = number++;
        }
        Tutorial().List_TutoInfo = std::move(pages);
        ASSERT_TRUE(Tutorial().Tutorial_Start(kStage, 0, 10));
        PlayOut();
    }

    void PlayOut() { driver.Wait(5 * Time::kFramesPerSecond); }
};

TEST_F(TutorialTest, OnlyTheSwapThatAPageAsksForIsTakenAndItTurnsThePage) {
    Teach({AskForSwap(), Talk()});
    const int moves = MovesLeft();
    driver.Swap(TestStage::kSpareFrom, TestStage::kSpareTo);
    PlayOut();
    EXPECT_EQ(MovesLeft(), moves) << "those cells are shown, but not asked for";
    EXPECT_EQ(Page(), 0);

    driver.Swap(kFrom, kTo);
    PlayOut();
    EXPECT_EQ(MovesLeft(), moves - 1);
    EXPECT_EQ(Page(), 1);

    driver.Tap(Tutorial().Btn_Next->name);
    PlayOut();
    EXPECT_EQ(Page(), kEnded);
    SpareMove();
    EXPECT_EQ(MovesLeft(), moves - 2);
}

TEST_F(TutorialTest, APageWithBothButtonsHasNextOnTheRightAndSkipOnTheLeft) {
    Teach({Talk(), Talk()});
    ASSERT_TRUE(Tutorial().Btn_Next->ActiveSelf());
    ASSERT_TRUE(Tutorial().Btn_Skip->ActiveSelf());
    EXPECT_GT(Tutorial().Btn_Next->LocalPosition().x, 0);
    EXPECT_LT(Tutorial().Btn_Skip->LocalPosition().x, 0);
}

TEST_F(TutorialTest, APageThatIsEndedTwiceAdvancesByOne) {
    // Four pages leave room for a wrong count to show: a double advance would read 2 at the first
    // check and 3 at the second, not kEnded.
    Teach({AskForSwap(), Talk(), Talk(), Talk()});
    const int moves = MovesLeft();
    driver.Swap(kFrom, kTo);
    // The move count falls once the swap is accepted; calling OnClick_Next right then gives page 0
    // its second ending before the first has played out.
    ASSERT_TRUE(driver.WaitUntil([&] { return MovesLeft() < moves; }));
    Tutorial().OnClick_Next();
    PlayOut();
    EXPECT_EQ(Page(), 1);

    for (int i = 0; i < 2; ++i) driver.Tap(Tutorial().Btn_Next->name);
    PlayOut();
    EXPECT_EQ(Page(), 2);
}

TEST_F(TutorialTest, ItStartsAtItsFirstPageEvenWhileAnotherIsUnderWay) {
    Teach({Talk(), Talk(), Talk()});
    Tutorial().OnClick_Next();
    // The restart comes before the turn to page 1 has played out; a turn left over from the first
    // run would surface during PlayOut as page 1.
    Tutorial().Tutorial_Start(kStage, 0, 10);
    PlayOut();
    EXPECT_EQ(Page(), 0);
}

TEST_F(TutorialTest, SkipAndTheBackKeyEndItAndGiveTheBoardBack) {
    const Action skip = [&] { driver.Tap(Tutorial().Btn_Skip->name); };
    const Action backBetweenPages = [&] {
        Tutorial().OnClick_Next();
        driver.Back();
    };
    for (const Action& leave : {skip, backBetweenPages}) {
        Teach({Talk(), AskForSwap()});
        leave();
        PlayOut();
        EXPECT_EQ(Page(), kEnded);
        EXPECT_THAT(Driver::Windows(), IsEmpty());
    }
    const int moves = MovesLeft();
    // The second page taught would have refused this pair, so a move spent shows that no mask
    // outlived either way of leaving.
    SpareMove();
    EXPECT_EQ(MovesLeft(), moves - 1);
}

TEST_F(TutorialTest, APageFollowsTheDisplayWhenTheScreenChangesItsShape) {
    SceneObject& target = UI_ThreeMatch::Instance->m_moveLabel->Object();
    constexpr int kIndex = 99;
    UI_ThreeMatch::Instance->List_Tutorial_Target.push_back({kStage, 0, kIndex, &target});
    Teach({{.List_MaskTarget = {{.index = kIndex, .bound = Vector2(100), .touch = true}}}});

    Screen::Resize(400, 1100);
    driver.Wait(1);
    EXPECT_NEAR(Tutorial().Finger->Object().Position().y, target.Position().y, 1e-4);
    EXPECT_EQ(Page(), 0);
}

TEST_F(TutorialTest, AFingerCaughtInItsFadeIsWholeAgainWhenThePageIsRefitted) {
    Teach({AskForSwap()});
    const UISprite& finger = *Tutorial().Finger;
    // Waiting for a half-faded finger matters: at full alpha the check after the resize would pass
    // without any reset.
    ASSERT_TRUE(driver.WaitUntil([&] { return finger.color.a < 0.5f; })) << "the finger fades after its slide";

    Screen::Resize(400, 1100);
    driver.Wait(2);
    EXPECT_EQ(finger.color.a, 1) << "the refitted page starts the finger afresh";
    EXPECT_EQ(Page(), 0);
}

TEST_F(TutorialTest, AStageUnlocksItsBoosterForGoodEvenWithoutPages) {
    Tutorial().List_TutoInfo.clear();
    // Positions are boosters and values are stages: {2, 1, 3} unlocks booster 1 at stage 1 and
    // leaves 0 and 2 covered.
    Tutorial().TutorialItemUnlockStage = {kStage + 1, kStage, kStage + 2};
    EXPECT_FALSE(Tutorial().Tutorial_Start(kStage, 0, 10));
    EXPECT_EQ(Page(), kEnded);
    for (int booster = 0; booster < kBoosterKinds; ++booster) {
        EXPECT_EQ(GameData::LoadData()->gameAsset.CashItemCover[booster], booster != 1);
        EXPECT_EQ(UI_ThreeMatch::Instance->m_cashItemCovers[booster]->ActiveSelf(), booster != 1);
    }
}

TEST(BoosterLessons, EachUnlocksItsBoosterForGoodAndTheNextStageLetsItBeUsed) {
    const struct {
        int booster;
        int stage;
        std::string_view button;
    } lessons[] = {{0, 8, "C_Item1"}, {1, 13, "C_Item2"}, {2, 18, "C_Item3"}};
    constexpr int kMostPages = 20;
    // Declared before the driver, so it is destroyed after it; shared by the three lessons, so
    // unlocks add up from one to the next.
    const ScratchFolder folder;
    std::optional<Driver> driver;
    for (const auto& lesson : lessons) {
        SCOPED_TRACE(fmt::format("the lesson of stage {}", lesson.stage));
        driver.emplace(DriverOptions{.dataFolder = folder.Path()});
        driver->StartTutorial(lesson.stage);
        // The page limit turns a lesson that never ends into a failed assertion below instead of
        // an endless loop.
        for (int page = 0; TutorialManager::Instance->isTutorial && page < kMostPages; ++page) {
            FollowTutorialPage(*driver);
            driver->Settle();
        }
        ASSERT_FALSE(TutorialManager::Instance->isTutorial);

        // A new start reads the save from the disk.
        driver.emplace(DriverOptions{.dataFolder = folder.Path()});
        driver->StartStage(lesson.stage + 1);
        const UI_ThreeMatch& display = *UI_ThreeMatch::Instance;
        for (int booster = 0; booster < kBoosterKinds; ++booster) {
            const bool locked = booster > lesson.booster;
            EXPECT_EQ(Progress().gameAsset.CashItemCover[booster], locked) << "booster " << booster;
            EXPECT_EQ(display.m_cashItemCovers[booster]->ActiveSelf(), locked) << "booster " << booster;
        }
        driver->Tap(lesson.button);
        EXPECT_EQ(display.SelectCashItem, lesson.booster);
    }
}

}  // namespace
}  // namespace marzipan
