#pragma once

#include <vector>

#include "ui/tutorial_info.h"

namespace marzipan {

/// The parts of the stage screen that a page can point at; `TargetInfo::index` holds one.
enum class DisplayPart { Goals, Moves, Score, Hammer, Bomb, Lightning };

/// Every page of every stage's tutorial. Their cells belong to the stage files: change the two together.
std::vector<TutorialInfo> TutorialPages();

/// The stages that unlock the hammer, the bomb and the lightning.
std::vector<int> BoosterUnlockStages();

}  // namespace marzipan
