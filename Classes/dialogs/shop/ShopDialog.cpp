/*
 * Fills the Building, Food and Energy pages once when the shop opens, then lets refresh update
 * what changes: tab, badges, energy price and video button. Item cells lead to buy, which pays and
 * then grants, while the free offers store the moment they are ready again and start a countdown.
 * That countdown runs through hooks held by the scene, which call back into onCountdown; update
 * ends one whose last tick was missed. The energy video pays later, when its listener calls
 * getADEnergy.
 */
#include "dialogs/shop/ShopDialog.h"

#include <algorithm>
#include <string>

#include "app/VellBridge.h"
#include "board/MergeBoard1.h"
#include "data/ItemLevelLimits.h"
#include "data/MergeGameData.h"
#include "data/TaskManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "items/ItemNames.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

constexpr const char* LAYOUT = "merge/scene/ShopDlg.csb";
constexpr const char* CELL_GOLD = "merge/scene/shopItemGold.csb";
constexpr const char* CELL_DIAMOND = "merge/scene/shopItemDiamond.csb";
constexpr const char* CELL_FOOD = "merge/scene/shopItem.csb";
constexpr float PAGE_WIDTH = 630;
constexpr float PAGE_MIN_HEIGHT = 690;
constexpr float ROW_HEIGHT = 280;
constexpr float FIRST_ROW = 153;
/// The grid's box cells, in order: kind level and price (gold unless the last flag).
struct BoxCell {
    int level;
    int price;
    bool diamonds;
};
constexpr BoxCell BOX_CELLS[4] = {{1, SHOP_BOX_GOLD_WOODEN, false},
                                  {2, 0, false},
                                  {3, SHOP_BOX_GOLD_TREASURE, false},
                                  {4, SHOP_BOX_DIAMOND_SHINING, true}};
constexpr const char* BOX_NAMES[4] = {"Wooden Box", "Sliver Box", "Treasure Box", "Shining Box"};

int64_t now() { return engine::now(); }

std::string name(int i) { return pro::Util::getString(i); }

engine::Node* child(engine::Node* parent, const char* n) { return parent ? parent->getChildByName(n) : nullptr; }

}  // namespace

// No packs today gives 300, three give 600, and from six on the price stays at 900. A negative
// count is treated as 0.
int shopEnergyPrice(int packsToday) { return std::min(300 + 100 * std::max(packsToday, 0), 900); }

SHOP_BUTTON_ITEM resolveShopTab(SHOP_BUTTON_ITEM tab, int64_t at, int64_t boxTime, int64_t energyTime) {
    // Values outside 0 to 4, SHOP_BUTTON_AUTO among them, go on to the time checks. The times are
    // the moments the free offers become ready, so a stored 0 counts as waiting.
    if (tab >= 0 && tab < SHOP_TABS) return tab;
    if (boxTime < at) return SHOP_BUTTON_BUILDING;
    if (energyTime < at) return SHOP_BUTTON_ENERGY;
    return SHOP_BUTTON_BUILDING;
}

std::vector<MergeKind> shopHouseOffers(const MergeGameData& data, const int* castleStars) {
    std::vector<MergeKind> offers;
    // The clamp keeps a - 1 inside houseMaxLevel, whatever number is stored.
    int top = std::clamp(static_cast<int>(data.topUnlockedAnimal), 0, ANIMAL_COUNT);
    for (int a = 1; a <= top; ++a) {
        // The animal's house at its highest level. Once that kind has been met in any state, both
        // offers for the animal are dropped.
        MergeKind castle{ITEM_HOUSE, a, houseMaxLevel[a - 1], 0, 0};
        if (data.getItemUnlockState(castle) != UNLOCK_NEVER_MET) continue;
        if (castleStars && castleStars[a - 1] >= 3) continue;
        offers.push_back({ITEM_HOUSE, a, 3, 1, 0});
        offers.push_back({ITEM_HOUSE, a, 4, 1, 0});
    }
    return offers;
}

