#pragma once

#include <vector>

#include "core/data/goal_groups.h"
#include "platform/system/random.h"

namespace marzipan {

/// A goal of any kind, in the group that counts it, whatever the board has for it; its count is the caller's to draw.
/// Header-only, so that the fuzz targets, which link none of the tests' support, draw their goals the same way.
inline MissionInfo GoalOfAnyKind(RandomStream& random) {
    std::vector<MissionKind> kinds = MembersOf<MissionKind>();
    std::erase(kinds, MissionKind::None);
    const MissionKind kind = random.Pick(kinds);
    return {.type = GroupOfGoal(kind), .kind = kind};
}

}  // namespace marzipan
