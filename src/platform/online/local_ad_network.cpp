/*
 * Simulates an advertising network on the device, with the fault table deciding each answer and
 * the views showing the placeholders. An advertisement sends a request, and the answer updates its
 * flags, then the views, and last of all the game's handler. That order matters because a handler
 * may destroy the advertisement, so no member is touched after a notification. Answers and
 * payments that arrive later check a life token first.
 */
#include "platform/online/local_ad_network.h"

#include <algorithm>

#include "platform/scene/input.h"

namespace marzipan {
namespace {

constexpr const char* kAdapterName = "LocalAdapter";
/// What an impression pretends to earn.
constexpr std::int64_t kBannerMicros = 500, kFullScreenMicros = 10'000;

/// By value: the handler may destroy the advertisement that holds it.
template <class Handler, class... Args>
void Notify(Handler handler, Args&&... args) {
    if (handler) handler(std::forward<Args>(args)...);
}

ServiceCall LoadCallOf(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return ServiceCall::ads_load_interstitial;
        case AdFormat::Rewarded: return ServiceCall::ads_load_rewarded;
        case AdFormat::Native: return ServiceCall::ads_load_native;
        default: return ServiceCall::ads_load_banner;
    }
}

class LocalNativeAd : public NativeAd {
public:
    /// A placeholder leads nowhere, but like a real one it wants parts that can be touched.
    bool Register(Part, SceneObject& object) override { return object.Get<Collider>() != nullptr; }
};

}  // namespace

class LocalAdNetwork::LocalAd : public Ad {
public:
    LocalAd(LocalAdNetwork& network, AdFormat format) : m_network(network), m_format(format) {}
    // This reaches the views through the network, which therefore has to outlive its
    // advertisements.
    ~LocalAd() override { SetOnScreen(false); }

    void Load(const AdRequest& request) override {
        m_isTest = std::ranges::count(request.testDevices, "LOCAL-DEVICE") > 0;
        Ask(LoadCallOf(m_format), &LocalAd::OnLoadAnswer);
    }

    void Show() override {
        // Formats other than banners need a further answer before they appear, while a banner only
        // records the wish and appears at once if it is loaded.
        if (!IsBanner()) return Ask(ServiceCall::ads_show, &LocalAd::OnShowAnswer);
        m_wanted = true;
        UpdateBanner();
    }

    void Hide() override {
        m_wanted = false;
        UpdateBanner();
    }

    float HeightInPixels() const override { return m_network.m_views.BannerHeightInPixels(m_format); }
    std::string AdapterName() const override { return kAdapterName; }

private:
    bool IsBanner() const { return m_format == AdFormat::TopBanner || m_format == AdFormat::BottomBanner; }

    void Ask(ServiceCall call, void (LocalAd::*onAnswer)(bool)) {
        // The token is taken when the request is made. If the advertisement is destroyed before
        // the answer comes, the test fails before `this` is used and the answer is dropped.
        m_network.Answer(call, [this, onAnswer, life = m_life.Current()](bool success) {
            if (!life.Ended()) (this->*onAnswer)(success);
        });
    }

    void OnLoadAnswer(bool success) {
        if (!success) return Notify(on.failedToLoad, "No fill.");
        m_loaded = true;
        if (m_format == AdFormat::Native) {
            auto native = std::make_unique<LocalNativeAd>();
            m_network.m_views.FillNative(*native);
            return Notify(on.nativeLoaded, std::move(native));
        }
        // As m_wanted starts out true, loading alone brings a banner up. After a Hide during
        // loading it stays off screen until Show is called.
        if (IsBanner()) UpdateBanner();
        Notify(on.loaded);
    }

    void OnShowAnswer(bool success) {
        // A successful answer uses up the load, so showing again needs another Load. If the
        // service fails, the exchange is not evaluated and m_loaded survives, so a later Show can
        // still succeed.
        if (!success || !std::exchange(m_loaded, false)) return Notify(on.failedToShow, "Nothing to show.");
        Action rewardEarned;
        if (m_format == AdFormat::Rewarded) rewardEarned = [this] { Notify(on.rewardEarned); };
        m_onScreen = true;
        m_network.m_views.ShowFullScreen(rewardEarned, [this] {
            // Cleared before the handler runs: if that destroys the advertisement, the destructor
            // finds it already off screen and does not call HideFullScreen.
            m_onScreen = false;
            Notify(on.closed);
        });
        PayOnce(kFullScreenMicros);
        Notify(on.opened);
    }

    void UpdateBanner() {
        SetOnScreen(m_loaded && m_wanted);
        if (m_onScreen) PayOnce(kBannerMicros);
    }

    void SetOnScreen(bool onScreen) {
        // The views hear only of changes, so repeated calls with the same value do nothing.
        if (std::exchange(m_onScreen, onScreen) == onScreen) return;
        IsBanner() ? m_network.m_views.SetBannerShown(m_format, onScreen) : m_network.m_views.HideFullScreen();
    }

    void PayOnce(std::int64_t micros) {
        // A banner that is hidden and shown again does not pay a second time.
        if (std::exchange(m_paid, true)) return;
        // The full-screen 10,000 micros are 0.01 USD. A test advertisement still reports a
        // payment, of 0.
        const AdValue value{m_isTest ? 0 : micros, "Estimated", "USD"};
        // Show can lead here directly, and handlers must not be called from inside it, so the
        // payment is reported through Invoke.
        m_network.Invoke(0, [this, value, life = m_life.Current()] {
            if (!life.Ended()) Notify(on.paid, value);
        });
    }

    LocalAdNetwork& m_network;
    const AdFormat m_format;
    LifeSource m_life;
    bool m_isTest = false;
    bool m_loaded = false;
    /// A banner is on screen once it is both loaded and wanted.
    bool m_wanted = true;
    bool m_onScreen = false;
    bool m_paid = false;
};

void LocalAdNetwork::Initialize(std::function<void(const AdapterStates&)> done) {
    // A failed connection still calls `done`, with the adapter marked as not ready; only the
    // silent fault leaves the caller without an answer.
    Answer(ServiceCall::ads_connect, [done](bool success) { done({{kAdapterName, success ? "Ready" : "NotReady"}}); });
}

std::unique_ptr<Ad> LocalAdNetwork::Create(AdFormat format, const std::string&) {
    return std::make_unique<LocalAd>(*this, format);
}

}  // namespace marzipan
