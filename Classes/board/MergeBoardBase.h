#pragma once
// The board of one game mode, as the layers below it see it: the grid queries the task generator asks,
// and what the board state pulls from the board at every save. The boards implement it.
//
// Grid positions are (row, column) in pro::IntVec2 {x = row, y = column}.

#include <functional>

#include "data/MergeBoardInfo.h"
#include "engine/core/Types.h"
#include "pro/IntVec2.h"
#include "pro/List.h"

class MergeCell;
class MergeItem;

class MergeBoardBase {
public:
    /// A test on a cell and the item standing on it (null on an empty cell).
    using CellItemTest = std::function<bool(MergeCell*, MergeItem*)>;

    virtual ~MergeBoardBase() = default;

    /// 0 for the main island's board, 1 for the dragon event's.
    virtual int getType() const = 0;
    /// Centre of a cell in board coordinates.
    virtual engine::Vec2 getCellPos(const pro::IntVec2& pos) = 0;

    // Grid searches, row by row. Each (cell, item) pair of the valid, unlocked cells (for the second: also
    // active) goes to the test; accepted cells and items are appended to the lists that are given. Both
    // return the number accepted.
    virtual int getUnlockedCellsAndItems(const CellItemTest& test, pro::List<MergeCell*>* cells,
                                         pro::List<MergeItem*>* items) = 0;
    virtual int getActiveCellsAndItems(const CellItemTest& test, pro::List<MergeCell*>* cells,
                                       pro::List<MergeItem*>* items) = 0;

    /// The cell's active flag; false outside the grid.
    virtual bool getCellActive(int row, int col) = 0;
    /// The record of the item on a cell; empty outside the grid or on an empty cell.
    virtual MergeItemInfo getItemInfo(int row, int col) = 0;
    /// The record of an item of this board (its kind, all five fields).
    virtual MergeItemInfo getItemInfo(const MergeItem* item) = 0;

    // The view and what floats over it, for the board state.

    /// Position (the scroll offset) and scale (the zoom) of the content node.
    virtual engine::Vec2 getViewPosition() const = 0;
    virtual float getViewScale() const = 0;
    /// Calls fn with the node position and the contents of every floating bubble, in the board's order.
    virtual void forEachBubble(const std::function<void(engine::Vec2, const pro::List<MergeKind>&)>& fn) = 0;
    /// The score of the castle covering the cell (any of its four cells); 0 when no castle does.
    virtual int getCastleScore(int row, int col) = 0;
    /// The witch's level and remaining life; false on a board without a witch.
    virtual bool getWitch(int& level, int& life) = 0;
};
