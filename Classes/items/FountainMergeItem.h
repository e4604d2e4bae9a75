#pragma once
// A fountain (type 17, levels 1..9) of the dragon event: built for nothing; a finished fountain tells the
// board which region it opens. A level-9 fountain never merges and ignores taps.

#include "items/BuildingMergeItem.h"

class FountainMergeItem : public BuildingMergeItem {
public:
    static constexpr int32_t TOP_LEVEL = 9;

    static FountainMergeItem* create();

    bool isMergable() override { return isActive() && kind.level < TOP_LEVEL; }
    void onStartLife() override;
    /// gFountainBuildTimes[level - 1]; 0 outside the table.
    int32_t getBuildTime() const override;
    /// Also reports the level to the board (MergeBoard2::onFountainActivated).
    void activate() override;

protected:
    ItemUI* createOffer(const std::function<void()>& accept) override;
    bool payForWork() override { return true; }
    bool postsSnapshot() const override { return false; }
    void onBuiltClick() override;
    void onBuilt() override;
};
