#pragma once

#include <string>

#include "core/singleton.h"
#include "platform/scene/event.h"

namespace marzipan {

/// The game's one way to advertisements, whichever network serves them.
class AdManager : public Component, public SceneInstance<AdManager> {
public:
    /// Raised after every interstitial, also when none could be shown.
    static inline Event<> ShowInterstitialEndCall;

    AdManager() : SceneInstance(this) {}

    /// From the request for a full-screen advertisement until its follow-up has run.
    bool IsShowAd = false;

    void LoadNativeAd();
    void LoadBanner();
    void LoadInterstitial();
    void LoadRewardedVideo();

    /// In interface units; 0 without a banner.
    float Banner_Height() const;
    float Banner_Medium_Height() const;

    /// Whether an interstitial is due.
    bool IsInterstitial() const;
    void ShowInterstitial(Action interstitialCall);
};

}  // namespace marzipan
