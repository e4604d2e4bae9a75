// Grid searches. The grid is walked row by row, columns left to right; that order decides which cell
// wins wherever a caller takes the first result.

#include <algorithm>

#include "board/MergeBoardBase.h"
#include "board/MergeCell.h"
#include "items/MergeItem.h"
#include "pro/Math.h"

namespace {

// This order is also the order in which neighbours are tested and added to the results.
constexpr pro::Direction4 DIAGONALS[] = {pro::DIRECTION4_LEFT_TOP, pro::DIRECTION4_TOP_RIGHT,
                                         pro::DIRECTION4_RIGHT_BOTTOM, pro::DIRECTION4_BOTTOM_LEFT};

/// The exchange sort the searches share: position i against every later one, swapping only when the
/// earlier key is strictly greater. Not stable, and meant so: ties keep the order it leaves them in.
void sortBySortKey(pro::List<MergeCell*>& cells) {
    for (int i = 0; i < cells.count; ++i) {
        for (int j = i + 1; j < cells.count; ++j) {
            // Keys 2a, 2b, 1 become 1, 2b, 2a: moving the 1 forward throws 2a behind 2b.
            if (cells[i]->sortKey > cells[j]->sortKey) std::swap(cells[i], cells[j]);
        }
    }
}

}  // namespace

// Accepts null and answers false, which lets getNearCells pass it positions where there is no
// cell.
bool MergeBoardBase::isEmptyCell(MergeCell* cell) { return cell && cell->isLiving() && !cell->getItem(); }

void MergeBoardBase::getNeighborCells(const MergeCell* cell, const CellItemTest& test, pro::List<MergeCell*>& out) {
    if (!cell) return;
    for (pro::Direction4 dir : DIAGONALS) {
        MergeCell* n = getNeighborCell(cell, dir);
        // What out already holds is skipped without being tested, so a caller can put cells in
        // beforehand to keep them from being added again.
        if (!n || out.indexOf(n) >= 0) continue;
        if (test(n, n->getItem())) out.add(n);
    }
}

void MergeBoardBase::getNeighborCells(const pro::List<MergeCell*>& cells, const CellItemTest& test,
                                      pro::List<MergeCell*>& out) {
    // All calls share out, so a cell next to two of the sources is added once. A source can itself
    // be added as the neighbour of another.
    for (MergeCell* cell : cells)
        getNeighborCells(cell, test, out);
}

void MergeBoardBase::getNeighborItems(const MergeItem* item, const CellItemTest& test, pro::List<MergeItem*>& out) {
    if (!item) return;
    for (pro::Direction4 dir : DIAGONALS) {
        // Neighbours are taken from the item's own row and column, which must therefore be
        // current. Unlike the search for cells, this one drops invalid cells before the test.
        MergeCell* n = getNeighborCell(pro::IntVec2{item->row, item->col}, dir);
        if (!n || !n->valid) continue;
        MergeItem* other = n->getItem();
        if (!other || out.indexOf(other) >= 0) continue;
        if (test(n, other)) out.add(other);
    }
}

void MergeBoardBase::getNeighborItems(const pro::List<MergeItem*>& items, const CellItemTest& test,
                                      pro::List<MergeItem*>& out) {
    for (MergeItem* item : items)
        getNeighborItems(item, test, out);
}

// Appends to out and returns how many this call added, not the size of the list. The test gets the
// grid entry unchecked, so it has to cope with null itself.
int MergeBoardBase::getCells(const CellTest& test, pro::List<MergeCell*>& out, bool unique) {
    int added = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            MergeCell* cell = cellGrid[r][c];
            if (unique && out.indexOf(cell) >= 0) continue;
            if (test(cell)) {
                out.add(cell);
                ++added;
            }
        }
    }
    return added;
}

// The test may be given a null item, for an empty cell. If it accepts one, null goes into items
// too, which keeps both lists in step when they start out empty. Either list may be null, and with
// both null the call just counts.
int MergeBoardBase::getUnlockedCellsAndItems(const CellItemTest& test, pro::List<MergeCell*>* cells,
                                             pro::List<MergeItem*>* items) {
    int accepted = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            MergeCell* cell = cellGrid[r][c];
            if (!cell || !cell->valid || cell->locked) continue;
            MergeItem* item = itemGrid[r][c];
            if (!test(cell, item)) continue;
            if (cells) cells->add(cell);
            if (items) items->add(item);
            ++accepted;
        }
    }
    return accepted;
}

int MergeBoardBase::getActiveCellsAndItems(const CellItemTest& test, pro::List<MergeCell*>* cells,
                                           pro::List<MergeItem*>* items) {
    return getUnlockedCellsAndItems(
        [&test](MergeCell* cell, MergeItem* item) { return cell->active && test(cell, item); }, cells, items);
}

bool MergeBoardBase::hasEmptySpace(int n) {
    // Zero or a negative n still asks for one empty cell.
    int needed = std::max(n, 1), found = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (isEmptyCell(cellGrid[r][c]) && ++found >= needed) return true;
        }
    }
    return false;
}

