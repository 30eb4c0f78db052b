#pragma once

#include "core/singleton.h"

namespace marzipan {

/// The map's counters and offers.
class WorldMapUI : public Component, public SceneInstance<WorldMapUI> {
public:
    WorldMapUI() : SceneInstance(this) {}

    void UpdateAssets();
    void UpdateAdRemoveBtn();
    /// Announces gold that has just been added; on the map it flies in and is counted up.
    void GoldSetting(int rewardmoney);
    void AddMyCoin();
};

}  // namespace marzipan
