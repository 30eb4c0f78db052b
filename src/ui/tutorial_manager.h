#pragma once

#include "core/singleton.h"

namespace marzipan {

class Item;

/// Guides the player through the stages that bring something new.
class TutorialManager : public Component, public SceneInstance<TutorialManager> {
public:
    TutorialManager() : SceneInstance(this) {}

    bool isTutorial = false;

    /// Returns whether the stage has a page in that range.
    bool Tutorial_Start(int stage, int start_page, int end_page);
    /// Closes the present page.
    void Tutorial_End();
    void OnClick_Skip();

    /// Whether the present page allows this swap.
    bool TrySwitchingApply(Item* A, Item* B);
    /// Tells the page of a swap that counted.
    void SwitchingApply(Item* A, Item* B);
};

}  // namespace marzipan
