#pragma once
// An energy pickup of the dragon event (type 19, levels 1..4): a tap pays 3^(level) energy.

#include "items/CurrencyMergeItem.h"

class EnergyMergeItem : public CurrencyMergeItem {
public:
    static constexpr int32_t TOP_LEVEL = 4;

    static EnergyMergeItem* create();

    int32_t getAmount() const override;
    int32_t getTopLevel() const override { return TOP_LEVEL; }

protected:
    void addWithEffect(const engine::Vec2& from, int amount) override;
};
