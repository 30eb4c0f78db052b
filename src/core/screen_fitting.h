#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.h"

// Components that keep the interface clear of a notch and of the banners. They act when they are enabled, and again
// whenever the screen changes its shape or its notch while they are.
namespace marzipan {

class ScreenStretch;

/// The height of the screen's unsafe top band, in interface units.
float TopInset();

/// Makes the interface root on its object fit the screen's width or, at the listed shapes, its height.
class FitController : public Component {
public:
    /// Each is a width and a height.
    std::vector<Vector2> m_ListPPI_Ratio;

    void Awake() override;
};

/// Fits its object when it is enabled and when the screen changes.
class ScreenFitting : public Component {
public:
    void Awake() override;
    void OnEnable() override { Fit(); }

private:
    virtual void Fit() = 0;
};

/// Extends a strip that hangs from the top of the screen by the unsafe band.
class HightController : public ScreenFitting {
public:
    ScreenStretch* m_target = nullptr;

private:
    void Fit() override;

    /// As the scene set it.
    std::optional<int> m_bottomAnchorAbsolute;
};

/// Moves its object down below the unsafe band and the top banner.
class AdsHightController : public ScreenFitting {
public:
    bool IsAds = true;

    void UpdateHight();

private:
    void Fit() override { UpdateHight(); }
};

/// Moves its object up, away from the large bottom banner, as far as there is room.
class AdsMediumHightController : public ScreenFitting {
public:
    /// The free height above and below the object.
    float heightHalf = 0;

private:
    void Fit() override;
};

/// Keeps its object in the middle of the part of the screen that the notch leaves: moves it down by half the band.
class SafeAreaMiddle : public ScreenFitting {
    void Fit() override;
};

}  // namespace marzipan
