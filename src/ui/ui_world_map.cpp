/*
 * Prepares the world map each time it is entered. It takes down the top banner, shows at most one
 * due pop-up, asks for ads that are not ready and refreshes the counters and music. An entry on
 * the way to the next stage skips the pop-up, the ad loading and the background.
 */
#include "ui/ui_world_map.h"

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/time_manager.h"
#include "core/window_manager.h"
#include "services/ad_manager.h"
#include "services/firebase_manager.h"
#include "ui/stage_item_manager.h"
#include "ui/world_map_ui.h"

namespace marzipan {
namespace {

/// A player who has come this far is no longer asked for a rating.
constexpr int kLastRateStage = 100;

// The order of the branches is the priority. Whatever else is due stays untouched and can show on
// a later entry.
void ShowDuePopUp() {
    TimeManager& time = *TimeManager::Instance;
    WindowManager& windows = *WindowManager::Instance;
    const GameData& data = Progress();
    const int cleared = StageItemManager::Instance->CompleteStage;

    if (time.IsHotTime()) {
        time.HotTimeReward();
    } else if (time.IsDailyReward()) {
        windows.Open(WindowIds::daily_reward_window);
    } else if (!data.IsAdFree() && time.IsAdRemove()) {
        windows.Open(WindowIds::ad_free_window);
        time.SetAdRemove(/*bReset=*/true);
    } else if (!data.gameOption.RateRecodeChk && cleared < kLastRateStage && time.IsRateStage(cleared)) {
        // Asks only below the limit: 99 cleared stages can still bring up the window, 100 cannot.
        windows.Open(WindowIds::rate_window);
        time.SetRateStage();
    }
}

}  // namespace

void UI_WorldMap::StartUI() {
    AdManager& ads = *AdManager::Instance;
    ads.Banner_Top_Hide();
    FirebaseManager::Instance->LogScreen("WorldMap Screen", FirebaseManager::kNoStage);
    // Reads the flag and clears it in one step, so it holds for a single entry.
    if (!std::exchange(isNextLevel, false)) {
        ShowDuePopUp();
        if (!ads.IsAdInterstitialReady()) ads.LoadInterstitial();
        if (!ads.IsAdRewardedReady()) ads.LoadRewardedVideo();
        WorldMapUI::Instance->SetBackground(StageItemManager::Instance->CompleteStage + 1);
    }
    UpdateUI();
    WorldMapUI::Instance->AdCoinSetting();
}

void UI_WorldMap::UpdateUI() {
    WorldMapUI::Instance->UpdateAssets();
    WorldMapUI::Instance->ShopEvent(TimeManager::Instance->IsHotTime());
    SoundManager::Instance->PlayBGM("intro_bgm");
}

}  // namespace marzipan
