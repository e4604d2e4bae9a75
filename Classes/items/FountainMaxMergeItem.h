#pragma once
// The top fountain (type 24) of the dragon event: never merges, and gives its periodic gift from the
// start. Its picture is the level-9 fountain's.

#include "items/GiftMergeItem.h"

class FountainMaxMergeItem : public GiftMergeItem {
public:
    static FountainMaxMergeItem* create();

    const GiftParam& getParam() const override;
};