// Walks outwards in rings of equal row steps plus column steps, testing 4 * i positions in ring i.
// These are steps in the grid, not distances on the map, so callers that need the truly nearest
// cell measure again. The test must accept null, since rings run over the grid's edge.
void MergeBoardBase::getNearCells(int row, int col, int maxCount, const CellTest& test, pro::List<MergeCell*>& out,
                                  bool includeSelf) {
    auto visit = [&](int r, int c) {
        MergeCell* cell = getCell(r, c);
        if (test(cell)) out.add(cell);
    };
    if (includeSelf) visit(row, col);
    int reach = std::max(row, rows - row) + std::max(col, cols - col);
    for (int i = 1; i < reach; ++i) {
        // Each k takes one position on each of the ring's four sides. For i = 2, k = 0 gives the
        // tips two steps away along the row and the column, and k = 1 the four positions one row
        // and one column away.
        for (int k = 0; k < i; ++k) {
            visit(row - k, col - i + k);
            visit(row - i + k, col + k);
            visit(row + k, col + i - k);
            visit(row + i - k, col - k);
            // Checked after four visits, so out can end with a few more than maxCount. Entries
            // that were in out before the call count as well.
            if (out.count >= maxCount) return;
        }
    }
}

void MergeBoardBase::getEmptyCells(int row, int col, int n, pro::List<MergeCell*>& out, bool includeSelf) {
    getNearCells(row, col, n, isEmptyCell, out, includeSelf);
}

MergeCell* MergeBoardBase::getNearestEmptyCell(int row, int col, bool includeSelf) {
    pro::List<MergeCell*> candidates;
    getNearCells(row, col, 4, isEmptyCell, candidates, includeSelf);
    if (candidates.empty()) return nullptr;
    engine::Vec2 centre = getCellPos(row, col);
    // The few candidates are near in grid steps; the squared distance between cell centres now
    // picks among them. This overwrites sortKey on the cells, so no key set earlier survives the
    // call.
    for (MergeCell* cell : candidates)
        cell->sortKey = pro::Math::squaredDistance(getCellPos(cell->row, cell->col), centre);
    sortBySortKey(candidates);
    return candidates[0];
}

// Prefers the empty cell closest to an item of the same kind near the start, and falls back to the
// one closest to the start itself when that gives none. Returns null when no empty cell is found.
MergeCell* MergeBoardBase::getNearestEmptyCell(int row, int col, const MergeKind& kind, bool includeSelf) {
    pro::List<MergeCell*> partners;
    // The start cell is always searched for a partner, whatever includeSelf says; that flag
    // governs just the empty cells.
    getNearCells(
        row, col, 4,
        [&kind](MergeCell* cell) {
            MergeItem* item = cell ? cell->getItem() : nullptr;
            return item && cell->valid && !cell->locked && sameItem(item->kind, kind);
        },
        partners, true);
    pro::List<MergeCell*> candidates;
    getNearCells(row, col, 200, isEmptyCell, candidates, includeSelf);
    if (candidates.empty()) return nullptr;

    // An area, so it compares with squared distances; it is the starting limit that a candidate
    // has to beat.
    float bound = boardSize.width * boardSize.height;
    MergeCell* best = nullptr;
    for (MergeCell* cell : candidates) {
        engine::Vec2 at = getCellPos(cell->row, cell->col);
        for (MergeCell* partner : partners) {
            float d = pro::Math::squaredDistance(at, getCellPos(partner->row, partner->col));
            // Strictly less, so on a tie the candidate found earlier, in ring order, stays.
            if (d < bound) {
                best = cell;
                bound = d;
            }
        }
    }
    if (best) return best;
    engine::Vec2 centre = getCellPos(row, col);
    // The bound still has its starting value here, because it is lowered only together with
    // setting best.
    for (MergeCell* cell : candidates) {
        float d = pro::Math::squaredDistance(getCellPos(cell->row, cell->col), centre);
        if (d < bound) {
            best = cell;
            bound = d;
        }
    }
    return best;
}

// Gives the three other positions of a big item whose master is at the top: two in the next row
// and one two rows down. Only the grid's limits are checked, not what stands there. On false, out
// may already hold some of the positions.
bool MergeBoardBase::getBigSlavePositions(const pro::IntVec2& master, pro::List<pro::IntVec2>& out) const {
    // Odd rows sit half a cell to the right, which shifts the middle pair. Master {4, 3} gives {5,
    // 2}, {5, 3} and {6, 3}; master {5, 3} gives {6, 3}, {6, 4} and {7, 3}.
    int r = master.x, c = master.y, odd = r % 2 != 0 ? 1 : 0;
    for (pro::IntVec2 p : {pro::IntVec2{r + 1, c - 1 + odd}, pro::IntVec2{r + 1, c + odd}, pro::IntVec2{r + 2, c}}) {
        if (!isInside(p)) return false;
        out.add(p);
    }
    return true;
}
