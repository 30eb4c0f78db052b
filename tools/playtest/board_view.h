#pragma once

#include <array>
#include <bitset>

#include "core/data/kinds.h"
#include "core/data/stage.h"

namespace marzipan {

using CellSet = std::bitset<Stage::kCells>;

/// What a player sees in a cell, and what it is worth to the goals. The unit of worth is one piece of a colour that
/// a goal asks for.
struct CellView {
    struct Piece {
        ItemType kind = ItemType::None;
        ColorType color = ColorType::None;
        bool matches = false;
        bool bursts = false;
        bool burstsFromTheSide = false;
        float worth = 0;
    };

    Piece piece;
    bool swappable = false;
    bool allowsMatch = false;
    bool allowsBurst = false;
    bool stopsShots = false;
    bool hasJam = false;

    float directHitWorth = 0;
    float sideHitWorth = 0;
    /// A side hit counts only from a piece of this colour.
    ColorType sideHitColor = ColorType::None;
    /// Of taking away whatever piece is here: it may hold up food, or stir the pieces around a goal.
    float clearingWorth = 0;
    float jamWorth = 0;
    /// Cells that food would have to fall from here to reach an exit; -1 if it never would.
    int stepsToExit = -1;
};

/// The board at rest, as the bot judges it.
struct BoardView {
    /// Looks at the stage being played.
    static BoardView Look();

    bool Wants(MissionKind kind) const { return wanted[static_cast<std::size_t>(kind)]; }

    std::array<CellView, Stage::kCells> cells;
    std::bitset<static_cast<std::size_t>(MissionKind::Stele) + 1> wanted;
};

}  // namespace marzipan
