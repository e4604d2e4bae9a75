#pragma once
// HalloweenDialog: the holiday gift of 31 October and 1 November, offered when the main island opens: a
// bubble holding a magic ball and a chest, and 50 energy, 100 gold and 50 diamonds. Claimed once ever
// (the stored "Haloweenday"); closed without claiming, it is offered again at the next entry.

#include "data/MergeKind.h"
#include "dialogs/GameDialog.h"

class HalloweenDialog : public GameDialog {
public:
    static constexpr MergeKind GIFT_BALL{ITEM_MAGICBALL, 0, 1, 0, 0};
    static constexpr MergeKind GIFT_BOX{ITEM_BOX, 0, 4, 0, 0};
    static constexpr int GIFT_ENERGY = 50;
    static constexpr int GIFT_GOLD = 100;
    static constexpr int GIFT_DIAMONDS = 50;

    static HalloweenDialog* create() { return createDialog<HalloweenDialog>(); }
    /// Shown at once on the scene when the gift is due (isDue); null otherwise.
    static HalloweenDialog* openIfDue(MergeGameSceneBase* scene);
    /// Whether the gift is due: the holiday, not yet claimed, a crown level above 3.
    static bool isDue();
    bool initWithScene(MergeGameSceneBase* scene);
    /// Pays the gift and remembers it.
    void addGift();
};
