#pragma once

#include <optional>

#include "playtest/board_view.h"

// What a move would do at once, judged from the view alone: nothing here knows what will fall in afterwards.
// Cells are given by their index.
namespace marzipan {

/// Nothing if the pieces would swap back.
std::optional<float> JudgeSwap(BoardView view, int from, int to);
/// Two pieces that combine, `from` dragged onto `to`.
float JudgeCombination(const BoardView& view, int from, int to);
/// A full jelly monster sent from one cell to another.
float JudgeLanding(const BoardView& view, int from, int to);

}  // namespace marzipan
