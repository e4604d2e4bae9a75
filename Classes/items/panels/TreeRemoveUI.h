#pragma once
// The offer to clear a dead tree: the removal's time and its energy cost, under a "Remove" button.

#include "items/panels/ItemOfferUI.h"

class TreeMergeItem;

class TreeRemoveUI : public ItemLocalizedOfferUI {
public:
    static TreeRemoveUI* create() { return createPanel<TreeRemoveUI>(); }
    /// Loads "merge/additive/tree_remove.csb"; false when the tree has no removal record.
    bool initWithItem(TreeMergeItem* item, const std::function<void()>& onAccept);

    TreeMergeItem* item = nullptr;  // not owned
};