std::vector<MergeKind> shopKeyOffers(int top) {
    // With top 0 the keys are for animal 1. At ANIMAL_COUNT there is no next animal, so the list
    // is empty and the page simply has two cells fewer.
    if (top < 0 || top >= ANIMAL_COUNT) return {};
    return {{ITEM_UNLOCK, top + 1, 1, 0, 0}, {ITEM_UNLOCK, top + 1, 2, 0, 0}};
}

engine::Vec2 shopGridPosition(int i, float h, bool key) {
    float first = key ? FIRST_ROW - 1 : FIRST_ROW;
    float row = key ? ROW_HEIGHT - 1 : ROW_HEIGHT;
    int rowIndex = i / 3;  // whole rows above
    // Rows are measured down from the content's top edge. Cell 4 on a page 690 high is column 1 of
    // row 1: x 310, y 690 - 153 - 280 = 257. As a key cell it stands at 690 - 152 - 279 = 259.
    return {gShopGridX[i % 3], h - first - static_cast<float>(rowIndex) * row};
}

float shopPageHeight(int cells) {
    // Ten cells have three rows below the first: 3 * 280 + 306 = 1146. Six cells would need 586
    // and get the minimum of 690. Zero cells count as one, which also ends at the minimum.
    int rowsBelowFirst = (std::max(cells, 1) - 1) / 3;
    return std::max(PAGE_MIN_HEIGHT, static_cast<float>(rowsBelowFirst) * ROW_HEIGHT + 306);
}

// Life cycle

ShopDialog* ShopDialog::create() { return createDialog<ShopDialog>(_instance); }

ShopDialog::~ShopDialog() { forgetInstance(_instance); }

bool ShopDialog::initWithDialog(SHOP_BUTTON_ITEM tab, MergeGameSceneBase* scene) {
    if (!buildShop(scene, LAYOUT, tab)) return false;
    for (int i = 0; i < SHOP_TABS; ++i) {
        if (!tabs_[i]) engine::fail("shop: no tab {}", i + 1);
        if (!pages_[i]) engine::fail("shop: no page {}", i + 1);
    }
    buildBuildingPage();
    buildFoodPage();
    buildEnergyPage();
    VellBridge::setRewardVideoListener(RewardVideoDialog::ShopEnergy, this, [this](int) { getADEnergy(); });
    // Runs after the pages are built, and turns a requested SHOP_BUTTON_AUTO into a real tab
    // before the shop is first shown.
    refresh();
    applyTexts();
    // Without this the per-frame update would not run, and a countdown whose last tick was skipped
    // would stay on screen.
    scheduleUpdate();
    return true;
}

void ShopDialog::close(engine::FiniteTimeAction* action) {
    // No countdown outlives the shop, however it closes.
    clearHooks();
    GameDialog::close(action);
}

void ShopDialog::clearHooks() {
    // Clearing also makes room for the next shop: installCountdown leaves a hook that is already
    // set alone, so one left behind would keep a later shop from receiving its ticks.
    if (!scene_) return;
    scene_->boxCountdownHook = nullptr;
    scene_->energyCountdownHook = nullptr;
}

// Pages

