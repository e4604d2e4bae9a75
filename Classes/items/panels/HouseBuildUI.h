#pragma once
// The offer to build an unfinished house: the build time under a "Build" button. The fountain's offer uses
// the same layout, "merge/additive/house_build.csb".

#include "items/panels/ItemOfferUI.h"

class HouseMergeItem;

class HouseBuildUI : public ItemLocalizedOfferUI {
public:
    static HouseBuildUI* create() { return createPanel<HouseBuildUI>(); }
    bool initWithItem(HouseMergeItem* item, const std::function<void()>& onAccept);

    HouseMergeItem* item = nullptr;  // not owned
};
