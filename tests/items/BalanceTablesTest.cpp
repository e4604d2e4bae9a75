// The balance tables: spot checks chosen where a shifted row or column would show (first and last rows, rows
// that differ from their neighbours, level-gated steps), and the lookups' handling of stored values outside
// the tables.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "items/BalanceTables.h"

namespace {

// One expected result line. It has no index, because expectLines requires 0 there, and a fixed
// count is written as min equal to max.
struct Line {
    int type, level, min, max;
};

// For a producer, extra is the step it stands at, counted from 0, so K(2, 1, 1, 1) is at the
// second step of its chain. The last field plays no part in these lookups and stays 0.
MergeKind K(int type, int index, int level, int extra = 0) { return {type, index, level, extra, 0}; }

// Compares the lines in order, so a swapped pair fails too. The size is asserted first because the
// loop indexes both sides; a failed assertion leaves only this helper, and the calling test goes
// on with its next case.
void expectLines(const ResultRange* results, int n, const std::vector<Line>& expected, const char* what) {
    ASSERT_EQ(n, static_cast<int>(expected.size())) << what;
    for (int i = 0; i < n; ++i) {
        const ResultRange& r = results[i];
        const Line& e = expected[i];
        EXPECT_EQ(r.kind.type, e.type) << what << " line " << i;
        EXPECT_EQ(r.kind.level, e.level) << what << " line " << i;
        EXPECT_EQ(r.kind.index, 0) << what << " line " << i;
        EXPECT_EQ(r.min, e.min) << what << " line " << i;
        EXPECT_EQ(r.max, e.max) << what << " line " << i;
    }
}

// Looks up producers at chosen steps through the public functions, so the choice of row is tested
// along with the numbers in it.
TEST(BalanceTablesTest, ProducerStepsFollowTheirChains) {
    const struct {
        const char* what;
        // The step in extra decides which row is expected. One short of stepCount is the final
        // step, whose row is chosen by the length of the chain and not by the step.
        MergeKind producer;
        int stepCount, cost, time, exp;
        std::vector<Line> results;
    } cases[] = {
        // clang-format off
        {"shortest chain, first step", K(2, 1, 1, 0), 2, 3, 2, 5, {{5, 1, 2, 2}}},
        {"shortest chain, final step", K(2, 1, 1, 1), 2, 5, 3, 7, {{11, 1, 1, 1}}},
        {"step 9, five lines", K(2, 10, 1, 9), 11, 28, 2, 8,
            {{5, 1, 3, 3}, {5, 2, 12, 12}, {3, 1, 1, 1}, {3, 2, 2, 2}, {6, 1, 1, 1}}},
        {"step 3, one house 2", K(2, 11, 1, 3), 11, 10, 2, 6, {{5, 1, 3, 3}, {5, 2, 1, 1}, {3, 1, 1, 1}}},
        {"level 1 longest chain ends on steps[25]", K(2, 10, 1, 10), 11, 30, 1800, 10, {{11, 1, 1, 1}}},
        {"ranged counts of step 11", K(2, 9, 3, 11), 14, 33, 2, 8,
            {{5, 2, 16, 18}, {3, 1, 1, 2}, {3, 2, 2, 3}, {6, 1, 1, 1}}},
        {"chain of 12 ends on steps[26]", K(2, 9, 2, 11), 12, 33, 1800, 10, {{11, 2, 1, 1}}},
        {"level 3 step 13", K(2, 10, 3, 13), 15, 38, 2, 9,
            {{5, 2, 25, 27}, {3, 1, 1, 2}, {3, 2, 3, 5}, {6, 1, 1, 1}}},
        {"longest chain ends on steps[29]", K(2, 10, 3, 14), 15, 40, 3600, 11, {{11, 3, 1, 1}}},
        {"chain of 10 ends on steps[24]", K(2, 4, 3, 9), 10, 28, 1200, 10, {{11, 3, 1, 1}}},
        {"wish chain's final step replaces step 2", K(20, 0, 1, 2), 3, 7, 10, 5, {{18, 1, 1, 1}}},
        {"wish level 3 last ordinary step", K(20, 0, 3, 7), 9, 21, 2, 5, {{15, 2, 6, 6}, {15, 1, 3, 3}}},
        {"wish level 3 final", K(20, 0, 3, 8), 9, 25, 600, 15, {{18, 3, 1, 1}}},
        {"flower level 2 final gives chest 2", K(21, 0, 2, 8), 9, 25, 600, 15, {{18, 2, 1, 1}}},
        {"flower step 9", K(21, 0, 3, 9), 11, 28, 2, 5, {{16, 2, 10, 10}}},
        {"flower level 3 final", K(21, 0, 3, 10), 11, 30, 1800, 15, {{18, 3, 1, 1}}},
        {"energy step 1", K(22, 0, 3, 1), 6, 5, 2, 5, {{19, 2, 1, 1}, {19, 1, 2, 2}, {9, 1, 1, 1}}},
        {"energy level 2 final", K(22, 0, 2, 3), 4, 10, 40, 5, {{18, 2, 1, 1}}},
        {"energy level 3 final", K(22, 0, 3, 5), 6, 15, 120, 10, {{18, 2, 1, 1}}},
        // clang-format on
    };
    for (const auto& c : cases) {
        // The count belongs to the type, index and level alone. The first two cases differ only in
        // their step, and both expect 2.
        EXPECT_EQ(getResourceStepCount(c.producer), c.stepCount) << c.what;
        // For type 2 the final row is 14 plus the chain's length: a chain of 11 ends on row 25,
        // one of 12 on row 26 and one of 15 on row 29. Earlier steps use the row of their own
        // number.
        const ResourceStepParam* s = getResourceStepParam(c.producer);
        ASSERT_NE(s, nullptr) << c.what;
        EXPECT_EQ(s->cost, c.cost) << c.what;
        EXPECT_EQ(s->time, c.time) << c.what;
        EXPECT_EQ(s->exp, c.exp) << c.what;
        expectLines(s->results, s->nResults, c.results, c.what);
    }
}

// Reads the tables directly, to pin the corners and the rows that no producer can reach through
// the lookups.
TEST(BalanceTablesTest, StepCountsAndLevelGatedRows) {
    // Corners and the rows that break the pattern of their neighbours.
    const struct {
        int index, level, steps;
    } counts[] = {{1, 1, 2},  {1, 3, 7}, {2, 2, 5},  {3, 2, 7},   {4, 3, 10}, {5, 1, 7},
                  {5, 3, 10}, {8, 1, 9}, {9, 2, 12}, {10, 1, 11}, {11, 3, 15}};
    // Index and level count from 1 and the table from 0, so index 9 at level 2 is read from [8][1]
    // and gives 12.
    for (const auto& c : counts)
        EXPECT_EQ(gResourceStepCounts[c.index - 1][c.level - 1], c.steps) << c.index << " " << c.level;

    // The longest chain of each level, with level 1 at position 0. These lengths decide which rows
    // below must be empty.
    EXPECT_EQ(gResourceParams[0].stepCount, 11);
    EXPECT_EQ(gResourceParams[1].stepCount, 13);
    EXPECT_EQ(gResourceParams[2].stepCount, 15);
    // Rows a level's chains never reach stay empty.
    EXPECT_EQ(gResourceParams[0].steps[10].nResults, 0);
    // Final rows stand at 14 plus the chain's length, so row 26 would serve a chain of 12, and
    // level 1 stops at 11. In the same way row 28 at level 2 would need a chain of 14, where 13 is
    // the longest.
    EXPECT_EQ(gResourceParams[0].steps[26].cost, 0);
    EXPECT_EQ(gResourceParams[1].steps[12].nResults, 0);
    EXPECT_EQ(gResourceParams[1].steps[28].cost, 0);
    // A chain of 15 uses rows 0 to 13 for its ordinary steps and row 29 for its last, so row 14
    // lies unused between them.
    EXPECT_EQ(gResourceParams[2].steps[14].nResults, 0);
    // A final step by chain length, shared by the levels: cost, time, then one box of the level.
    EXPECT_EQ(gResourceParams[1].steps[18].time, 40);
    // The row is shared in cost and time, but the box it gives carries the level of its table.
    EXPECT_EQ(gResourceParams[1].steps[18].results[0].kind.level, 2);
    // Row 22 is the end of a chain of 8, since 14 + 8 = 22.
    EXPECT_EQ(gResourceParams[2].steps[22].cost, 21);
    EXPECT_EQ(gResourceParams[2].steps[22].time, 360);
    // The first position counts from type 20 and the second from level 1, so this is type 22 at
    // level 3. Its six steps fill rows 0 to 5, and row 6 is the first one past them.
    EXPECT_EQ(gResourceParams2[2][2].stepCount, 6);
    EXPECT_EQ(gResourceParams2[2][2].steps[6].cost, 0);
}

// Houses and fountains share one scale of times by level, from nothing at levels 1 and 2 up to
// 3600 at level 9.
TEST(BalanceTablesTest, BuildTimes) {
    // The index goes up along with the level in most rows, so a lookup that swapped its two
    // arguments would show only in rows where they differ, such as index 1 at level 3.
    const struct {
        int index, level, seconds;
    } houses[] = {{1, 1, 0},   {1, 2, 0},   {1, 3, 30},   {4, 4, 60},   {5, 5, 180},
                  {6, 6, 360}, {7, 7, 900}, {8, 8, 1800}, {9, 9, 3600}, {11, 11, 3600}};
    for (const auto& h : houses)
        EXPECT_EQ(getHouseBuildTime(h.index, h.level), h.seconds) << h.index << " " << h.level;
    const int fountains[9] = {0, 0, 30, 60, 180, 360, 900, 1800, 3600};
    // Levels start at 1 and the expected array at 0: level 4 is compared with fountains[3], which
    // is 60.
    for (int level = 1; level <= 9; ++level)
        EXPECT_EQ(getFountainBuildTime(level), fountains[level - 1]) << level;
}

// Checks the star thresholds first, then one row per castle and star count where neighbouring
// values differ.
TEST(BalanceTablesTest, Castles) {
    const CastleParam* first = getCastleParam(1);
    ASSERT_NE(first, nullptr);
    // Stars at 50, 200 and 450.
    EXPECT_EQ(first->starScore[0], 50);
    // The scores are stored as the distance from one star to the next, not as totals. 50 and 150
    // add up to the 200 of the second star, and a further 250 makes 450.
    EXPECT_EQ(first->starScore[0] + first->starScore[1], 200);
    EXPECT_EQ(first->starScore[0] + first->starScore[1] + first->starScore[2], 450);
    // This is the distance from the first star to the second, not the total score needed for two
    // stars.
    EXPECT_EQ(getCastleParam(5)->starScore[1], 2200);
    EXPECT_EQ(getCastleParam(6)->starScore[0], 1000);

    const struct {
        // The stars a castle already has choose the row, from 0 to 3, while the castle's index
        // counts from 1.
        int index, stars, starUpGold, starUpDiamond, produceTime, gold, diamonds, itemCount, magicPercent;
    } steps[] = {
        {1, 0, 30, 10, 14400, 30, 4, 1, 10}, {1, 1, 40, 15, 14400, 35, 5, 2, 20},  {2, 3, 60, 25, 14400, 50, 8, 3, 50},
        {3, 0, 30, 10, 28800, 40, 5, 1, 20}, {4, 2, 50, 20, 28800, 55, 8, 2, 60},  {5, 1, 40, 15, 36000, 50, 7, 2, 50},
        {6, 1, 40, 15, 86400, 50, 8, 2, 50}, {9, 3, 60, 25, 86400, 60, 10, 3, 70}, {11, 2, 50, 20, 86400, 55, 9, 2, 60},
    };
    for (const auto& e : steps) {
        const CastleStepParam* s = getCastleStepParam(e.index, e.stars);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->starUpGold, e.starUpGold) << e.index << "/" << e.stars;
        EXPECT_EQ(s->starUpDiamond, e.starUpDiamond) << e.index << "/" << e.stars;
        // The energy price is the same in every row checked, so it has no column of its own; the
        // item level below is treated the same way.
        EXPECT_EQ(s->starUpEnergy, 25) << e.index << "/" << e.stars;
        EXPECT_EQ(s->produceTime, e.produceTime) << e.index << "/" << e.stars;
        EXPECT_EQ(s->gold, e.gold) << e.index << "/" << e.stars;
        EXPECT_EQ(s->diamonds, e.diamonds) << e.index << "/" << e.stars;
        EXPECT_EQ(s->itemLevel, 1) << e.index << "/" << e.stars;
        EXPECT_EQ(s->itemCount, e.itemCount) << e.index << "/" << e.stars;
        EXPECT_EQ(s->magicPercent, e.magicPercent) << e.index << "/" << e.stars;
    }
}

