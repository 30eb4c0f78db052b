#pragma once

#include "platform/system/named_enum.h"

namespace marzipan {

// clang-format off

/// Where the stage being played stands.
MZ_NAMED_ENUM(MatchState, PrepareGame, Playing, Shuffling, BonusTime, GameClear, GameFail);

/// What a touch on the board does: swap pieces, apply the armed booster, aim the selected jelly monster, or nothing.
MZ_NAMED_ENUM(TouchState, Switching, CashItemUse, JellyMonDrop, NotTouch);

/// The steps of a turn. A pass runs from Matching to Mission in this order, as `kPassSteps` says and checks.
MZ_NAMED_ENUM(StepType,
    Wait, Shuffling, Matching,
    TimeBomb, IceCream, ConveyerBelt, Chameleon, MagicColor, BearJump, BearSpawn,
    Mission, Clear, Fail);

MZ_NAMED_ENUM(FailType, None, Limit_Move, TimeBombOver, ShufflingOver);

/// A continue offer: three for running out of moves and three for a time bomb, each with 0, 1 or 2 special pieces.
MZ_NAMED_ENUM(GameContinueType,
    MovePlus, MovePlus_Item1, MovePlus_Item2,
    Bomb_MovePlus, Bomb_MovePlus_Item1, Bomb_MovePlus_Item2);

// clang-format on

inline constexpr int kStepCount = static_cast<int>(StepType::Fail) + 1;

}  // namespace marzipan
