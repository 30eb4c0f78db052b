#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "core/data/stage.h"
#include "playtest/driver.h"

namespace marzipan {

/// A stage for a test, drawn as rows of text from the top left corner:
///
///     TestStage({"RR.R",
///                "..X."}).Piece({0, 0}, ItemType::Bomb).Layer({1, 0}, PanelType::Wafer_floor)
///
/// `R Y G B P O` are plain pieces and `?` one of any colour; `_` is a cell without a piece, `#` a gap, `X` a fixed
/// block. A `.`, like every cell that is not drawn, is filler: blue, purple and orange in stripes that allow no move.
/// So that the board is not reshuffled, the bottom row ends in "YY.Y" unless it is drawn.
///
/// Until it is told otherwise the stage has 20 moves, a goal that cannot be met, and no new pieces falling in.
class TestStage : public Stage {
public:
    /// The move in the bottom row.
    static constexpr CellPosition kSpareFrom{8, 8}, kSpareTo{7, 8};

    explicit TestStage(const std::vector<std::string_view>& rows = {});
    TestStage(std::initializer_list<std::string_view> rows) : TestStage(std::vector(rows)) {}

    /// Keeps the cell's colour, if the kind has one.
    TestStage& Piece(CellPosition cell, ItemType type);
    TestStage& Piece(CellPosition cell, ItemType type, ColorType color);
    /// Goes on top of the cell's stack.
    TestStage& Layer(CellPosition cell, PanelType type, int defence = 1, int value = 0);
    TestStage& Belt(CellPosition cell, ConveyerBeltInfo belt);
    /// The sides from which the cell is refilled.
    TestStage& Falls(CellPosition cell, std::vector<DROP_DIR> from);
    /// The first one replaces the goal that cannot be met. Goals that depend on the board need no count.
    TestStage& Goal(MissionType type, MissionKind kind, int count = 0);
    TestStage& Moves(int moves);
    /// New pieces fall in, in every column.
    TestStage& Refill();

    static int IndexOf(CellPosition cell) { return cell.y * kSide + cell.x; }

private:
    void Draw(CellPosition cell, char symbol);

    bool m_hasOwnGoal = false;
};

/// The letter that `TestStage` uses for the colour; `*` for none.
char LetterOf(ColorType color);

}  // namespace marzipan
