/*
 * Keeps one `Unit` for each format and moves its state along as the network's handlers report. A
 * load takes a unit from None or Show to Loading, and the answer makes it Ready or, on failure,
 * None again. A full-screen show parks its actions in the unit and starts a timeout; closing, a
 * reported failure and the timeout all end in `OnClosed`, which marks the advertisement as used up
 * and lets the game go on. Banners switch between Ready and Show instead, and a native
 * advertisement is handed out once and then counts as used.
 */
#include "services/ad_mob_manager.h"

#include <cctype>
#include <cmath>

#include "core/game_manager.h"
#include "platform/render/sprite.h"
#include "platform/system/log.h"
#include "platform/system/settings.h"
#include "platform/widgets/widgets.h"
#include "services/firebase_manager.h"

namespace marzipan {
namespace {

// Revenue arrives in millionths of the currency unit: 2,500 micros are 0.0025.
constexpr float kMicrosPerUnit = 1'000'000;

// Empties the stored action before calling it. A second report then finds nothing to run, and the
// action may itself lead to a new request that fills the same slot. An empty action is skipped.
void RunOnce(Action& action) {
    if (const Action taken = std::exchange(action, {})) taken();
}

std::string UpperCase(std::string text) {
    // `std::toupper` is undefined for negative values, which a plain `char` may hold, hence the
    // cast to `unsigned char`.
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

// Scales the share of the screen that the banner covers: 192 pixels on a screen 1920 high are a
// tenth of `kLayoutHeight`, which is then multiplied by the camera's `orthographicSize`.
float HeightInInterface(const Ad& banner) {
    const float unitsPerPixel = Screen::kLayoutHeight / Screen::Size().y;
    return banner.HeightInPixels() * unitsPerPixel * GameManager::Instance->m_uICamera->orthographicSize;
}

/// Null unless the object is there and has one.
template <class T>
T* WidgetOf(SceneObject* object) {
    return object ? object->Get<T>() : nullptr;
}

// A refusal is logged and nothing more; the object stays visible with its content.
void Register(NativeAd& ad, NativeAd::Part part, SceneObject& object) {
    if (!ad.Register(part, object)) Log::Error("The native advertisement refuses the object {}", object.name);
}

void ShowPictures(NativeAd& ad, const NativeAdObjects& objects) {
    if (objects.mainTexture && !ad.images.empty()) {
        if (auto* main = WidgetOf<UITexture>(objects.mainTexture)) {
            main->texture = ad.images.front();
            // Keeps the height and fits the width to the picture's proportions: a 1000 by 750
            // picture in a widget 200 high becomes 267 wide.
            main->size.x = std::nearbyint(main->texture->size.x / main->texture->size.y * main->size.y);
        }
        ad.Register(NativeAd::Part::Image, *objects.mainTexture);
    }
    if (auto* choices = WidgetOf<UITexture>(objects.choicesTexture)) {
        choices->texture = ad.choicesLogo;
        Register(ad, NativeAd::Part::Choices, *objects.choicesTexture);
    }
    // The icon is filled in but, unlike the choices logo, not registered as a part of the
    // advertisement.
    if (auto* icon = WidgetOf<UITexture>(objects.iconTexture)) icon->texture = ad.icon;
}

void ShowTexts(NativeAd& ad, const NativeAdObjects& objects) {
    if (auto* headline = WidgetOf<UILabel>(objects.headline)) headline->SetText(ad.headline);
    if (auto* body = WidgetOf<UILabel>(objects.bodyText)) body->SetText(ad.body);
    if (auto* action = WidgetOf<UILabel>(objects.actionText)) {
        action->SetText(ad.callToAction);
        Register(ad, NativeAd::Part::CallToAction, *objects.actionText);
    }
}

}  // namespace

AdMob_Manager::AdMob_Manager(AdNetwork& network) : App_Id(Settings::String("ads.appId")), m_network(network) {}

// Reads the unit ids from the settings, for instance "ads.units.top". A disabled manager leaves
// them empty, and `NeedsLoad` refuses a unit without an id, so this early return switches off all
// loading.
void AdMob_Manager::Awake() {
    if (!m_isEnable) return;
    for (Unit* unit : {&m_bannerTop, &m_bannerBottom, &m_interstitial, &m_rewardedVideo, &m_native}) {
        unit->id = Settings::String("ads.units." + unit->place);
    }
    m_network.Initialize([](const AdNetwork::AdapterStates& adapters) {
        for (const auto& [name, state] : adapters) Log::Info("Advertising adapter {}: {}", name, state);
    });
    m_network.SetMuted(true);
    if (GameManager::AdTest()) m_adRequest.testDevices.push_back(UpperCase(m_network.DeviceId()));
}

void AdMob_Manager::OnEnable() {
    GameManager::ResolutionChange.Subscribe(*this, [this] { ResolutionChange(); });
}

void AdMob_Manager::OnDisable() {
    GameManager::ResolutionChange.Unsubscribe(*this);
}

void AdMob_Manager::OnDestroy() {
    BannerDestory();
    for (Unit* unit : {&m_interstitial, &m_rewardedVideo, &m_native}) unit->ad.reset();
}

// Replaces the unit's advertisement and ties the new one's handlers to the unit. They hold `unit`
// by reference, which works because the units are members of this manager and own the
// advertisements.
void AdMob_Manager::Create(Unit& unit) {
    unit.ad.reset();
    unit.ad = m_network.Create(unit.format, unit.id);

    Ad::Handlers& on = unit.ad->on;
    on.loaded = [&unit] { unit.state = AdState::Ready; };
    on.nativeLoaded = [this](std::unique_ptr<NativeAd> ad) { OnNativeLoaded(std::move(ad)); };
    on.failedToLoad = [&unit](const std::string& message) {
        // None makes `NeedsLoad` true again, so the next load request is a fresh try.
        unit.state = AdState::None;
        Log::Info("The {} advertisement failed to load: {}", unit.place, message);
    };
    on.failedToShow = [this, &unit](const std::string& message) { OnFailedToShow(unit, message); };
    // Once it is on screen, the player may take longer than the timeout allows.
    on.opened = [this, &unit] { CancelInvoke(unit.openTimeout); };
    on.rewardEarned = [&unit] {
        unit.state = AdState::Show;
        RunOnce(unit.rewardCall);
    };
    on.closed = [this, &unit] { OnClosed(unit); };
    on.paid = [&unit](const AdValue& value) {
        Log::Info("Paid {} / {} / {} / {}", unit.place, value.micros, value.precision, value.currencyCode);
        AdPaidEventLog(value, unit.ad->AdapterName(), unit.place);
    };
}

bool AdMob_Manager::Load(Unit& unit) {
    if (isMediationTestSuite || !unit.NeedsLoad()) return false;
    // Set before the request goes out, so that a handler that answers at once is not overwritten
    // with Loading.
    unit.state = AdState::Loading;
    Create(unit);
    unit.ad->Load(m_adRequest);
    return true;
}

void AdMob_Manager::AdPaidEventLog(const AdValue& adValue, const std::string& adapterClassName,
                                   const std::string& place) {
    FirebaseManager& reports = *FirebaseManager::Instance;
    reports.AttributionService().TrackAdRevenue(
        {.source = "admob_sdk",
         .revenue = {static_cast<float>(adValue.micros) / kMicrosPerUnit, adValue.currencyCode},
         .network = adapterClassName,
         .callbackParameters = {{"network", adapterClassName}}});
    reports.Track(FirebaseManager::log_ad_revenue, {{"place", place}});
}

// Banners.

void AdMob_Manager::LoadBanner() {
    LoadTopBanner();
    LoadBottomBanner();
}

void AdMob_Manager::LoadBanner(Unit& unit) {
    if (!Load(unit)) return;
    // A new banner stays hidden until `ShowBanner`, whatever the network does by itself after
    // loading.
    unit.ad->Hide();
    ResolutionChange();
}

// Skips a banner that does not exist, which leaves its last height in place.
void AdMob_Manager::ResolutionChange() {
    if (m_bannerTop.ad) Banner_Height = HeightInInterface(*m_bannerTop.ad);
    if (m_bannerBottom.ad) Banner_Medium_Height = HeightInInterface(*m_bannerBottom.ad);
}

bool AdMob_Manager::ShowBanner(Unit& unit) {
    Log::Info("Showing the {} banner", unit.place);
    if (!unit.ad) return false;
    unit.state = AdState::Show;
    unit.ad->Show();
    return true;
}

void AdMob_Manager::HideBanner(Unit& unit) {
    if (!unit.ad) return;
    unit.ad->Hide();
    if (unit.state == AdState::Show) {
        unit.state = AdState::Ready;
    } else {
        // Not on screen, so the call serves as another chance to load. `NeedsLoad` turns it away
        // while the banner is loading or ready, which leaves the case of an earlier failure.
        LoadBanner(unit);
    }
}

void AdMob_Manager::BannerDestory() {
    m_bannerTop.ad.reset();
    m_bannerBottom.ad.reset();
}

// Interstitials and rewarded videos.

bool AdMob_Manager::ShowInterstitial(Action interstitialCall) {
    return ShowFullScreen(m_interstitial, {}, std::move(interstitialCall));
}

bool AdMob_Manager::ShowRewardedVideo(Action rewardSucceedCall, Action rewardCloseCall) {
    return ShowFullScreen(m_rewardedVideo, std::move(rewardSucceedCall), std::move(rewardCloseCall));
}

// On false both actions are dropped without being called, so the caller can offer them to another
// network. On true `closeCall` runs through `OnClosed`, whether the advertisement closes, fails or
// never opens.
bool AdMob_Manager::ShowFullScreen(Unit& unit, Action rewardCall, Action closeCall) {
    Log::Info("Showing the {} advertisement", unit.place);
    // The state stays Ready while it is on screen; the waiting action tells that it is taken.
    if (unit.state != AdState::Ready || unit.closeCall) return false;
    unit.rewardCall = std::move(rewardCall);
    unit.closeCall = std::move(closeCall);
    // Actions and timeout are in place before `Show`, so that a handler called from within it
    // finds them.
    unit.openTimeout = Invoke(kOpenTimeoutSeconds, [this, &unit] { OnFailedToShow(unit, "No answer."); });
    unit.ad->Show();
    return true;
}

// The state must change before the action runs. The action leads `AdManager` to load the next
// advertisement, and a unit still marked Ready would be passed over.
void AdMob_Manager::OnClosed(Unit& unit) {
    CancelInvoke(unit.openTimeout);
    unit.state = AdState::Show;
    RunOnce(unit.closeCall);
}

void AdMob_Manager::OnFailedToShow(Unit& unit, const std::string& message) {
    Log::Info("The {} advertisement failed to show: {}", unit.place, message);
    // Dropped, so that it cannot appear after the game has gone on.
    unit.ad.reset();
    // No reward for a video that was not shown, while the closing action still runs.
    unit.rewardCall = {};
    OnClosed(unit);
}

// Native advertisements.

void AdMob_Manager::LoadNativeAd() {
    if (!m_native.NeedsLoad()) return;
    m_unifiedNativeAd.reset();
    if (!m_native.ad) Create(m_native);
    m_native.state = AdState::Loading;
    m_native.ad->Load(m_adRequest);
    Log::Info("Loading a native advertisement");
}

// Stops a wait that is still running, so that the two frames count from the latest arrival.
void AdMob_Manager::OnNativeLoaded(std::unique_ptr<NativeAd> ad) {
    m_unifiedNativeAd = std::move(ad);
    StopRoutine(m_nativeLoaded);
    m_nativeLoaded = StartRoutine(co_NativeAdLoaded());
}

Routine AdMob_Manager::co_NativeAdLoaded() {
    co_await NextFrame();
    co_await NextFrame();
    m_native.state = AdState::Ready;
}

// Hands each loaded advertisement out once: the state becomes Show, so a second call before the
// next load hides the objects. The advertisement itself is kept until `LoadNativeAd`, as the
// window goes on displaying it.
bool AdMob_Manager::GetNativeAd(const NativeAdObjects& objects) {
    const bool ready = m_native.state == AdState::Ready && m_native.ad && m_unifiedNativeAd;
    for (SceneObject* object : {objects.adParent, objects.mainTexture, objects.iconTexture, objects.choicesTexture,
                                objects.headline, objects.bodyText, objects.actionText}) {
        if (object) object->SetActive(ready);
    }
    if (!ready) return false;

    m_native.state = AdState::Show;
    ShowPictures(*m_unifiedNativeAd, objects);
    ShowTexts(*m_unifiedNativeAd, objects);
    return true;
}

}  // namespace marzipan
