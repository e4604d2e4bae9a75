/*
 * Builds the parts of the shop that do not depend on the game mode and keeps the current tab in
 * tab_. buildShop looks up tabs and pages by their one-based names, wires them and fills the Gold
 * and Diamond pages. A tab press or changeTab stores the tab and calls the subclass's refresh,
 * which is expected to show it through showTab. Purchases go through pay first and grant their
 * goods once it returns true.
 */
#include "dialogs/shop/ShopBase.h"

#include "data/MergeGameData.h"
#include "engine/ui/Widget.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

// Building and Food have no notice, hence the nulls; the lower bound in changeTab keeps them from
// being used.
constexpr const char* NOT_ENOUGH_KEYS[SHOP_TABS] = {nullptr, nullptr, "Energy is not enough!", "Gold is not enough!",
                                                    "Diamond is not enough!"};
/// The Diamond page's ways to earn diamonds, a row each.
constexpr const char* DIAMOND_WAYS[4] = {"ShopDiamondMerge", "ShopDiamondSignIn", "ShopDiamondDaily",
                                         "ShopDiamondLottery"};

std::string name(int i) { return pro::Util::getString(i); }

}  // namespace

bool ShopBase::buildShop(MergeGameSceneBase* scene, const char* layout, SHOP_BUTTON_ITEM tab) {
    if (!build(scene, layout)) return false;
    tab_ = tab;
    engine::Node* buttons = node("shopbuttons");
    for (int i = 0; i < SHOP_TABS; ++i) {
        tabs_[i] = buttons ? buttons->getChildByName(name(i + 1)) : nullptr;
        // Enum tabs count from 0 and layout nodes from 1, so SHOP_BUTTON_GOLD (3) is page "4". A
        // page the layout lacks stays null, which showTab and the page builders check for.
        pages_[i] = root_->getChildByName(name(i + 1));
        if (!tabs_[i]) continue;
        textIn(tabs_[i], "label").setKey(gShopNodeBtnLabels[i]);
        onPress(dynamic_cast<engine::ui::Widget*>(nodeIn(tabs_[i], "btn")), [this, i] {
            tab_ = static_cast<SHOP_BUTTON_ITEM>(i);
            refresh();
        });
    }
    text("title").setKey("Shop");
    text("title2").setKey("Shop");
    text("not_enough/label").setKey("Diamond is not enough!");
    buildGoldPage();
    buildDiamondPage();
    return true;
}

void ShopBase::showTab() {
    // The range is tested before pages_ is indexed, so SHOP_BUTTON_AUTO (5) falls back to Building
    // without reading past the array.
    if (tab_ < 0 || tab_ >= SHOP_TABS || !pages_[tab_]) tab_ = SHOP_BUTTON_BUILDING;
    for (int i = 0; i < SHOP_TABS; ++i) {
        if (engine::Node* sel = tabs_[i] ? tabs_[i]->getChildByName("sel") : nullptr) sel->setVisible(i == tab_);
        if (pages_[i]) pages_[i]->setVisible(i == tab_);
    }
    if (engine::Node* frame = root_->getChildByName("frame")) frame->setVisible(tab_ != SHOP_BUTTON_ENERGY);
}

void ShopBase::changeTab(SHOP_BUTTON_ITEM tab, bool showNotice) {
    tab_ = tab;
    refresh();
    // The upper bound matters too: SHOP_BUTTON_AUTO is 5 and would index past NOT_ENOUGH_KEYS. The
    // notice follows refresh, when the tab has been switched.
    if (showNotice && tab >= SHOP_BUTTON_ENERGY && tab < SHOP_TABS) showNotEnough(NOT_ENOUGH_KEYS[tab]);
}

bool ShopBase::pay(int price, bool diamonds) {
    MergeGameData* data = MergeGameData::getInstance();
    // A balance equal to the price is enough: 49 diamonds buy the 49 pack, 48 switch to the
    // Diamond tab. Nothing is deducted on the false path, so callers must grant nothing then.
    if ((diamonds ? data->diamondCount : data->goldCount) < price) {
        changeTab(diamonds ? SHOP_BUTTON_DIAMOND : SHOP_BUTTON_GOLD, true);
        return false;
    }
    if (diamonds)
        data->addGameDiamondCount(-price);
    else
        data->addGameGoldCount(-price);
    return true;
}

void ShopBase::buildGoldPage() {
    engine::Node* gold = pages_[SHOP_BUTTON_GOLD];
    if (!gold) return;
    for (int k = 0; k < 6; ++k) {
        engine::Node* cell = gold->getChildByName(name(k + 1));
        if (!cell) continue;
        textIn(cell, "label").setKey("Gold");
        textIn(cell, "amount").setNumber(gShopGoldAmounts[k]);
        auto* button = dynamic_cast<engine::ui::Widget*>(nodeIn(cell, "btn"));
        textIn(button, "lbl").setNumber(gShopGoldPrices[k]);
        onPress(button, [this, cell, k] { buyGold(cell, k); });
    }
}

void ShopBase::buildDiamondPage() {
    // The Diamond page sells nothing: it shows where diamonds are earned.
    engine::Node* diamond = pages_[SHOP_BUTTON_DIAMOND];
    if (!diamond) return;
    textIn(diamond, "label").setKey("Diamond");
    textIn(diamond, "lbl_how").setKey("ShopDiamondHow");
    for (int r = 0; r < 4; ++r) {
        if (engine::Node* cell = diamond->getChildByName(name(r + 1))) textIn(cell, "label").setKey(DIAMOND_WAYS[r]);
    }
}

void ShopBase::buyGold(engine::Node* cell, int pack) {
    // The range check stands before the price lookup and the payment. Pack 1, for example, takes
    // 99 diamonds and gives 700 gold.
    if (pack < 0 || pack >= 6 || !pay(gShopGoldPrices[pack], true)) return;
    if (scene_)
        scene_->addGoldWithEffect(pro::Util::getWorldPosition(nodeIn(cell, "icon")), gShopGoldAmounts[pack], true);
}