void ShopDialog::buildBuildingPage() {
    auto* page = dynamic_cast<engine::ui::ScrollView*>(pages_[SHOP_BUTTON_BUILDING]);
    if (!page) return;
    MergeGameData* data = MergeGameData::getInstance();
    // On a board of another type the star states are null, and the offers then depend on the
    // unlock states alone.
    auto* board = scene_ ? dynamic_cast<MergeBoard1*>(scene_->getBoard()) : nullptr;
    houseOffers_ = shopHouseOffers(*data, board ? board->castleStarState : nullptr);
    std::vector<MergeKind> keys = shopKeyOffers(data->topUnlockedAnimal);
    // The height has to be known before any cell is placed, since positions count down from it.
    // Four boxes, two houses and two keys make 8 cells, three rows and a height of 866.
    int cells = 4 + static_cast<int>(houseOffers_.size() + keys.size());
    float h = shopPageHeight(cells);
    page->setInnerContainerSize({PAGE_WIDTH, h});
    int i = 0;
    for (const BoxCell& box : BOX_CELLS) {
        engine::Node* cell = page->getInnerContainer()->getChildByName(name(i + 1));
        if (!cell) {
            engine::fail("shop: no box cell {}", i + 1);
            // The index advances even for a missing cell, so that the later boxes keep their own
            // name, title and grid place.
            ++i;
            continue;
        }
        cell->setPosition(shopGridPosition(i, h));
        textIn(cell, "label").setKey(BOX_NAMES[i]);
        MergeKind kind{ITEM_BOX, 0, box.level, 0, 0};
        setPicture(nodeIn(cell, "icon"), getItemAtlasUISpriteFrameName(kind));
        auto* button = dynamic_cast<engine::ui::Widget*>(nodeIn(cell, "btn"));
        if (box.level == 2) {
            textIn(button, "cnt").setKey("Free");
            onPress(button, [this, cell] { takeFreeBox(cell); });
            showFreeCell(cell, data->lastShopbuildingSilverBoxtime, false);
        } else {
            textIn(button, "lbl").setNumber(box.price);
            // kind and box are captured by value, as the handler runs long after this loop has
            // ended.
            onPress(button, [this, kind, box] { buy(kind, box.price, box.diamonds); });
        }
        ++i;
    }
    // Continues with the i left by the box loop, so added cells are named from "5" on and follow
    // the boxes in the grid. If a layout fails to load, i does not advance and the next offer
    // takes the place.
    auto addCell = [&](const char* layout, const MergeKind& kind, int price, bool diamonds, float scale, bool key) {
        engine::Node* cell = pro::Util::loadCsb(layout);
        if (!cell) return;
        cell->setName(name(i + 1));
        cell->setPosition(shopGridPosition(i, h, key));
        page->getInnerContainer()->addChild(cell);
        nodeIn(cell, "label")->setVisible(false);
        engine::Node* icon = nodeIn(cell, "icon");
        setPicture(icon, getItemAtlasUISpriteFrameName(kind));
        if (icon) icon->setScale(scale);
        auto* button = dynamic_cast<engine::ui::Widget*>(nodeIn(cell, "btn"));
        textIn(button, "lbl").setNumber(price);
        onPress(button, [this, kind, price, diamonds] { buy(kind, price, diamonds); });
        ++i;
    };
    // Houses come before keys, in the order the offers were made. A level 3 house costs 90 gold
    // and level 4 costs 270; a key of level 1 costs 10 diamonds and level 2 costs 30.
    for (const MergeKind& house : houseOffers_)
        addCell(CELL_GOLD, house, SHOP_HOUSE_PRICES[house.level == 3 ? 0 : 1], false, 0.9f, false);
    for (const MergeKind& key : keys)
        addCell(CELL_DIAMOND, key, SHOP_KEY_PRICES[key.level - 1], true, 1.f, true);
    page->jumpToTop();
}

