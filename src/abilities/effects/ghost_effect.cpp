/*
 * Flies a pooled object from one scene object to another with three overlapping relative moves,
 * while a separate timer set in the same call hands it back to the pool.
 */
#include "abilities/effects/ghost_effect.h"

#include "abilities/effects/effect_pool.h"
#include "platform/system/random.h"
#include "platform/tween/tween.h"

namespace marzipan {
namespace {

constexpr float kFlightSeconds = 0.5f;

}  // namespace

void GhostEffect::SetInfo(SceneObject& start, SceneObject& end, float /*dis*/, float time) {
    SceneObject& ghost = Object();
    ghost.SetPosition(start.Position() + kTowardsViewer * 2.f);
    const Vector3 flight = end.Position() + kTowardsViewer - ghost.Position();
    const float toLeft = Random::Looks.Range(0, 2) == 1 ? 1 : -1;
    // The flight turned by a quarter and cut to one unit, so the bow is as wide for a near target
    // as for a far one.
    const Vector3 side = Normalized(Vector3(-flight.y, flight.x, 0)) * toLeft;

    Sequence(ghost)
        .Insert(0, Tweens::MoveBy(ghost, flight, kFlightSeconds).SetEase(Ease::Linear))
        .Insert(0, Tweens::MoveBy(ghost, side, kFlightSeconds / 2))
        .Insert(kFlightSeconds / 2, Tweens::MoveBy(ghost, -side, kFlightSeconds / 2));
    Invoke(time, [this] { ReStore(); });
}

void GhostEffect::ReStore() {
    ReturnToPool(*this);
}

}  // namespace marzipan
