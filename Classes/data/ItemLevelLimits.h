#pragma once
// The top levels of the themed chains, as the player data, the task generator and the board state need
// them: the house level that is a castle, and the top level of the unlock items (keys) of an animal.

#include <array>

#include "data/MergeKind.h"

/// Themed kinds (and the animals) carry index 1..ANIMAL_THEMES.
constexpr int ANIMAL_THEMES = 11;

constexpr bool isThemeIndex(int index) { return index >= 1 && index <= ANIMAL_THEMES; }

/// Top house level of each animal index; a house of that level is the index's castle.
constexpr std::array<int, ANIMAL_THEMES> HOUSE_TOP_LEVELS = {6, 7, 8, 9, 9, 10, 10, 11, 11, 12, 12};
/// Top level of each animal index's unlock items.
constexpr std::array<int, ANIMAL_THEMES> UNLOCK_TOP_LEVELS = {2, 4, 5, 6, 7, 8, 8, 9, 9, 10, 10};

/// 0 for an index outside 1..11.
constexpr int topHouseLevel(int index) { return isThemeIndex(index) ? HOUSE_TOP_LEVELS[index - 1] : 0; }
constexpr int topUnlockLevel(int index) { return isThemeIndex(index) ? UNLOCK_TOP_LEVELS[index - 1] : 0; }

/// A house at the top level of its index.
constexpr bool isCastleKind(int type, int index, int level) {
    return type == ITEM_HOUSE && isThemeIndex(index) && level == topHouseLevel(index);
}
