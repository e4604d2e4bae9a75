// The board's frame: its data, geometry, and the answers it gives the board state.

#include "board/MergeBoardBase.h"

#include <cmath>

#include "board/MergeCell.h"
#include "data/ItemLevelLimits.h"
#include "data/MergeGameState.h"
#include "items/BigMergeItem.h"
#include "items/BubbleMergeItem.h"
#include "items/ItemUI.h"

MergeBoardBase::MergeBoardBase() = default;

// The board owns its cells and deletes them; items and bubbles only lose their pointer back to it.
MergeBoardBase::~MergeBoardBase() {
    for (int r = 0; r < MERGE_MAX_ROWS; ++r) {
        for (int c = 0; c < MERGE_MAX_COLS; ++c) {
            delete cellGrid[r][c];
            cellGrid[r][c] = nullptr;
        }
    }
    // Items still on the layers outlive the board by a moment when something else holds them; they must
    // not reach back into it.
    for (int r = 0; r < MERGE_MAX_ROWS; ++r) {
        for (int c = 0; c < MERGE_MAX_COLS; ++c) {
            if (itemGrid[r][c]) itemGrid[r][c]->board = nullptr;
        }
    }
    for (BubbleMergeItem* bubble : bubbleList)
        bubble->board = nullptr;
}

void MergeBoardBase::finalSave() {
    // A board that goes before it was built has nothing complete to store, so it skips the save.
    if (built) saveState(false);
}

// ---- Geometry ----

engine::Vec2 MergeBoardBase::cellPosOn(int row, int col, const engine::Size& cell, float boardHeight) {
    // Rows lie half a cell height apart and odd rows are shifted right by half a cell. Rows count
    // down from the top while y grows upward. With cells of 100 by 60, no margin and a height of
    // 600, cell (0, 0) is centred at (50, 570) and (1, 0) at (100, 540).
    const engine::Rect& m = gMergeBoardMargin;
    bool odd = row % 2 != 0;
    float x = m.origin.x + cell.width * (static_cast<float>(col) + (odd ? 1.0f : 0.5f));
    float y = boardHeight - (m.origin.y + cell.height * static_cast<float>(row + 1) / 2);
    return {x, y};
}

float MergeBoardBase::boardHeightOf(int rows, const engine::Size& cell) {
    // Overlapping rows add half a height each, plus one half for the last row's lower part: 10
    // rows of height 60 need 330 and the margin.
    return gMergeBoardMargin.size.height + cell.height / 2 * static_cast<float>(rows + 1);
}

engine::Vec2 MergeBoardBase::getCellPos(int row, int col) { return cellPosOn(row, col, cellSize, boardSize.height); }

engine::Vec2 MergeBoardBase::getCellWorldPos(int row, int col) {
    engine::Vec2 p = getCellPos(row, col);
    return mapLayer ? mapLayer->convertToWorldSpace(p) : p;
}

pro::IntVec2 MergeBoardBase::getSelectedRoughPositionLocal(const engine::Vec2& p) {
    const engine::Rect& m = gMergeBoardMargin;
    // Reverses cellPosOn without the odd-row shift, hence only roughly: it finds the last row
    // centred at or above the point and the last even-row column centred at or left of it. Floor,
    // unlike a cast, keeps points before the first centre negative, so the result can lie off the
    // board.
    float row = std::floor(2 * (boardSize.height - p.y - m.origin.y) / cellSize.height - 1);
    float col = std::floor((p.x - m.origin.x) / cellSize.width - 0.5f);
    return {static_cast<int>(row), static_cast<int>(col)};
}

