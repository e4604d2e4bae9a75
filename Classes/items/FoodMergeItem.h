#pragma once
// A food (type 7) of an animal index, thrown by a harvest: a tap collects every equal food on the living
// cells, each flying to the food counter and adding one food of its index when it arrives. A food whose
// flight is cut short (the scene goes first) is added then, and never twice.

#include "items/MergeItem.h"

class FoodMergeItem : public MergeItem {
public:
    /// Pop of a collected food: up to this far from vertical (degrees), 0.8 to 1 cell height long.
    static constexpr float POP_ANGLE = 75;
    static constexpr float POP_MIN = 0.8f;
    static constexpr float POP_MAX = 1.0f;

    static FoodMergeItem* create();

    bool onClick() override;
    bool isMovable() override { return true; }

    /// Leaves the board and flies to the food counter.
    void collect();
};
