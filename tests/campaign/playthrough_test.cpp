/*
 * Plays stages through a Driver and checks that lessons, boards and windows lead on as they
 * should. One test follows lessons that begin with a touch under several seeds, one lets a random
 * bot play stages singly, and one takes a new player from stage to stage. In that last test a
 * lesson page, a greedy bot and the window buttons take turns, and the driver settles after each
 * turn before the state is read again. The tests act on the managers' shared instances, and a
 * build that plays a sample cuts the seeds, stages and goal.
 */
#include <algorithm>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "campaign/campaign.h"
#include "core/game_manager.h"
#include "engine/match_manager.h"
#include "playtest/bot.h"
#include "playtest/state_dump.h"
#include "scenes/tutorial_pages.h"
#include "support/tutorial_play.h"
#include "ui/tutorial_manager.h"

namespace marzipan {
namespace {

using namespace testing;

TutorialManager& Tutorial() {
    return *TutorialManager::Instance;
}

/// Does what the page on show asks for. A swap must stand.
void FollowPage(Driver& driver) {
    // A reference, so that it shows the count after the page has been followed, while movesBefore
    // keeps a copy from ahead of it.
    const int& movesLeft = MatchManager::Instance->m_CSD->limit_Move;
    const int movesBefore = movesLeft;
    const bool swapped = FollowTutorialPage(driver);
    driver.Settle();
    // The bool counts as 0 or 1: from 20 moves, a swap must leave 19 and any other page 20. A
    // failed ASSERT leaves just this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(movesLeft, movesBefore - swapped);
}

TEST(Playthrough, EveryForcedSwapStandsOnEverySeed) {
    constexpr int kSeeds = kPlaysASample ? 2 : 25;
    const std::vector<TutorialInfo> pages = TutorialPages();
    Driver driver;
    for (const TutorialInfo& first : pages) {
        // A lesson is entered at its page 0 alone, and only if that page has a cut-out to touch;
        // its later pages follow in the inner loop.
        if (first.m_Page > 0 || std::ranges::none_of(first.List_MaskBoard, &BoardInfo::touch)) continue;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(fmt::format("stage {}, seed {}", first.m_Stage, seed));
            driver.SetSeed(seed);
            driver.StartStage(first.m_Stage);
            ASSERT_TRUE(Tutorial().Tutorial_Start(first.m_Stage, 0, std::ssize(pages)));
            driver.Settle();
            // Each page must be done in one step: a lesson of three pages is followed three times
            // and must then be over.
            for (auto left = std::ranges::count(pages, first.m_Stage, &TutorialInfo::m_Stage); left > 0; --left) {
                ASSERT_TRUE(Tutorial().AwaitsPlayer());
                ASSERT_NO_FATAL_FAILURE(FollowPage(driver));
            }
            ASSERT_FALSE(Tutorial().isTutorial);
        }
    }
}

TEST(Playthrough, AimlessPlayBringsEveryStageToAnEnd) {
    // The sample is 1, 14, 27 and so on. As 299 is 23 times 13, it ends exactly on stage 300.
    constexpr int kStride = kPlaysASample ? 13 : 1;
    Driver driver;
    for (int number = 1; number <= kLastStage; number += kStride) {
        driver.StartStage(number);
        EXPECT_THAT(Bot(driver, Policy::Random).Solve().reason, IsEmpty()) << "stage " << number;
    }
}

/// Presses on towards the next stage or another try, and turns every offer down.
void AnswerWindow(Driver& driver) {
    // The order of the labels decides: a window with both "Next" and "Close" gets "Next", and one
    // with "Close" and "Play" gets "Close". Without any of them, the back key is used.
    const std::vector<std::string> buttons = Driver::Buttons();
    for (const char* wanted : {"Next", "Replay", "Close", "Play"}) {
        if (std::ranges::count(buttons, wanted) > 0) return driver.Tap(wanted);
    }
    driver.Back();
}

TEST(Playthrough, ANewPlayerClearsTheMapThroughItsWindowsAndLessons) {
    constexpr int kGoal = kPlaysASample ? 10 : kLastStage;
    constexpr int kMostStepsForAStage = 300;
    Driver driver;
    driver.StartUp();
    driver.Settle();
    std::set<int> lessonsSeen;
    const GameData& data = Progress();
    for (int stage = 1; stage <= kGoal; ++stage) {
        SCOPED_TRACE(fmt::format("stage {}", stage));
        // A lost try leaves currentStage as it is, so the loop goes round again through the
        // windows; the step limit stops a run that gets nowhere.
        for (int steps = 0; data.gameInfo.currentStage == stage; ++steps) {
            ASSERT_LT(steps, kMostStepsForAStage) << DumpState();
            // Asked before the board is looked at, so that the bot never plays while a lesson
            // waits for its own move.
            if (Tutorial().AwaitsPlayer()) {
                lessonsSeen.insert(Tutorial().CurrentInfo->m_Stage);
                ASSERT_NO_FATAL_FAILURE(FollowPage(driver));
            } else if (Driver::IsBoardAtRest() && Driver::Windows().empty()) {
                ASSERT_EQ(MatchManager::Instance->m_StageIndex, stage);
                ASSERT_THAT(Bot(driver, Policy::Greedy).Solve().reason, IsEmpty());
            } else {
                AnswerWindow(driver);
            }
            driver.Settle();
        }
    }
    // Holds in both directions: with a goal of 10, a lesson of stage 10 must have been seen and
    // one of stage 11 must not.
    for (const TutorialInfo& page : TutorialPages())
        EXPECT_EQ(lessonsSeen.contains(page.m_Stage), page.m_Stage <= kGoal);
    EXPECT_THAT(data.gameAsset.CashItemCover[0], false);
    EXPECT_EQ(data.gameInfo.currentStage, kGoal + 1);
}

}  // namespace
}  // namespace marzipan
