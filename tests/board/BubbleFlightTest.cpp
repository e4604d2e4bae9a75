// Where bubbles float to: onto a target over the island, else above the nearby cell farthest from the other
// bubbles; how they get there; and what of them a saved board keeps.

#include <cmath>

#include "board/BoardTestSupport.h"
#include "board/BubbleFlight.h"
#include "items/BubbleMergeItem.h"

using namespace board_test;

namespace {

// Checks where locateBubble sends a bubble and how it travels. The first test feeds plain point
// lists to pickBubbleSpot and bubbleSpotScore; the others build a board, set a bubble on it with
// floating or addNewBubble, send it off and read its position back. Expected places are computed
// from the board's own cells through inside and spotOf, so they follow the cell size. Hiding a
// plate or making cells invalid puts the target off the island, which switches the choice from the
// target itself to the cells around it.
float distance(engine::Vec2 a, engine::Vec2 b) {
    engine::Vec2 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

pro::List<engine::Vec2> points(std::initializer_list<engine::Vec2> list) {
    pro::List<engine::Vec2> out;
    for (engine::Vec2 p : list)
        out.add(p);
    return out;
}

TEST(BubbleSpotTest, TheSpotFarthestFromTheOtherBubblesWinsTheFirstOfEquals) {
    // In the third case the spots lie 10, 10 and 60 from their nearest other bubble, so index 2
    // wins. In the fourth they lie 50, 50 and 10 away, and the tie goes to index 0.
    struct Case {
        const char* what;
        pro::List<engine::Vec2> spots, others;
        int expected;
    } cases[] = {
        {"no spot", points({}), points({{0, 0}}), -1},
        {"alone: the search's first", points({{5, 5}, {9, 9}}), points({}), 0},
        {"farthest from the nearest other", points({{0, 0}, {100, 0}, {50, 0}}), points({{-10, 0}, {110, 0}}), 2},
        {"equals: the first", points({{-50, 0}, {50, 0}, {0, 10}}), points({{0, 0}}), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pickBubbleSpot(c.spots, c.others), c.expected) << c.what;
    // The score is the squared distance to the nearest other bubble: 3 * 3 + 4 * 4 = 25 to the
    // first, 27 * 27 + 36 * 36 = 2025 to the second, and the smaller counts.
    EXPECT_FLOAT_EQ(bubbleSpotScore({3, 4}, points({{0, 0}, {30, 40}})), 25);
    EXPECT_FLOAT_EQ(bubbleSpotScore({3, 4}, points({})), BUBBLE_SPOT_ALONE);
}

class BubbleFlightTest : public BoardTest {
protected:
    /// A point inside a cell's diamond, whose rough grid position is that cell.
    static engine::Vec2 inside(MergeBoardBase* board, int row, int col) {
        // The offset keeps the target apart from both the cell's own position and the spot above
        // it, so a landing on the target cannot be mistaken for either.
        return board->getCellPos(row, col) + engine::Vec2(0.2f * board->cellSize.width, -0.2f * board->cellSize.height);
    }
    /// The place above a cell where bubbles float.
    static engine::Vec2 spotOf(MergeBoardBase* board, int row, int col) {
        return board->getCellPos(row, col) + engine::Vec2(0, board->cellSize.height / 2);
    }
    /// The island is not drawn at a cell when its plate is hidden.
    static void hidePlate(MergeBoardBase* board, int row, int col) {
        board->getCell(row, col)->findNode(CELL_NODE_PLATE)->setVisible(false);
    }
    BubbleMergeItem* floating(MergeBoardBase* board, engine::Vec2 at) {
        BubbleMergeItem* bubble = board->addNewBubble();
        bubble->setPosition(at);
        return bubble;
    }
};

TEST_F(BubbleFlightTest, ABubbleLandsOnItsTargetOverTheIslandElseAboveTheTargetsCell) {
    MergeBoard1* board = build(Layout(10, 10));
    frame();
    const engine::Vec2 target = inside(board, 4, 4);
    EXPECT_TRUE(board->isOverMap(target));
    EXPECT_FALSE(board->isOverMap({-300, -300})) << "the sea is not the island";

    BubbleMergeItem* over = floating(board, {0, 0});
    board->locateBubble(over, target, 0);
    EXPECT_EQ(over->getPosition(), target);
    // The next bubble has to be alone on the board: with another one floating, the cell farthest
    // from it would win instead of the target's own cell.
    over->destroy();

    hidePlate(board, 4, 4);
    EXPECT_FALSE(board->isOverMap(target));
    BubbleMergeItem* off = floating(board, {0, 0});
    board->locateBubble(off, target, 0);
    EXPECT_EQ(off->getPosition(), spotOf(board, 4, 4)) << "alone: its own cell, half a cell up";
}

TEST_F(BubbleFlightTest, BubblesSentToOnePlaceSpreadOutFromEachOther) {
    MergeBoard1* board = build(Layout(10, 10));
    frame();
    hidePlate(board, 4, 4);
    const engine::Vec2 target = inside(board, 4, 4);
    BubbleMergeItem* first = floating(board, spotOf(board, 4, 4));

    BubbleMergeItem* second = floating(board, {0, 0});
    board->locateBubble(second, target, 0);
    // It lands above one of the cells the search gathered around the target, none farther from the first.
    pro::List<MergeCell*> near;
    // The same kind of search that supplies the candidate spots, skipping missing and invalid
    // cells. It may return more cells than asked for, hence the check for at least that many.
    board->getNearCells(
        4, 4, BUBBLE_SPOT_CANDIDATES, [](MergeCell* c) { return c && c->valid; }, near, true);
    ASSERT_GE(near.count, BUBBLE_SPOT_CANDIDATES);
    // With a single other bubble, being farthest from the nearest one is simply being farthest
    // from it, so the largest distance over the gathered cells is the one the second bubble must
    // reach.
    float farthest = 0;
    bool isASpot = false;
    for (MergeCell* cell : near) {
        engine::Vec2 spot = spotOf(board, cell->row, cell->col);
        farthest = std::max(farthest, distance(spot, first->getPosition()));
        isASpot = isASpot || spot == second->getPosition();
    }
    EXPECT_TRUE(isASpot);
    EXPECT_FLOAT_EQ(distance(second->getPosition(), first->getPosition()), farthest);

    // A third keeps away from both.
    BubbleMergeItem* third = floating(board, {0, 0});
    board->locateBubble(third, target, 0);
    EXPECT_GT(distance(third->getPosition(), first->getPosition()), board->cellSize.width);
    EXPECT_GT(distance(third->getPosition(), second->getPosition()), board->cellSize.width);
}

TEST_F(BubbleFlightTest, AnOffMapTargetOverNoCellTakesTheNearestValidCell) {
    Layout layout(10, 10);
    layout.cell(4, 4, INVALID_CELL);
    MergeBoard1* board = build(layout);
    frame();
    BubbleMergeItem* bubble = floating(board, {0, 0});
    // The position of an invalid cell can still be computed, but there is no island under it and
    // no valid cell to float above.
    board->locateBubble(bubble, inside(board, 4, 4), 0);
    pro::List<MergeCell*> ring;
    board->getNearCells(
        4, 4, 1, [](MergeCell* c) { return c && c->valid; }, ring, true);
    ASSERT_FALSE(ring.empty());
    // No other bubble floats here, so the candidates are equal and the first one found wins, which
    // is ring[0].
    EXPECT_EQ(bubble->getPosition(), spotOf(board, ring[0]->row, ring[0]->col));
}

TEST_F(BubbleFlightTest, WithNoCellToGoToABubbleStaysWhereItFloats) {
    Layout layout(4, 4);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c)
            layout.cell(r, c, INVALID_CELL);
    }
    MergeBoard1* board = build(layout);
    frame();
    BubbleMergeItem* bubble = floating(board, {123, 45});
    bubble->addContent(GOLD2, 1);
    // The flight would take 0.3 s and the frames below add up to 1.5 s, so a bubble that had set
    // off would have arrived by the check.
    board->locateBubble(bubble, board->getCellPos(1, 1), 0.3f);
    for (int i = 0; i < 30; ++i)
        frame(0.05f);
    EXPECT_EQ(bubble->getPosition(), engine::Vec2(123, 45));
    EXPECT_EQ(bubble->getParent(), board->movingLayer);
    EXPECT_EQ(board->bubbleList.count, 1);
    EXPECT_EQ(bubble->getContents().count, 1) << "nothing it holds is lost";
}

TEST_F(BubbleFlightTest, AFlightEasesToItsPlaceInItsTimeAndAZeroFlightIsAtOnce) {
    MergeBoard1* board = build(Layout(10, 10));
    frame();
    const engine::Vec2 from{100, 100}, target = inside(board, 3, 3);
    BubbleMergeItem* bubble = floating(board, from);
    board->locateBubble(bubble, target, 0.08f);
    // A flight with a duration leaves the bubble in place until time passes.
    EXPECT_EQ(bubble->getPosition(), from);
    frame(0.04f);
    // Half way through the time an ease-out has gone more than half the way.
    float gone = distance(bubble->getPosition(), from) / distance(target, from);
    EXPECT_GT(gone, 0.5f);
    EXPECT_LT(gone, 1.0f);
    // The frames now add up to 0.09 s, just past the 0.08 s of the flight.
    frame(0.05f);
    EXPECT_NEAR(bubble->getPositionX(), target.x, 0.01);
    EXPECT_NEAR(bubble->getPositionY(), target.y, 0.01);

    // A new flight replaces one under way; a zero one lands at once.
    board->locateBubble(bubble, from, 0.5f);
    frame(0.1f);
    board->locateBubble(bubble, target, 0);
    EXPECT_EQ(bubble->getPosition(), target);
    // Had the replaced 0.5 s flight still been running, this frame would have carried the bubble
    // off towards its old destination.
    frame(0.5f);
    EXPECT_EQ(bubble->getPosition(), target);
}

TEST_F(BubbleFlightTest, ASavedBoardKeepsItsListedBubblesWhereTheyFloatAndNoPreparedOne) {
    MergeBoard1* board = build(Layout(10, 10));
    frame();
    BubbleMergeItem* bubble = board->addNewBubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->getParent(), board->movingLayer);
    EXPECT_EQ(bubble->getLocalZOrder(), -2);
    EXPECT_EQ(bubble->getScaleX(), board->nodeScale.x);
    bubble->addContent(GOLD2, 1);
    board->locateBubble(bubble, inside(board, 5, 5), 0);
    const engine::Vec2 at = bubble->getPosition();
    // A dialog's bubble that is never handed over is the dialog's alone.
    engine::Ref<BubbleMergeItem> prepared(board->prepareNewBubble());
    // The prepared bubble has no parent and is not in bubbleList, so the reference held here is
    // what keeps it alive through the save.
    ASSERT_TRUE(prepared);
    prepared->addContent(DIAMOND1, 1);
    EXPECT_EQ(prepared->getParent(), nullptr);
    board->saveState(false);

    MergeBoard1* reloaded = build(Layout(10, 10), true);
    // Exactly one comes back, holding GOLD2: the prepared bubble with DIAMOND1 was not in the list
    // and so is not in the saved state.
    ASSERT_EQ(reloaded->bubbleList.count, 1);
    BubbleMergeItem* back = reloaded->bubbleList[0];
    EXPECT_NEAR(back->getPositionX(), at.x, 0.01);
    EXPECT_NEAR(back->getPositionY(), at.y, 0.01);
    ASSERT_EQ(back->getContents().count, 1);
    EXPECT_TRUE(sameItem(back->getContents()[0], GOLD2));
}

}  // namespace
