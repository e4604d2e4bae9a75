#pragma once
// The dragon event's two plain merge chains (wishes and flowers, levels 1..9): they only merge, and a tap
// below the top level shows the item hint.

#include "items/MergeItem.h"

class HintChainMergeItem : public MergeItem {
public:
    static constexpr int32_t TOP_LEVEL = 9;

    bool onClick() override;
    bool isMergable() override { return kind.level < TOP_LEVEL; }
    bool isMovable() override { return true; }
};
