#pragma once
// What must hold on a board whatever was played on it: the item grid and the item nodes agree and the
// player's lent wands are the ones the board's items hold, at rest and in motion; at rest it takes touches.

#include <string>

class MergeBoardBase;

namespace survive {

/// Every grid entry is an item node of the item layer standing on that cell, no node is entered twice, and
/// no item node of the item or moving layer (floating bubbles aside) lacks its entry. While the board
/// moves (not `atRest`), an entry may also be on its way on the moving layer, and a taken wand or food
/// may be flying off the grid in its last action. Empty when they agree, else the first disagreement.
std::string checkGrid(const MergeBoardBase& board, bool atRest);

/// The main island's board: the wands the player has lent (owned less available) are as many as its items
/// hold now, and the available ones are within what the player owns. Empty when they add up; always empty
/// on the dragon event's board, which lends none.
std::string checkWands(const MergeBoardBase& board);

/// The board would take a new touch: no animation holds it and no touch is left half done.
bool isAtRest(const MergeBoardBase& board);

}  // namespace survive
