#pragma once

#include <string>

namespace marzipan {

class Item;

/// What is wrong with a board that is at rest; empty if nothing is.
std::string FindBoardFault();

/// Whether the picture drawn for the piece is the one of the colour it matches as. Coloured art ends in its colour's
/// name, so this is the colour a player sees; a piece without coloured art always passes.
bool IsDrawnInItsColor(const Item& piece);

}  // namespace marzipan
