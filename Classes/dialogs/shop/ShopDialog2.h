#pragma once
// The dragon event's shop (see ShopBase for what both shops share): starry chests and the first puddle for
// diamonds on its Building page, energy for gold, gold for diamonds, and where diamonds are earned. It has
// no Food page, no free box, no free energy and no energy by video. Items bought gather in one bubble that
// lands on the event's board as the shop closes. It opens at any level, always at once.
//
// Layout "merge/scene/ShopDlg2.csb": the shop frame with its five tabs, Building cells "1".."4" (each
// "label", "icon", "btn" with its price "lbl_cn_0"), an empty Food page, the Energy card "3"/"1" with
// "icon" and "btn", "bubble_pos".

#include <array>

#include "data/MergeKind.h"
#include "dialogs/shop/ShopBase.h"

/// The dragon event's offers: [tab][row] is a price, [tab + 5][row] what it buys (the Building rows buy
/// one item each, so their amounts are not read).
inline constexpr int gShop2Table[10][10] = {
    {10, 25, 65, 5},  // Building: diamonds
    {},
    {300},                          // Energy: gold
    {49, 99, 199, 499, 999, 1999},  // Gold: diamonds
    {},
    {1, 1, 1, 1},
    {},
    {80},                                 // energy
    {300, 700, 1500, 4000, 9000, 20000},  // gold
    {},
};
constexpr int SHOP2_BUILDING_ROWS = 4;
/// What each Building row sells.
inline constexpr std::array<MergeKind, SHOP2_BUILDING_ROWS> gShop2BuildingKinds = {{
    {ITEM_CHEST, 0, 1, 0, 0},
    {ITEM_CHEST, 0, 2, 0, 0},
    {ITEM_CHEST, 0, 3, 0, 0},
    {ITEM_FOUNTAIN, 0, 1, 0, 0},
}};

/// The rows' names (localisation keys) by [tab][row]; the Food page has no rows, and the Diamond page's
/// rows say where diamonds are earned (ShopBase).
inline constexpr const char* gShop2ItemsNames[SHOP_TABS][6] = {
    {"Small Starry Sky Chest", "Starry Sky Chest", "Large Starry Sky Chest", "Small Puddle"},
    {},
    {"Energy"},
    {"Gold", "Gold", "Gold", "Gold", "Gold", "Gold"},
    {},
};

class MergeGameScene2;

class ShopDialog2 : public ShopBase {
public:
    static ShopDialog2* create() { return createDialog<ShopDialog2>(); }
    /// Tab 5, or a tab without a page, shows Building.
    bool initWithDialog(SHOP_BUTTON_ITEM tab, MergeGameScene2* scene);
    /// The current tab; no tab carries a badge, as nothing here comes free.
    void refresh() override;

private:
    void buildBuildingPage();
    void buyBuilding(int row);
    void buyEnergy(engine::Node* cell);
};
