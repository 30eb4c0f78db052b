/*
 * Builds the motions behind every kind of tween. Most are closures in two stages: the outer one
 * runs when the motion begins, reads the target's present value and reports the distance, and
 * returns the inner one, which writes the value for a given progress. Absolute kinds overwrite the
 * target, while additive ones add only the change since their last step. Each tween is filed under
 * a key, the address of an object or a component, by which `Kill` and `IsTweening` find it again.
 */
#include <algorithm>

#include "platform/scene/drawable.h"
#include "platform/system/random.h"
#include "platform/tween/tween_runner.h"
#include "platform/tween/tween_state.h"

namespace marzipan::Tweens {
namespace {

float Gap(float a, float b) {
    return std::abs(b - a);
}

float Gap(Vector3 a, Vector3 b) {
    return Distance(a, b);
}

// Colours are given no length: any change counts as one unit.
float Gap(Color, Color) {
    return 1;
}

/// Lands on `to` exactly, which `Lerp` may miss by a rounding.
template <class T>
T Blend(const T& from, const T& to, float progress) {
    return progress == 1 ? to : Lerp(from, to, progress);
}

/// A motion written as one function object: `begin()` reads the target and returns the function of the progress.
template <class Starter>
class ClosureMotion final : public Motion {
public:
    explicit ClosureMotion(Starter begin) : m_begin(std::move(begin)) {}

    float Begin() override {
        float distance = 0;
        // `m_begin` sets `distance` through the reference. A closure cannot be assigned to, hence
        // `emplace`, which also lets a second `Begin` replace the first one's function.
        m_apply.emplace(m_begin(distance));
        return distance;
    }
    // `Begin` must have run, since `m_apply` is empty until then.
    void Apply(float progress) override { (*m_apply)(progress); }

private:
    Starter m_begin;
    std::optional<std::invoke_result_t<Starter, float&>> m_apply;
};

// `target` is the object the tween lives with; `key` is what `Kill` compares. They differ for
// colour and alpha tweens, which are filed under their component.
template <class Starter>
Tween Make(SceneObject& target, const void* key, float seconds, Starter begin) {
    return Tween(TweenState::Start(target, key, seconds, std::make_unique<ClosureMotion<Starter>>(std::move(begin))));
}

template <class T, class Get, class Set>
Tween Property(SceneObject& target, const void* key, T to, float seconds, Get get, Set set) {
    return Make(target, key, seconds, [=](float& distance) {
        // Read here and not when the tween is created, so a tween that waits its turn starts from
        // where the earlier ones left the target.
        const T from = get();
        distance = Gap(from, to);
        return [=](float progress) { set(Blend(from, to, progress)); };
    });
}

/// One of a transform's vectors.
struct Channel {
    // A getter and setter as member pointers, so that one function serves position, scale and
    // angles alike.
    Vector3 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vector3);
};
constexpr Channel kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Channel kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Channel kScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};
constexpr Channel kEuler{&SceneObject::LocalEuler, &SceneObject::SetLocalEuler};
enum Axis { kX, kY };

Tween Whole(SceneObject& target, Channel channel, Vector3 to, float seconds) {
    return Property(
        target, &target, to, seconds, [&target, channel] { return (target.*channel.get)(); },
        [&target, channel](Vector3 value) { (target.*channel.set)(value); });
}

Tween OneAxis(SceneObject& target, Channel channel, Axis axis, float to, float seconds) {
    return Property(
        target, &target, to, seconds, [&target, channel, axis] { return (target.*channel.get)()[axis]; },
        [&target, channel, axis](float value) {
            // The vector is read afresh at each step and only one axis replaced, so tweens of x
            // and y can run on the same object together.
            Vector3 whole = (target.*channel.get)();
            whole[axis] = value;
            (target.*channel.set)(whole);
        });
}

