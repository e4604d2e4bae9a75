// The balance tables, computed at compile time from the rows below. Rows shared by several levels are written
// once and copied into each level that has them, so a change to a step reaches every producer that runs it.

#include "items/BalanceTables.h"

#include <initializer_list>

#include "pro/Math.h"

namespace {

/// A result line maker for one item type: `house(2, 3)` is three level-2 houses, `house(2, 16, 18)` sixteen to
/// eighteen of them.
struct Line {
    int32_t type;
    // Both bounds are included, and index stays 0 in each line made here.
    constexpr ResultRange operator()(int32_t level, int32_t min, int32_t max) const {
        return {{.type = type, .index = 0, .level = level, .extra = 0, .time = 0}, min, max};
    }
    // A fixed count is a range whose two ends are equal, so code that reads a line needs no second
    // case.
    constexpr ResultRange operator()(int32_t level, int32_t count) const { return (*this)(level, count, count); }
};

constexpr Line house{ITEM_HOUSE}, unlock{ITEM_UNLOCK}, tree{ITEM_TREE}, food{ITEM_FOOD}, diamond{ITEM_DIAMOND},
    gold{ITEM_GOLD}, ball{ITEM_MAGICBALL}, box{ITEM_BOX}, wish{ITEM_WISH}, flower{ITEM_FLOWER}, fountain{ITEM_FOUNTAIN},
    chest{ITEM_CHEST}, energy{ITEM_ENERGY};

constexpr ResourceStepParam step(int32_t cost, int32_t time, int32_t exp, std::initializer_list<ResultRange> results) {
    // Zeroing the record starts nResults at 0 for the loop below. It also marks steps that are
    // never filled, which the static_assert further down looks for.
    ResourceStepParam p{};
    p.cost = cost;
    p.time = time;
    p.exp = exp;
    for (const ResultRange& r : results)
        p.results[p.nResults++] = r;  // more than five lines does not compile
    return p;
}

// ---- Mode-1 producers ----

/// An ordinary step and the first producer level whose chains run it (higher levels run longer chains).
struct SharedStep {
    // The row is copied into this level and those above it; lower levels keep an empty step in its
    // place.
    int32_t fromLevel;
    ResourceStepParam step;
};

// A row's position is its step number, so the fourteen rows are steps 0 to 13, enough for the
// longest chain of 15 with its final step. Inserting a row in the middle moves the later steps of
// each producer that runs them.
constexpr SharedStep kOrdinarySteps[] = {
    {1, step(3, 2, 5, {house(1, 2)})},
    {1, step(5, 2, 5, {house(1, 3)})},
    {1, step(7, 2, 5, {house(1, 3), unlock(1, 1), tree(1, 1)})},
    {1, step(10, 2, 6, {house(1, 3), house(2, 1), unlock(1, 1)})},
    {1, step(13, 2, 6, {house(1, 2), house(2, 2), unlock(1, 1), tree(1, 1)})},
    {1, step(15, 2, 6, {house(1, 3), house(2, 3), unlock(2, 1)})},
    {1, step(18, 2, 7, {house(1, 3), house(2, 6), unlock(1, 1)})},
    {1, step(21, 2, 7, {house(1, 2), house(2, 7), unlock(2, 1), tree(1, 1)})},
    {1, step(25, 2, 7, {house(1, 3), house(2, 9), unlock(2, 1), tree(1, 1)})},
    {1, step(28, 2, 8, {house(1, 3), house(2, 12), unlock(1, 1), unlock(2, 2), tree(1, 1)})},
    {2, step(30, 2, 8, {house(1, 2), house(2, 14), unlock(1, 1, 2), unlock(2, 2, 3), tree(1, 1)})},
    {2, step(33, 2, 8, {house(2, 16, 18), unlock(1, 1, 2), unlock(2, 2, 3), tree(1, 1)})},
    {3, step(36, 2, 9, {house(2, 21, 23), unlock(1, 1, 2), unlock(2, 2, 4), tree(1, 1)})},
    {3, step(38, 2, 9, {house(2, 25, 27), unlock(1, 1, 2), unlock(2, 3, 5), tree(1, 1)})},
};

/// The final step of a chain of (position + 1) steps; it emits one box of the producer's level.
struct FinalStep {
    // Works as in SharedStep: below this level the slot stays empty, so a chain of that length
    // cannot be used there.
    int32_t fromLevel;
    int32_t cost;
    int32_t time;
    int32_t exp;
};

// clang-format off
constexpr FinalStep kFinalSteps[15] = {
    {1, 3, 3, 7},       // steps[15]: a chain of 1 step
    {1, 5, 3, 7},       // 2
    {1, 7, 10, 7},      // 3
    {1, 10, 40, 8},     // 4
    {1, 13, 60, 8},     // 5
    {1, 15, 120, 8},    // 6
    {1, 18, 180, 9},    // 7
    {1, 21, 360, 9},    // 8
    {1, 25, 600, 9},    // 9
    {1, 28, 1200, 10},  // 10
    {1, 30, 1800, 10},  // 11
    {2, 33, 1800, 10},  // 12
    {2, 36, 1800, 11},  // 13
    {3, 38, 3600, 11},  // 14
    {3, 40, 3600, 11},  // steps[29]: a chain of 15 steps
};
// clang-format on

/// The longest chain of each producer level.
constexpr int32_t kLongestChain[3] = {11, 13, 15};

// Builds one level's record in two halves: ordinary steps from slot 0 and final steps from slot
// 15. Chains of different lengths can then share the first half and differ only in where they
// leave it for the second.
constexpr ResourceParam resourceParam(int32_t level) {
    ResourceParam p{};
    p.stepCount = kLongestChain[level - 1];
    int s = 0;
    for (const SharedStep& row : kOrdinarySteps) {
        // Skipped rows still advance s, so a step keeps its number at each level. At level 1 the
        // first ten rows are copied and slots 10 to 13 stay empty, which suits its longest chain
        // of 11: ten ordinary steps and a final one.
        if (row.fromLevel <= level) p.steps[s] = row.step;
        ++s;
    }
    for (int k = 0; k < 15; ++k) {
        const FinalStep& f = kFinalSteps[k];
        // Slot 15 + k ends a chain of k + 1 steps. At level 2 the last one filled is k = 12, slot
        // 27, the end of a chain of 13.
        if (f.fromLevel <= level) p.steps[15 + k] = step(f.cost, f.time, f.exp, {box(level, 1)});
    }
    return p;
}

// ---- Mode-2 producers ----

constexpr ResourceStepParam kWishSteps[] = {
    step(3, 2, 5, {wish(1, 2)}),
    step(5, 2, 5, {wish(1, 3)}),
    step(7, 2, 5, {wish(1, 5)}),
    step(10, 2, 5, {wish(2, 1), wish(1, 5)}),
    step(13, 2, 5, {wish(2, 2), wish(1, 5)}),
    step(15, 2, 5, {wish(2, 2), wish(1, 7)}),
    step(18, 2, 5, {wish(2, 4), wish(1, 5)}),
    step(21, 2, 5, {wish(2, 6), wish(1, 3)}),
};

// The first eight rows repeat the costs and counts of the wish rows. Ten rows allow a chain of up
// to 11 steps, which the level-3 flower producer uses in full.
constexpr ResourceStepParam kFlowerSteps[] = {
    step(3, 2, 5, {flower(1, 2)}),
    step(5, 2, 5, {flower(1, 3)}),
    step(7, 2, 5, {flower(1, 5)}),
    step(10, 2, 5, {flower(2, 1), flower(1, 5)}),
    step(13, 2, 5, {flower(2, 2), flower(1, 5)}),
    step(15, 2, 5, {flower(2, 2), flower(1, 7)}),
    step(18, 2, 5, {flower(2, 4), flower(1, 5)}),
    step(21, 2, 5, {flower(2, 6), flower(1, 3)}),
    step(25, 2, 5, {flower(2, 8), flower(1, 2)}),
    step(28, 2, 5, {flower(2, 10)}),
};

// Five rows allow six steps with the final one, the length of the level-3 energy chain. A longer
// chain needs more rows here first.
constexpr ResourceStepParam kEnergySteps[] = {
    step(3, 2, 5, {energy(1, 1), gold(1, 1)}),  step(5, 2, 5, {energy(2, 1), energy(1, 2), gold(1, 1)}),
    step(7, 2, 5, {energy(1, 3), gold(1, 1)}),  step(10, 2, 5, {energy(2, 1), energy(1, 3), gold(1, 1)}),
    step(13, 2, 5, {energy(1, 5), gold(1, 1)}),
};

/// A mode-2 chain: the ordinary steps 0 .. stepCount - 2 of its type, then its own final step.
template <int N>
constexpr ResourceParam2 resourceParam2(const ResourceStepParam (&ordinary)[N], int32_t stepCount,
                                        ResourceStepParam last) {
    // The final step directly follows the ordinary ones, with no second half at slot 15 as in mode
    // 1. The level-1 wish chain of 3 takes the steps costing 3 and 5 from its type and puts its
    // own step costing 7 in slot 2.
    ResourceParam2 p{};
    p.stepCount = stepCount;
    for (int s = 0; s < stepCount - 1; ++s)
        p.steps[s] = ordinary[s];  // a chain longer than its type's ordinary steps does not compile
    p.steps[stepCount - 1] = last;
    return p;
}

// ---- Animals ----

constexpr AnimalFeedParam feed(int32_t time, int32_t diamondPrice, int32_t exp,
                               std::initializer_list<AnimalFoodNeed> foods, ResultRange goldResult,
                               ResultRange ballResult) {
    AnimalFeedParam p{};
    p.time = time;
    p.diamondPrice = diamondPrice;
    p.exp = exp;
    for (const AnimalFoodNeed& f : foods)
        p.foods[p.nFoods++] = f;
    // The order matters: gold becomes results[0], the icon the ready tip shows.
    for (const ResultRange& r : {goldResult, ballResult}) {
        p.results[p.nResults] = r.kind;
        // Only min is kept, so an animal gives a fixed count. A line with a range would silently
        // lose its upper end here.
        p.counts[p.nResults++] = r.min;
    }
    return p;
}

// The order of the options is part of the data: a fed animal keeps its option as a position in
// kind.extra. Moving an option would change what an animal already eating is due, so a new one
// belongs at the end.
constexpr AnimalParam animal(std::initializer_list<AnimalFeedParam> feeds) {
    AnimalParam p{};
    for (const AnimalFeedParam& f : feeds)
        p.feeds[p.nFeeds++] = f;
    return p;
}

// ---- Castles ----

/// What differs between the castles of the indices; the rest depends only on the star count.
struct CastleRow {
    // Three scores, whereas the arrays below hold four values, one for each star count from 0 to
    // 3.
    int32_t starScore[3];
    // One value for the castle, copied into each of its four steps; stars do not change it.
    int32_t produceTime;
    int32_t gold[4];
    int32_t diamonds[4];
    int32_t magicPercent[4];
};

// Indexed by the stars the castle has now, like the other arrays of four.
constexpr int32_t kStarUpGold[4] = {30, 40, 50, 60};
constexpr int32_t kStarUpDiamond[4] = {10, 15, 20, 25};
constexpr int32_t kStarUpEnergy = 25;
constexpr int32_t kCastleTreeLevel = 1;
constexpr int32_t kCastleTreeCount[4] = {1, 2, 2, 3};

// Joins a castle's own row with the values that all castles share. The first castle at 2 stars
// gets 50 gold, 20 diamonds and 25 energy as its star-up values, then 40 gold, 6 diamonds, two
// level-1 trees and a magicPercent of 30.
constexpr CastleParam castle(const CastleRow& row) {
    CastleParam p{};
    for (int i = 0; i < 3; ++i)
        p.starScore[i] = row.starScore[i];
    for (int s = 0; s < 4; ++s)
        p.steps[s] = {.starUpGold = kStarUpGold[s],
                      .starUpDiamond = kStarUpDiamond[s],
                      .starUpEnergy = kStarUpEnergy,
                      .produceTime = row.produceTime,
                      .gold = row.gold[s],
                      .diamonds = row.diamonds[s],
                      .itemLevel = kCastleTreeLevel,
                      .itemCount = kCastleTreeCount[s],
                      .magicPercent = row.magicPercent[s]};
    return p;
}

// ---- Boxes, chests, gifts ----

struct Weighted {
    ResultRange line;  // only its kind counts
    int32_t weight;
};

// The weights of a row need not add up to 100: those of the level-1 box make 85 and those of the
// level-4 box 142.
constexpr BoxParam boxRow(int32_t minCount, int32_t maxCount, std::initializer_list<Weighted> kinds) {
    BoxParam p{};
    p.minCount = minCount;
    p.maxCount = maxCount;
    for (const Weighted& w : kinds) {
        p.kinds[p.n] = w.line.kind;
        // n moves on only with the second write, so a kind and its weight share one position.
        p.weight[p.n++] = w.weight;
    }
    return p;
}

// Splits each line into three parallel arrays, keeping both ends of its range. n advances with the
// last of the three writes, so a new array must be filled before it.
constexpr ChestParam chestRow(std::initializer_list<ResultRange> lines) {
    ChestParam p{};
    for (const ResultRange& r : lines) {
        p.kinds[p.n] = r.kind;
        p.min[p.n] = r.min;
        p.max[p.n++] = r.max;
    }
    return p;
}

// Keeps whole lines with their ranges, unlike feed, which stores a kind and one count.
constexpr GiftParam gift(int32_t interval, int32_t exp, std::initializer_list<ResultRange> lines) {
    GiftParam p{};
    p.interval = interval;
    p.exp = exp;
    for (const ResultRange& r : lines)
        p.results[p.n++] = r;
    return p;
}

/// A removed dead tree leaves three level-1 saplings of its own index, for 5 energy and 40 s.
constexpr TreeDeadParam treeDead(int32_t index) {
    return {.powerCost = 5, .removeSeconds = 40, .count = 3, .kind = {ITEM_TREE, index, 1, 0, 0}};
}

}  // namespace

