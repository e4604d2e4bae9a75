#pragma once
// A diamond pickup (type 8, levels 1..7): a tap pays 3^(level - 1) diamonds.

#include "items/CurrencyMergeItem.h"

class DiamondMergeItem : public CurrencyMergeItem {
public:
    static constexpr int32_t TOP_LEVEL = 7;

    static DiamondMergeItem* create();

    int32_t getAmount() const override;
    int32_t getTopLevel() const override { return TOP_LEVEL; }

protected:
    void addWithEffect(const engine::Vec2& from, int amount) override;
};
