/*
 * Spreads the game's advertising requests over the networks in `AdManagers` and brings the answers
 * back to the game. Hiding a banner reaches every network, while a banner or full-screen show goes
 * to the preferred network first and then to the others in list order until one takes it.
 * Full-screen shows hand the network closing actions that start routines; these wait until the
 * application is no longer paused, clear `IsShowAd`, load the next advertisement and raise the end
 * event. If no network takes the show, the closing action is called directly, so the game goes on
 * in the same way.
 */
#include "services/ad_manager.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/time_manager.h"
#include "engine/match_manager.h"
#include "platform/scene/game_time.h"
#include "services/firebase_manager.h"
#include "ui/stage_item_manager.h"
#include "ui/windows/message_windows.h"

namespace marzipan {
namespace {

using AdState = AdBase::AdState;

/// A new player clears this many stages in peace.
constexpr int kStagesBeforeInterstitials = 10;

}  // namespace

// Guards every indexed access, since the preferred indices are public fields that may point past
// the list. It also ends the loop in `FindNetwork`.
bool AdManager::HasNetwork(int index) const {
    return index >= 0 && index < std::ssize(AdManagers);
}

// With three networks and 1 preferred, the order is 1, 0, 2; an index out of range leaves plain
// list order. `accepts` may have side effects: the full-screen shows pass a predicate that starts
// the show. So no network may be asked twice, and the search must stop at the first that says yes.
AdBase* AdManager::FindNetwork(int preferred, const std::function<bool(AdBase&)>& accepts) const {
    if (HasNetwork(preferred) && accepts(*AdManagers[preferred])) return AdManagers[preferred];
    for (int i = 0; HasNetwork(i); ++i) {
        if (i != preferred && accepts(*AdManagers[i])) return AdManagers[i];
    }
    return nullptr;
}

// `stateOf` picks the format, so that one search serves both banners.
AdBase* AdManager::FindInState(int preferred, StateOf stateOf, AdState state) const {
    return FindNetwork(preferred, [&](AdBase& network) { return (network.*stateOf)() == state; });
}

bool AdManager::IsAdRewardedReady() const {
    return std::ranges::any_of(AdManagers, &AdBase::IsAdRewardedReady);
}

bool AdManager::IsAdInterstitialReady() const {
    return std::ranges::any_of(AdManagers, &AdBase::IsAdInterstitialReady);
}

bool AdManager::IsBannerTopReady() const {
    return std::ranges::any_of(AdManagers, &AdBase::IsBannerTopReady);
}

bool AdManager::IsBannerBottomReady() const {
    return std::ranges::any_of(AdManagers, &AdBase::IsBannerBottomReady);
}

// Banners.

void AdManager::LoadBanner() {
    std::ranges::for_each(AdManagers, &AdBase::LoadBanner);
}

void AdManager::BannerDestory() {
    std::ranges::for_each(AdManagers, &AdBase::BannerDestory);
}

// `stateOf` and `show` must belong to the same banner. Returns false only if there are networks
// but none has this banner on screen or ready, which tells the caller to try again later.
bool AdManager::ShowBanner(int preferred, StateOf stateOf, bool (AdBase::*show)()) {
    // In either case the caller has nothing to wait for; one that kept trying would undo the next hide.
    if (AdManagers.empty() || FindInState(preferred, stateOf, AdState::Show)) return true;
    AdBase* network = FindInState(preferred, stateOf, AdState::Ready);
    if (network) (network->*show)();
    return network != nullptr;
}

bool AdManager::Banner_Top_Show() {
    return ShowBanner(m_bannerTop_Type, &AdBase::TopBannerState, &AdBase::Banner_Top_Show);
}

bool AdManager::Banner_Bottom_Show() {
    return ShowBanner(m_bannerBottom_Type, &AdBase::BottomBannerState, &AdBase::Banner_Bottom_Show);
}

// Goes to all networks, because nothing here records which one served the banner.
void AdManager::Banner_Top_Hide() {
    std::ranges::for_each(AdManagers, &AdBase::Banner_Top_Hide);
}

void AdManager::Banner_Bottom_Hide() {
    std::ranges::for_each(AdManagers, &AdBase::Banner_Bottom_Hide);
}

float AdManager::BannerHeight(int preferred, StateOf stateOf, float AdBase::*height) const {
    // A banner on screen on any network comes first, the preferred network's before the others; then one that is ready.
    for (AdState state : {AdState::Show, AdState::Ready}) {
        if (const AdBase* network = FindInState(preferred, stateOf, state)) return network->*height;
    }
    return 0;
}

float AdManager::Banner_Height() const {
    return BannerHeight(m_bannerTop_Type, &AdBase::TopBannerState, &AdBase::Banner_Height);
}

float AdManager::Banner_Medium_Height() const {
    return BannerHeight(m_bannerBottom_Type, &AdBase::BottomBannerState, &AdBase::Banner_Medium_Height);
}

// Interstitials.

void AdManager::LoadInterstitial() {
    // Each network that is not ready is asked, not just the preferred one, so that the others can
    // step in when a show is refused.
    for (AdBase* network : AdManagers) {
        if (!network->IsAdInterstitialReady()) network->LoadInterstitial();
    }
}

// Holds back for ad-free players, before the tenth completed stage and while `IsAdTime` says no.
// `ShowInterstitial` does not check this itself.
bool AdManager::IsInterstitial() const {
    if (Progress().IsAdFree()) return false;
    return StageItemManager::Instance->CompleteStage >= kStagesBeforeInterstitials && TimeManager::Instance->IsAdTime();
}

void AdManager::ShowInterstitial(Action interstitialCall) {
    // The callback is captured by value, as the advertisement closes long after this method has
    // returned.
    const Action closing = [this, interstitialCall] { StartRoutine(Co_InterstitialCall(interstitialCall)); };
    IsShowAd = true;
    if (HasNetwork(m_interstitial_Type)) {
        ShowInterstitialLog();
        // Asking is showing here: the first network that returns true has the advertisement under
        // way and will run `closing` itself. Calling it here as well would run the callback twice.
        const auto shows = [&](AdBase& network) { return network.ShowInterstitial(closing); };
        if (FindNetwork(m_interstitial_Type, shows)) return;
    }
    closing();
}

void AdManager::ShowInterstitialLog() {
    FirebaseManager::Instance->Track(FirebaseManager::log_ad_interstitial);
}

// The callback runs while `IsShowAd` is still set; the flag falls before the next load. As the
// routine also ends requests that showed nothing, those reach `SetAdTime` too.
Routine AdManager::Co_InterstitialCall(Action interstitialCall) {
    co_await WaitWhile([this] { return isPaused; });
    if (interstitialCall) interstitialCall();
    IsShowAd = false;
    LoadInterstitial();
    TimeManager::Instance->SetAdTime();
    FirebaseManager::Instance->Log_Retention_inter_ad();
    ShowInterstitialEndCall.Raise();
}

// Rewarded videos.

void AdManager::LoadRewardedVideo() {
    for (AdBase* network : AdManagers) {
        if (!network->IsAdRewardedReady()) network->LoadRewardedVideo();
    }
}

// Meant to be asked before `ShowRewardedVideo`, which gives the player no notice when there is no
// video.
bool AdManager::RequireRewardedVideo() {
    if (IsAdRewardedReady()) return true;
    NoticeWindow::Show(Text::NoAdReady);
    LoadRewardedVideo();
    return false;
}

void AdManager::ShowRewardedVideo(const std::string& log, Action rewardSucceedCall) {
    // A second press before the video has appeared must not end, or take over, the first request.
    if (IsShowAd) return;

    // Two separate routines, because a network reports the reward and the closing separately. If
    // no network takes the request, only `close` runs and the reward is never given.
    const Action success = [this, rewardSucceedCall] { StartRoutine(Co_RewardSucceedCall(rewardSucceedCall)); };
    const Action close = [this] { StartRoutine(Co_RewardCloseCall()); };
    if (HasNetwork(m_rewardedVideo_Type)) {
        ShowRewardedVideoLog(log);
        IsShowAd = true;
        const auto shows = [&](AdBase& network) { return network.ShowRewardedVideo(success, close); };
        if (FindNetwork(m_rewardedVideo_Type, shows)) return;
    }
    close();
}

void AdManager::ShowRewardedVideoLog(const std::string& log) {
    // The instance is tested first, since there may be no match at all. Outside a stage the
    // placement is reported under stage 0.
    const bool inStage = MatchManager::Instance && InStage();
    FirebaseManager::Instance->Track(FirebaseManager::log_ad_rewardedvideo);
    FirebaseManager::Instance->LogEvent_AdLocation(inStage ? MatchManager::Instance->m_StageIndex : 0, log);
}

// The reward usually arrives while the video is still open, so it waits for `Co_RewardCloseCall`
// to clear `IsShowAd`. The frame test puts it after the end event: a video closed in frame 500
// pays out in frame 501 at the earliest.
Routine AdManager::Co_RewardSucceedCall(Action rewardSucceedCall) {
    co_await WaitWhile([this] { return isPaused || IsShowAd || m_videoClosedFrame == Time::Frame(); });
    if (rewardSucceedCall) rewardSucceedCall();
}

Routine AdManager::Co_RewardCloseCall() {
    co_await WaitWhile([this] { return isPaused; });
    IsShowAd = false;
    // Set together with clearing `IsShowAd`; without it a waiting reward could run in this very
    // frame.
    m_videoClosedFrame = Time::Frame();
    LoadRewardedVideo();
    FirebaseManager::Instance->Log_Retention_reward_ad();
    ShowRewardEndCall.Raise();
}

// Native advertisements.

void AdManager::LoadNativeAd() {
    std::ranges::for_each(AdManagers, &AdBase::LoadNativeAd);
}

// Only the first network in the list is asked, although all of them load. With an empty list the
// objects are left untouched.
bool AdManager::GetNativeAd(const NativeAdObjects& objects) {
    return !AdManagers.empty() && AdManagers.front()->GetNativeAd(objects);
}

}  // namespace marzipan