// ---- The tables ----

// clang-format off
constexpr int32_t gResourceStepCounts[11][3] = {
    // levels 1, 2, 3
    {2, 3, 7},     // index 1
    {3, 5, 7},     // 2
    {4, 7, 9},     // 3
    {5, 7, 10},    // 4
    {7, 9, 10},    // 5
    {7, 9, 11},    // 6
    {7, 9, 11},    // 7
    {9, 11, 13},   // 8
    {10, 12, 14},  // 9
    {11, 13, 15},  // 10
    {11, 13, 15},  // 11
};
// clang-format on

constexpr ResourceParam gResourceParams[3] = {resourceParam(1), resourceParam(2), resourceParam(3)};

// The first index is the producer's type counted from ITEM_DRAGON_RESOURCE1 and the second is its
// level - 1. The blocks must therefore stay in the order of the types, as getResourceParam2 finds
// them by subtraction alone.
constexpr ResourceParam2 gResourceParams2[3][3] = {
    {
        resourceParam2(kWishSteps, 3, step(7, 10, 5, {chest(1, 1)})),
        resourceParam2(kWishSteps, 5, step(13, 60, 5, {chest(2, 1)})),
        resourceParam2(kWishSteps, 9, step(25, 600, 15, {chest(3, 1)})),
    },
    {
        resourceParam2(kFlowerSteps, 5, step(13, 60, 5, {chest(2, 1)})),
        resourceParam2(kFlowerSteps, 9, step(25, 600, 15, {chest(2, 1)})),
        resourceParam2(kFlowerSteps, 11, step(30, 1800, 15, {chest(3, 1)})),
    },
    {
        resourceParam2(kEnergySteps, 3, step(7, 30, 5, {chest(1, 1)})),
        resourceParam2(kEnergySteps, 4, step(10, 40, 5, {chest(2, 1)})),
        resourceParam2(kEnergySteps, 6, step(15, 120, 10, {chest(2, 1)})),
    },
};

