#pragma once

#include <string>

#include "platform/scene/component.h"

namespace marzipan {

/// Offers `gold` for a rewarded video, unless no video is ready or the free gold is cooling down. Once the video has
/// been watched, the cool-down begins and `onWatched` gives the gold, as its place shows it. `owner` shows the video,
/// and `placement` names the place to the advertisers.
void OfferFreeGold(Component& owner, int gold, std::string placement, Action onWatched);

}  // namespace marzipan
