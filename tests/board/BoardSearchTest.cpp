// Grid searches: the ring search and its stopping rule, nearest free cells, filters and their order.

#include "board/BoardTestSupport.h"

using namespace board_test;

namespace {

// Builds small boards and checks which cells the board's searches return, and in which order. The
// ring and nearest-cell searches work outwards from a position, while the filters walk the grid
// row by row. Tests that compare whole lists pass the result through one helper that turns cells
// into (row, column) pairs, so a change of visiting order fails just as a wrong cell does. The
// last test covers the cells a castle needs below its master, including masters too close to the
// bottom edge.
class BoardSearchTest : public BoardTest {};

// Keeps order and length: a null entry becomes MINUS_ONE instead of being skipped, so off-grid
// hits stay visible in the comparison.
std::vector<pro::IntVec2> positions(const pro::List<MergeCell*>& cells) {
    std::vector<pro::IntVec2> out;
    for (MergeCell* c : cells)
        out.push_back(c ? pro::IntVec2(c->row, c->col) : pro::IntVec2::MINUS_ONE);
    return out;
}

using P = pro::IntVec2;

TEST_F(BoardSearchTest, RingsGrowByIndexDistanceAndStopAfterAGroupOfFour) {
    MergeBoard1* board = build(Layout(12, 12));
    // The null check matters because the search also hands off-grid positions to its predicate.
    auto any = [](MergeCell* c) { return c != nullptr; };
    pro::List<MergeCell*> out;
    board->getNearCells(5, 5, 4, any, out, false);
    EXPECT_EQ(positions(out), (std::vector<P>{{5, 4}, {4, 5}, {5, 6}, {6, 5}}));
    out.clear();
    board->getNearCells(5, 5, 4, any, out, true);
    EXPECT_EQ(positions(out), (std::vector<P>{{5, 5}, {5, 4}, {4, 5}, {5, 6}, {6, 5}}));
    out.clear();
    // Four cells at index distance 1 do not satisfy a request for eight, so the group at distance
    // 2 follows, again left, up, right, down.
    board->getNearCells(5, 5, 8, any, out, false);
    EXPECT_EQ(positions(out), (std::vector<P>{{5, 4}, {4, 5}, {5, 6}, {6, 5}, {5, 3}, {3, 5}, {5, 7}, {7, 5}}));
    // What the list held before counts: a full list stops after the first group.
    out.clear();
    for (int i = 0; i < 4; ++i)
        out.add(board->getCell(0, 0));
    board->getNearCells(5, 5, 4, any, out, false);
    EXPECT_EQ(out.count, 8);
    // Off the grid the test sees null.
    out.clear();
    board->getNearCells(
        0, 0, 4, [](MergeCell*) { return true; }, out, false);
    EXPECT_EQ(positions(out), (std::vector<P>{P::MINUS_ONE, P::MINUS_ONE, {0, 1}, {1, 0}}));
}

TEST_F(BoardSearchTest, NearestEmptyCellIsTheClosestCentreFirstFoundOnTies) {
    Layout layout(12, 12);
    MergeBoard1* board = build(layout);
    MergeCell* c = board->getNearestEmptyCell(6, 6, false);
    // Index distance is not screen distance: (6, 5) is one index step away, but its centre is 130
    // off. (5, 6) is 65 across and 39.325 up, which gives 75.97.
    EXPECT_EQ(P(c->row, c->col), P(5, 6));  // (5, 6) and (7, 6) are 75.97 away, the row neighbours 130
    c = board->getNearestEmptyCell(6, 6, true);
    EXPECT_EQ(P(c->row, c->col), P(6, 6));

    Layout full(3, 3);
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col)
            full.item(r, col, GOLD1);
    MergeBoard1* crowded = build(full);
    EXPECT_EQ(crowded->getNearestEmptyCell(1, 1, true), nullptr);
    EXPECT_EQ(crowded->getNearestEmptyCell(1, 1, GOLD1, true), nullptr);
    // Even a request for zero cells is refused when nothing is free.
    EXPECT_FALSE(crowded->hasEmptySpace(0));
}

