#pragma once

#include "ui/stand_ins/game_center_views.h"
#include "ui/stand_ins/placeholder_ads.h"
#include "ui/stand_ins/store_sheet.h"

namespace marzipan {

/// What the local services show in place of a phone's own screens.
struct StandIns {
    PlaceholderAds& ads;
    StoreSheet& store;
    GameCenterViews& gameCenter;
};

/// Makes `root` an interface of its own, above the game's.
StandIns BuildStandIns(SceneObject& root);

}  // namespace marzipan
