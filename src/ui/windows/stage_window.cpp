/*
 * Gives the windows of a stage their shared handling of advertisements, prices and ways out. Each
 * advertisement callback keeps the life that the window's object had when the request was made,
 * and does nothing once that has ended, so a late answer can't act on a later opening.
 */
#include "ui/windows/stage_window.h"

#include <limits>

#include "core/game_manager.h"
#include "core/table_data_manager.h"
#include "core/window_manager.h"
#include "engine/match_manager.h"
#include "services/ad_manager.h"

namespace marzipan {

bool StageWindow::IsBusy() const {
    return IsClosing() || !IsLive() || AdManager::Instance->IsShowAd;
}

void StageWindow::ShowRewardedAd(const std::string& placement, Action onReward) {
    AdManager::Instance->ShowRewardedVideo(placement,
                                           [this, opening = Object().CurrentLife(), onReward = std::move(onReward)] {
                                               if (!opening.Ended() && !IsClosing()) onReward();
                                           });
}

void StageWindow::CloseAfterAdBreak(Action then) {
    // Set before either branch, because it has to be in place when the window closes.
    CloseCall = std::move(then);
    if (!AdManager::Instance->IsInterstitial()) return Close();
    // Makes IsBusy() true during the advertisement, so no press can start something else before
    // the callback closes the window.
    SetClosing(true);
    AdManager::Instance->ShowInterstitial([this, opening = Object().CurrentLife()] {
        if (!opening.Ended()) Close();
    });
}

int StageWindow::PriceInRow(int row) {
    const std::vector<BuyPrice>& prices = TableDataManager::Instance->m_buyprice;
    return row < std::ssize(prices) ? prices[row].buyprice : std::numeric_limits<int>::max();
}

void StageWindow::ShowOnly(const std::vector<SceneObject*>& pictures, int index) {
    for (int i = 0; i < std::ssize(pictures); ++i) pictures[i]->SetActive(i == index);
}

void StageWindow::RestartStage() {
    GameManager::Instance->GameStart(MatchManager::Instance->m_StageIndex);
}

void StageWindow::ReturnToMap() {
    if (InStage()) GameManager::Instance->GameEnd();
}

}  // namespace marzipan
