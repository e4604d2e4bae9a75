// Moving outside a merge: drops on empty and occupied cells, drops that go home, pushing an item aside,
// and the castle's placement rule and move.

#include "board/TouchTestSupport.h"

using namespace board_test;

namespace {

using P = pro::IntVec2;

// Whether a drop was saved is judged by the save file of game 1 alone: forgetSave() deletes it,
// the drop is played, and saved() asks whether it is back. A test must therefore delete the file
// before the drop it asks about, or it would see an older save. Deleting a file that is not there
// is no error.
class MoveTest : public TouchBoardTest {
protected:
    bool saved() { return std::filesystem::exists(MergeGameStateBase::getPath(1)); }
    void forgetSave() { std::filesystem::remove(MergeGameStateBase::getPath(1)); }
};

TEST_F(MoveTest, ADropOnAnEmptyCellMovesAndOnAnotherItemSwaps) {
    MergeBoard1* board = build(Layout(8, 6));
    TestItem* a = put(board, 2, 2);
    TestItem* b = put(board, 4, 3, DIAMOND1);
    frame();
    forgetSave();
    drag(board, {2, 2}, {3, 3});
    EXPECT_EQ(board->getItem(3, 3), a);
    EXPECT_EQ(board->getItem(2, 2), nullptr);
    EXPECT_EQ(a->getParent(), board->itemLayer);
    EXPECT_EQ(a->getPosition(), board->getCellPos(3, 3));
    EXPECT_EQ(a->starts, 1);
    EXPECT_EQ(a->ends, 1);
    EXPECT_TRUE(saved());

    // Onto a different item: the dragged one takes its cell, the other slides to the nearest free cell
    // around it, z-order set before the slide.
    drag(board, {3, 3}, {4, 3});
    EXPECT_EQ(board->getItem(4, 3), a);
    EXPECT_EQ(board->getItem(3, 3), b) << "the dragged item's former cell is the nearest free one";
    // Cell and z-order (twice the new row, 2 x 3) change at once; only the picture is still
    // sliding, so its position is checked after settle().
    EXPECT_EQ(b->getLocalZOrder(), 6);
    EXPECT_EQ(board->busyCount, 1);
    settle();
    EXPECT_EQ(b->getPosition(), board->getCellPos(3, 3));
    EXPECT_EQ(itemsOf(board).size(), 2u);
}

TEST_F(MoveTest, DropsThatFitNoRuleGoHomeWithoutSaving) {
    Layout layout(8, 6);
    layout.cell(4, 2, cellValue(2)).cell(4, 3, cellValue(1, false)).cell(5, 3, INVALID_CELL);
    MergeBoard1* board = build(layout);
    TestItem* item = put(board, 2, 2);
    TestItem* fixed = put(board, 3, 3, DIAMOND1);
    fixed->movable = false;
    frame();
    // The point is a function, so it is worked out inside dragToPoint() and not when the table is
    // built.
    struct Case {
        const char* what;
        std::function<engine::Vec2()> to;
    } cases[] = {
        {"its own cell", [&] { return board->getCellWorldPos(2, 2) + engine::Vec2(4, 4); }},
        {"off the board", [&] { return board->getCellWorldPos(2, 2) + engine::Vec2(-2000, 0); }},
        {"a locked cell", [&] { return board->getCellWorldPos(4, 2); }},
        {"an inactive cell", [&] { return board->getCellWorldPos(4, 3); }},
        {"an invalid cell", [&] { return board->getCellWorldPos(5, 3); }},
        {"an immovable item", [&] { return board->getCellWorldPos(3, 3); }},
    };
    // The six drops use the same item on the same board, so each also relies on the one before
    // having brought it home to (2, 2).
    for (const Case& c : cases) {
        forgetSave();
        dragToPoint(board, {2, 2}, c.to);
        EXPECT_EQ(board->getItem(2, 2), item) << c.what;
        EXPECT_EQ(item->getParent(), board->itemLayer) << c.what;
        EXPECT_EQ(item->getPosition(), board->getCellPos(2, 2)) << c.what;
        EXPECT_EQ(board->getItem(3, 3), fixed) << c.what;
        EXPECT_FALSE(saved()) << c.what;
        EXPECT_FALSE(board->drag.moveMarker->isVisible() || board->drag.validCellMarker->isVisible()) << c.what;
    }
}

TEST_F(MoveTest, APushWithNoFreeCellLeavesTheItemWhereItWas) {
    Layout layout(2, 2);
    MergeBoard1* board = build(layout);
    TestItem* items[4];
    for (int i = 0; i < 4; ++i)
        items[i] = put(board, i / 2, i % 2, i % 2 ? GOLD1 : DIAMOND1);
    // The item is asked to move aside on a full 2 x 2 board. With nowhere to go nothing may
    // change, and no slide may start that would keep the board busy.
    board->shiftItem({0, 0}, items[0]);
    EXPECT_EQ(board->getItem(0, 0), items[0]);
    EXPECT_EQ(items[0]->getPosition(), board->getCellPos(0, 0));
    EXPECT_EQ(board->busyCount, 0);
}

TEST_F(MoveTest, ACastleMayStandOnLivingCellsOfMovableItemsAndItsOwn) {
    Layout layout(10, 6);
    layout.cell(7, 0, cellValue(2));
    MergeBoard1* board = build(layout);
    TestCastlePart* castle = putCastle(board, 2, 2);  // covers (3, 1), (3, 2), (4, 2)
    put(board, 1, 3)->movable = false;
    putCastle(board, 5, 4);  // covers (6, 4), (6, 5), (7, 4)
    // A castle covers its master cell, two cells in the next row and one two rows down. From an
    // even row r these are (r+1, c-1), (r+1, c) and (r+2, c); from an odd row (r+1, c), (r+1, c+1)
    // and (r+2, c). So (8, 2) needs (10, 2), past the last row 9, and (6, 1) needs the locked (7,
    // 0).
    struct Case {
        P to;
        bool fits;
        const char* why;
    } cases[] = {
        {{3, 2}, true, "one diagonal step down reuses two of its cells"},
        {{2, 1}, true, "a free block overlapping its own cell"},
        {{8, 2}, false, "a slave cell off the last row"},
        {{1, 3}, false, "an immovable item"},
        {{4, 4}, false, "another castle's cells"},
        {{6, 1}, false, "a locked cell"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(board->canResideBigItem(castle, c.to), c.fits) << c.why;
    EXPECT_FALSE(board->canResideBigItem(nullptr, {2, 1}));
}

TEST_F(MoveTest, ACastleMovedOneStepDownPushesOnlyTheItemsOnItsNewCells) {
    MergeBoard1* board = build(Layout(10, 6));
    TestCastlePart* castle = putCastle(board, 2, 2);
    // Master to (3, 2): the block (3, 2), (4, 2), (4, 3), (5, 2), of which only (4, 3) and (5, 2) are new.
    TestItem* onNew1 = put(board, 4, 3);
    TestItem* onNew2 = put(board, 5, 2, DIAMOND1);
    TestItem* aside = put(board, 0, 0);
    ASSERT_TRUE(board->canResideBigItem(castle, {3, 2}));
    ASSERT_TRUE(board->moveBigItem({2, 2}, {3, 2}));
    pro::List<P> block;
    block.add({3, 2});
    board->getBigSlavePositions({3, 2}, block);
    for (const P& p : block) {
        auto* part = dynamic_cast<BigMergeItem*>(board->getItem(p));
        ASSERT_NE(part, nullptr) << p.x << " " << p.y;
        EXPECT_EQ(part->getMaster(), castle);
    }
    EXPECT_EQ(castle->row, 3);
    EXPECT_EQ(board->getItem(0, 0), aside);
    // Which free cell each one gets is left open; what must hold is that item and board agree on
    // it and that the z-order is twice the row.
    for (TestItem* pushed : {onNew1, onNew2}) {
        EXPECT_EQ(board->getItem(pushed->row, pushed->col), pushed);
        EXPECT_EQ(pushed->getLocalZOrder(), 2 * pushed->row);
    }
    // Four castle parts and the three plain items: nothing was lost or overwritten.
    EXPECT_EQ(itemsOf(board).size(), 7u);
    settle();
}

TEST_F(MoveTest, ACastleMoveWithoutRoomForThePushedItemsMovesNothing) {
    // Every living cell is taken; the castle's cell (1, 1) is inactive, so moving frees only (0, 1).
    Layout layout(4, 2);
    layout.cell(3, 1, INVALID_CELL).cell(1, 1, cellValue(1, false));
    MergeBoard1* board = build(layout);
    TestCastlePart* castle = putCastle(board, 0, 1);  // covers (1, 0), (1, 1), (2, 1)
    TestItem* a = put(board, 2, 0);
    TestItem* b = put(board, 3, 0, DIAMOND1);
    TestItem* c = put(board, 0, 0, DIAMOND1);
    // Master to (1, 0) covers (2, 0), (2, 1), (3, 0): a and b need two cells.
    ASSERT_TRUE(board->canResideBigItem(castle, {1, 0}));
    // canResideBigItem() agreed without asking where the pushed items would go; moveBigItem() also
    // needs room for them. A refusal must leave no half-done move, such as a already pushed to (0,
    // 1) while b has no cell.
    EXPECT_FALSE(board->moveBigItem({0, 1}, {1, 0}));
    EXPECT_EQ(board->getItem(0, 1), castle);
    EXPECT_EQ(board->getItem(2, 0), a);
    EXPECT_EQ(board->getItem(3, 0), b);
    EXPECT_EQ(board->getItem(0, 0), c);
    EXPECT_EQ(itemsOf(board).size(), 7u);
}

}  // namespace
