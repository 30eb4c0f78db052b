#pragma once

#include "platform/scene/component.h"

namespace marzipan {

/// The objects of a window that show a native advertisement; any may be null. The three pictures carry a `UITexture`
/// and the three texts a `UILabel`.
struct NativeAdObjects {
    SceneObject* adParent = nullptr;
    SceneObject* mainTexture = nullptr;
    SceneObject* iconTexture = nullptr;
    SceneObject* choicesTexture = nullptr;
    SceneObject* headline = nullptr;
    SceneObject* bodyText = nullptr;
    SceneObject* actionText = nullptr;
};

/// One advertising network, as `AdManager` sees it.
class AdBase : public Component {
public:
    /// `Show` is a banner on screen, or a full-screen or native advertisement that has been used up.
    enum class AdState { None, Loading, Ready, Show };

    /// Of the top and the bottom banner, in interface units.
    float Banner_Height = 0;
    float Banner_Medium_Height = 0;

    bool IsAdRewardedReady() const { return RewardedState() == AdState::Ready; }
    bool IsAdInterstitialReady() const { return InterstitialState() == AdState::Ready; }
    bool IsBannerTopReady() const { return TopBannerState() == AdState::Ready; }
    bool IsBannerBottomReady() const { return BottomBannerState() == AdState::Ready; }

    virtual AdState RewardedState() const = 0;
    virtual AdState InterstitialState() const = 0;
    virtual AdState TopBannerState() const = 0;
    virtual AdState BottomBannerState() const = 0;

    // A load is skipped while its format is loading or ready. A show that returns false calls nothing; one that
    // returns true calls the closing action exactly once.

    virtual void LoadInterstitial() = 0;
    virtual bool ShowInterstitial(Action interstitialCall) = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual bool ShowRewardedVideo(Action rewardSucceedCall, Action rewardCloseCall) = 0;

    virtual void LoadBanner() = 0;
    virtual void BannerDestory() = 0;
    virtual bool Banner_Top_Show() = 0;
    virtual bool Banner_Bottom_Show() = 0;
    virtual void Banner_Top_Hide() = 0;
    virtual void Banner_Bottom_Hide() = 0;

    virtual void LoadNativeAd() = 0;
    /// Fills and shows the objects or, without an advertisement, hides them.
    virtual bool GetNativeAd(const NativeAdObjects& objects) = 0;
};

}  // namespace marzipan