// The same for every index; a house of level 1 or 2 stands built at once.
constexpr int32_t gHouseBuildTimes[11][11] = {
    {0, 0, 30, 60, 180, 360, 900, 1800, 3600, 3600, 3600}, {0, 0, 30, 60, 180, 360, 900, 1800, 3600, 3600, 3600},
    {0, 0, 30, 60, 180, 360, 900, 1800, 3600, 3600, 3600}, {0, 0, 30, 60, 180, 360, 900, 1800, 3600, 3600, 3600},
    {0, 0, 30, 60, 180, 360, 900, 1800, 3600, 3600, 3600}, {0, 0, 30, 60, 180, 360, 900, 1800, 3600, 3600, 3600},
    {0, 0, 30, 60, 180, 360, 900, 1800, 3600, 3600, 3600}, {0, 0, 30, 60, 180, 360, 900, 1800, 3600, 3600, 3600},
    {0, 0, 30, 60, 180, 360, 900, 1800, 3600, 3600, 3600}, {0, 0, 30, 60, 180, 360, 900, 1800, 3600, 3600, 3600},
    {0, 0, 30, 60, 180, 360, 900, 1800, 3600, 3600, 3600},
};

// Matches the first nine levels of a house, including the two that take no time. The two tables
// are separate, so a change to one does not reach the other.
constexpr int32_t gFountainBuildTimes[9] = {0, 0, 30, 60, 180, 360, 900, 1800, 3600};

