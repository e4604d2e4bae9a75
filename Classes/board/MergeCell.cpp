/*
 * Holds one grid cell's flags and weak links to its decoration nodes, and spreads activation from
 * cell to cell. The cell stores no item and no neighbours; it asks the board for both each time,
 * so the board's grids stay the single source. Activation is a depth-first walk in which the
 * active flag doubles as the visited mark.
 */
#include "board/MergeCell.h"

#include "board/MergeBoardBase.h"
#include "data/ItemLevelLimits.h"
#include "data/MergeGameState.h"
#include "engine/scene/Node.h"
#include "items/BigMergeItem.h"
#include "pro/Grey.h"

namespace {

/// Items past which activation does not spread: they seal their neighbours until they go.
bool blocksActivation(const MergeKind& k) {
    switch (k.type) {
        case ITEM_RESOURCE:
        case ITEM_CAGE:
        case ITEM_DRAGON_RESOURCE1:
        case ITEM_DRAGON_RESOURCE2:
        case ITEM_ENERGY_RESOURCE:
            return true;
        default:
            return isCastle(k);
    }
}

}  // namespace

MergeCell::MergeCell(int row_, int col_, MergeBoardBase* board_, const MergeCellInfo& info)
    : row(row_),
      col(col_),
      valid(info.valid),
      region(info.region),
      cloudVariant(info.cloudVariant),
      active(info.active),
      cellTag(info.cellTag),
      board(board_) {
    MergeGameStateBase* s = board ? board->getState() : nullptr;
    // Evaluated once, so the board's state must exist before its cells are built; without a board
    // or state the cell starts locked.
    locked = !s || !s->isRegionUnlocked(region);
}

MergeCellInfo MergeCell::getInfo() const { return {valid, region, cloudVariant, active, cellTag}; }

MergeItem* MergeCell::getItem() const { return board ? board->getItem(row, col) : nullptr; }

MergeCell* MergeCell::getLeftTopCell() const {
    return board ? board->getNeighborCell(this, pro::DIRECTION4_LEFT_TOP) : nullptr;
}
MergeCell* MergeCell::getTopRightCell() const {
    return board ? board->getNeighborCell(this, pro::DIRECTION4_TOP_RIGHT) : nullptr;
}
MergeCell* MergeCell::getRightBottomCell() const {
    return board ? board->getNeighborCell(this, pro::DIRECTION4_RIGHT_BOTTOM) : nullptr;
}
MergeCell* MergeCell::getBottomLeftCell() const {
    return board ? board->getNeighborCell(this, pro::DIRECTION4_BOTTOM_LEFT) : nullptr;
}

void MergeCell::addNode(engine::Node* node) {
    if (!node) return;
    node->setCascadeOpacityEnabled(true);
    // Weak, so a node destroyed with its layer leaves an empty entry here, which the lookups below
    // skip.
    nodes.add(engine::WeakRef<engine::Node>(node));
}

engine::Node* MergeCell::findNode(const std::string& name) const {
    for (const auto& weak : nodes) {
        engine::Node* node = weak.get();
        if (node && node->getName() == name) return node;
    }
    return nullptr;
}

engine::Node* MergeCell::takeNode(const std::string& name) {
    for (int i = 0; i < nodes.count; ++i) {
        engine::Node* node = nodes[i].get();
        if (node && node->getName() == name) {
            nodes.remove(i);
            return node;
        }
    }
    return nullptr;
}

void MergeCell::activate() {
    if (active) return;
    // Set before any call below, because a castle's cells activate each other. Starting at a
    // slave, its master's cell activates all three slave cells, and the starting one returns at
    // the guard above instead of recursing forever.
    active = true;
    if (engine::Node* plate = findNode(CELL_NODE_PLATE)) pro::setBlackwhite(plate, false);
    if (MergeItem* item = getItem()) {
        engine::Ref<MergeItem> hold(item);  // starting a life may replace the item
        if (!isCastle(item->kind)) {
            pro::setBlackwhite(item, false);
            item->onStartLife();
        } else if (auto* big = dynamic_cast<BigMergeItem*>(item); big && big->isMaster()) {
            pro::List<pro::IntVec2> slaves;
            board->getBigSlavePositions({row, col}, slaves);
            for (const pro::IntVec2& p : slaves) {
                if (MergeCell* cell = board->getCell(p)) cell->activate();
            }
            big->onStartLife();
        } else if (big && big->getMaster()) {
            // A slave starts no life itself; it passes the call to the master's cell, which wakes
            // the whole block and starts the castle once.
            if (MergeCell* cell = big->getMaster()->getCell()) cell->activate();
        }
        // Tests the item that stood here before its life started, even if that has since replaced
        // it.
        if (blocksActivation(item->kind)) return;
    }
    pro::List<MergeCell*> spread;
    board->getNeighborCells(
        this,
        [this](MergeCell* cell, MergeItem*) {
            // A region border, a cloud or an invalid cell ends the walk in that direction.
            return cell && cell->valid && cell->region == region && !cell->locked && !cell->active;
        },
        spread);
    // An earlier cell's walk may already have reached a later one in this list; that call then
    // does nothing.
    for (MergeCell* cell : spread)
        cell->activate();
}