/// Adds the change of `offsetAt(progress)` since the last frame.
template <class Offset>
Tween Additive(SceneObject& target, Channel channel, float seconds, Offset offsetAt) {
    return Make(target, &target, seconds, [&target, channel, offsetAt](float& distance) {
        distance = Length(offsetAt(1));
        // `applied` is what this tween has added so far. For an offset of 10, progress 0.3 adds 3
        // and progress 0.5 then adds 2, so movement from elsewhere is kept.
        return [&target, channel, offsetAt, applied = Vector3(0)](float progress) mutable {
            const Vector3 offset = offsetAt(progress);
            (target.*channel.set)((target.*channel.get)() + offset - std::exchange(applied, offset));
        };
    });
}

Tween By(SceneObject& target, Channel channel, Vector3 offset, float seconds) {
    return Additive(target, channel, seconds, [offset](float progress) { return offset * progress; });
}

Tween Arcs(SceneObject& target, Channel channel, Vector3 to, float power, int jumps, float seconds) {
    const auto begin = [=, &target](float& distance) {
        const Vector3 from = (target.*channel.get)();
        distance = Distance(from, to);
        return [=, &target](float progress) {
            // The place within the present arc. With two jumps, progress 0.25 gives 0.5, the top,
            // where 4 * 0.5 * 0.5 = 1 times `power` is added; at progress 1 it is back to 0, on
            // the goal.
            const float arc = std::fmod(progress * static_cast<float>(jumps), 1.f);
            (target.*channel.set)(Blend(from, to, progress) + Vector3(0, 4 * power * arc * (1 - arc), 0));
        };
    };
    // Set here in place of the usual out-quad so that all arcs last equally long; the caller may
    // still choose another ease.
    return Make(target, &target, seconds, begin).SetEase(Ease::Linear);
}

// Keeps a reference to `number`, which therefore has to be a member of `target` or live as long.
Tween Number(Component& target, float& number, float to, float seconds) {
    return Property(
        target.Object(), &target, to, seconds, [&number] { return number; },
        [&number](float value) { number = value; });
}

/// The point at a share of the way along evenly weighted points.
Vector3 Along(const std::vector<Vector3>& points, float share) {
    const float place = std::clamp(share, 0.f, 1.f) * static_cast<float>(points.size() - 1);
    // Keeps the end inside the last stretch: with four points, a share of 1 gives place 3, index 2
    // and a remainder of 1, which is the last point. There must be at least two points.
    const std::size_t index = std::min(static_cast<std::size_t>(place), points.size() - 2);
    return Blend(points[index], points[index + 1], place - static_cast<float>(index));
}

/// `place` counts the points: 1.5 is half way from the second to the third.
Vector3 CatmullRom(const std::vector<Vector3>& points, float place) {
    const int last = static_cast<int>(points.size()) - 1;
    const int index = std::min(static_cast<int>(place), last);
    // Neighbours beyond either end repeat the end point, so the curve needs no extra points there.
    const auto at = [&](int offset) { return points[static_cast<std::size_t>(std::clamp(index + offset, 0, last))]; };
    const Vector3 a = at(-1), b = at(0), c = at(1), d = at(2);
    const float t = place - static_cast<float>(index);
    // Gives `b` at t = 0 and `c` at t = 1, so the curve passes through the points themselves.
    return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

/// A Catmull-Rom curve, measured so that it can be walked at an even pace.
class MeasuredPath {
public:
    explicit MeasuredPath(std::vector<Vector3> points) : m_points(std::move(points)), m_lengths{0} {
        Vector3 previous = m_points.front();
        // `m_lengths[i]` is the length up to sample i. Three points make 20 samples and, with the
        // leading 0, 21 entries. A single point makes no samples and a path of length 0.
        for (std::size_t i = 1; i <= (m_points.size() - 1) * kSamplesPerSegment; ++i) {
            const Vector3 point = CatmullRom(m_points, static_cast<float>(i) / kSamplesPerSegment);
            m_lengths.push_back(m_lengths.back() + Distance(std::exchange(previous, point), point));
        }
    }

    float Length() const { return m_lengths.back(); }

    Vector3 At(float share) const {
        // An ease may swing outside 0 to 1. Below 0 the path holds at its start, and beyond its
        // length the next lines return the last point.
        const float length = std::max(share, 0.f) * Length();
        // The first sample strictly further on, so the division below is not by zero even where
        // points coincide.
        const auto next = std::ranges::upper_bound(m_lengths, length);
        if (next == m_lengths.end()) return m_points.back();
        const float before = *std::prev(next);
        // For lengths 0, 2 and 5, a length of 3 lies a third of the way from sample 1 to sample 2,
        // which gives 1.33.
        const float sample = static_cast<float>(next - m_lengths.begin() - 1) + (length - before) / (*next - before);
        return CatmullRom(m_points, sample / kSamplesPerSegment);
    }

private:
    static constexpr std::size_t kSamplesPerSegment = 10;
    std::vector<Vector3> m_points;
    std::vector<float> m_lengths;
};

// Remembers the value it last handed out, which the closures above do not, so that it can change
// its goal midway.
class ValueMotion final : public Motion {
public:
    ValueMotion(float from, float to, std::function<void(float)> onValue)
        : m_from(from), m_to(to), m_value(from), m_onValue(std::move(onValue)) {}

    float Begin() override { return Gap(m_from, m_to); }
    // The value is stored before the callback runs, so a `Retarget` from inside the callback
    // starts from the new one.
    void Apply(float progress) override { m_onValue(m_value = Blend(m_from, m_to, progress)); }
    void Retarget(float to) override {
        // Before the first step this is still the original `from`. `Tween::Retarget` then sets the
        // elapsed time back to 0.
        m_from = m_value;
        m_to = to;
    }

private:
    float m_from, m_to, m_value;
    std::function<void(float)> m_onValue;
};

}  // namespace

