#pragma once

#include <vector>

#include "core/game_data.h"
#include "core/singleton.h"

namespace marzipan {

/// The map's list of stages, and the counters of the player's progress through them.
class StageItemManager : public Component, public SceneInstance<StageItemManager> {
public:
    StageItemManager() : SceneInstance(this) {}

    /// The highest stage cleared.
    int CompleteStage = 0;
    int NowPlayStage = 0;
    /// The stage whose clear the list has yet to show, or 0.
    int NowPlayEndStage = 0;
    int LastStage = 300;
    bool IsNewStageClear = false;
    /// A clear waits to be shown on the list.
    bool IsGameEndAction = false;

    bool isLastStage() const { return CompleteStage == LastStage; }
    bool isNewStage() const { return NowPlayStage == CompleteStage + 1; }

    /// Builds the list anew from the saved progress.
    void Init(bool bRefresh);
};

}  // namespace marzipan
