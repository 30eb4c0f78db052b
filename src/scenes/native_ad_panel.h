#pragma once

#include "services/ad_base.h"

namespace marzipan {

inline constexpr Vector2 kNativeAdPanelSize{468, 300};

/// Adds a hidden card, centred on `position`, for `AdManager::GetNativeAd` to fill and show.
NativeAdObjects AddNativeAdPanel(SceneObject& parent, Vector2 position);

}  // namespace marzipan
