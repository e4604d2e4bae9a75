#pragma once
// A wand (type 13): it never stays on the board. At the start of its life it flies to the wand counter
// and adds one permanent wand when it arrives (or when the flight is cut short, never twice); the board
// ignores touches meanwhile.

#include "items/MergeItem.h"

class WandMergeItem : public MergeItem {
public:
    static constexpr float FLIGHT_SECONDS = 0.7f;

    static WandMergeItem* create();

    void onStartLife() override;
};
