#pragma once

#include "core/object_pool.h"

namespace marzipan {

/// Gives an effect's object back, unless the pool has already gone with its scene.
inline void ReturnToPool(const Component& effect) {
    if (ObjectPool::Instance) ObjectPool::Instance->Restore(effect.Object());
}

/// Positions differ by multiples of this to lie nearer to the viewer or further away.
inline constexpr Vector3 kTowardsViewer{0, 0, -1};

}  // namespace marzipan
