#pragma once
// A chest (type 18, levels 1..3) of the dragon event: a tap opens it into a fixed set of kinds with random
// counts.

#include "items/MergeItem.h"

class ChestMergeItem : public MergeItem {
public:
    static constexpr int32_t TOP_LEVEL = 3;

    static ChestMergeItem* create();

    bool onClick() override;
    bool isMergable() override { return kind.level < TOP_LEVEL; }
    bool isMovable() override { return true; }

    /// Appends the kinds a chest of this level releases (the draw of a tap).
    void getSpawnKinds(pro::List<MergeKind>& out);
};
