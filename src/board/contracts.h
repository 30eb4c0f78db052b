#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "board/panels/panel.h"
#include "platform/scene/routine.h"

// The turn waits on promises that no type can express: every burst, collection, combination and hit is answered
// exactly once, and a cell that an ability keeps for itself is let go again. One broken shows only as a stage that
// never comes to rest. The build with MARZIPAN_CONTRACTS (the sanitize build) keeps account of them as the game runs,
// and aborts at the first one broken, naming the piece or layer, its cell and the frame. In every other build these
// functions are empty and compile away.
namespace marzipan {

class Board;
class Item;

/// What keeps a cell for itself, and so holds the turn, until it lets the cell go.
enum class Reserver : std::uint8_t { Butterfly, RainbowVolley, Ghost, JewelTree, Ring, Present };

namespace contract {

/// A further look at a board at rest, which tells what is wrong, or nothing.
using RestCheck = std::string (*)();

#ifdef MARZIPAN_CONTRACTS

/// The completion that `piece` owes `cell` for what the cell `asked` ("burst", "collection", ...). It does what
/// `answer` does, the first time. A second call aborts, and so does letting go of its last copy unanswered.
Action PieceAnswer(const Item& piece, const Board& cell, const char* asked, Action answer);
/// The same for a hit on `layer`.
Panel::HitComplete HitAnswer(const Panel& layer, const Board& cell, Panel::HitComplete answer);
/// An answer that the piece or layer still owes may yet come from an ability that holds it; one left with the piece's
/// own routines is let go with them, and the abort then says when the piece went.
void ReturnsToPool(const Item& piece);
void ReturnsToPool(const Panel& layer);

void Reserve(const Board& cell, Reserver by);
/// Aborts unless `by` holds the cell.
void Release(const Board& cell, Reserver by);

/// The turn has come to rest: aborts if anything is still owed or held, or if the rest check finds a fault.
void AtRest();
/// The stage is left, at whatever frame: forgets all that is owed and held. Aborts for a debt or a hold whose cell has
/// stopped waiting for it, since nothing would have held the turn for it.
void StageLeft();
/// Null for none.
void SetRestCheck(RestCheck check);

#else

// The answer passes through untouched, to become the parameter that it would have been.
template <class Answer>
Answer&& PieceAnswer(const Item&, const Board&, const char*, Answer&& answer) {
    return std::forward<Answer>(answer);
}
template <class Answer>
Answer&& HitAnswer(const Panel&, const Board&, Answer&& answer) {
    return std::forward<Answer>(answer);
}
inline void ReturnsToPool(const Item&) {}
inline void ReturnsToPool(const Panel&) {}
inline void Reserve(const Board&, Reserver) {}
inline void Release(const Board&, Reserver) {}
inline void AtRest() {}
inline void StageLeft() {}
inline void SetRestCheck(RestCheck) {}

#endif

}  // namespace contract
}  // namespace marzipan
