#pragma once

#include "platform/scene/scene_object.h"
#include "platform/tween/ease.h"

namespace marzipan {

/// An animation between two values that a template carries, such as an idle pulse. It runs while it is enabled, and
/// keeps its place while it is not; a `Once` run disables itself at its end.
class TweenComponent : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    Style style = Style::PingPong;
    Ease ease = Ease::InOutSine;
    /// Of one way, in seconds.
    float duration = 1;
    float delay = 0;

    void PlayForward() { SetEnabled(true); }
    /// Shows the first value again.
    void ResetToBeginning();

    void Update() override;

private:
    virtual void Show(float progress) = 0;

    double m_elapsed = 0;
};

/// A tweener that writes one of its object's vectors.
template <void (SceneObject::*Set)(Vector3)>
class TransformTweener : public TweenComponent {
public:
    TransformTweener(Vector3 fromValue, Vector3 toValue, float seconds) : from(fromValue), to(toValue) {
        duration = seconds;
    }

    Vector3 from, to;

private:
    void Show(float progress) override { (Object().*Set)(Lerp(from, to, progress)); }
};

using TweenPosition = TransformTweener<&SceneObject::SetLocalPosition>;
using TweenScale = TransformTweener<&SceneObject::SetLocalScale>;
using TweenRotation = TransformTweener<&SceneObject::SetLocalEuler>;

/// Fades its object's group or, without one, its drawable.
class TweenAlpha : public TweenComponent {
public:
    TweenAlpha(float fromAlpha, float toAlpha, float seconds) : from(fromAlpha), to(toAlpha) { duration = seconds; }

    float from, to;

private:
    void Show(float progress) override;

    float* m_alpha = nullptr;
};

}  // namespace marzipan
