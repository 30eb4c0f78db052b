#pragma once

#include "platform/online/ad_network.h"
#include "platform/online/faults.h"

namespace marzipan {

/// Serves placeholders, which the game draws itself.
class LocalAdNetwork : public LocalService, public AdNetwork {
public:
    class Views {
    public:
        virtual void SetBannerShown(AdFormat banner, bool shown) = 0;
        virtual float BannerHeightInPixels(AdFormat banner) const = 0;
        /// With a `rewardEarned` it is a video, which calls that when it has run to its end.
        virtual void ShowFullScreen(Action rewardEarned, Action closed) = 0;
        /// Takes it away without calling anything.
        virtual void HideFullScreen() = 0;
        virtual void FillNative(NativeAd& ad) = 0;

    protected:
        ~Views() = default;
    };

    explicit LocalAdNetwork(Views& views) : m_views(views) {}

    void Initialize(std::function<void(const AdapterStates&)> done) override;
    /// Placeholders make no sound.
    void SetMuted(bool) override {}
    std::string DeviceId() const override { return "local-device"; }
    std::unique_ptr<Ad> Create(AdFormat format, const std::string& unitId) override;

private:
    class LocalAd;

    Views& m_views;
};

}  // namespace marzipan
