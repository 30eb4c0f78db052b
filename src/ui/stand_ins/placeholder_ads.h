#pragma once

#include "platform/online/local_ad_network.h"

namespace marzipan {

class Sheet;
class UILabel;
class InterfaceRoot;
class UISprite;

/// Shows the advertisements of the local network, which say that they are placeholders.
class PlaceholderAds : public Component, public LocalAdNetwork::Views {
public:
    static constexpr float kVideoSeconds = 5;

    InterfaceRoot* m_root = nullptr;
    /// Each banner's background, whose object holds the rest of it.
    UISprite* m_topBanner = nullptr;
    UISprite* m_bottomBanner = nullptr;

    Sheet* m_fullScreen = nullptr;
    /// What a video has and an interstitial has not.
    SceneObject* m_videoControls = nullptr;
    UISprite* m_progress = nullptr;
    UILabel* m_countdown = nullptr;
    UILabel* m_videoHint = nullptr;

    void SetBannerShown(AdFormat banner, bool shown) override;
    float BannerHeightInPixels(AdFormat banner) const override;
    void ShowFullScreen(Action rewardEarned, Action closed) override;
    void HideFullScreen() override;
    void FillNative(NativeAd& ad) override;

    void Awake() override;

private:
    UISprite& BannerOf(AdFormat format) const;
    void PlayVideo(Action rewardEarned);

    float m_progressWidth = 0;
};

}  // namespace marzipan
