#pragma once

#include <iterator>

#include "core/data/kinds.h"
#include "core/data/stage.h"

// Which group each kind of goal belongs to, and the switch of the stage that lets the group count.

namespace marzipan {

/// The kinds are numbered group by group.
constexpr MissionType GroupOfGoal(MissionKind kind) {
    using enum MissionKind;
    if (kind <= S_Tree) return MissionType::OrderN;
    if (kind <= TimeBomb) return MissionType::OrderS;
    if (IsFood(kind)) return MissionType::Food;
    switch (kind) {
        case Wafer: return MissionType::Wafer;
        case Bear: return MissionType::Bear;
        case IceCream: return MissionType::IceCream;
        case Jam: return MissionType::Jam;
        default: return MissionType::Stele;
    }
}

/// By `MissionType`. The stele goal, which the board's steles bring, has no switch and always counts.
inline constexpr bool Stage::*kGoalSwitches[] = {
    &Stage::isOrderNMission, &Stage::isOrderSMission,   &Stage::isWaferMission, &Stage::isFoodMission,
    &Stage::isBearMission,   &Stage::isIceCreamMission, &Stage::isJamMission};

/// Null for the stele goal, and for a group that no file should hold.
inline bool* GoalSwitch(Stage& stage, MissionType group) {
    const auto index = static_cast<std::size_t>(group);
    return index < std::size(kGoalSwitches) ? &(stage.*kGoalSwitches[index]) : nullptr;
}

}  // namespace marzipan
