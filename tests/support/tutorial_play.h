#pragma once

#include <vector>

#include "playtest/driver.h"
#include "ui/tutorial_manager.h"

namespace marzipan {

/// Does what the tutorial page on show asks of the player: a page that lets two cells be touched wants the first
/// dragged onto the second, any other wants its Next button. Says whether it swapped.
inline bool FollowTutorialPage(Driver& driver) {
    const TutorialManager& tutorial = *TutorialManager::Instance;
    std::vector<CellPosition> touches;
    for (const BoardInfo& cutOut : tutorial.CurrentInfo->List_MaskBoard) {
        if (cutOut.touch) touches.push_back({RoundToInt(cutOut.coordinate.x), RoundToInt(cutOut.coordinate.y)});
    }
    if (touches.empty()) {
        driver.Tap(tutorial.Btn_Next->name);
        return false;
    }
    driver.Swap(touches.at(0), touches.at(1));
    return true;
}

}  // namespace marzipan
