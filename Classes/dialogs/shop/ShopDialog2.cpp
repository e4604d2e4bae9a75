/*
 * Fills the event shop's pages from its offer tables and turns a press on a cell into a payment
 * followed by the goods. initWithDialog first has buildShop load the layout, because the page and
 * tab arrays that the other methods read must be in place by then. A purchase starts in a button's
 * callback, goes through pay, and only then reaches grantItem for a building or the scene for
 * energy.
 */
#include "dialogs/shop/ShopDialog2.h"

#include "data/MergeGameData.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "items/ItemNames.h"
#include "pro/Util.h"
#include "scenes/MergeGameScene2.h"

namespace {

constexpr const char* LAYOUT = "merge/scene/ShopDlg2.csb";
constexpr float PAGE_WIDTH = 630, PAGE_HEIGHT = 690;
constexpr float GRID_X[3] = {120, 310, 500};
constexpr float FIRST_ROW_Y = 537, ROW_HEIGHT = 280;

}  // namespace

// Only the first price, 49, and the last amount, 20000, are compared, so a change to a row in
// between must be made in both shops' tables.
static_assert(gShop2Table[3][0] == gShopGoldPrices[0] && gShop2Table[8][5] == gShopGoldAmounts[5],
              "both shops sell gold alike");

bool ShopDialog2::initWithDialog(SHOP_BUTTON_ITEM tab, MergeGameScene2* scene) {
    if (!buildShop(scene, LAYOUT, tab)) return false;
    buildBuildingPage();
    if (engine::Node* food = pages_[SHOP_BUTTON_FOOD]) textIn(food, "lbl_how").setKey("ShopFoodOnIsland");
    // The Gold packs by this shop's own names.
    for (int row = 0; engine::Node* gold = pages_[SHOP_BUTTON_GOLD]; ++row) {
        // Cells are named from "1" while rows count from 0. The limit of six keeps row inside the
        // six name columns.
        engine::Node* cell = row < 6 ? gold->getChildByName(pro::Util::getString(row + 1)) : nullptr;
        if (!cell) break;
        textIn(cell, "label").setKey(gShop2ItemsNames[SHOP_BUTTON_GOLD][row]);
    }
    if (engine::Node* energy = pages_[SHOP_BUTTON_ENERGY]) {
        engine::Node* cell = energy->getChildByName("1");
        textIn(cell, "label").setKey(gShop2ItemsNames[SHOP_BUTTON_ENERGY][0]);
        // Amounts sit five rows below their prices: the 300 gold charged here buys the 80 that
        // shows as "+80".
        textIn(cell, "amount").setString("+" + pro::Util::getString(gShop2Table[SHOP_BUTTON_ENERGY + 5][0]));
        auto* button = dynamic_cast<engine::ui::Widget*>(nodeIn(cell, "btn"));
        textIn(button, "count").setNumber(gShop2Table[SHOP_BUTTON_ENERGY][0]);
        onPress(button, [this, cell] { buyEnergy(cell); });
    }
    refresh();
    applyTexts();
    return true;
}

void ShopDialog2::refresh() {
    showTab();
    for (engine::Node* tab : tabs_) {
        if (engine::Node* tip = tab ? tab->getChildByName("tip") : nullptr) tip->setVisible(false);
    }
}

void ShopDialog2::buildBuildingPage() {
    auto* page = dynamic_cast<engine::ui::ScrollView*>(pages_[SHOP_BUTTON_BUILDING]);
    if (!page) return;
    page->setInnerContainerSize({PAGE_WIDTH, PAGE_HEIGHT});
    for (int row = 0; row < SHOP2_BUILDING_ROWS; ++row) {
        engine::Node* cell = page->getInnerContainer()->getChildByName(pro::Util::getString(row + 1));
        if (!cell) continue;
        const int line = row / 3;  // whole lines above
        cell->setPosition(GRID_X[row % 3], FIRST_ROW_Y - ROW_HEIGHT * static_cast<float>(line));
        const MergeKind& kind = gShop2BuildingKinds[row];
        textIn(cell, "label").setKey(gShop2ItemsNames[SHOP_BUTTON_BUILDING][row]);
        setPicture(nodeIn(cell, "icon"), getItemAtlasUISpriteFrameName(kind));
        auto* button = dynamic_cast<engine::ui::Widget*>(nodeIn(cell, "btn"));
        textIn(button, "lbl_cn_0").setNumber(gShop2Table[SHOP_BUTTON_BUILDING][row]);
        onPress(button, [this, row] { buyBuilding(row); });
    }
    page->jumpToTop();
}

void ShopDialog2::buyBuilding(int row) {
    // The range test stands before pay, so a row outside the table ends here without a charge. The
    // true selects diamonds, where buyEnergy passes false for gold.
    if (row < 0 || row >= SHOP2_BUILDING_ROWS || !pay(gShop2Table[SHOP_BUTTON_BUILDING][row], true)) return;
    grantItem(gShop2BuildingKinds[row], 1);
}

void ShopDialog2::buyEnergy(engine::Node* cell) {
    if (!pay(gShop2Table[SHOP_BUTTON_ENERGY][0], false)) return;
    if (scene_)
        scene_->addEnergyWithEffect(pro::Util::getWorldPosition(nodeIn(cell, "icon")),
                                    gShop2Table[SHOP_BUTTON_ENERGY + 5][0], true);
    refresh();
}
