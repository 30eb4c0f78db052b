/*
 * Checks that a video can be had and the cool-down is over, then asks through a window whose
 * button starts ShowVideo as a routine of the owner. The video's callback starts the cool-down
 * first and then calls onWatched.
 */
#include "ui/free_gold.h"

#include "core/time_manager.h"
#include "core/window_manager.h"
#include "services/ad_manager.h"
#include "ui/windows/message_windows.h"

namespace marzipan {
namespace {

// The question's closing plays out before the video covers the screen.
Routine ShowVideo(std::string placement, Action onWatched) {
    // The routine holds its own copies of its parameters, so they survive these waits.
    co_await NextFrame();
    co_await NextFrame();
    AdManager::Instance->ShowRewardedVideo(placement, [onWatched = std::move(onWatched)] {
        TimeManager::Instance->SetAdCoinCoolTime();
        onWatched();
    });
}

}  // namespace

void OfferFreeGold(Component& owner, int gold, std::string placement, Action onWatched) {
    if (!AdManager::Instance->RequireRewardedVideo() || TimeManager::Instance->IsAdCoinCoolTime()) return;
    auto* offer = WindowManager::Instance->Open<TwoButtonWindow>(WindowIds::two_button_window);
    if (!offer) return;
    // The callback keeps the owner by reference, so the owner must outlive the offer.
    offer->SetUIByCoin(Text::FreeRewardTitle, Text::FreeRewardInfo, gold,
                       [&owner, placement = std::move(placement), onWatched = std::move(onWatched)] {
                           owner.StartRoutine(ShowVideo(placement, onWatched));
                       });
}

}  // namespace marzipan