bool MergeBoardBase::getNeighborPos(const pro::IntVec2& pos, pro::Direction4 dir, pro::IntVec2* out) const {
    // In these positions x is the row and y the column. The shift of odd rows moves their
    // neighbours one column right: above (2, 3) lie (1, 2) and (1, 3), above (3, 3) lie (2, 3) and
    // (2, 4).
    int odd = pos.x % 2 != 0 ? 1 : 0;
    pro::IntVec2 n;
    switch (dir) {
        case pro::DIRECTION4_LEFT_TOP:
            n = {pos.x - 1, pos.y - 1 + odd};
            break;
        case pro::DIRECTION4_TOP_RIGHT:
            n = {pos.x - 1, pos.y + odd};
            break;
        case pro::DIRECTION4_RIGHT_BOTTOM:
            n = {pos.x + 1, pos.y + odd};
            break;
        case pro::DIRECTION4_BOTTOM_LEFT:
            n = {pos.x + 1, pos.y - 1 + odd};
            break;
        default:
            return false;
    }
    // The position is written even when it lies outside the board; the return value tells whether
    // it may be used. An unknown direction leaves out untouched.
    if (out) *out = n;
    return isInside(n);
}

MergeCell* MergeBoardBase::getNeighborCell(const pro::IntVec2& pos, pro::Direction4 dir) const {
    pro::IntVec2 n;
    return getNeighborPos(pos, dir, &n) ? getCell(n) : nullptr;
}

MergeCell* MergeBoardBase::getNeighborCell(const MergeCell* cell, pro::Direction4 dir) const {
    return cell ? getNeighborCell({cell->row, cell->col}, dir) : nullptr;
}

int MergeBoardBase::getItemZorder(int row, const MergeCell* cell, const MergeItem* item) const {
    // Lower rows draw over higher ones. In row 5 an item gets 10, a big item's master 12, level
    // with the next row, and an item on a locked cell 0, five rows back.
    int z = 2 * row;
    if (auto* big = dynamic_cast<const BigMergeItem*>(item); big && big->isMaster()) z += 2;
    if (cell && cell->locked) z -= 10;
    return z;
}

int MergeBoardBase::getItemZorder(int row, int col) const {
    if (!isInside(row, col)) return 2 * row;
    return getItemZorder(row, cellGrid[row][col], itemGrid[row][col]);
}

int MergeBoardBase::getCellBorder(const MergeCell* cell) const {
    if (!cell || !cell->valid || !isInside(cell->row, cell->col)) return 0;
    int border = 0;
    for (pro::Direction4 dir : {pro::DIRECTION4_LEFT_TOP, pro::DIRECTION4_TOP_RIGHT, pro::DIRECTION4_RIGHT_BOTTOM,
                                pro::DIRECTION4_BOTTOM_LEFT}) {
        MergeCell* n = getNeighborCell(cell, dir);
        // The board's edge counts like an invalid neighbour. Each direction is visited once, so
        // none enters the sum twice; 0 means no open side, or a cell that is itself not valid.
        if (!n || !n->valid) border += dir;
    }
    return border;
}

// ---- What the board state asks ----

bool MergeBoardBase::getCellActive(int row, int col) {
    MergeCell* cell = getCell(row, col);
    return cell && cell->active;
}

MergeCellInfo MergeBoardBase::getCellInfo(int row, int col) const {
    MergeCell* cell = getCell(row, col);
    // Positions without a cell answer with a default info, so callers need no null check.
    return cell ? cell->getInfo() : MergeCellInfo();
}

MergeItemInfo MergeBoardBase::getItemInfo(int row, int col) {
    MergeItem* item = getItem(row, col);
    return item ? item->getInfo() : MergeItemInfo();
}

MergeItemInfo MergeBoardBase::getItemInfo(const MergeItem* item) { return item ? item->getInfo() : MergeItemInfo(); }

engine::Vec2 MergeBoardBase::getViewPosition() const {
    return contentNode ? contentNode->getPosition() : engine::Vec2(0, 0);
}

float MergeBoardBase::getViewScale() const { return contentNode ? contentNode->getScale() : 1.0f; }

void MergeBoardBase::forEachBubble(const std::function<void(engine::Vec2, const pro::List<MergeKind>&)>& fn) {
    // The loop walks the live list, so fn should read the bubbles and not add or remove any.
    for (BubbleMergeItem* bubble : bubbleList)
        fn(bubble->getPosition(), bubble->getContents());
}

// A board without castles keeps this answer; MergeBoard1 overrides it.
int MergeBoardBase::getCastleScore(int, int) { return 0; }
