#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "platform/scene/event.h"
#include "services/ad_base.h"

namespace marzipan {

/// The game's one way to advertisements, whichever network serves them. It hands the game's callbacks back only once
/// the advertisement has closed and the application is in the foreground.
class AdManager : public Component, public SceneInstance<AdManager> {
public:
    /// Raised at the end of every request, also when nothing could be shown.
    static inline Event<> ShowInterstitialEndCall, ShowRewardEndCall;

    AdManager() : SceneInstance(this) {}

    std::vector<AdBase*> AdManagers;
    /// For each format, the index of the network that is asked first.
    int m_bannerTop_Type = 0, m_bannerBottom_Type = 0, m_interstitial_Type = 0, m_rewardedVideo_Type = 0;

    /// From the request for a full-screen advertisement until it has closed.
    bool IsShowAd = false;
    bool isPaused = false;

    bool IsAdRewardedReady() const;
    bool IsAdInterstitialReady() const;
    bool IsBannerTopReady() const;
    bool IsBannerBottomReady() const;

    void LoadBanner();
    void BannerDestory();
    /// False while there is no banner to show. The caller sees to it that an ad-free player gets none.
    bool Banner_Top_Show();
    bool Banner_Bottom_Show();
    void Banner_Top_Hide();
    void Banner_Bottom_Hide();
    /// Of the banner that is on screen or would be shown, in interface units; 0 without one.
    float Banner_Height() const;
    float Banner_Medium_Height() const;

    void LoadInterstitial();
    /// Whether an interstitial is due.
    bool IsInterstitial() const;
    /// `interstitialCall` runs afterwards, whether there was one to show or not.
    void ShowInterstitial(Action interstitialCall);

    void LoadRewardedVideo();
    /// `log` names the placement. `rewardSucceedCall` runs only if the reward was earned.
    void ShowRewardedVideo(const std::string& log, Action rewardSucceedCall);
    /// Whether a rewarded video is ready. If not, it tells the player so and asks for one.
    bool RequireRewardedVideo();

    void LoadNativeAd();
    bool GetNativeAd(const NativeAdObjects& objects);

    void OnApplicationPause(bool paused) override { isPaused = paused; }

private:
    using StateOf = AdBase::AdState (AdBase::*)() const;

    bool HasNetwork(int index) const;
    /// The first network that `accepts`, beginning with the preferred one.
    AdBase* FindNetwork(int preferred, const std::function<bool(AdBase&)>& accepts) const;
    AdBase* FindInState(int preferred, StateOf stateOf, AdBase::AdState state) const;
    bool ShowBanner(int preferred, StateOf stateOf, bool (AdBase::*show)());
    float BannerHeight(int preferred, StateOf stateOf, float AdBase::*height) const;

    void ShowInterstitialLog();
    void ShowRewardedVideoLog(const std::string& log);
    Routine Co_InterstitialCall(Action interstitialCall);
    Routine Co_RewardSucceedCall(Action rewardSucceedCall);
    Routine Co_RewardCloseCall();

    /// The reward follows in a later frame.
    std::int64_t m_videoClosedFrame = -1;
};

}  // namespace marzipan
