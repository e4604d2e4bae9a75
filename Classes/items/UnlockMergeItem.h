#pragma once
// An unlock item (type 3): the key chain of an animal. At the index's top level a tap flies it to an
// unclaimed cage of its index, which opens.

#include "items/MergeItem.h"

class CageMergeItem;

class UnlockMergeItem : public MergeItem {
public:
    static UnlockMergeItem* create();

    bool onClick() override;
    void initWithKind(const MergeKind& kind, MergeBoardBase* board) override;
    /// Below unlockMaxLevel of its index.
    bool isMergable() override;
    bool isMovable() override { return true; }
    void onStartLife() override;

    /// The arrow over a top-level key.
    void showArrow(bool show);

    engine::Node* arrow = nullptr;  // a child at z-order 1

private:
    /// Claims the cage and flies there (the view follows); the cage opens when the key lands.
    void flyToCage(CageMergeItem* cage);
};