// Within each row the scores rise, and each star adds 5 gold, 1 diamond and 10 to magicPercent.
constexpr CastleParam gCastleParams[11] = {
    // By index: starScore, produceTime, then gold, diamonds and magicPercent at 0, 1, 2 and 3 stars.
    castle({{50, 150, 250}, 14400, {30, 35, 40, 45}, {4, 5, 6, 7}, {10, 20, 30, 40}}),
    castle({{150, 300, 500}, 14400, {35, 40, 45, 50}, {5, 6, 7, 8}, {20, 30, 40, 50}}),
    castle({{500, 1000, 1500}, 28800, {40, 45, 50, 55}, {5, 6, 7, 8}, {20, 30, 40, 50}}),
    castle({{500, 1000, 1500}, 28800, {45, 50, 55, 60}, {6, 7, 8, 9}, {40, 50, 60, 70}}),
    castle({{1500, 2200, 2800}, 36000, {45, 50, 55, 60}, {6, 7, 8, 9}, {40, 50, 60, 70}}),
    castle({{1000, 1500, 2000}, 86400, {45, 50, 55, 60}, {7, 8, 9, 10}, {40, 50, 60, 70}}),
    castle({{1500, 2000, 2500}, 86400, {45, 50, 55, 60}, {7, 8, 9, 10}, {40, 50, 60, 70}}),
    castle({{1500, 2000, 2500}, 86400, {45, 50, 55, 60}, {7, 8, 9, 10}, {40, 50, 60, 70}}),
    castle({{2000, 2500, 3000}, 86400, {45, 50, 55, 60}, {7, 8, 9, 10}, {40, 50, 60, 70}}),
    castle({{2500, 3000, 3500}, 86400, {45, 50, 55, 60}, {7, 8, 9, 10}, {40, 50, 60, 70}}),
    castle({{2500, 3000, 3500}, 86400, {45, 50, 55, 60}, {7, 8, 9, 10}, {40, 50, 60, 70}}),
};

