#pragma once

#include <memory>
#include <string>

#include "platform/online/ad_network.h"
#include "services/ad_base.h"

namespace marzipan {

/// Fits an `AdNetwork` to the advertising front: keeps one advertisement of each format with its state, and reports
/// what they earn. The unit ids are the settings under "ads".
class AdMob_Manager : public AdBase {
public:
    /// While a network's own test suite runs, the game loads nothing but native advertisements.
    static inline bool isMediationTestSuite = false;
    /// A full-screen advertisement that has not appeared by then is given up, since the game waits for it.
    static constexpr float kOpenTimeoutSeconds = 8;

    explicit AdMob_Manager(AdNetwork& network);

    /// Without it nothing is ever loaded.
    bool m_isEnable = true;
    std::string App_Id;

    AdState RewardedState() const override { return m_rewardedVideo.state; }
    AdState InterstitialState() const override { return m_interstitial.state; }
    AdState TopBannerState() const override { return m_bannerTop.state; }
    AdState BottomBannerState() const override { return m_bannerBottom.state; }

    void LoadInterstitial() override { Load(m_interstitial); }
    bool ShowInterstitial(Action interstitialCall) override;
    void LoadRewardedVideo() override { Load(m_rewardedVideo); }
    bool ShowRewardedVideo(Action rewardSucceedCall, Action rewardCloseCall) override;

    void LoadTopBanner() { LoadBanner(m_bannerTop); }
    void LoadBottomBanner() { LoadBanner(m_bannerBottom); }
    void LoadBanner() override;
    void BannerDestory() override;
    bool Banner_Top_Show() override { return ShowBanner(m_bannerTop); }
    bool Banner_Bottom_Show() override { return ShowBanner(m_bannerBottom); }
    void Banner_Top_Hide() override { HideBanner(m_bannerTop); }
    void Banner_Bottom_Hide() override { HideBanner(m_bannerBottom); }
    /// Measures the banners again.
    void ResolutionChange();

    void LoadNativeAd() override;
    bool GetNativeAd(const NativeAdObjects& objects) override;

    static void AdPaidEventLog(const AdValue& adValue, const std::string& adapterClassName, const std::string& place);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// One format.
    struct Unit {
        AdFormat format;
        /// Its name in the reports and the settings.
        std::string place;
        std::string id;
        AdState state = AdState::None;
        std::unique_ptr<Ad> ad;

        // Of the show request under way. Each action runs once at most.
        Action rewardCall, closeCall;
        RoutineId openTimeout = RoutineId::None;

        bool NeedsLoad() const { return !id.empty() && (state == AdState::None || state == AdState::Show); }
    };

    void Create(Unit& unit);
    /// Returns whether a request went out.
    bool Load(Unit& unit);
    void LoadBanner(Unit& unit);
    bool ShowBanner(Unit& unit);
    void HideBanner(Unit& unit);
    bool ShowFullScreen(Unit& unit, Action rewardCall, Action closeCall);
    void OnClosed(Unit& unit);
    void OnFailedToShow(Unit& unit, const std::string& message);
    void OnNativeLoaded(std::unique_ptr<NativeAd> ad);
    Routine co_NativeAdLoaded();

    AdNetwork& m_network;
    AdRequest m_adRequest;
    Unit m_bannerTop{AdFormat::TopBanner, "top"};
    Unit m_bannerBottom{AdFormat::BottomBanner, "bottom"};
    Unit m_interstitial{AdFormat::Interstitial, "interstitial"};
    Unit m_rewardedVideo{AdFormat::Rewarded, "reward"};
    Unit m_native{AdFormat::Native, "native"};
    std::unique_ptr<NativeAd> m_unifiedNativeAd;
    RoutineId m_nativeLoaded = RoutineId::None;
};

}  // namespace marzipan
