#pragma once
// The currency pickups: gold and diamonds (1, 3, 9 ... 729 by level 1..7) and the dragon event's energy
// (3, 9, 27, 81 by level 1..4). A tap flies the amount to the scene's bar and removes the item.

#include "items/MergeItem.h"

class CurrencyMergeItem : public MergeItem {
public:
    bool onClick() override;
    bool isMergable() override { return kind.level < getTopLevel(); }
    bool isMovable() override { return true; }

    /// What a tap on an item of that level pays; 0 outside the levels.
    virtual int32_t getAmount() const = 0;
    virtual int32_t getTopLevel() const = 0;

protected:
    /// The scene's fly effect that books the amount.
    virtual void addWithEffect(const engine::Vec2& from, int amount) = 0;
};

/// 3^power for power 0..19; 0 outside.
constexpr int32_t powerOfThree(int power) {
    if (power < 0 || power > 19) return 0;
    int32_t v = 1;
    for (int i = 0; i < power; ++i)
        v *= 3;
    return v;
}