// Each option: eating seconds, diamonds to finish at once, experience, foods {animal index, count}, then the
// gold and the magic ball it gives.
constexpr AnimalParam gAnimalParams[11] = {
    animal({
        // 1
        feed(30, 0, 7, {{1, 2}}, gold(1, 1), ball(1, 1)),
        feed(270, 2, 8, {{1, 2}, {2, 3}}, gold(2, 1), ball(2, 1)),
        feed(270, 2, 8, {{1, 2}, {3, 3}}, gold(2, 1), ball(2, 1)),
        feed(540, 5, 10, {{1, 3}, {2, 3}, {3, 4}}, gold(2, 1), ball(3, 1)),
        feed(540, 7, 10, {{1, 3}, {2, 3}, {4, 4}}, gold(2, 2), ball(3, 1)),
        feed(540, 7, 10, {{1, 3}, {3, 3}, {5, 4}}, gold(2, 2), ball(3, 1)),
    }),
    animal({
        // 2
        feed(90, 1, 7, {{2, 2}}, gold(1, 1), ball(1, 1)),
        feed(270, 2, 8, {{2, 2}, {3, 3}}, gold(2, 1), ball(2, 1)),
        feed(270, 2, 8, {{2, 2}, {4, 3}}, gold(2, 1), ball(2, 1)),
        feed(540, 4, 9, {{2, 3}, {3, 3}, {4, 4}}, gold(1, 2), ball(3, 1)),
        feed(540, 4, 9, {{2, 3}, {3, 3}, {5, 4}}, gold(1, 2), ball(3, 1)),
        feed(540, 4, 10, {{2, 3}, {4, 3}, {6, 4}}, gold(2, 2), ball(3, 1)),
    }),
    animal({
        // 3
        feed(90, 1, 7, {{3, 2}}, gold(1, 1), ball(1, 1)),
        feed(270, 2, 8, {{3, 2}, {4, 3}}, gold(1, 2), ball(2, 1)),
        feed(270, 2, 8, {{3, 2}, {5, 3}}, gold(1, 2), ball(2, 1)),
        feed(540, 3, 8, {{3, 3}, {4, 3}, {5, 4}}, gold(2, 1), ball(3, 1)),
        feed(540, 3, 8, {{3, 3}, {4, 3}, {6, 4}}, gold(2, 1), ball(3, 1)),
        feed(540, 5, 10, {{3, 3}, {5, 3}, {7, 4}}, gold(2, 2), ball(3, 1)),
    }),
    animal({
        // 4
        feed(90, 1, 7, {{4, 2}}, gold(1, 1), ball(1, 1)),
        feed(270, 2, 8, {{4, 2}, {5, 3}}, gold(1, 1), ball(2, 1)),
        feed(270, 2, 8, {{4, 2}, {6, 3}}, gold(1, 1), ball(2, 1)),
        feed(540, 3, 8, {{4, 3}, {5, 3}, {6, 4}}, gold(2, 2), ball(3, 1)),
        feed(540, 3, 8, {{4, 3}, {5, 3}, {7, 4}}, gold(2, 2), ball(3, 1)),
        feed(540, 5, 10, {{4, 3}, {6, 3}, {8, 4}}, gold(3, 1), ball(3, 1)),
    }),
    animal({
        // 5
        feed(90, 1, 7, {{5, 2}}, gold(1, 1), ball(1, 1)),
        feed(270, 2, 8, {{5, 2}, {6, 3}}, gold(1, 2), ball(2, 1)),
        feed(270, 2, 8, {{5, 2}, {7, 3}}, gold(1, 2), ball(2, 1)),
        feed(540, 4, 9, {{5, 3}, {6, 3}, {7, 4}}, gold(2, 1), ball(3, 1)),
        feed(540, 4, 9, {{5, 3}, {6, 3}, {8, 4}}, gold(2, 1), ball(3, 1)),
        feed(540, 5, 10, {{2, 3}, {4, 3}, {5, 4}}, gold(3, 1), ball(3, 1)),
    }),
    animal({
        // 6
        feed(90, 1, 7, {{6, 2}}, gold(1, 2), ball(1, 1)),
        feed(270, 2, 8, {{6, 2}, {7, 3}}, gold(2, 1), ball(2, 1)),
        feed(270, 2, 8, {{6, 2}, {8, 3}}, gold(2, 1), ball(2, 1)),
        feed(540, 2, 8, {{6, 3}, {7, 3}, {8, 4}}, gold(2, 2), ball(3, 1)),
        feed(540, 2, 8, {{2, 3}, {5, 3}, {6, 4}}, gold(2, 2), ball(3, 1)),
        feed(540, 6, 10, {{1, 3}, {4, 3}, {6, 4}}, gold(2, 2), ball(3, 1)),
    }),
    animal({
        // 7
        feed(90, 1, 7, {{7, 2}}, gold(1, 1), ball(1, 1)),
        feed(270, 2, 8, {{7, 2}, {8, 3}}, gold(2, 1), ball(2, 1)),
        feed(270, 2, 8, {{4, 2}, {7, 3}}, gold(2, 1), ball(2, 1)),
        feed(540, 4, 9, {{7, 3}, {8, 3}, {9, 4}}, gold(3, 1), ball(3, 1)),
        feed(540, 4, 9, {{3, 3}, {6, 3}, {7, 4}}, gold(3, 1), ball(3, 1)),
        feed(540, 6, 10, {{2, 3}, {4, 3}, {7, 4}}, gold(3, 2), ball(3, 1)),
    }),
    animal({
        // 8
        feed(90, 1, 7, {{8, 2}}, gold(1, 1), ball(1, 1)),
        feed(270, 4, 8, {{8, 2}, {9, 3}}, gold(2, 1), ball(3, 1)),
        feed(270, 4, 8, {{5, 2}, {8, 3}}, gold(2, 1), ball(3, 1)),
        feed(540, 4, 8, {{8, 3}, {9, 3}, {10, 4}}, gold(2, 2), ball(3, 1)),
        feed(540, 4, 8, {{4, 3}, {7, 3}, {8, 4}}, gold(2, 2), ball(3, 1)),
        feed(540, 6, 10, {{3, 3}, {4, 3}, {8, 4}}, gold(3, 2), ball(4, 1)),
    }),
    animal({
        // 9
        feed(90, 1, 7, {{9, 2}}, gold(1, 1), ball(1, 1)),
        feed(270, 5, 8, {{9, 2}, {10, 3}}, gold(2, 1), ball(3, 1)),
        feed(270, 5, 8, {{6, 2}, {9, 3}}, gold(2, 1), ball(3, 1)),
        feed(540, 6, 9, {{9, 3}, {10, 3}, {11, 4}}, gold(3, 2), ball(3, 2)),
        feed(540, 6, 9, {{3, 3}, {6, 3}, {9, 4}}, gold(3, 2), ball(3, 2)),
        feed(540, 8, 11, {{1, 3}, {8, 3}, {9, 4}}, gold(3, 2), ball(4, 1)),
    }),
    animal({
        // 10
        feed(90, 1, 7, {{10, 2}}, gold(2, 1), ball(2, 1)),
        feed(270, 5, 8, {{10, 2}, {11, 3}}, gold(2, 2), ball(3, 1)),
        feed(270, 5, 8, {{7, 2}, {10, 3}}, gold(2, 2), ball(3, 1)),
        feed(540, 6, 9, {{7, 3}, {9, 3}, {10, 4}}, gold(3, 1), ball(4, 1)),
        feed(540, 6, 9, {{5, 3}, {8, 3}, {10, 4}}, gold(3, 1), ball(4, 1)),
        feed(540, 8, 11, {{3, 3}, {6, 3}, {10, 4}}, gold(3, 2), ball(4, 2)),
    }),
    animal({
        // 11
        feed(90, 1, 7, {{11, 2}}, gold(2, 1), ball(2, 1)),
        feed(270, 5, 8, {{5, 2}, {11, 3}}, gold(3, 1), ball(3, 1)),
        feed(270, 5, 8, {{3, 2}, {11, 3}}, gold(3, 1), ball(3, 1)),
        feed(540, 6, 9, {{5, 3}, {8, 3}, {11, 4}}, gold(3, 2), ball(4, 1)),
        feed(540, 6, 9, {{4, 3}, {7, 3}, {11, 4}}, gold(3, 2), ball(4, 1)),
        feed(540, 8, 11, {{1, 3}, {5, 3}, {11, 4}}, gold(3, 2), ball(4, 2)),
    }),
};

