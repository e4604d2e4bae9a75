#pragma once
// The offer to build an unfinished fountain (the house's layout and button).

#include "items/panels/ItemOfferUI.h"

class FountainMergeItem;

class FountainBuildUI : public ItemLocalizedOfferUI {
public:
    static FountainBuildUI* create() { return createPanel<FountainBuildUI>(); }
    bool initWithItem(FountainMergeItem* item, const std::function<void()>& onAccept);

    FountainMergeItem* item = nullptr;  // not owned
};
