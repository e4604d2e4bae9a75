// The top fountain: the periodic gift from the start, with the level-9 fountain's picture.

#include "items/FountainMaxMergeItem.h"

#include "items/BalanceTables.h"

FountainMaxMergeItem* FountainMaxMergeItem::create() { return engine::makeAutoreleased<FountainMaxMergeItem>(); }

const GiftParam& FountainMaxMergeItem::getParam() const { return gFountainMaxGiftParam; }