// The final steps above give boxes of levels 1 to 3 only; no producer here makes a level-4 box.
// Diamonds appear from level 3 on.
constexpr BoxParam gBoxParams[4] = {
    boxRow(2, 6, {{tree(1, 1), 20}, {house(1, 1), 30}, {gold(1, 1), 35}}),
    boxRow(3, 8, {{tree(1, 1), 30}, {house(2, 1), 36}, {gold(1, 1), 35}}),
    boxRow(5, 9, {{tree(2, 1), 10}, {house(2, 1), 36}, {gold(1, 1), 30}, {diamond(1, 1), 8}}),
    boxRow(12, 15, {{tree(2, 1), 27}, {house(2, 1), 36}, {gold(2, 1), 45}, {diamond(1, 1), 34}}),
};

// Each level holds the same five types in the same order. Only the gold of level 2 has a real
// range, 3 or 4; the other counts are fixed.
constexpr ChestParam gChestParams[3] = {
    chestRow({wish(1, 1), flower(1, 1), fountain(1, 1), energy(1, 1), gold(1, 1)}),
    chestRow({wish(1, 4), flower(1, 4), fountain(1, 2), energy(1, 2), gold(1, 3, 4)}),
    chestRow({wish(2, 4), flower(2, 4), fountain(2, 2), energy(2, 2), gold(2, 3)}),
};

