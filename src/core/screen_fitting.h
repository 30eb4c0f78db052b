#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.h"

// Components that keep the interface clear of a notch and of the banners. They act when they are enabled.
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

/// Extends a strip that hangs from the top of the screen by the unsafe band.
class HightController : public Component {
public:
    ScreenStretch* m_target = nullptr;

    void OnEnable() override;

private:
    /// As the scene set it.
    std::optional<int> m_bottomAnchorAbsolute;
};

/// Moves its object down below the unsafe band and the top banner.
class AdsHightController : public Component {
public:
    bool IsAds = true;

    void UpdateHight();
    void OnEnable() override { UpdateHight(); }
};

/// Moves its object up, away from the large bottom banner, as far as there is room.
class AdsMediumHightController : public Component {
public:
    /// The free height above and below the object.
    float heightHalf = 0;

    void OnEnable() override;
};

}  // namespace marzipan
