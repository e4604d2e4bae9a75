// The merge: what n equal items give, which items join the group, where the new items and the leftovers
// land, and a merge played with a real drag.

#include "board/MergeRules.h"
#include "board/TouchTestSupport.h"

using namespace board_test;

namespace {

using P = pro::IntVec2;

// Tests on a live board fill board->drag by hand with a dragged and a hovered item, call
// getCandidateItems() and then mergeItems(), or else play a real drag; cells are looked at once
// the animation has had time to run. The fixture adds a reader that turns the candidate group into
// row and column pairs, so that a test can compare the whole group at once, order included.
class MergeTest : public TouchBoardTest {
protected:
    std::vector<P> candidatePositions(MergeBoardBase* board) {
        std::vector<P> out;
        for (const auto& weak : board->drag.mergeCandidates)
            out.emplace_back(weak->row, weak->col);
        return out;
    }
};

TEST(MergeRulesTest, YieldsAndBonuses) {
    // One result for each full three and the remainder left over, so 8 gives 2 and 2, and 10 gives
    // 3 and 1. Five is the exception: counting threes would give 1 and 2, but five items give 2
    // results and leave nothing.
    struct Yield {
        int n, results, leftovers;
    } yields[] = {{3, 1, 0}, {4, 1, 1}, {5, 2, 0}, {6, 2, 0}, {7, 2, 1}, {8, 2, 2}, {9, 3, 0}, {10, 3, 1}};
    for (const Yield& y : yields) {
        MergePlan plan = planMerge(GOLD1, y.n, true);
        EXPECT_EQ(plan.results, y.results) << y.n;
        EXPECT_EQ(plan.leftovers, y.leftovers) << y.n;
        EXPECT_EQ(plan.bonus, 0);
        EXPECT_TRUE(sameItem(plan.next, GOLD2));
        // A house one below castle level makes one castle whatever the count; the rest stay.
        MergePlan castle = planMerge({ITEM_HOUSE, 1, 5, 0, 0}, y.n, true);
        // The castle rule replaces the yields above: three houses are used and the others are
        // kept, so ten give 1 castle and 7 leftovers instead of 3 results and 1.
        EXPECT_TRUE(castle.completesCastle);
        EXPECT_EQ(castle.results, 1);
        EXPECT_EQ(castle.leftovers, y.n - 3);
        EXPECT_EQ(castle.bonus, 0);
        // The last argument tells whether the board is the main island; off it the same houses are
        // no castle merge.
        EXPECT_FALSE(planMerge({ITEM_HOUSE, 1, 5, 0, 0}, y.n, false).completesCastle);
    }
    // On the main island the extra is one glass, also for a group of 4. Elsewhere it is one
    // fountain per result: 6 wishes give 2 results and so 2 fountains. The fountain's level need
    // not be the merged level, as wishes of level 4 bring fountains of level 3.
    struct Bonus {
        MergeKind kind;
        int n;
        bool mainIsland;
        int bonus;
        MergeKind bonusKind;
    } bonuses[] = {
        {{ITEM_HOUSE, 1, 4, 0, 0}, 3, true, 1, {ITEM_GLASS, 0, 0, 0, 0}},   // top house 6: 4 < 5
        {{ITEM_HOUSE, 1, 3, 0, 0}, 3, true, 0, {}},                         // below level 4
        {{ITEM_HOUSE, 4, 6, 0, 0}, 3, true, 1, {ITEM_GLASS, 0, 0, 0, 0}},   // top 9
        {{ITEM_HOUSE, 4, 7, 0, 0}, 3, true, 0, {}},                         // above level 6
        {{ITEM_UNLOCK, 3, 4, 0, 0}, 3, true, 0, {}},                        // top unlock 5: 4 is one below
        {{ITEM_UNLOCK, 4, 4, 0, 0}, 4, true, 1, {ITEM_GLASS, 0, 0, 0, 0}},  // top 6
        {{ITEM_WISH, 0, 2, 0, 0}, 3, false, 1, {ITEM_FOUNTAIN, 0, 2, 0, 0}},
        {{ITEM_WISH, 0, 4, 0, 0}, 6, false, 2, {ITEM_FOUNTAIN, 0, 3, 0, 0}},
        {{ITEM_FLOWER, 0, 1, 0, 0}, 5, false, 2, {ITEM_FOUNTAIN, 0, 1, 0, 0}},
        {{ITEM_WISH, 0, 2, 0, 0}, 3, true, 0, {}},  // fountains belong to the dragon event
    };
    for (const Bonus& b : bonuses) {
        MergePlan plan = planMerge(b.kind, b.n, b.mainIsland);
        EXPECT_EQ(plan.bonus, b.bonus) << b.kind.type << " " << b.kind.level;
        if (b.bonus) {
            EXPECT_TRUE(sameItem(plan.bonusKind, b.bonusKind)) << b.kind.type << " " << b.kind.level;
        }
    }
}

TEST_F(MergeTest, CandidatesAreTheTargetsDiagonalGroupOfEqualLivingItems) {
    Layout layout(8, 6);
    layout.cell(5, 2, cellValue(2)).cell(6, 2, cellValue(1, false));
    MergeBoard1* board = build(layout);
    // (1, 2) - (2, 2) - (3, 2) - (4, 2) is a diagonal chain; (5, 2) is locked and (6, 2) inactive.
    TestItem* dragged = put(board, 0, 0);
    TestItem* target = put(board, 1, 2);
    put(board, 2, 2);
    put(board, 3, 2);
    put(board, 4, 2);
    put(board, 5, 2);
    put(board, 6, 2);
    put(board, 3, 3, GOLD2);              // not equal
    put(board, 3, 1)->mergeable = false;  // equal, touching the chain, not mergeable
    put(board, 1, 0);                     // touches only the dragged item, which is not expanded
    board->drag.draggedItem = dragged;
    board->drag.hoveredItem = target;
    board->getCandidateItems();
    // The order counts as much as the members: the dragged item first, then the target, then the
    // chain outwards from it. The merge keeps its leftover from the end of this list, so another
    // order would keep another item.
    EXPECT_EQ(candidatePositions(board), (std::vector<P>{{0, 0}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}));

    // A pair is no group.
    TestItem* lone = put(board, 7, 5);
    // Dragged and target alone make two, one short of a group. The list must come back empty, not
    // still holding the five from the call before.
    board->drag.hoveredItem = lone;
    board->getCandidateItems();
    EXPECT_EQ(board->drag.mergeCandidates.count, 0);
    board->drag.draggedItem = nullptr;
    board->drag.hoveredItem = nullptr;
}

TEST_F(MergeTest, ResultsTakeTheNearestCellsTargetFirstAndLeftoversTheNext) {
    struct Case {
        int n;
        int results;
        int leftovers;
    } cases[] = {{3, 1, 0}, {4, 1, 1}, {5, 2, 0}, {6, 2, 0}, {7, 2, 1}};
    for (const Case& c : cases) {
        MergeBoard1* board = build(Layout(12, 6));
        // A diagonal chain from (1, 2) down; the target is its top, the dragged item stands apart.
        std::vector<TestItem*> chain;
        chain.reserve(c.n);
        // At (10, 0) it touches no chain item, even when n is 7 and the chain ends at (6, 2); it
        // joins the group because it is dragged.
        TestItem* dragged = put(board, 10, 0);
        for (int i = 0; i < c.n - 1; ++i)
            chain.push_back(put(board, 1 + i, 2));
        board->drag.draggedItem = dragged;
        board->drag.hoveredItem = chain[0];
        board->getCandidateItems();
        ASSERT_EQ(board->drag.mergeCandidates.count, c.n);
        // Taken before the merge, so that the pointer can later show that the same item moved and
        // no new one was made. No case here leaves more than one, so the last candidate is enough.
        TestItem* leftover = c.leftovers ? static_cast<TestItem*>(board->drag.mergeCandidates[c.n - 1].get()) : nullptr;
        ASSERT_TRUE(board->mergeItems());
        EXPECT_EQ(board->busyCount, 1);
        settle();
        std::vector<P> cells;
        for (MergeCell* cell : board->drag.mergeTargetCells)
            cells.emplace_back(cell->row, cell->col);
        ASSERT_EQ(cells.size(), static_cast<size_t>(c.n));
        EXPECT_EQ(cells[0], P(1, 2)) << "the target's own cell first";
        // The front of the list is filled and the rest ends empty. With n = 7, cells 0 and 1 hold
        // the new GOLD2 items, cell 2 the leftover, and cells 3 to 6 nothing.
        for (int i = 0; i < c.n; ++i) {
            MergeItem* item = board->getItem(cells[i]);
            if (i < c.results) {
                ASSERT_NE(item, nullptr) << c.n << " " << i;
                EXPECT_TRUE(sameItem(item->kind, GOLD2)) << c.n << " " << i;
                EXPECT_EQ(item->getPosition(), board->getCellPos(cells[i]));
            } else if (i < c.results + c.leftovers) {
                EXPECT_EQ(item, leftover) << "the candidate found last moves to the next cell";
                EXPECT_EQ(item->getPosition(), board->getCellPos(cells[i]));
            } else {
                EXPECT_EQ(item, nullptr) << c.n << " " << i;
            }
        }
        EXPECT_EQ(board->getItem(10, 0), nullptr);
        EXPECT_EQ(board->busyCount, 0);
        board->drag.draggedItem = nullptr;
        board->drag.hoveredItem = nullptr;
    }
}

TEST_F(MergeTest, OnTheDragonBoardTheFountainsComeAfterTheResultsAndTheLeftoverAfterThem) {
    constexpr MergeKind WISH2{ITEM_WISH, 0, 2, 0, 0};
    constexpr MergeKind WISH3{ITEM_WISH, 0, 3, 0, 0};
    constexpr MergeKind PUDDLE2{ITEM_FOUNTAIN, 0, 2, 0, 0};
    struct Case {
        int n;
        int results;  // as many fountains come with them
        int leftovers;
    } cases[] = {{3, 1, 0}, {4, 1, 1}, {5, 2, 0}, {7, 2, 1}};
    for (const Case& c : cases) {
        MergeBoard2* board = build<MergeBoard2>(Layout(12, 6));
        TestItem* dragged = put(board, 10, 0, WISH2);
        std::vector<TestItem*> chain;
        chain.reserve(c.n);
        for (int i = 0; i < c.n - 1; ++i)
            chain.push_back(put(board, 1 + i, 2, WISH2));
        board->drag.draggedItem = dragged;
        board->drag.hoveredItem = chain[0];
        board->getCandidateItems();
        ASSERT_EQ(board->drag.mergeCandidates.count, c.n);
        MergeItem* leftover = c.leftovers ? board->drag.mergeCandidates[c.n - 1].get() : nullptr;
        ASSERT_TRUE(board->mergeItems());
        settle();
        std::vector<P> cells;
        for (MergeCell* cell : board->drag.mergeTargetCells)
            cells.emplace_back(cell->row, cell->col);
        ASSERT_EQ(cells.size(), static_cast<size_t>(c.n));
        // Results, fountains and leftover fit in the n cells of the group: 7 wishes need 2 + 2 + 1
        // = 5, so cells 5 and 6 end empty; 5 wishes need 4 and leave only the last cell.
        for (int i = 0; i < c.n; ++i) {
            MergeItem* item = board->getItem(cells[i]);
            if (i < 2 * c.results + c.leftovers) {
                ASSERT_NE(item, nullptr) << c.n << " " << i;
            }
            if (i < c.results) {
                EXPECT_TRUE(sameItem(item->kind, WISH3)) << c.n << " " << i;
            } else if (i < 2 * c.results) {
                EXPECT_TRUE(sameItem(item->kind, PUDDLE2)) << c.n << " " << i;
            } else if (i < 2 * c.results + c.leftovers) {
                EXPECT_EQ(item, leftover) << c.n << ": the leftover moves past the fountains";
            } else {
                EXPECT_EQ(item, nullptr) << c.n << " " << i;
            }
            if (item) {
                EXPECT_EQ(item->getPosition(), board->getCellPos(cells[i]));
            }
        }
        board->drag.draggedItem = nullptr;
        board->drag.hoveredItem = nullptr;
    }
}

TEST_F(MergeTest, DraggingTheFirstOfThreeOntoTheLastMergesThem) {
    MergeBoard1* board = build(Layout(8, 6));
    // (2, 2), (3, 2), (4, 2): a diagonal line.
    put(board, 2, 2);
    put(board, 3, 2);
    put(board, 4, 2);
    frame();
    drag(board, {2, 2}, {4, 2});
    EXPECT_EQ(board->busyCount, 1);
    settle();
    auto items = itemsOf(board);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(std::get<0>(items[0]), 4);
    EXPECT_EQ(std::get<1>(items[0]), 2);
    EXPECT_TRUE(sameItem(std::get<2>(items[0]), GOLD2));
    // The new item is in the saved state.
    MergeBoard1* reloaded = build(Layout(8, 6), true);
    // This layout holds no items, so the gold at (4, 2) can come only from what the first board
    // saved.
    EXPECT_TRUE(sameItem(reloaded->getItem(4, 2)->kind, GOLD2));
}

TEST_F(MergeTest, AHouseBelowCastleLevelMergesOnlyWithACastleToGoTo) {
    // Merging these level 5 houses would make the castle level, which needs a castle of the same
    // index on the board to receive it.
    constexpr MergeKind HOUSE5{ITEM_HOUSE, 1, 5, 0, 0};
    MergeBoard1* board = build(Layout(12, 6));
    // Houses are tall: the front one is dragged, so no picture stands over the finger.
    put(board, 2, 2, HOUSE5);
    put(board, 3, 2, HOUSE5);
    TestItem* dragged = put(board, 4, 2, HOUSE5);
    frame();
    drag(board, {4, 2}, {2, 2});
    // No castle master of index 1: the drop is refused and the house goes home.
    EXPECT_EQ(board->getItem(4, 2), dragged);
    EXPECT_EQ(dragged->getParent(), board->itemLayer);
    EXPECT_EQ(dragged->getPosition(), board->getCellPos(4, 2));
    EXPECT_EQ(board->busyCount, 0);

    // With a castle master, the castle level flies to it and goes; the merged cells empty.
    TestCastlePart* castle = putCastle(board, 8, 4);
    drag(board, {4, 2}, {2, 2});
    settle();
    EXPECT_EQ(board->getItem(2, 2), nullptr);
    EXPECT_EQ(board->getItem(3, 2), nullptr);
    EXPECT_EQ(board->getItem(4, 2), nullptr);
    EXPECT_EQ(board->getItem(8, 4), castle);
    // The castle counts as four items, its master and three slave cells. The three houses are gone
    // and no new item took a cell.
    EXPECT_EQ(itemsOf(board).size(), 4u);
    EXPECT_EQ(board->movingLayer->getChildrenCount(), 1u) << "only the move marker stays on the moving layer";
}

TEST_F(MergeTest, AMergeAtTheTutorialsMergeStepsMovesTheTutorialOn) {
    MergeBoard1* board = build(Layout(8, 6));
    // Two separate lines of three, one for each case. Only the start and end of each drag are put
    // on the allowed list; the middle item joins through the merge without being listed.
    for (int col : {2, 4}) {
        for (int row : {2, 3, 4})
            put(board, row, col);
        board->guidance.allowedPositions.add({2, col});
        board->guidance.allowedPositions.add({4, col});
    }
    frame();
    MergeGameData* data = MergeGameData::getInstance();
    // Steps 5 to 7 end with a merge; the next step comes 0.12 s after the merge resolves. Step 8 does not.
    const struct { int col, step, after; } cases[] = {{2, 6, 7}, {4, 8, 8}};
    for (const auto& c : cases) {
        data->tutorialStep = c.step;
        drag(board, {2, c.col}, {4, c.col});
        // The first 0.2 s resolves the merge but leaves the step alone. The second is longer than
        // the 0.12 s wait, so step 6 has become 7 by then, while step 8 stays 8.
        frame(0.2f);
        ASSERT_TRUE(sameItem(board->getItem(4, c.col)->kind, GOLD2)) << c.step;
        EXPECT_EQ(data->tutorialStep, c.step) << "not yet";
        frame(0.2f);
        EXPECT_EQ(data->tutorialStep, c.after);
    }
    data->tutorialStep = TUTORIAL_ENDED;
}

}  // namespace