TEST_F(BoardSearchTest, NearestEmptyCellNearAKindPrefersItsPartners) {
    Layout layout(12, 12);
    layout.item(6, 8, DIAMOND1);
    MergeBoard1* board = build(layout);
    // No partner: the empty cell nearest the asked position.
    MergeCell* c = board->getNearestEmptyCell(6, 6, GOLD1, false);
    EXPECT_EQ(P(c->row, c->col), P(5, 6));
    // A partner two columns away pulls the choice next to it: the first cell found of the four around it.
    c = board->getNearestEmptyCell(6, 6, DIAMOND1, false);
    // Row 6 is even, so the cells touching (6, 8) are (5, 7), (5, 8), (7, 8) and (7, 7). (5, 7)
    // and (7, 7) are equally near to (6, 6).
    EXPECT_EQ(P(c->row, c->col), P(5, 7));
}

TEST_F(BoardSearchTest, FiltersWalkRowByRowOverTheCellsTheyName) {
    Layout layout(3, 3);
    layout
        .cell(0, 1, cellValue(2))         // locked
        .cell(1, 0, cellValue(1, false))  // inactive
        .cell(2, 2, INVALID_CELL)
        .item(0, 2, GOLD1)
        .item(1, 0, GOLD2)
        .item(2, 1, DIAMOND1);
    MergeBoard1* board = build(layout);
    pro::List<MergeCell*> cells;
    pro::List<MergeItem*> items;
    int n = board->getUnlockedCellsAndItems([](MergeCell*, MergeItem*) { return true; }, &cells, &items);
    // Nine cells less the locked (0, 1) and the invalid (2, 2); the inactive (1, 0) still counts
    // as unlocked.
    EXPECT_EQ(n, 7);
    EXPECT_EQ(positions(cells), (std::vector<P>{{0, 0}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}}));
    EXPECT_EQ(items[0], nullptr);  // empty cells give null items
    EXPECT_EQ(items[1], board->getItem(0, 2));
    cells.clear();
    // GOLD2 on the inactive (1, 0) is left out. Either output list may be null when the caller
    // does not need it.
    EXPECT_EQ(board->getActiveCellsAndItems([](MergeCell*, MergeItem* i) { return i != nullptr; }, &cells, nullptr), 2);
    EXPECT_EQ(positions(cells), (std::vector<P>{{0, 2}, {2, 1}}));
    cells.clear();
    EXPECT_EQ(board->getCells([](MergeCell* c) { return !c->valid; }, cells, true), 1);
    // The list still holds (2, 2) from the call before, and the result counts only cells newly
    // added.
    EXPECT_EQ(board->getCells([](MergeCell* c) { return !c->valid; }, cells, true), 0);  // unique
    EXPECT_TRUE(board->hasEmptySpace(3));  // (0, 0), (1, 1), (1, 2), (2, 0)
    EXPECT_TRUE(board->hasEmptySpace(4));
    EXPECT_FALSE(board->hasEmptySpace(5));
    EXPECT_FALSE(board->getCellActive(1, 0));
    // Queries outside the grid answer with inactive, empty or invalid values.
    EXPECT_FALSE(board->getCellActive(9, 9));
    EXPECT_EQ(board->getItemInfo(0, 2).getNumber(), packItemNumber(GOLD1));
    EXPECT_EQ(board->getItemInfo(9, 9).type, ITEM_NONE);
    EXPECT_FALSE(board->getCellInfo(-1, 0).valid);
}

TEST_F(BoardSearchTest, CastleCellsStopAtTheGridEdge) {
    MergeBoard1* board = build(Layout(6, 6));
    struct Case {
        P master;
        bool all;
        std::vector<P> out;
    } cases[] = {
        {{2, 3}, true, {{3, 2}, {3, 3}, {4, 3}}},
        {{3, 3}, true, {{4, 3}, {4, 4}, {5, 3}}},
        {{4, 3}, false, {{5, 2}, {5, 3}}},  // second-to-last row
        {{5, 3}, false, {}},                // last row
    };
    for (const Case& c : cases) {
        pro::List<pro::IntVec2> out;
        // The result says whether all three cells fit. On false the list still holds those that
        // do: from (4, 3) the third would be (6, 3), below the last row 5.
        EXPECT_EQ(board->getBigSlavePositions(c.master, out), c.all);
        EXPECT_EQ(std::vector<P>(out.begin(), out.end()), c.out) << c.master.x;
    }
}

}  // namespace
