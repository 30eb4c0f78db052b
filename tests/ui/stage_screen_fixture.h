#pragma once

#include "core/game_manager.h"
#include "core/window_manager.h"
#include "platform/widgets/button.h"
#include "platform/widgets/widgets.h"
#include "services/ad_manager.h"
#include "support/stage_fixture.h"
#include "support/top_window.h"
#include "ui/ui_three_match.h"

namespace marzipan {

/// The real game with all boosters unlocked, for tests of the stage's display and windows.
class StageScreenFixture : public StageFixture {
protected:
    void SetUp() override {
        driver.StartUp();
        Match().m_DataSet = 1;  // no tutorials
        Assets().CashItemCover = {};
        ASSERT_NO_FATAL_FAILURE(AwaitVideo());
    }

    static UI_ThreeMatch& Display() { return *UI_ThreeMatch::Instance; }
    static GameAsset& Assets() { return Progress().gameAsset; }
    template <class T>
    static T& Window(WindowIds id) {
        return *WindowManager::Instance->GetWindow<T>(id);
    }

    /// Lets a window that was just opened or closed come to rest.
    void LetWindowsMove() { driver.Wait(30); }
    void Press(std::string_view button) {
        driver.Tap(button);
        LetWindowsMove();
    }
    void AwaitWindow(std::string_view name) {
        ASSERT_TRUE(driver.WaitUntil([&] { return TopWindow() == name; })) << name;
        LetWindowsMove();
    }

    void AwaitVideo() {
        ASSERT_TRUE(driver.WaitUntil([] { return AdManager::Instance->IsAdRewardedReady(); }));
    }
    /// Closes the rewarded video on screen after its end, or at once.
    void WatchVideo() { CloseVideoAfter(15 * Time::kFramesPerSecond); }
    void AbandonVideo() { CloseVideoAfter(1); }

private:
    void CloseVideoAfter(int frames) {
        ASSERT_TRUE(AdManager::Instance->IsShowAd);
        driver.Wait(frames);
        Press("Close");
        ASSERT_FALSE(AdManager::Instance->IsShowAd);
    }
};

}  // namespace marzipan
