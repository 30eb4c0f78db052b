#pragma once

#include <memory>
#include <vector>

#include "platform/scene/scene_object.h"
#include "platform/tween/ease.h"

namespace marzipan {

class Drawable;
struct TweenState;

enum class LoopType : std::uint8_t { Restart, Yoyo };
inline constexpr int kForever = -1;

/// A handle on a running change of some value; dropping the handle does not stop it, and an empty or finished handle
/// ignores every call. The ease is out-quad unless set. The starting value is read when the tween begins to move.
///
/// A tween dies, WITHOUT its completion, when its target is deactivated, so it never touches a pooled object's next
/// use. Where the completion must come regardless, give it another owner with `OwnedBy`, or put it in a sequence:
/// then it only stops writing to the target.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : m_state(std::move(state)) {}

    Tween& SetEase(Ease ease);
    Tween& SetEase(AnimationCurve curve);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// The duration that was given is a speed, in units a second. Not inside a sequence.
    Tween& SetSpeedBased();
    /// It lives until `owner` is deactivated, whatever becomes of its target, and `Tweens::Kill(owner)` ends it.
    Tween& OwnedBy(SceneObject& owner);

    Tween& OnUpdate(Action action);
    Tween& OnComplete(Action action);

    bool IsActive() const;
    /// With its delay and loops.
    float Duration() const;

    /// Stops it where it is, without its completion.
    void Kill();
    /// Jumps to the end, with all callbacks. An endless one is killed.
    void Complete();
    /// Jumps to a time and goes on from there.
    void Goto(float seconds);
    /// For `Tweens::Value`: starts over from the present value towards a new one.
    void Retarget(float to);

protected:
    friend class Sequence;
    std::shared_ptr<TweenState> m_state;
};

/// Tweens and callbacks on one time line. A tween belongs to the sequence from the moment it is added, so set its
/// ease, delay and loops before.
class Sequence : public Tween {
public:
    Sequence() = default;
    /// It lives until `owner` is deactivated.
    explicit Sequence(SceneObject& owner);

    Sequence& Append(const Tween& tween);
    /// Starts with the tween that was appended last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float seconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Action action);
    Sequence& InsertCallback(float seconds, Action action);
};

/// The kinds of tween. `Move` works in the world, `LocalMove` in the parent's space.
namespace Tweens {

Tween Move(SceneObject& target, Vector3 to, float seconds);
Tween MoveX(SceneObject& target, float to, float seconds);
Tween MoveY(SceneObject& target, float to, float seconds);
Tween LocalMove(SceneObject& target, Vector3 to, float seconds);
Tween LocalMoveX(SceneObject& target, float to, float seconds);
Tween LocalMoveY(SceneObject& target, float to, float seconds);
/// These two add their steps to wherever the target is, so several on one object add up.
Tween MoveBy(SceneObject& target, Vector3 offset, float seconds);
Tween LocalMoveBy(SceneObject& target, Vector3 offset, float seconds);

Tween Scale(SceneObject& target, Vector3 to, float seconds);
Tween Scale(SceneObject& target, float to, float seconds);
Tween ScaleX(SceneObject& target, float to, float seconds);
Tween ScaleY(SceneObject& target, float to, float seconds);

/// To a local angle about z, the shortest way round.
Tween Rotate(SceneObject& target, float toDegrees, float seconds);
/// To these very local angles, through as many full turns as they say.
Tween Spin(SceneObject& target, Vector3 toDegrees, float seconds);
Tween RotateBy(SceneObject& target, float degrees, float seconds);

Tween Tint(Drawable& target, Color to, float seconds);
Tween Fade(Drawable& target, float toAlpha, float seconds);
Tween Fade(DrawGroup& target, float toAlpha, float seconds);

/// A straight move with `jumps` arcs of height `power` on top. Linear unless set.
Tween Jump(SceneObject& target, Vector3 to, float power, int jumps, float seconds);
Tween LocalJump(SceneObject& target, Vector3 to, float power, int jumps, float seconds);

struct ShakeOptions {
    /// The first swing, in local units.
    float strength = 1;
    /// Swings a second.
    int vibrato = 10;
    /// How far, in degrees, a swing may stray from going straight back.
    float randomness = 90;
    bool fadeOut = true;
};
/// Ends where it began.
Tween ShakePosition(SceneObject& target, float seconds, ShakeOptions options);

/// From where it is along a Catmull-Rom curve through the world points, at an even pace.
Tween Path(SceneObject& target, std::vector<Vector3> points, float seconds);

/// A number that belongs to no object.
Tween Value(SceneObject& owner, float from, float to, float seconds, std::function<void(float)> onValue);
/// Nothing but a completion after a time.
Tween DelayedCall(SceneObject& owner, float seconds, Action action);

/// Ends the tweens of the object's transform and those that it owns, but none inside another's sequence.
void Kill(const SceneObject& target);
/// Ends the colour and alpha tweens of the component.
void Kill(const Component& target);
bool IsTweening(const SceneObject& target);

}  // namespace Tweens

}  // namespace marzipan