// Covers cheap and dear options of several animals, with foods, counts and rewards compared entry
// by entry.
TEST(BalanceTablesTest, AnimalFeedingOptions) {
    const struct {
        int index, option, time, price, exp;
        // The order matters: the foods are compared position by position, and the hungry tip of an
        // animal shows the first one that is lacking.
        std::vector<AnimalFoodNeed> foods;
        int goldLevel, goldCount, ballLevel, ballCount;
    } feeds[] = {
        {1, 0, 30, 0, 7, {{1, 2}}, 1, 1, 1, 1},
        {1, 4, 540, 7, 10, {{1, 3}, {2, 3}, {4, 4}}, 2, 2, 3, 1},
        {2, 3, 540, 4, 9, {{2, 3}, {3, 3}, {4, 4}}, 1, 2, 3, 1},
        {4, 1, 270, 2, 8, {{4, 2}, {5, 3}}, 1, 1, 2, 1},
        {5, 5, 540, 5, 10, {{2, 3}, {4, 3}, {5, 4}}, 3, 1, 3, 1},
        {6, 0, 90, 1, 7, {{6, 2}}, 1, 2, 1, 1},
        {7, 2, 270, 2, 8, {{4, 2}, {7, 3}}, 2, 1, 2, 1},
        {8, 5, 540, 6, 10, {{3, 3}, {4, 3}, {8, 4}}, 3, 2, 4, 1},
        {9, 3, 540, 6, 9, {{9, 3}, {10, 3}, {11, 4}}, 3, 2, 3, 2},
        {10, 0, 90, 1, 7, {{10, 2}}, 2, 1, 2, 1},
        {11, 5, 540, 8, 11, {{1, 3}, {5, 3}, {11, 4}}, 3, 2, 4, 2},
    };
    for (const auto& e : feeds) {
        // The animal counts from 1 and the option from 0, so 1/4 is the fifth option of the first
        // animal.
        const AnimalFeedParam* f = getAnimalFeedParam(e.index, e.option);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->time, e.time) << e.index << "/" << e.option;
        EXPECT_EQ(f->diamondPrice, e.price) << e.index << "/" << e.option;
        EXPECT_EQ(f->exp, e.exp) << e.index << "/" << e.option;
        // The loop below runs to the table's own count and reads the expected list with it, so the
        // two sizes must agree before it starts.
        ASSERT_EQ(f->nFoods, static_cast<int>(e.foods.size())) << e.index << "/" << e.option;
        for (int i = 0; i < f->nFoods; ++i) {
            EXPECT_EQ(f->foods[i].foodIndex, e.foods[i].foodIndex) << e.index << "/" << e.option << " food " << i;
            EXPECT_EQ(f->foods[i].count, e.foods[i].count) << e.index << "/" << e.option << " food " << i;
        }
        // The gold comes first and the ball second, and counts runs parallel to results: for 1/4
        // that is two gold of level 2 and one ball of level 3.
        ASSERT_EQ(f->nResults, 2);
        EXPECT_EQ(f->results[0].type, ITEM_GOLD);
        EXPECT_EQ(f->results[0].level, e.goldLevel) << e.index << "/" << e.option;
        EXPECT_EQ(f->counts[0], e.goldCount) << e.index << "/" << e.option;
        EXPECT_EQ(f->results[1].type, ITEM_MAGICBALL);
        EXPECT_EQ(f->results[1].level, e.ballLevel) << e.index << "/" << e.option;
        EXPECT_EQ(f->counts[1], e.ballCount) << e.index << "/" << e.option;
    }
    for (int index = 1; index <= 11; ++index)
        EXPECT_EQ(getAnimalParam(index)->nFeeds, 6) << index;
}

