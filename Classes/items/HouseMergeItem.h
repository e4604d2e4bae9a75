#pragma once
// A house (type 5 below its theme's castle level): built for a magic wand held while it builds; a
// finished house reports its activation to the tasks. Houses of the level below the castle merge into it.

#include "items/BuildingMergeItem.h"

class HouseMergeItem : public BuildingMergeItem {
public:
    static HouseMergeItem* create();

    /// gHouseBuildTimes[index - 1][level - 1]; 0 outside the table.
    int32_t getBuildTime() const override;

protected:
    ItemUI* createOffer(const std::function<void()>& accept) override;
    /// A wand (none: the extra-wand dialog).
    bool payForWork() override;
    bool holdsWand() const override { return true; }
    void onBuiltClick() override;
    /// The activation report and sound 5.
    void onBuilt() override;
};

/// The item is a house standing built: a house an active castle of its index would eat.
bool isActiveHouse(const MergeItem* item);
