#pragma once
// What both game modes' shops share: the five tabs over their pages (a tab whose page the layout lacks
// shows the first), the titles, the "not enough" notice of the currency that is short, paying in gold or
// diamonds, the Gold page's six packs and the Diamond page, which sells nothing and shows where diamonds
// are earned. Items bought gather in the frame's reward bubble, which lands on the board as the shop
// closes. Each mode's shop says what its Building, Food and Energy pages sell.
//
// Layout: "shopbuttons" with tab buttons "1".."5" (each "btn", "sel", "label", optional "tip"), pages "1".."5"
// beside them, "frame" behind the pages (hidden on the Energy page), the notice "not_enough" with "label".

#include "dialogs/GameDialog.h"

/// The shop's tabs; SHOP_BUTTON_AUTO lets the shop choose.
enum SHOP_BUTTON_ITEM : int {
    SHOP_BUTTON_BUILDING = 0,
    SHOP_BUTTON_FOOD = 1,
    SHOP_BUTTON_ENERGY = 2,
    SHOP_BUTTON_GOLD = 3,
    SHOP_BUTTON_DIAMOND = 4,
    SHOP_BUTTON_AUTO = 5,
};
constexpr int SHOP_TABS = 5;
/// The tabs' labels (localisation keys), in tab order.
inline constexpr const char* gShopNodeBtnLabels[SHOP_TABS] = {"Building", "Food", "Energy", "Gold", "Diamond"};

/// The Gold page's six packs: their price in diamonds and the gold they give.
inline constexpr int gShopGoldPrices[6] = {49, 99, 199, 499, 999, 1999};
inline constexpr int gShopGoldAmounts[6] = {300, 700, 1500, 4000, 9000, 20000};

class ShopBase : public GameDialog {
public:
    /// Shows the current tab and what goes with it.
    virtual void refresh() = 0;
    /// Makes a tab current; with showNotice on the Energy, Gold or Diamond tab also says what is short.
    void changeTab(SHOP_BUTTON_ITEM tab, bool showNotice);

    SHOP_BUTTON_ITEM getTab() const { return tab_; }
    engine::Node* getPage(int tab) const { return tab >= 0 && tab < SHOP_TABS ? pages_[tab] : nullptr; }

protected:
    /// The frame's build, the titles, the tab buttons wired and their labels, and the Gold and Diamond pages.
    bool buildShop(MergeGameSceneBase* scene, const char* layout, SHOP_BUTTON_ITEM tab);
    /// The current tab's mark and page; the frame behind the pages goes on the Energy page.
    void showTab();
    /// Pays a price in gold or diamonds; when short switches to that currency's tab with its notice.
    bool pay(int price, bool diamonds);

    SHOP_BUTTON_ITEM tab_ = SHOP_BUTTON_AUTO;
    engine::Node* tabs_[SHOP_TABS] = {};
    engine::Node* pages_[SHOP_TABS] = {};

private:
    void buildGoldPage();
    void buildDiamondPage();
    void buyGold(engine::Node* cell, int pack);
};
