#pragma once
// The merge rule as values: how many items a merge of n gives, which bonus comes with it and whether it
// completes a castle. The board's animation (BoardMerge.cpp) only shows what these decide.

#include "data/ItemLevelLimits.h"
#include "data/MergeKind.h"

/// A finger must travel this far (board units) before a touch becomes a drag.
inline constexpr float DRAG_THRESHOLD = 3;
/// A merge needs this many equal items.
inline constexpr int MERGE_MIN_COUNT = 3;
/// Bonus glasses in mode 1 come with houses and unlock items of these levels.
inline constexpr int GLASS_BONUS_MIN_LEVEL = 4;
inline constexpr int GLASS_BONUS_MAX_LEVEL = 6;
/// A mode-2 fountain bonus is never above this level.
inline constexpr int FOUNTAIN_BONUS_MAX_LEVEL = 3;

struct MergeYield {
    int results = 0;    // new items of the next level
    int leftovers = 0;  // merged items that survive and move on
};

/// Five items give two: the reward for waiting.
constexpr MergeYield mergeYield(int count) {
    if (count == 5) return {.results = 2, .leftovers = 0};
    return {.results = count / 3, .leftovers = count % 3};
}

/// A castle part: a house at the top house level of its index.
constexpr bool isCastlePart(const MergeKind& k) { return isCastle(k); }

/// A house one level below its castle: merging three makes (or feeds) the castle.
constexpr bool isHouseBelowCastle(const MergeKind& k) {
    return k.type == ITEM_HOUSE && isAnimalIndex(k.index) && k.level == houseMaxLevel[k.index - 1] - 1;
}

/// Everything a merge of count equal items of a kind decides before anything moves.
struct MergePlan {
    MergeKind next;           // the merged kind one level up (extra and time 0)
    int results = 0;          // new items of next
    int leftovers = 0;        // candidates that survive
    int bonus = 0;            // bonus items placed after the results
    MergeKind bonusKind;      // a glass (holding next) in mode 1, a fountain in mode 2
    bool glassBonus = false;  // the bonus is a glass that holds next
    bool completesCastle = false;
};

/// mainIsland: the rules of the main island's board (castles, glasses); else the dragon event's.
constexpr MergePlan planMerge(const MergeKind& kind, int count, bool mainIsland) {
    MergePlan plan;
    plan.next = {kind.type, kind.index, kind.level + 1, 0, 0};
    plan.completesCastle = mainIsland && isHouseBelowCastle(kind);
    if (plan.completesCastle) {
        // Only one castle can come of it; the rest stay as they are.
        plan.results = 1;
        plan.leftovers = count - MERGE_MIN_COUNT;
    } else {
        MergeYield y = mergeYield(count);
        plan.results = y.results;
        plan.leftovers = y.leftovers;
    }
    if (mainIsland) {
        int top = kind.type == ITEM_HOUSE    ? houseMaxLevelOf(kind.index)
                  : kind.type == ITEM_UNLOCK ? unlockMaxLevelOf(kind.index)
                                             : 0;
        // At least two levels below the top: the glass's offer never is the chain's last link.
        bool offers = (kind.type == ITEM_HOUSE || kind.type == ITEM_UNLOCK) && kind.level >= GLASS_BONUS_MIN_LEVEL &&
                      kind.level <= GLASS_BONUS_MAX_LEVEL && kind.level < top - 1;
        if (offers) {
            plan.bonus = 1;
            plan.bonusKind = {ITEM_GLASS, 0, 0, 0, 0};
            plan.glassBonus = true;
        }
    } else if (kind.type == ITEM_WISH || kind.type == ITEM_FLOWER) {
        plan.bonus = plan.results;
        plan.bonusKind = {ITEM_FOUNTAIN, 0,
                          kind.level < FOUNTAIN_BONUS_MAX_LEVEL ? kind.level : FOUNTAIN_BONUS_MAX_LEVEL, 0, 0};
    }
    return plan;
}
