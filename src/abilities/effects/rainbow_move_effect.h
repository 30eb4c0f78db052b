#pragma once

#include "platform/widgets/tween_components.h"

namespace marzipan {

/// A copy of a piece that travels to another, which then swells and shakes.
class RainbowMoveEffect : public Component {
public:
    float VibrationTime = 0.8f;
    TweenScale* tweenScale = nullptr;

    void SetInfo(SceneObject& start, SceneObject& end, float time);
    void ReStore();

    void Update() override;

private:
    void DoMove();
    void RePosition();
    void OnVibration();

    Weak<SceneObject> m_StartItem, m_EndItem;
    Vector3 m_EndPos{0};
    float m_Time = 0;
    bool vibration = false;
    bool on = true;
};

}  // namespace marzipan
