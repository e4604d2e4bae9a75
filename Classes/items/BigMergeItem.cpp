/*
 * Creates autoreleased four-cell items that start with no master, so isMaster() stays false until
 * setMaster() is called.
 */
#include "items/BigMergeItem.h"

BigMergeItem* BigMergeItem::create() {
    auto* item = new BigMergeItem();
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

void BigMergeItem::initWithKind(const MergeKind& kind, MergeBoardBase* board) {
    MergeItem::initWithKind(kind, board);
    master_ = nullptr;
}
