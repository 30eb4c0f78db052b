#pragma once

#include "core/singleton.h"

namespace marzipan {

/// The gift that now and then flies across a stage.
class RewardBox : public Component, public SceneInstance<RewardBox> {
public:
    RewardBox() : SceneInstance(this) {}

    /// Decides whether the stage that is starting gets one.
    void ReStart();
};

}  // namespace marzipan
