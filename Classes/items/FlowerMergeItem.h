#pragma once
// The dragon event's chain of flowers (type 16, levels 1..9).

#include "items/HintChainMergeItem.h"

class FlowerMergeItem : public HintChainMergeItem {
public:
    static FlowerMergeItem* create();
};
