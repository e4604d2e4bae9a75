#pragma once
// A cage (type 4) holding a caged animal of its index; the top unlock item of the index opens it into the
// freed animal.

#include "items/MergeItem.h"

class CageMergeItem : public MergeItem {
public:
    static CageMergeItem* create();

    bool onClick() override;
    /// Shows the caged animal behind the bars (a picture only, not on the grid).
    void initWithKind(const MergeKind& kind, MergeBoardBase* board) override;
    bool isMovable() override { return true; }

    /// The key arrived: "open", then the freed animal (level 0) takes the cage's cell.
    void unlock();

    /// A key is already flying here.
    bool claimed = false;
};
