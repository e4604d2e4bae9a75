#pragma once
// The tip over an animal or a gift item: the icon of what it wants or gives, or a clock while it works.

#include "items/panels/ItemResultTipUI.h"

class ItemStatusTipUI : public ItemResultTipUI {
public:
    static ItemStatusTipUI* create();

    /// Loads "merge/additive/item_status_tip.csb".
    bool init() override;
    /// The icon shown, the clock hidden.
    void setIcon(const MergeKind& kind) override;
    /// The clock shown, the icon hidden.
    void showWaiting();

    engine::Node* clock = nullptr;
};
