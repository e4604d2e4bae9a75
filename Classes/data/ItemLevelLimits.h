#pragma once
// The level limits of the themed chains, which the player data, the task generator, the board, the items
// and the dialogs all consult, and the kinds of bonus that tasks and level-ups pay.

#include <cstdint>

#include "data/MergeKind.h"

/// The number of animal themes; themed kinds carry index 1..ANIMAL_COUNT.
constexpr int ANIMAL_COUNT = 11;

// ---- Level limits, by animal index 1..11 (entry index - 1) ----

/// The top house level of each index: a house (type 5) of this level is its castle, and the index has exactly
/// this many house names.
inline constexpr int32_t houseMaxLevel[ANIMAL_COUNT] = {6, 7, 8, 9, 9, 10, 10, 11, 11, 12, 12};
/// The top level of each index's unlock items, the key that frees its animal; also its number of unlock names.
inline constexpr int32_t unlockMaxLevel[ANIMAL_COUNT] = {2, 4, 5, 6, 7, 8, 8, 9, 9, 10, 10};

/// Tree stages: levels 1..3 are saplings, then ripe, regrowing and dead. The same for every index.
constexpr int32_t TREE_RIPE_LEVEL = 4;
constexpr int32_t TREE_REGROW_LEVEL = 5;
constexpr int32_t TREE_DEAD_LEVEL = 6;
/// Rows: the ripe, regrowing and dead level; columns: animal index - 1.
inline constexpr int32_t treeLevels[3][ANIMAL_COUNT] = {
    {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
    {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
    {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
};

constexpr bool isAnimalIndex(int index) { return index >= 1 && index <= ANIMAL_COUNT; }
/// houseMaxLevel of an index; 0 for an index outside 1..11.
constexpr int32_t houseMaxLevelOf(int index) { return isAnimalIndex(index) ? houseMaxLevel[index - 1] : 0; }
/// unlockMaxLevel of an index; 0 for an index outside 1..11.
constexpr int32_t unlockMaxLevelOf(int index) { return isAnimalIndex(index) ? unlockMaxLevel[index - 1] : 0; }

/// A castle part: a house at the top house level of its index (the master cell or one of its three others).
constexpr bool isCastle(const MergeKind& k) {
    return k.type == ITEM_HOUSE && isAnimalIndex(k.index) && k.level == houseMaxLevel[k.index - 1];
}
/// `extra` of the three cells of a castle that are not its master: 253, 254 and 255.
constexpr int32_t CASTLE_SLAVE_EXTRA = 253;
constexpr bool isCastleSlave(const MergeKind& k) { return isCastle(k) && k.extra >= CASTLE_SLAVE_EXTRA; }

/// The kinds of bonus a task or a level-up pays.
enum MergeBonusType : int32_t {
    BONUS_GOLD = 0,
    BONUS_DIAMOND = 1,
    BONUS_ENERGY = 2,
    BONUS_EXP = 3,
};