// The entries differ only in the index of the sapling they leave, so entry i must be made with
// index i + 1 to return the same kind of tree.
constexpr TreeDeadParam gTreeDeadParams[11] = {
    treeDead(1), treeDead(2), treeDead(3), treeDead(4),  treeDead(5),  treeDead(6),
    treeDead(7), treeDead(8), treeDead(9), treeDead(10), treeDead(11),
};

constexpr GiftParam gDragonGiftParam = gift(720, 10, {food(1, 3), ball(2, 2), diamond(1, 2), gold(1, 4), gold(2, 2)});

// Differs from the dragon's gift in two lines: one ball instead of two, and three diamonds instead
// of two.
constexpr GiftParam gFountainMaxGiftParam =
    gift(720, 10, {food(1, 3), ball(2, 1), diamond(1, 3), gold(1, 4), gold(2, 2)});

constexpr int32_t gFoodCosts[11] = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};

// Every producer's chain fits the steps its level holds.
static_assert([] {
    // Checks each of the 33 mode-1 chains while compiling, so an edit to the counts or the step
    // rows that leaves a gap stops the build instead of giving a producer an empty step.
    for (int i = 0; i < 11; ++i)
        for (int l = 0; l < 3; ++l) {
            int32_t n = gResourceStepCounts[i][l];
            // Raising a level-1 count to 12 fails here, since that level's longest chain is 11.
            if (n < 1 || n > gResourceParams[l].stepCount) return false;
            // The steps before the last must each give something; one left empty because its row
            // starts at a higher level has no results.
            for (int s = 0; s < n - 1; ++s)
                if (gResourceParams[l].steps[s].nResults == 0) return false;
            // A chain of 14 ends in slot 15 + 13 = 28, which must hold exactly one result line,
            // the box.
            if (gResourceParams[l].steps[15 + n - 1].nResults != 1) return false;
        }
    return true;
}());

