/*
 * Creates bubbles, fills them with kinds whose time is reset to zero, and notifies the board
 * before the base class destroys them.
 */
#include "items/BubbleMergeItem.h"

#include "board/MergeBoardBase.h"

BubbleMergeItem* BubbleMergeItem::create() {
    auto* bubble = new BubbleMergeItem();
    if (!bubble->init()) {
        delete bubble;
        return nullptr;
    }
    bubble->autorelease();
    return bubble;
}

void BubbleMergeItem::addContent(const MergeKind& kind, int count) {
    MergeKind k = kind;
    k.time = 0;
    for (int i = 0; i < count; ++i)
        contents_.add(k);
}

void BubbleMergeItem::addContent(const pro::List<MergeKind>& kinds) {
    for (const MergeKind& k : kinds)
        addContent(k, 1);
}

void BubbleMergeItem::destroy() {
    // Keeps the bubble alive until the base destroy returns, whatever references are dropped
    // meanwhile.
    engine::Ref<BubbleMergeItem> self(this);
    if (board) board->notifyBubbleDestroy(this);
    MergeItem::destroy();
}