Tween Move(SceneObject& target, Vector3 to, float seconds) {
    return Whole(target, kPosition, to, seconds);
}

Tween MoveX(SceneObject& target, float to, float seconds) {
    return OneAxis(target, kPosition, kX, to, seconds);
}

Tween MoveY(SceneObject& target, float to, float seconds) {
    return OneAxis(target, kPosition, kY, to, seconds);
}

Tween LocalMove(SceneObject& target, Vector3 to, float seconds) {
    return Whole(target, kLocalPosition, to, seconds);
}

Tween LocalMoveX(SceneObject& target, float to, float seconds) {
    return OneAxis(target, kLocalPosition, kX, to, seconds);
}

Tween LocalMoveY(SceneObject& target, float to, float seconds) {
    return OneAxis(target, kLocalPosition, kY, to, seconds);
}

Tween MoveBy(SceneObject& target, Vector3 offset, float seconds) {
    return By(target, kPosition, offset, seconds);
}

Tween LocalMoveBy(SceneObject& target, Vector3 offset, float seconds) {
    return By(target, kLocalPosition, offset, seconds);
}

Tween Scale(SceneObject& target, Vector3 to, float seconds) {
    return Whole(target, kScale, to, seconds);
}

Tween Scale(SceneObject& target, float to, float seconds) {
    // The same factor goes to all three axes, z included.
    return Whole(target, kScale, Vector3(to), seconds);
}

Tween ScaleX(SceneObject& target, float to, float seconds) {
    return OneAxis(target, kScale, kX, to, seconds);
}

Tween ScaleY(SceneObject& target, float to, float seconds) {
    return OneAxis(target, kScale, kY, to, seconds);
}

Tween Rotate(SceneObject& target, float toDegrees, float seconds) {
    // The present angle, restated within half a turn of the goal.
    const auto nearest = [&target, toDegrees] {
        // From 350 to 10 degrees the remainder is -20, so the tween runs from -10 to 10 and not
        // back through 340 degrees.
        return toDegrees + std::remainder(target.LocalAngle() - toDegrees, 360.f);
    };
    return Property(target, &target, toDegrees, seconds, nearest,
                    [&target](float degrees) { target.SetLocalAngle(degrees); });
}

Tween Spin(SceneObject& target, Vector3 toDegrees, float seconds) {
    // The angles are blended as plain numbers, so going from 0 to 720 makes two full turns.
    return Whole(target, kEuler, toDegrees, seconds);
}

Tween RotateBy(SceneObject& target, float degrees, float seconds) {
    // Adds its share to the present angle, so it combines with other turns of the same object.
    return By(target, kEuler, {0, 0, degrees}, seconds);
}