void ShopDialog::buildFoodPage() {
    auto* page = dynamic_cast<engine::ui::ScrollView*>(pages_[SHOP_BUTTON_FOOD]);
    if (!page) return;
    // Clamped because the animal number indexes the name tables below. Each animal takes two
    // cells, so five animals need ten cells and a height of 1146.
    int n = std::clamp(static_cast<int>(MergeGameData::getInstance()->topUnlockedAnimal), 0, ANIMAL_COUNT);
    float h = n > 0 ? shopPageHeight(2 * n) : PAGE_MIN_HEIGHT;
    page->setInnerContainerSize({PAGE_WIDTH, h});
    for (int k = 0; k < 2 * n; ++k) {
        engine::Node* cell = pro::Util::loadCsb(CELL_FOOD);
        if (!cell) continue;
        cell->setName(name(k + 1));
        cell->setPosition(shopGridPosition(k, h));
        page->getInnerContainer()->addChild(cell);
        bool food = k % 2 == 0;
        // Even cells hold food and odd ones the tree of the same animal: k = 4 is the food of
        // animal 3, k = 5 its tree. The tree is level 3, hence index 2 in its names.
        int animal = k / 2 + 1;
        MergeKind kind = food ? MergeKind{ITEM_FOOD, animal, 0, 0, 0} : MergeKind{ITEM_TREE, animal, 3, 0, 0};
        textIn(cell, "label").setKey(food ? gFoodItemNames[animal - 1] : gTreeItemNames[animal - 1][2]);
        nodeIn(cell, "label")->setVisible(false);
        setPicture(nodeIn(cell, "icon"), getItemAtlasUISpriteFrameName(kind));
        // The cell layout carries two buttons, "btn" for the gold price of food and "btn1" for the
        // diamond price of a tree. The one not used is hidden.
        auto* used = dynamic_cast<engine::ui::Widget*>(nodeIn(cell, food ? "btn" : "btn1"));
        nodeIn(cell, food ? "btn1" : "btn")->setVisible(false);
        int price = food ? SHOP_FOOD_PRICE : SHOP_TREE_PRICE;
        textIn(used, "lbl").setNumber(price);
        onPress(used, [this, kind, price, food] { buy(kind, price, !food); });
    }
    page->jumpToTop();
}

void ShopDialog::buildEnergyPage() {
    engine::Node* energy = pages_[SHOP_BUTTON_ENERGY];
    for (int row = 0; row < 3; ++row) {
        engine::Node* cell = numberedIn(energy, row + 1);
        if (!cell) continue;
        textIn(cell, "label").setKey("Energy");
        textIn(cell, "amount").setString("+" + name(gShopEnergyAmounts[row]));
        auto* button = dynamic_cast<engine::ui::Widget*>(nodeIn(cell, "btn"));
        // Row 0 sells for gold, row 1 is free and row 2 pays for a video. The gold price is not
        // set here, because it changes with each purchase; refresh writes it.
        if (row == 0) {
            onPress(button, [this, cell] { buyEnergy(cell); });
        } else if (row == 1) {
            textIn(button, "lbl_cn_0").setKey("Free");
            onPress(button, [this, cell] { takeFreeEnergy(cell); });
            showFreeCell(cell, MergeGameData::getInstance()->lastShopEnergyFreeTime, true);
        } else {
            textIn(button, "lbl_cn_0").setKey("Claim");
            onPress(button, [this, cell] { watchEnergyVideo(cell); });
        }
    }
}

// Showing

void ShopDialog::refresh() {
    MergeGameData* data = MergeGameData::getInstance();
    int64_t at = now();
    // The result is stored back in tab_, so the automatic choice is made once and later refreshes
    // keep the tab the player is on.
    tab_ = resolveShopTab(tab_, at, data->lastShopbuildingSilverBoxtime, data->lastShopEnergyFreeTime);
    showTab();
    bool boxReady = data->lastShopbuildingSilverBoxtime < at;
    bool energyReady = data->lastShopEnergyFreeTime < at;
    for (int i = 0; i < SHOP_TABS; ++i) {
        if (engine::Node* tip = child(tabs_[i], "tip"))
            tip->setVisible((i == SHOP_BUTTON_BUILDING && boxReady) || (i == SHOP_BUTTON_ENERGY && energyReady));
    }
    engine::Node* energy = pages_[SHOP_BUTTON_ENERGY];
    if (data->getEnergyADSCountToday() >= SHOP_ENERGY_VIDEOS_A_DAY) disableButton(child(child(energy, "3"), "btn"));
    // Read anew at each refresh, so after the day's first pack the button goes from 300 to 400.
    if (engine::Node* button = child(child(energy, "1"), "btn"))
        textIn(button, "count").setNumber(shopEnergyPrice(data->getEnergyWithCoinCountToday()));
}

void ShopDialog::disableButton(engine::Node* button) {
    auto* b = dynamic_cast<engine::ui::Button*>(button);
    if (!b) return;
    b->loadTextureNormal(SHOP_DISABLED_BUTTON);
    b->setEnabled(false);
}

