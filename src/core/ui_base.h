#pragma once

#include "platform/scene/component.h"
#include "platform/system/named_enum.h"

namespace marzipan {

MZ_NAMED_ENUM(GAMESTATE, Main, WorldMap, ThreeMatch);

/// The screen of one game state. Its object is active exactly while that state is the current one.
class UI_Base : public Component {
public:
    explicit UI_Base(GAMESTATE state) : m_GameState(state) {}

    const GAMESTATE m_GameState;

    virtual void StartUI() = 0;
    virtual void EndUI() = 0;

    void OnDestroy() override { EndUI(); }
};

}  // namespace marzipan
