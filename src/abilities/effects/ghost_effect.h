#pragma once

#include "platform/scene/component.h"

namespace marzipan {

/// A little ghost that flies in a bow to its target, in half a second.
class GhostEffect : public Component {
public:
    /// It returns to the pool after `time` seconds. The distance makes no difference to the flight.
    void SetInfo(SceneObject& start, SceneObject& end, float dis, float time);
    void ReStore();
};

}  // namespace marzipan