void ShopDialog::showFreeCell(engine::Node* cell, int64_t until, bool energy) {
    bool ready = now() >= until;
    engine::Node* button = nodeIn(cell, "btn");
    engine::Node* time = nodeIn(cell, "time");
    if (button) button->setVisible(ready);
    if (time) time->setVisible(!ready);
    if (!ready) {
        // Writes the remaining time at once, so the label is right before the scene's next tick
        // arrives.
        textIn(cell, "lbl_time").setString(pro::Util::getTimeString(static_cast<int>(until - now()), true));
        installCountdown(cell, energy);
    }
}

void ShopDialog::installCountdown(engine::Node* cell, bool energy) {
    if (!scene_) return;
    std::function<void(int)>& hook = energy ? scene_->energyCountdownHook : scene_->boxCountdownHook;
    // A hook already set is kept together with its cell, so repeated calls while counting change
    // nothing. onCountdown does not remove the hook at zero, so it can serve the next countdown of
    // the same cell.
    if (hook) return;
    (energy ? energyCell_ : boxCell_) = cell;
    // The scene holds this function and may outlive the shop. The weak reference makes a call
    // after the shop is gone do nothing.
    hook = [self = engine::WeakRef<ShopDialog>(this), energy](int seconds) {
        if (ShopDialog* shop = self.get()) shop->onCountdown(energy, seconds);
    };
}

void ShopDialog::updateBuildingSilverTime(MergeGameSceneBase* scene, engine::Node* button, engine::Node*) {
    // The countdown belongs to the whole cell, the button's parent, because both the button and
    // the time label are looked up from there.
    if (scene == scene_ && button) installCountdown(button->getParent(), false);
}

void ShopDialog::updateEnergyFreeTime(MergeGameSceneBase* scene, engine::Node* button, engine::Node*) {
    if (scene == scene_ && button) installCountdown(button->getParent(), true);
}

void ShopDialog::onCountdown(bool energy, int seconds) {
    engine::Node* cell = energy ? energyCell_ : boxCell_;
    engine::Node* button = child(cell, "btn");
    auto* label = dynamic_cast<engine::ui::Text*>(child(child(cell, "time"), "lbl_time"));
    engine::Node* time = label ? label->getParent() : nullptr;
    // Also the way out when no cell has been set: child passes null through, so nothing is
    // touched.
    if (!button || !time) return;
    if (seconds <= 0) {
        time->setVisible(false);
        button->setVisible(true);
        // The stored time is reset before refresh. At the exact second it equals the present time,
        // which refresh would still count as not ready, leaving the tab's badge hidden.
        if (energy)
            MergeGameData::getInstance()->setLastShopEnergyFreeTime(0);
        else
            MergeGameData::getInstance()->setLastShopbuildingSilverBoxtime(0);
        refresh();
        return;
    }
    time->setVisible(true);
    button->setVisible(false);
    label->setString(pro::Util::getTimeString(seconds, true));
}

void ShopDialog::update(float dt) {
    ShopBase::update(dt);
    MergeGameData* data = MergeGameData::getInstance();
    endPastCountdown(false, data->lastShopbuildingSilverBoxtime);
    endPastCountdown(true, data->lastShopEnergyFreeTime);
}

void ShopDialog::endPastCountdown(bool energy, int64_t until) {
    // The tick tells the last second itself; a countdown still showing after it has been skipped.
    engine::Node* time = child(energy ? energyCell_ : boxCell_, "time");
    // The visible time label serves as the flag: onCountdown hides it, so this fires once for a
    // countdown and not on each frame. The strict comparison leaves the exact second to the
    // scene's tick.
    if (time && time->isVisible() && now() > until) onCountdown(energy, 0);
}

// Purchases

void ShopDialog::buy(const MergeKind& kind, int price, bool diamonds) {
    if (pay(price, diamonds)) grantItem(kind, 1);
}

