/*
 * Turns the screen's safe area and the banner heights into positions for interface objects.
 * `TopInset` converts the unsafe band from pixels to interface units, and the fitting components
 * build on it. Each of them fits on being enabled and again on `GameManager::ResolutionChange`,
 * which is raised after the cameras have been fitted, as `TopInset` needs the camera's size. Each
 * fit starts from fixed values and not from the last result, so it may be repeated at will.
 */
#include "core/screen_fitting.h"

#include <algorithm>

#include "core/debug.h"
#include "core/game_manager.h"
#include "platform/widgets/layout.h"
#include "services/ad_manager.h"

namespace marzipan {
namespace {

int SafeHeight() {
    return RoundToInt(Screen::SafeArea().Size().y);
}

void LogScreen(std::string_view component) {
    Util::Debug::Log(fmt::format("X_DEV - {} safeArea: {}", component, SafeHeight()));
    Util::Debug::Log(fmt::format("X_DEV - {} screen: {}", component, Screen::Height()));
}

// Until the progress is loaded the player counts as one who sees ads, so room is kept for the
// banner.
bool ShowsBanners() {
    const GameData* data = ProgressIfLoaded();
    return AdManager::Instance && !(data && data->IsAdFree());
}

}  // namespace

float TopInset() {
    // A safe area as tall as the screen leaves no band, whatever it reports as its corner.
    if (SafeHeight() >= Screen::Height()) return 0;
    // What lies below the safe area is taken off too: a screen of 2400 with a safe height of 2250
    // starting at 50 leaves a band of 100. With a camera size of 1 and a layout half as tall as
    // the screen, that makes 50 units.
    const int band = Screen::Height() - SafeHeight() - RoundToInt(Screen::SafeArea().min.y);
    const float cameraSize = Scene::Current().GetCamera(Layer::Interface).orthographicSize;
    return Screen::kLayoutHeight / Screen::Size().y * static_cast<float>(band) * cameraSize;
}

void FitController::Awake() {
    const float shape = Screen::Size().x / Screen::Size().y;
    // The comparison is exact: 1080 by 1920 equals a listed 9 by 16, but a screen one pixel taller
    // does not and is fitted by width.
    Object().Get<InterfaceRoot>()->fitWidth =
        std::ranges::none_of(m_ListPPI_Ratio, [shape](Vector2 ratio) { return ratio.x / ratio.y == shape; });
}

void ScreenFitting::Awake() {
    GameManager::ResolutionChange.Subscribe(*this, [this] {
        // One that is not live skips the change and catches up in `OnEnable`.
        if (IsLive()) Fit();
    });
}

void HightController::Fit() {
    // Remembered once, before the first change. With -120 from the scene and an inset of 40, every
    // fit gives -160; reading the current value instead would add the inset again each time.
    if (!m_bottomAnchorAbsolute) m_bottomAnchorAbsolute = m_target->bottom.absolute;
    LogScreen("HightController");
    // A notch that has gone, as when the screen turns, leaves the strip as the scene set it.
    int absolute = *m_bottomAnchorAbsolute;
    if (SafeHeight() < Screen::Height()) {
        const int height = std::abs(*m_bottomAnchorAbsolute) + RoundToInt(TopInset());
        Util::Debug::Log(fmt::format("X_DEV - HightController absolute: {}", height));
        absolute = -height;
    }
    m_target->bottom.absolute = absolute;
    m_target->Apply();
}

void AdsHightController::UpdateHight() {
    const float banner = IsAds && ShowsBanners() ? AdManager::Instance->Banner_Height() : 0;
    Object().SetLocalPosition(Vector3(0, -(TopInset() + banner), 0));
}

void AdsMediumHightController::Fit() {
    LogScreen("AdsMediumHightController");
    const float banner = ShowsBanners() ? AdManager::Instance->Banner_Medium_Height() : 0;
    // With a `heightHalf` of 100 and an inset of 30, a banner of 80 fits below and moves nothing,
    // one of 150 lifts the object by 50, and one of 250 by only 70, where the room above ends.
    const float lift = banner > heightHalf ? std::min(banner - heightHalf, heightHalf - TopInset()) : 0;
    Object().SetLocalPosition(Vector3(0, lift, 0));
}

void SafeAreaMiddle::Fit() {
    Object().SetLocalPosition(Vector3(0, -TopInset() / 2, 0));
}

}  // namespace marzipan
