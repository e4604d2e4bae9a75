// The board's frame: cell centres, the neighbour rule of the staggered grid, z-orders, rough positions.

#include "board/BoardTestSupport.h"

using namespace board_test;

namespace {

class BoardGeometryTest : public BoardTest {};

TEST_F(BoardGeometryTest, CellCentresFollowTheStaggeredGrid) {
    MergeBoard1* board = build(Layout(10, 8));
    EXPECT_FLOAT_EQ(board->boardSize.width, 1560);
    EXPECT_NEAR(board->boardSize.height, 825.825, 1e-3);
    struct Case {
        int row, col;
        float x, y;
    } cases[] = {{0, 0, 325, 629.2f}, {1, 0, 390, 589.875f}, {2, 0, 325, 550.55f}, {9, 7, 1300, 275.275f}};
    for (const Case& c : cases) {
        engine::Vec2 p = board->getCellPos(c.row, c.col);
        EXPECT_NEAR(p.x, c.x, 1e-3) << c.row << " " << c.col;
        EXPECT_NEAR(p.y, c.y, 1e-3) << c.row << " " << c.col;
        // A centre lies on the edge of the rough grid; a point just below and right of it is inside.
        EXPECT_EQ(board->getSelectedRoughPositionLocal(p + engine::Vec2(1, -1)), pro::IntVec2(c.row, c.col));
    }
    MergeBoard1* empty = build(Layout(0, 0));
    EXPECT_FLOAT_EQ(empty->boardSize.width, 520);
    EXPECT_NEAR(empty->boardSize.height, 432.575, 1e-3);
}

TEST_F(BoardGeometryTest, NeighboursAreTheFourDiagonalsInsideTheGrid) {
    MergeBoard1* board = build(Layout(10, 8));
    const pro::IntVec2 none = pro::IntVec2::MINUS_ONE;
    struct Case {
        pro::IntVec2 from;
        int dir;
        pro::IntVec2 to;
    } cases[] = {
        {{4, 3}, 1, {3, 2}}, {{4, 3}, 2, {3, 3}}, {{4, 3}, 4, {5, 3}}, {{4, 3}, 8, {5, 2}},  // even row
        {{5, 3}, 1, {4, 3}}, {{5, 3}, 2, {4, 4}}, {{5, 3}, 4, {6, 4}}, {{5, 3}, 8, {6, 3}},  // odd row
        {{0, 4}, 1, none},   {{0, 4}, 2, none},                                              // top row
        {{4, 0}, 1, none},   {{4, 0}, 8, none},                                              // even row, left
        {{5, 7}, 2, none},   {{5, 7}, 4, none},                                              // odd row, right
        {{4, 3}, 0, none},   {{4, 3}, 3, none},   {{4, 3}, 5, none},   {{4, 3}, 6, none},   {{4, 3}, 7, none},
    };
    for (const Case& c : cases) {
        MergeCell* n = board->getNeighborCell(c.from, static_cast<pro::Direction4>(c.dir));
        pro::IntVec2 got = n ? pro::IntVec2(n->row, n->col) : none;
        EXPECT_EQ(got, c.to) << c.from.x << "," << c.from.y << " dir " << c.dir;
    }
    MergeCell* cell = board->getCell(4, 3);
    EXPECT_EQ(cell->getLeftTopCell(), board->getCell(3, 2));
    EXPECT_EQ(cell->getBottomLeftCell(), board->getCell(5, 2));
}

TEST_F(BoardGeometryTest, ItemsDrawByRowCastlesAboveCloudedBelow) {
    Layout layout(10, 8);
    layout.item(5, 0, GOLD1).item(5, 4, CASTLE1).cell(5, 6, cellValue(2)).item(5, 6, GOLD1);
    MergeBoard1* board = build(layout);
    EXPECT_EQ(board->getItem(5, 0)->getLocalZOrder(), 10);
    EXPECT_EQ(board->getItem(5, 4)->getLocalZOrder(), 12);
    EXPECT_EQ(board->getItem(5, 6)->getLocalZOrder(), 0);
    EXPECT_EQ(board->getCell(5, 6)->findNode(CELL_NODE_CLOUD)->getLocalZOrder(), 10);
    EXPECT_EQ(board->getItemZorder(5, 1), 10);   // an empty cell
    EXPECT_EQ(board->getItemZorder(20, 1), 40);  // off the grid
    // A castle stands between its master cell and the cell two rows below.
    engine::Vec2 mid = (board->getCellPos(5, 4) + board->getCellPos(7, 4)) * 0.5f;
    EXPECT_EQ(board->getItem(5, 4)->getPosition(), mid);
}

TEST_F(BoardGeometryTest, BordersCountTheMissingNeighbours) {
    Layout layout(4, 4);
    layout.cell(1, 1, INVALID_CELL);
    MergeBoard1* board = build(layout);
    EXPECT_EQ(board->getCellBorder(board->getCell(1, 1)), 0);  // invalid
    EXPECT_EQ(board->getCellBorder(board->getCell(0, 0)), 1 + 2 + 8);
    EXPECT_EQ(board->getCellBorder(board->getCell(2, 1)), 2);  // (1, 1) is its top-right
    EXPECT_EQ(board->getCellBorder(nullptr), 0);
}

}  // namespace