void ShopDialog::takeFreeBox(engine::Node* cell) {
    MergeGameData* data = MergeGameData::getInstance();
    if (now() < data->lastShopbuildingSilverBoxtime) return;  // taken meanwhile
    // The next time is stored before the box is granted, so a further tap is stopped by the check
    // above. Taken at 1000, the box is free again at 15400.
    data->setLastShopbuildingSilverBoxtime(now() + SHOP_FREE_PERIOD);
    grantItem({ITEM_BOX, 0, 2, 0, 0}, 1);
    showFreeCell(cell, data->lastShopbuildingSilverBoxtime, false);
    // Takes the badge off the Building tab, since the new time lies ahead.
    refresh();
    if (scene_) scene_->refreshBottomBar();
}

void ShopDialog::buyEnergy(engine::Node* cell) {
    MergeGameData* data = MergeGameData::getInstance();
    // The price comes from the count before this purchase, matching the one on the button: the
    // fourth pack of the day costs 600. The count rises after payment, so a failed attempt does
    // not make the next pack dearer.
    int price = shopEnergyPrice(data->getEnergyWithCoinCountToday());
    if (!pay(price, false)) return;
    data->addEnergyWithCoinCountToday(1);
    if (scene_)
        scene_->addEnergyWithEffect(pro::Util::getWorldPosition(nodeIn(cell, "icon")), gShopEnergyAmounts[0], true);
    TaskManager::getInstance()->onBuyEnergy(gShopEnergyAmounts[0]);
    refresh();
}

void ShopDialog::takeFreeEnergy(engine::Node* cell) {
    MergeGameData* data = MergeGameData::getInstance();
    if (now() < data->lastShopEnergyFreeTime) return;  // taken meanwhile
    // Stored first, as for the free box; showFreeCell and refresh below read the new time to show
    // the countdown and drop the badge.
    data->setLastShopEnergyFreeTime(now() + SHOP_FREE_PERIOD);
    if (scene_)
        scene_->addEnergyWithEffect(pro::Util::getWorldPosition(nodeIn(cell, "icon")), gShopEnergyAmounts[1], true);
    showFreeCell(cell, data->lastShopEnergyFreeTime, true);
    refresh();
    if (scene_) scene_->refreshSelf();
}

void ShopDialog::watchEnergyVideo(engine::Node* cell) {
    if (MergeGameData::getInstance()->getEnergyADSCountToday() >= SHOP_ENERGY_VIDEOS_A_DAY) return;
    engine::Node* button = nodeIn(cell, "btn");
    // The day's count is not raised here but in getADEnergy, so a video that brings no reward uses
    // up none of the three. The cell is remembered only when the request was accepted.
    if (!requestVideo(REWARD_VIDEO_SHOP_ENERGY)) return;
    videoButton_ = button;
    videoCell_ = cell;
    videoRow_ = 2;
}

void ShopDialog::getADEnergy() {
    MergeGameData* data = MergeGameData::getInstance();
    // One reward per video the day allows: a late second report pays nothing.
    if (data->getEnergyADSCountToday() >= SHOP_ENERGY_VIDEOS_A_DAY) return;
    data->addEneryADSCountToday(1);
    // Falls back to the page's third row when no cell was remembered or it no longer exists.
    engine::Node* cell = videoCell_ ? videoCell_.get() : child(pages_[SHOP_BUTTON_ENERGY], "3");
    // Checked after the count has risen, so the third reward of the day disables the button at
    // once.
    if (data->getEnergyADSCountToday() >= SHOP_ENERGY_VIDEOS_A_DAY) disableButton(child(cell, "btn"));
    TaskManager::getInstance()->onWatchAds();
    engine::Node* icon = child(cell, "icon");
    if (scene_)
        scene_->addEnergyWithEffect(icon ? pro::Util::getWorldPosition(icon) : engine::Vec2{}, gShopEnergyAmounts[2],
                                    true);
    TaskManager::getInstance()->onBuyEnergy(gShopEnergyAmounts[2]);
}
