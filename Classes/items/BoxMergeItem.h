#pragma once
// A treasure box (type 11, levels 1..4): a tap opens it into a weighted random set of items, its trees
// and houses for the animals the player works on; a level-3 box adds a glass holding a level-3 diamond.

#include "items/MergeItem.h"

class BoxMergeItem : public MergeItem {
public:
    static constexpr int32_t TOP_LEVEL = 4;
    /// The glass a level-3 box adds.
    static constexpr int32_t GLASS_BOX_LEVEL = 3;
    static constexpr MergeKind GLASS_BOX_CONTENT{ITEM_DIAMOND, 0, 3, 0, 0};

    static BoxMergeItem* create();

    bool onClick() override;
    bool isMergable() override { return kind.level < TOP_LEVEL; }
    bool isMovable() override { return true; }

    /// Appends the kinds a box of this level releases.
    void getSpawnKinds(pro::List<MergeKind>& out);
};

struct BoxParam;
/// The draw of a box row: count draws by weight; houses take houseAnimal, trees treeAnimal while the tree
/// quota lasts (a draw past it gives nothing). The board's choices come in as values.
void drawBoxKinds(const BoxParam& row, int treeAnimal, int houseAnimal, pro::List<MergeKind>& out);
