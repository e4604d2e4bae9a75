/*
 * Checks a live board for broken bookkeeping without changing it: the grid against the nodes on
 * the item and moving layers, and the wand counts in the player data against the items that hold
 * wands. Each check returns an empty string when its rules hold, or a description of the first
 * breach found. isAtRest tells whether the board is idle, which decides how strict checkGrid may
 * be.
 */
#include "BoardInvariants.h"

#include <fmt/format.h>

#include <set>

#include "board/MergeBoardBase.h"
#include "data/MergeGameData.h"
#include "items/BubbleMergeItem.h"
#include "items/FoodMergeItem.h"
#include "items/MergeItem.h"
#include "items/WandMergeItem.h"
#include "items/WorkMergeItem.h"

namespace survive {

namespace {

std::string describe(const MergeItem* item) {
    const MergeKind& k = item->kind;
    return fmt::format("item {}/{}/{}/{} at {} {}", k.type, k.index, k.level, k.extra, item->row, item->col);
}

/// A wand or a food taken from the board: off the grid from the start of the flight that ends it.
bool isFlyingOff(const MergeItem* item) {
    return (dynamic_cast<const WandMergeItem*>(item) || dynamic_cast<const FoodMergeItem*>(item)) &&
           item->getNumberOfRunningActions() > 0;
}

}  // namespace

// Works in two passes: grid to nodes, collecting the items met, then nodes back to that set.
// Unless atRest is set, items on the moving layer and wands or foods in flight are tolerated.
std::string checkGrid(const MergeBoardBase& board, bool atRest) {
    std::set<const MergeItem*> entered;
    for (int r = 0; r < board.rows; ++r) {
        for (int c = 0; c < board.cols; ++c) {
            const MergeItem* item = board.itemGrid[r][c];
            if (!item) continue;
            if (!entered.insert(item).second)
                return fmt::format("{} is entered twice, again at {} {}", describe(item), r, c);
            if (item->row != r || item->col != c)
                return fmt::format("the grid holds {} at {} {}", describe(item), r, c);
            if (item->getParent() != board.itemLayer && (atRest || item->getParent() != board.movingLayer))
                return fmt::format("{} is in the grid but not on the item layer", describe(item));
            if (item->board != &board) return fmt::format("{} belongs to another board", describe(item));
        }
    }
    // Bubbles are item nodes that need no grid entry, so the second pass skips them.
    std::set<const MergeItem*> bubbles(board.bubbleList.begin(), board.bubbleList.end());
    for (const engine::Node* layer : {board.itemLayer, board.movingLayer}) {
        for (const engine::Node* node : layer->getChildren()) {
            const auto* item = dynamic_cast<const MergeItem*>(node);
            if (!item || bubbles.count(item) || entered.count(item) || (!atRest && isFlyingOff(item))) continue;
            return fmt::format("{} is a node on the {} layer without its grid entry", describe(item),
                               layer == board.itemLayer ? "item" : "moving");
        }
    }
    return {};
}

// Wands are counted on boards of type 0 alone; others pass unchecked. With 6 owned and 4
// available, exactly 2 items must hold one.
std::string checkWands(const MergeBoardBase& board) {
    if (board.getType() != 0) return {};
    int holding = 0;
    for (int r = 0; r < board.rows; ++r) {
        for (int c = 0; c < board.cols; ++c) {
            const auto* work = dynamic_cast<const WorkMergeItem*>(board.itemGrid[r][c]);
            holding += work && work->holdsWandNow();
        }
    }
    const MergeGameData& data = *MergeGameData::getInstance();
    if (data.wandCount < 0 || data.wandCount > data.wandNumber)
        return fmt::format("{} wands available of {} owned", data.wandCount, data.wandNumber);
    if (data.wandNumber - data.wandCount != holding)
        return fmt::format("{} of {} wands are lent, but the board's items hold {}", data.wandNumber - data.wandCount,
                           data.wandNumber, holding);
    return {};
}

// Idle means no work counted as busy and no component or item under a drag.
bool isAtRest(const MergeBoardBase& board) {
    return board.busyCount == 0 && !board.drag.touchedComponent.get() && !board.drag.draggedItem.get();
}

}  // namespace survive
