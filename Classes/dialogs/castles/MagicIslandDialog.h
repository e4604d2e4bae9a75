#pragma once
// A magic island: a clouded region (90..99) that play does not open but diamonds buy. The dialog names
// its price; buying spends the diamonds and the board clears the region's clouds. Short of diamonds, the
// shop opens on its Diamond tab and nothing is spent.
//
// Layout "merge/scene/MagicIslandDlg.csb": "title", "btn_close", "text", "diamond", "btn_unlock" ("label").

#include "dialogs/GameDialog.h"

constexpr int FIRST_MAGIC_REGION = 90;
constexpr int LAST_MAGIC_REGION = 99;
/// The diamonds of region r at r - 90.
inline constexpr int gMagicIslandCosts[10] = {299, 499, 688, 899, 1099, 1099, 1099, 1099, 1099, 1099};

constexpr bool isMagicIsland(int region) { return region >= FIRST_MAGIC_REGION && region <= LAST_MAGIC_REGION; }
/// The price of a magic island; 0 for any other region.
constexpr int magicIslandPrice(int region) { return isMagicIsland(region) ? gMagicIslandCosts[region - 90] : 0; }
/// The number the description of a region tells.
constexpr int magicIslandTreasures(int region) { return region == 91 ? 14 : region == 92 ? 23 : 1; }

class MagicIslandDialog : public GameDialog {
public:
    static MagicIslandDialog* create() { return createDialog<MagicIslandDialog>(); }
    /// The dialog of a magic island at its price; null for any other region, which is not for sale.
    static MagicIslandDialog* createForRegion(int region, MergeGameSceneBase* scene);
    virtual void initWithDialog(int region, int price, MergeGameSceneBase* scene);
};
