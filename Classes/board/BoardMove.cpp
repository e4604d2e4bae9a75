// Moving items between cells outside a merge: pushing one aside, the 2 x 2 castle, and carrying an item
// node between the item layer and the moving layer so a dragged or flying item is drawn above the grid.

#include "board/MergeBoardBase.h"
#include "board/MergeCell.h"
#include "board/MergeRules.h"
#include "engine/action/Actions.h"
#include "items/MergeItem.h"

namespace {

/// Seconds of a pushed item's slide to its new cell.
constexpr float SHIFT_TIME = 0.2f;

/// Moves a node to another layer: its position stands, since the board's layers share one space, and its
/// running actions go on.
void changeLayer(MergeItem* item, engine::Node* layer) {
    if (!layer || item->getParent() == layer) return;
    engine::Ref<MergeItem> keep(item);
    int z = item->getLocalZOrder();
    item->removeFromParentAndCleanup(false);
    layer->addChild(item, z);
}

}  // namespace

void MergeBoardBase::makeAsEffect(MergeItem* item) {
    if (item && item->board == this) changeLayer(item, movingLayer);
}

void MergeBoardBase::makeAsItem(MergeItem* item) {
    if (item && item->board == this) changeLayer(item, itemLayer);
}

void MergeBoardBase::shiftItem(const pro::IntVec2& pos, MergeItem* item) {
    if (!item) return;
    MergeCell* cell = getNearestEmptyCell(pos.x, pos.y, false);
    if (!cell) {
        // No free cell on the whole board (the callers free one first, so only a board in trouble gets
        // here): the item stays where it stood, back on its own cell or the one it was pushed from if free.
        pro::IntVec2 home = isInside(item->row, item->col) ? pro::IntVec2{item->row, item->col} : pos;
        if (!getItem(home)) locateItem(item, home);
        return;
    }
    item->row = cell->row;
    item->col = cell->col;
    itemGrid[cell->row][cell->col] = item;
    item->setLocalZOrder(2 * cell->row);
    // The hold lives in the arrival callback: an item destroyed mid-slide takes it along.
    std::shared_ptr<void> busy = holdBusy();
    item->runAction(engine::Sequence::create(
        {engine::EaseSineOut::create(engine::MoveTo::create(SHIFT_TIME, getCellPos(cell->row, cell->col))),
         engine::CallFunc::create([busy]() mutable { busy.reset(); })}));
}

namespace {

/// The four positions a castle covers with its master at p; empty when a cell would lie off the grid.
pro::List<pro::IntVec2> blockAt(const MergeBoardBase* board, const pro::IntVec2& p) {
    pro::List<pro::IntVec2> block;
    block.add(p);
    if (!board->isInside(p) || !board->getBigSlavePositions(p, block)) block.clear();
    return block;
}

}  // namespace

bool MergeBoardBase::canResideBigItem(MergeItem* master, const pro::IntVec2& pos) {
    if (!master) return false;
    pro::List<pro::IntVec2> old = blockAt(this, {master->row, master->col});
    pro::List<pro::IntVec2> block = blockAt(this, pos);
    if (block.empty()) return false;
    for (const pro::IntVec2& p : block) {
        if (old.indexOf(p) >= 0) continue;  // the castle may overlap its own cells
        MergeCell* cell = getCell(p);
        if (!cell || !cell->isLiving()) return false;
        MergeItem* item = getItem(p);
        if (item && (!item->isMovable() || isCastlePart(item->kind))) return false;
    }
    return true;
}

bool MergeBoardBase::moveBigItem(const pro::IntVec2& from, const pro::IntVec2& to) {
    pro::List<pro::IntVec2> old = blockAt(this, from);
    pro::List<pro::IntVec2> block = blockAt(this, to);
    if (old.empty() || block.empty()) return false;
    constexpr int N = 4;
    engine::Ref<MergeItem> castle[N], displaced[N];
    auto entry = [this](const pro::IntVec2& p) -> MergeItem*& { return itemGrid[p.x][p.y]; };
    for (int j = 0; j < N; ++j) {
        castle[j] = entry(old[j]);
        entry(old[j]) = nullptr;
    }
    for (int j = 0; j < N; ++j)
        displaced[j] = entry(block[j]);

    // A dry run on the grid entries alone: every displaced item must find a free cell, in the order the
    // pushes will take them; otherwise nothing moves and nothing is lost.
    for (int j = 0; j < N; ++j)
        entry(block[j]) = castle[j].get();
    MergeCell* reserved[N] = {};
    bool fits = true;
    for (int j = 0; j < N && fits; ++j) {
        if (!displaced[j]) continue;
        reserved[j] = getNearestEmptyCell(block[j].x, block[j].y, false);
        if (reserved[j]) {
            entry({reserved[j]->row, reserved[j]->col}) = displaced[j].get();
        } else {
            fits = false;
        }
    }
    for (int j = 0; j < N; ++j) {
        if (reserved[j]) entry({reserved[j]->row, reserved[j]->col}) = nullptr;
    }
    for (int j = 0; j < N; ++j)
        entry(block[j]) = displaced[j].get();
    if (!fits) {
        for (int j = 0; j < N; ++j)
            entry(old[j]) = castle[j].get();
        return false;
    }

    for (int j = 0; j < N; ++j)
        entry(block[j]) = nullptr;
    for (int j = 0; j < N; ++j) {
        if (castle[j]) locateItem(castle[j].get(), block[j]);
    }
    for (int j = 0; j < N; ++j) {
        if (!displaced[j]) continue;
        displaced[j]->row = displaced[j]->col = -1;
        shiftItem(block[j], displaced[j].get());
    }
    return true;
}
