#pragma once
// The balance of the producing items: energy costs, timers, experience, what they emit and how many. Every
// table is constant data fixed at compile time (nothing fills or writes them at run time), so they are ready
// before any code runs and are shared safely by every thread.
//
// A result kind in these tables carries index 0 (except the dead tree's saplings, which carry their tree's
// index); the item that emits it fills in the animal index its rules choose. Unused entries are zero.
//
// The get...() accessors take values straight from a stored kind and bound-check them: a level, index, type,
// step or option outside a table gives null (or 0 for the plain numbers), never a read past the table.

#include <cstdint>

#include "data/MergeKind.h"

/// One line of a production result: `kind` emitted a count of times drawn uniformly from `min` to `max`.
struct ResultRange {
    MergeKind kind;
    int32_t min;
    int32_t max;
};

/// One production step of a producer.
struct ResourceStepParam {
    int32_t cost;      // energy paid to start the step
    int32_t time;      // seconds the step runs
    int32_t exp;       // experience paid when the result is collected
    int32_t nResults;  // used entries of results, 0..5
    ResultRange results[5];
};

/// The steps of a mode-1 producer level. steps[0..14] are the ordinary steps by position in the chain; steps[15 + k]
/// is the final step of a chain of k + 1 steps, so producers of one level share their ordinary steps and differ
/// only in the last.
struct ResourceParam {
    int32_t stepCount;  // the longest chain of the level; a producer's own length is in gResourceStepCounts
    ResourceStepParam steps[30];
};

/// The steps of a mode-2 producer type and level: step s is steps[s], the last used steps[stepCount - 1].
struct ResourceParam2 {
    int32_t stepCount;
    ResourceStepParam steps[15];
};

/// A food an animal needs: `count` of the food of animal index `foodIndex` (1..11).
struct AnimalFoodNeed {
    int32_t foodIndex;
    int32_t count;
};

/// One feeding option of an animal.
struct AnimalFeedParam {
    int32_t time;          // seconds the animal eats
    int32_t diamondPrice;  // diamonds that finish the eating at once
    int32_t exp;           // experience paid when the result is collected
    int32_t nFoods;        // used entries of foods, 0..3
    AnimalFoodNeed foods[3];
    int32_t nResults;  // used entries of results and counts, 0..5
    MergeKind results[5];
    int32_t counts[5];
};

/// The feeding options of an animal index.
struct AnimalParam {
    int32_t nFeeds;  // at most 10
    AnimalFeedParam feeds[10];
};

/// What a castle does at one star count.
struct CastleStepParam {
    int32_t starUpGold;  // bonus paid on reaching this star count; at 0 stars, the activation reward
    int32_t starUpDiamond;
    int32_t starUpEnergy;
    int32_t produceTime;  // seconds of one production cycle
    int32_t gold;         // paid when a cycle is collected
    int32_t diamonds;
    int32_t itemLevel;  // a collected cycle also emits itemCount trees of the castle's index at itemLevel
    int32_t itemCount;
    int32_t magicPercent;  // added to the player's magic percent on reaching this star count (0: on activation)
};

/// A castle of an animal index.
struct CastleParam {
    int32_t starScore[3];      // score for each star counted from the previous one
    CastleStepParam steps[4];  // by star count 0..3
};

/// A treasure box of one level: draws from minCount to maxCount times among kinds[0..n) by weight.
struct BoxParam {
    int32_t minCount;
    int32_t maxCount;
    int32_t n;  // at most 10
    MergeKind kinds[10];
    int32_t weight[10];
};

/// A chest of one level: each kinds[i] min[i]..max[i] times.
struct ChestParam {
    int32_t n;  // at most 10
    MergeKind kinds[10];
    int32_t min[10];
    int32_t max[10];
};

/// A periodic gift (the level-5 dragon, the top fountain).
struct GiftParam {
    int32_t interval;  // seconds between two gifts
    int32_t n;         // used entries of results, at most 10
    ResultRange results[10];
    int32_t exp;  // experience paid with each gift
};

/// What removing a dead tree costs and leaves.
struct TreeDeadParam {
    int32_t powerCost;      // energy paid to start the removal
    int32_t removeSeconds;  // seconds the removal runs
    int32_t count;          // copies of kind left behind
    MergeKind kind;
};

// ---- The tables ----

/// [index - 1][level - 1] of a mode-1 producer: its number of steps.
extern const int32_t gResourceStepCounts[11][3];
/// [level - 1] of a mode-1 producer.
extern const ResourceParam gResourceParams[3];
/// [type - ITEM_DRAGON_RESOURCE1][level - 1] of a mode-2 producer (types 20..22).
extern const ResourceParam2 gResourceParams2[3][3];
/// [index - 1][level - 1] of a house: build seconds, 0 = built at once.
extern const int32_t gHouseBuildTimes[11][11];
/// [level - 1] of a fountain: build seconds, 0 = built at once.
extern const int32_t gFountainBuildTimes[9];
/// [index - 1] of a castle.
extern const CastleParam gCastleParams[11];
/// [index - 1] of an animal.
extern const AnimalParam gAnimalParams[11];
/// [level - 1] of a box.
extern const BoxParam gBoxParams[4];
/// [level - 1] of a chest.
extern const ChestParam gChestParams[3];
/// [index - 1] of a tree.
extern const TreeDeadParam gTreeDeadParams[11];
/// The level-5 dragon's gift.
extern const GiftParam gDragonGiftParam;
/// The top fountain's gift.
extern const GiftParam gFountainMaxGiftParam;
/// [food index - 1]: the diamonds one missing unit of a food costs when an animal is fed without it.
extern const int32_t gFoodCosts[11];

// ---- Bound-checked lookups ----

/// A mode-1 producer level's record; null for a level outside 1..3.
const ResourceParam* getResourceParam(int level);
/// A mode-2 producer's record; null for a type outside 20..22 or a level outside 1..3.
const ResourceParam2* getResourceParam2(int type, int level);
/// The chain length of a producer kind (type 2 by index and level, types 20..22 by their record); 0 when the
/// kind has no row.
int32_t getResourceStepCount(const MergeKind& producer);
/// The record of a producer's current step, step `extra` (steps already done): for type 2 the ordinary step while
/// it is not the last, else the final step of its chain length. Null when the kind has no row or `extra` lies
/// outside 0 .. step count - 1.
const ResourceStepParam* getResourceStepParam(const MergeKind& producer);

/// A house's build seconds; 0 (built at once) outside the table.
int32_t getHouseBuildTime(int index, int level);
/// A fountain's build seconds; 0 outside levels 1..9.
int32_t getFountainBuildTime(int level);

/// A castle's record by its animal index; null outside 1..11.
const CastleParam* getCastleParam(int index);
/// One star count's step (0..3) of a castle index; null outside the table.
const CastleStepParam* getCastleStepParam(int index, int stars);

/// An animal's record by its index; null outside 1..11.
const AnimalParam* getAnimalParam(int index);
/// One feeding option (0 .. nFeeds - 1) of an animal index; null outside the table.
const AnimalFeedParam* getAnimalFeedParam(int index, int option);

/// A box's record by its level; null outside 1..4.
const BoxParam* getBoxParam(int level);
/// A chest's record by its level; null outside 1..3.
const ChestParam* getChestParam(int level);
/// A dead tree's record by its index; null outside 1..11.
const TreeDeadParam* getTreeDeadParam(int index);

/// Draws how many of a result line to emit: `min`..`max` inclusive, from the game's random numbers.
int drawResultCount(const ResultRange& line);
