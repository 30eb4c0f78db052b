#pragma once

#include <gmock/gmock.h>

#include "core/game_manager.h"
#include "core/window_manager.h"
#include "playtest/driver.h"

namespace marzipan {

/// The real game, started by a player who has played before. Change `progress` before `OpenMap`.
class MapFixture : public testing::Test {
protected:
    /// Runs the start-up and leaves open whatever the map shows on entry.
    void StartUp();
    /// The same without network time, so that no daily reward is in the way, and runs until the map is at rest.
    void OpenMap();

    static GameManager& Game() { return *GameManager::Instance; }
    static WindowManager& Windows() { return *WindowManager::Instance; }

    GameData progress{.gameOption = {.GamePlayFirst = false}};
    Driver driver;
};

}  // namespace marzipan
