#pragma once
// The dragon event's chain of wishes (type 15, levels 1..9).

#include "items/HintChainMergeItem.h"

class WishMergeItem : public HintChainMergeItem {
public:
    static WishMergeItem* create();
};