// Checks the tables in which kinds, weights and counts lie in parallel arrays, where one shifted
// entry would pair a kind with the wrong number.
TEST(BalanceTablesTest, BoxesChestsGiftsAndDeadTrees) {
    const BoxParam* box3 = getBoxParam(3);
    ASSERT_NE(box3, nullptr);
    EXPECT_EQ(box3->minCount, 5);
    EXPECT_EQ(box3->maxCount, 9);
    ASSERT_EQ(box3->n, 4);
    // Each row holds a type, a level and a weight. The weights are relative and no percentages: 10
    // + 36 + 30 + 8 = 84, so by weight a house has 36 parts in 84.
    const int box3Kinds[4][3] = {{ITEM_TREE, 2, 10}, {ITEM_HOUSE, 2, 36}, {ITEM_GOLD, 1, 30}, {ITEM_DIAMOND, 1, 8}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(box3->kinds[i].type, box3Kinds[i][0]) << i;
        EXPECT_EQ(box3->kinds[i].level, box3Kinds[i][1]) << i;
        EXPECT_EQ(box3->weight[i], box3Kinds[i][2]) << i;
    }
    // The other boxes are checked only where they differ from box 3: the weight of the first
    // entry, the level of the house, the level of the gold and the counts.
    EXPECT_EQ(getBoxParam(1)->weight[0], 20);
    EXPECT_EQ(getBoxParam(1)->kinds[1].level, 1);  // house 1
    EXPECT_EQ(getBoxParam(2)->kinds[1].level, 2);  // house 2
    EXPECT_EQ(getBoxParam(4)->minCount, 12);
    EXPECT_EQ(getBoxParam(4)->weight[2], 45);
    EXPECT_EQ(getBoxParam(4)->kinds[2].level, 2);  // gold 2
    EXPECT_EQ(getBoxParam(4)->weight[3], 34);

    const ChestParam* chest2 = getChestParam(2);
    ASSERT_NE(chest2, nullptr);
    // The entries up to position 4 are read below, so the size is asserted first.
    ASSERT_EQ(chest2->n, 5);
    EXPECT_EQ(chest2->kinds[2].type, ITEM_FOUNTAIN);
    EXPECT_EQ(chest2->min[2], 2);
    EXPECT_EQ(chest2->kinds[4].type, ITEM_GOLD);
    // min and max belong to the kind at the same position: the gold at position 4 comes three or
    // four at a time.
    EXPECT_EQ(chest2->min[4], 3);
    EXPECT_EQ(chest2->max[4], 4);
    EXPECT_EQ(getChestParam(3)->kinds[0].level, 2);
    EXPECT_EQ(getChestParam(3)->max[4], 3);
    EXPECT_EQ(getChestParam(1)->kinds[3].type, ITEM_ENERGY);

    EXPECT_EQ(gDragonGiftParam.interval, 720);
    EXPECT_EQ(gDragonGiftParam.exp, 10);
    expectLines(gDragonGiftParam.results, gDragonGiftParam.n,
                {{ITEM_FOOD, 1, 3, 3},
                 {ITEM_MAGICBALL, 2, 2, 2},
                 {ITEM_DIAMOND, 1, 2, 2},
                 {ITEM_GOLD, 1, 4, 4},
                 {ITEM_GOLD, 2, 2, 2}},
                "dragon gift");
    // This gift has the same kinds in the same order as the dragon's and differs in two counts:
    // one ball instead of two, and three diamonds instead of two.
    expectLines(gFountainMaxGiftParam.results, gFountainMaxGiftParam.n,
                {{ITEM_FOOD, 1, 3, 3},
                 {ITEM_MAGICBALL, 2, 1, 1},
                 {ITEM_DIAMOND, 1, 3, 3},
                 {ITEM_GOLD, 1, 4, 4},
                 {ITEM_GOLD, 2, 2, 2}},
                "top fountain gift");
    EXPECT_EQ(gFountainMaxGiftParam.interval, 720);

    for (int index = 1; index <= 11; ++index) {
        const TreeDeadParam* t = getTreeDeadParam(index);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->powerCost, 5);
        EXPECT_EQ(t->removeSeconds, 40);
        EXPECT_EQ(t->count, 3);
        EXPECT_EQ(t->kind.type, ITEM_TREE);
        // The tree it yields has the dead tree's own index, so this value changes with each row
        // while the cost, the time and the count stay the same.
        EXPECT_EQ(t->kind.index, index);
        EXPECT_EQ(t->kind.level, 1);
        // The cost table starts at 0 and has no lookup function here, so food 1 is read from
        // position 0.
        EXPECT_EQ(gFoodCosts[index - 1], 3) << "a missing food costs 3 diamonds";
    }
}