Tween Tint(Drawable& target, Color to, float seconds) {
    // The key is a bare address, so it is taken as a `Component*`, the pointer that `Kill(const
    // Component&)` compares.
    return Property(
        target.Object(), static_cast<Component*>(&target), to, seconds, [&target] { return target.color; },
        [&target](Color color) { target.color = color; });
}

Tween Fade(Drawable& target, float toAlpha, float seconds) {
    // Touches the alpha alone, whereas `Tint` writes all of the colour.
    return Number(target, target.color.a, toAlpha, seconds);
}

Tween Fade(DrawGroup& target, float toAlpha, float seconds) {
    return Number(target, target.alpha, toAlpha, seconds);
}

Tween Jump(SceneObject& target, Vector3 to, float power, int jumps, float seconds) {
    return Arcs(target, kPosition, to, power, jumps, seconds);
}

Tween LocalJump(SceneObject& target, Vector3 to, float power, int jumps, float seconds) {
    return Arcs(target, kLocalPosition, to, power, jumps, seconds);
}

Tween ShakePosition(SceneObject& target, float seconds, ShakeOptions options) {
    // Ten swings a second for half a second make 5. The minimum of 2 leaves at least one real
    // offset between the zeros at either end.
    const int swings = std::max(static_cast<int>(static_cast<float>(options.vibrato) * seconds), 2);
    std::vector<Vector3> offsets{Vector3(0)};
    float degrees = Random::Looks.Range(0.f, 360.f);
    for (int i = 0; i < swings - 1; ++i) {
        // With fading, 5 swings of strength 1 reach 1, 0.8, 0.6 and 0.4 before the closing zero.
        const float reach = options.strength * (options.fadeOut ? 1 - static_cast<float>(i) / swings : 1);
        const float radians = degrees * kRadiansPerDegree;
        offsets.emplace_back(reach * std::cos(radians), reach * std::sin(radians), 0);
        // Turns to the opposite side, give or take `randomness`, so each swing crosses the middle
        // or passes near it.
        degrees += 180 + Random::Looks.Range(-options.randomness, options.randomness);
    }
    // Ending on zero makes all the added steps cancel out, which brings the target back.
    offsets.emplace_back(0);
    // The offsets are drawn once, here, so a looping shake repeats the same pattern.
    return Additive(target, kLocalPosition, seconds, [offsets](float progress) { return Along(offsets, progress); })
        .SetEase(Ease::Linear);
}

Tween Path(SceneObject& target, std::vector<Vector3> points, float seconds) {
    return Make(target, &target, seconds, [&target, points = std::move(points)](float& distance) {
        // The position at the start of the motion becomes the first point, so the path has at
        // least one even if `points` is empty.
        std::vector<Vector3> all{target.Position()};
        all.insert(all.end(), points.begin(), points.end());
        MeasuredPath path(std::move(all));
        distance = path.Length();
        // The function takes over the measured path, while `points` stays in the outer closure for
        // another `Begin`.
        return [&target, path = std::move(path)](float progress) { target.SetPosition(path.At(progress)); };
    });
}

Tween Value(SceneObject& owner, float from, float to, float seconds, std::function<void(float)> onValue) {
    return Tween(
        TweenState::Start(owner, &owner, seconds, std::make_unique<ValueMotion>(from, to, std::move(onValue))));
}

Tween DelayedCall(SceneObject& owner, float seconds, Action action) {
    // A sequence holding only an interval has no target to write to. The temporary handle may go
    // at once, as the running state does not depend on it.
    return Sequence(owner).AppendInterval(seconds).OnComplete(std::move(action));
}

void Kill(const SceneObject& target) {
    // Matches tweens filed under the object's own address; those of its components carry other
    // keys and need the overload below.
    TweenRunner::Current().Kill(&target);
}

void Kill(const Component& target) {
    TweenRunner::Current().Kill(&target);
}

bool IsTweening(const SceneObject& target) {
    return TweenRunner::Current().Has(&target);
}

}  // namespace marzipan::Tweens