// ---- Lookups ----

const ResourceParam* getResourceParam(int level) {
    // The pointer leads into a constant table that lasts as long as the program, so it can be kept
    // and must not be freed. The other lookups that return pointers work the same way.
    return level >= 1 && level <= 3 ? &gResourceParams[level - 1] : nullptr;
}

const ResourceParam2* getResourceParam2(int type, int level) {
    // The difference below is used as an index, so this test relies on the three producer types
    // having consecutive values that end with ITEM_ENERGY_RESOURCE.
    if (type < ITEM_DRAGON_RESOURCE1 || type > ITEM_ENERGY_RESOURCE || level < 1 || level > 3) return nullptr;
    return &gResourceParams2[type - ITEM_DRAGON_RESOURCE1][level - 1];
}

// Gives 0 for a kind that is no producer or lies outside the tables. getResourceStepParam builds
// on that, as no step number is below 0 steps.
int32_t getResourceStepCount(const MergeKind& k) {
    if (k.type == ITEM_RESOURCE) {
        if (k.index < 1 || k.index > 11 || k.level < 1 || k.level > 3) return 0;
        return gResourceStepCounts[k.index - 1][k.level - 1];
    }
    const ResourceParam2* p = getResourceParam2(k.type, k.level);
    return p ? p->stepCount : 0;
}

const ResourceStepParam* getResourceStepParam(const MergeKind& k) {
    int32_t n = getResourceStepCount(k);
    int32_t s = k.extra;
    // Also rejects kinds without a chain, whose count is 0. Past this line the type, index and
    // level are known to be in range, so the table reads below need no tests of their own.
    if (s < 0 || s >= n) return nullptr;
    if (k.type == ITEM_RESOURCE) {
        const ResourceParam& p = gResourceParams[k.level - 1];
        // A producer of index 1 and level 1 has two steps: extra 0 reads steps[0], which costs 3
        // and gives two houses, and extra 1 reads steps[16], which costs 5 and gives the box.
        return s < n - 1 ? &p.steps[s] : &p.steps[15 + s];
    }
    // Not null here, because a count above 0 came from the same lookup.
    return &getResourceParam2(k.type, k.level)->steps[s];
}

int32_t getHouseBuildTime(int index, int level) {
    // 0 stands both for a house outside the table and for one that needs no building time, so a
    // caller cannot tell the two apart from the result.
    if (index < 1 || index > 11 || level < 1 || level > 11) return 0;
    return gHouseBuildTimes[index - 1][level - 1];
}

int32_t getFountainBuildTime(int level) { return level >= 1 && level <= 9 ? gFountainBuildTimes[level - 1] : 0; }

const CastleParam* getCastleParam(int index) { return index >= 1 && index <= 11 ? &gCastleParams[index - 1] : nullptr; }

const CastleStepParam* getCastleStepParam(int index, int stars) {
    const CastleParam* p = getCastleParam(index);
    // Stars run from 0 to 3; a count of 4 gives null, as there is no further step to read. An
    // unknown castle gives null as well.
    return p && stars >= 0 && stars < 4 ? &p->steps[stars] : nullptr;
}

const AnimalParam* getAnimalParam(int index) { return index >= 1 && index <= 11 ? &gAnimalParams[index - 1] : nullptr; }

const AnimalFeedParam* getAnimalFeedParam(int index, int option) {
    const AnimalParam* p = getAnimalParam(index);
    // option counts from 0, one less than the value kept in kind.extra. The test against nFeeds
    // keeps the unfilled slots of the array from being returned as options.
    return p && option >= 0 && option < p->nFeeds ? &p->feeds[option] : nullptr;
}

const BoxParam* getBoxParam(int level) { return level >= 1 && level <= 4 ? &gBoxParams[level - 1] : nullptr; }

const ChestParam* getChestParam(int level) { return level >= 1 && level <= 3 ? &gChestParams[level - 1] : nullptr; }

const TreeDeadParam* getTreeDeadParam(int index) {
    return index >= 1 && index <= 11 ? &gTreeDeadParams[index - 1] : nullptr;
}

// The upper bound is passed as max + 1 so that max itself can be drawn: a line of 16 to 18 calls
// random(16, 19), and a fixed count of 3 calls random(3, 4).
int drawResultCount(const ResultRange& line) { return pro::Math::random(line.min, line.max + 1); }