// Kinds come from saved files, so any number can turn up in them. Each lookup has to answer with
// null or 0 instead of reading past its table.
TEST(BalanceTablesTest, StoredValuesOutsideTheTablesFindNothing) {
    // The cases step just over each limit: index 0 and 12 where 1 to 11 exist, level 0 and 4 where
    // 1 to 3 exist, step 2 in a chain of 2, step 15 in a chain of 15, a negative step, and types
    // that produce nothing, such as 19 and 23 on either side of 20 to 22.
    const MergeKind producers[] = {
        K(2, 0, 1),      K(2, 12, 1),     K(2, 1, 0),  K(2, 1, 4),  K(2, 1, 1, 2), K(2, 10, 3, 15),
        K(2, 1, 1, -1),  K(2, 1, 1, 255), K(19, 0, 1), K(20, 0, 0), K(20, 0, 4),   K(20, 0, 1, 3),
        K(21, 0, 3, 11), K(23, 0, 1),     K(0, 0, 0),  K(-5, 1, 1),
    };
    for (const MergeKind& k : producers)
        EXPECT_EQ(getResourceStepParam(k), nullptr) << k.type << " " << k.index << " " << k.level << " " << k.extra;
    // A step count answers 0 where the step lookup answers null, so a loop over the steps simply
    // does not run.
    EXPECT_EQ(getResourceStepCount(K(2, 11, 4)), 0);
    EXPECT_EQ(getResourceStepCount(K(22, 0, -1)), 0);
    EXPECT_EQ(getResourceParam(0), nullptr);
    EXPECT_EQ(getResourceParam(4), nullptr);
    EXPECT_EQ(getResourceParam2(19, 1), nullptr);
    EXPECT_EQ(getResourceParam2(23, 1), nullptr);

    // 0 is also the genuine time of levels 1 and 2, so a caller can't tell from it whether the
    // house exists in the table.
    EXPECT_EQ(getHouseBuildTime(11, 12), 0);  // a castle builds nothing
    EXPECT_EQ(getHouseBuildTime(0, 3), 0);
    EXPECT_EQ(getHouseBuildTime(12, 3), 0);
    EXPECT_EQ(getFountainBuildTime(10), 0);
    EXPECT_EQ(getFountainBuildTime(-1), 0);

    EXPECT_EQ(getCastleParam(0), nullptr);
    EXPECT_EQ(getCastleParam(12), nullptr);
    // Stars run from 0 to 3, so 4 is one past the last row even though the castle itself exists.
    EXPECT_EQ(getCastleStepParam(1, 4), nullptr);
    EXPECT_EQ(getCastleStepParam(1, -1), nullptr);
    EXPECT_EQ(getAnimalParam(12), nullptr);
    EXPECT_EQ(getAnimalFeedParam(1, 6), nullptr);  // only six options
    EXPECT_EQ(getAnimalFeedParam(1, -1), nullptr);
    EXPECT_EQ(getAnimalFeedParam(0, 0), nullptr);
    EXPECT_EQ(getBoxParam(0), nullptr);
    // Boxes end at 4 and chests at 3, so 5 here and 4 below are the first numbers past the end.
    EXPECT_EQ(getBoxParam(5), nullptr);
    EXPECT_EQ(getChestParam(4), nullptr);
    EXPECT_EQ(getTreeDeadParam(0), nullptr);
    EXPECT_EQ(getTreeDeadParam(12), nullptr);
}

// Checks a line with a fixed count and one with a real range, where both ends must turn up.
TEST(BalanceTablesTest, ResultCountsSpanTheirRangeInclusive) {
    EXPECT_EQ(drawResultCount(gDragonGiftParam.results[3]), 4);  // gold 1 x4
    // The gold line of a level-2 chest: three or four, drawn anew each time.
    const ResultRange gold{gChestParams[1].kinds[4], gChestParams[1].min[4], gChestParams[1].max[4]};
    // Keeps the different counts drawn, so that the comparison at the end can ask for exactly
    // these and no others.
    std::set<int> seen;
    // With two equally likely counts, 200 draws would miss one of them in 2 of 2^200 runs.
    for (int i = 0; i < 200; ++i)
        seen.insert(drawResultCount(gold));
    // Equality proves two things at once: both ends of the range are reached, and nothing outside
    // it is drawn. An upper end left out would give only 3.
    EXPECT_EQ(seen, (std::set<int>{3, 4}));
}

}  // namespace
