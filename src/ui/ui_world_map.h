#pragma once

#include "core/singleton.h"
#include "core/ui_base.h"

namespace marzipan {

/// The screen of the world map. Each entry shows the one pop-up that is due, if any.
class UI_WorldMap : public UI_Base, public SceneInstance<UI_WorldMap> {
public:
    UI_WorldMap() : UI_Base(GAMESTATE::WorldMap), SceneInstance(this) {}

    /// The next entry only passes through on the way to the next stage, so it shows no pop-up.
    bool isNextLevel = false;

    void StartUI() override;
    void EndUI() override {}
    /// Refreshes the counters, the sale mark and the music.
    void UpdateUI();
};

}  // namespace marzipan
