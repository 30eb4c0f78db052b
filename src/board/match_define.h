#pragma once

#include "core/data/enums.h"
#include "platform/scene/math.h"

namespace marzipan {

/// The measures of the board and the stage numbers that the whole game shares.
namespace MatchDefine {

inline constexpr int MaxX = 9;
inline constexpr int MaxY = 9;
inline constexpr int MaxColor = 6;
/// From one cell to the next, in world units.
inline constexpr float BoardWidth = 0.72f;
inline constexpr float BoardHeight = 0.72f;
/// The lowest stage on which the reward box may fly in.
inline constexpr int RewardBoxStageMin = 23;
/// The highest stage on which a continue is free.
inline constexpr int GameContinueFreeStageMax = 20;
/// The easing after repeated failures leaves at least this many colours in play.
inline constexpr int AppearColorMin = 4;

}  // namespace MatchDefine

inline constexpr int kCellCount = MatchDefine::MaxX * MatchDefine::MaxY;
inline constexpr float kCellPitch = MatchDefine::BoardWidth;
inline constexpr float kHalfCell = kCellPitch / 2;

/// Flying pieces and their effects keep this far in front of the cells, clear of all layers and masks.
inline constexpr Vector3 kAboveTheField{0, 0, -1};

/// A column and a row, counted from the top left.
struct Point {
    int x = 0, y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

}  // namespace marzipan
