#pragma once

#include <string>
#include <vector>

#include "core/base_window.h"

namespace marzipan {

/// What the windows of a stage share: advertisements, and the ways out of the stage.
class StageWindow : public BackBaseWindow {
protected:
    /// While it is closing, or waits for an advertisement, a window takes no press.
    bool IsBusy() const;
    /// `onReward` runs only if the video was watched and this opening of the window still lasts.
    void ShowRewardedAd(const std::string& placement, Action onReward);
    /// Shows an interstitial if one is due, closes, and then runs `then`.
    void CloseAfterAdBreak(Action then);

    /// The gold price in that row of the price table. Nobody can afford a row that is missing.
    static int PriceInRow(int row);
    static void ShowOnly(const std::vector<SceneObject*>& pictures, int index);

    static void RestartStage();
    static void ReturnToMap();
};

}  // namespace marzipan
