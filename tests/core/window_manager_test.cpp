/*
 * Works the window stack as a player does, by taps, the back key and leaving the app, and checks
 * which windows are open, listed from bottom to top. Most tests run over the map, where the yes
 * and no counters show which answer reached a callback; the last runs on a stage. Settle lets a
 * window finish opening or closing, so a test that acts without it meets a window still in motion.
 */
#include "platform/scene/drawable.h"
#include "support/map_fixture.h"
#include "support/stage_fixture.h"
#include "ui/windows/message_windows.h"

namespace marzipan {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class WindowTest : public MapFixture {
protected:
    WindowTest() { OpenMap(); }

    TwoButtonWindow& Ask() {
        auto& window = *Windows().Open<TwoButtonWindow>(WindowIds::two_button_window);
        window.SetUI(
            Text::Notice, {}, 1, "coin", [this] { ++yes; }, [this] { ++no; });
        return window;
    }

    static int DepthOf(WindowIds id) { return Windows().GetWindow(id)->Object().Group()->depth; }
    static int DimmerDepth() { return Windows().m_background->Group()->depth; }

    int yes = 0, no = 0;
};

TEST_F(WindowTest, TheTopWindowGetsTouchesAndTheBackKeyWithTheDimmerUnderIt) {
    NoticeWindow::Show("first");
    Ask();
    driver.Settle();
    EXPECT_THAT(Driver::Windows(), ElementsAre("notice_window", "two_button_window"));
    EXPECT_EQ(DepthOf(WindowIds::two_button_window), DepthOf(WindowIds::notice_window) + 10);
    // With ten depths between windows, the dimmer lies one below the top window and nine above the
    // next, so it covers everything but the top.
    EXPECT_EQ(DimmerDepth(), DepthOf(WindowIds::two_button_window) - 1);
    EXPECT_THAT(Driver::Buttons(), Not(Contains("Play")));

    // Showing a window that is already open raises it to the top; the list stays at two.
    NoticeWindow::Show("again");
    EXPECT_THAT(Driver::Windows(), ElementsAre("two_button_window", "notice_window"));
    driver.Back();
    // A closing window swallows the back key, so the second press has to wait until the first has
    // done its work.
    driver.Settle();
    EXPECT_EQ(DimmerDepth(), DepthOf(WindowIds::two_button_window) - 1);
    driver.Back();
    driver.Settle();
    EXPECT_EQ(yes, 0);
    EXPECT_EQ(no, 1);
    EXPECT_THAT(Driver::Buttons(), Contains("Play"));
}

TEST_F(WindowTest, AClosingWindowTakesNoPressAndNoBackKeyAndPassesNoneOn) {
    Ask();
    NoticeWindow::Show("pay", [this] { ++yes; });
    driver.Settle();
    const Vector2 ok =
        Windows().GetWindow(WindowIds::notice_window)->Object().Find("OK")->Get<Collider>()->ScreenCenter();
    // Two clicks within one frame, a third in the next, and the key.
    Input::Current().ReportMove(ok);
    for (const bool down : {true, false, true, false}) Input::Current().ReportButton(PointerButton::Left, down);
    driver.TapAt(ok);
    driver.Back();
    driver.Settle();
    // Both windows count their yes here, so 1 also rules out a press that fell through to the
    // question below. A back key passed on would have counted as a no.
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_THAT(Driver::Windows(), ElementsAre("two_button_window"));
}

TEST_F(WindowTest, AWindowOpenedAgainWhileOrByClosingStaysOpenAndWorks) {
    NoticeWindow::Show("first", [this] {
        NoticeWindow::Show("second");
        // All three messages share one window. This call belongs to the second message: if the
        // closing of the first set it off, the third would come a tap early and the loop would
        // find no window on its last round.
        Windows().GetWindow(WindowIds::notice_window)->CloseCall = [this] {
            NoticeWindow::Show("third", [this] { ++yes; });
        };
    });
    for (int i = 0; i < 3; ++i) {
        driver.Settle();
        ASSERT_THAT(Driver::Windows(), ElementsAre("notice_window"));
        EXPECT_EQ(Windows().GetWindow(WindowIds::notice_window)->Object().Group()->alpha, 1);
        driver.Tap("OK");
    }
    driver.Settle();
    EXPECT_EQ(yes, 1);
    EXPECT_THAT(Driver::Windows(), IsEmpty());
}

TEST_F(WindowTest, AQuestionDoesNotInheritTheLastOnesAnswerToNo) {
    TwoButtonWindow& window = Ask();
    driver.Tap("OK");
    driver.Settle();
    // The window object is reused after closing, so the last question's callbacks would still be
    // there unless the new setup clears them.
    Windows().Open(WindowIds::two_button_window);
    window.SetUIByCoin({}, {}, 1, {});
    driver.Back();
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
}

TEST_F(WindowTest, TheBackKeyRespectsTheLockAndSkipsAWindowThatWasSwitchedOff) {
    Ask();
    Windows().Open(WindowIds::notice_window)->Object().SetActive(false);
    Game().IsTouch = false;
    driver.Back();
    EXPECT_EQ(no, 0);
    // The press made under the lock is dropped, not kept for later: one more press gives exactly
    // one no. It also passes over the inactive notice on top.
    Game().IsTouch = true;
    driver.Back();
    EXPECT_EQ(no, 1);

    driver.Settle();
    driver.Back();
    EXPECT_THAT(Driver::Windows(), ElementsAre("game_quit_window"));
}

TEST_F(WindowTest, EveryIdOpensAWindowWhoseTouchAreasAreLargeEnough) {
    EXPECT_EQ(Windows().Open(WindowIds::none), nullptr);
    driver.StartStage(1);
    for (const WindowIds id : MembersOf<WindowIds>()) {
        if (id == WindowIds::none || id == WindowIds::end) continue;
        SCOPED_TRACE(NameOf(id));
        const BaseWindow* window = Windows().Open(id);
        EXPECT_NE(window, nullptr);
        if (!window) continue;
        for (const Collider* area : window->Object().GetAllInChildren<Collider>()) {
            if (area->Object().name == "Choices") continue;  // the advertiser's own mark
            // The shorter side decides, so an area of 200 by 60 fails.
            EXPECT_GE(std::min(area->size.x, area->size.y), 80) << area->Object().name;
        }
        Windows().CloseAll();
    }
}

using StageWindowTest = StageFixture;

TEST_F(StageWindowTest, TheBackKeyPausesOnlyABoardAtRestAndAReturnPausesAnyUnlessItIsFromTheStore) {
    driver.StartStage(1);
    WindowManager& windows = *WindowManager::Instance;
    const auto leaveAndReturn = [this] {
        driver.Background();
        driver.Foreground();
    };

    Match().isSwitching = true;
    driver.Back();
    // The single check below covers both cases: the key during a switch, and a return with this
    // flag set.
    windows.setNotAd = true;
    leaveAndReturn();
    EXPECT_THAT(Driver::Windows(), IsEmpty());

    // The board is still switching, yet the return pauses it; only the back key waits for rest.
    windows.setNotAd = false;
    leaveAndReturn();
    EXPECT_THAT(Driver::Windows(), ElementsAre("pause_window"));

    windows.CloseAll();
    Match().isSwitching = false;
    driver.Back();
    EXPECT_THAT(Driver::Windows(), ElementsAre("pause_window"));
}

}  // namespace
}  // namespace marzipan
