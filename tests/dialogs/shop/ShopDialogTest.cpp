// The shop: its rules (the energy price, the tab it chooses, what the Building page offers), the grid it
// builds, purchases that pay and grant exactly once or switch to the tab of the missing currency, the free
// box and energy with their countdowns (no hook outlives the shop), and the energy video end to end.

#include "app/VellBridge.h"
#include "dialogs/shop/ShopDialog.h"
#include "dialogs/shop/ShopDialogsTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace {

using namespace shop_test;

// Tests the shop on two levels: the free functions that decide prices, tabs, offers and layout,
// and then a real ShopDialog whose buttons are tapped. Purchases are judged by the player's counts
// in `data` and by the bubbles and bonuses the scene records. The free box and free energy depend
// on `clock`, on the end times stored in `data` and on the two countdown hooks that the shop
// places on the scene. A test that opens a second shop first closes the earlier one and runs some
// frames.
class ShopDialogTest : public ShopDialogsTest {
protected:
    ShopDialog* open(SHOP_BUTTON_ITEM tab = SHOP_BUTTON_BUILDING) {
        ShopDialog* shop = ShopDialog::create();
        shop->initWithDialog(tab, scene.get());
        return show(shop);
    }
    // Cells are named from 1 in the order they are laid out. In a scrolled page they hang under
    // the inner container, in a plain one under the page itself.
    static engine::Node* cell(ShopDialog* shop, int tab, const char* name) {
        engine::Node* page = shop->getPage(tab);
        if (auto* scroll = dynamic_cast<engine::ui::ScrollView*>(page)) page = scroll->getInnerContainer();
        return page ? page->getChildByName(name) : nullptr;
    }
    // `which` picks among a cell's buttons: Food cells have both "btn" and "btn1" and hide one of
    // them.
    static engine::Node* button(ShopDialog* shop, int tab, const char* name, const char* which = "btn") {
        engine::Node* c = cell(shop, tab, name);
        return c ? c->getChildByName(which) : nullptr;
    }
    static std::string textOf(engine::Node* node, const char* name) {
        auto* t = node ? node->getChildByName<engine::ui::Text>(name) : nullptr;
        return t ? t->getString() : "<none>";
    }
};

TEST_F(ShopDialogTest, Rules) {
    // Each pack adds 100 to the price until 900: 6 packs give 300 + 600 = 900, and the seventh and
    // eighth change nothing.
    const int prices[] = {300, 400, 500, 600, 700, 800, 900, 900, 900};
    for (int packs = 0; packs < 9; ++packs)
        EXPECT_EQ(shopEnergyPrice(packs), prices[packs]) << packs;

    // `box` and `energy` are the times at which each becomes free again, so 0 means free now. The
    // comparison is strict: at NOON a box due at NOON still waits, while energy due at NOON - 1 is
    // ready and wins the tab.
    struct Case {
        int64_t box, energy;
        SHOP_BUTTON_ITEM tab;
    } cases[] = {
        {0, 0, SHOP_BUTTON_BUILDING},                                        // both free: the box first
        {bars_test::NOON + 60, 0, SHOP_BUTTON_ENERGY},                       // only the energy
        {bars_test::NOON + 60, bars_test::NOON + 60, SHOP_BUTTON_BUILDING},  // neither
        {bars_test::NOON, bars_test::NOON - 1, SHOP_BUTTON_ENERGY},          // the box's own second is not yet past
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolveShopTab(SHOP_BUTTON_AUTO, bars_test::NOON, c.box, c.energy), c.tab)
            << c.box << " " << c.energy;
    // Only AUTO looks at the free offers; a named tab stands even when both are ready.
    EXPECT_EQ(resolveShopTab(SHOP_BUTTON_GOLD, bars_test::NOON, 0, 0), SHOP_BUTTON_GOLD);

    // An argument n offers the two keys of animal n + 1: 0 gives animal 1 and 4 gives animal 5. At
    // 11 there is no further animal to offer keys for, and the list is empty.
    ASSERT_EQ(shopKeyOffers(0).size(), 2u);
    EXPECT_TRUE(sameItem(shopKeyOffers(0)[0], {ITEM_UNLOCK, 1, 1, 0, 0}));
    EXPECT_TRUE(sameItem(shopKeyOffers(4)[1], {ITEM_UNLOCK, 5, 2, 0, 0}));
    EXPECT_TRUE(shopKeyOffers(11).empty());

    // Three cells make a row. Six cells need 280 + 306 = 586, which is raised to the least height
    // of 690; ten cells need four rows, so 3 * 280 + 306 = 1146.
    EXPECT_EQ(shopPageHeight(6), 690);
    EXPECT_EQ(shopPageHeight(10), 3 * 280 + 306);
    // Index 4, counted from 0, is the middle cell of the second row: 1000 - 153 - 280 = 567 from
    // the bottom. The variant with `true` uses slightly different steps and gives 569.
    EXPECT_EQ(shopGridPosition(4, 1000), (engine::Vec2{310, 1000 - 153 - 280}));
    EXPECT_EQ(shopGridPosition(4, 1000, true), (engine::Vec2{310, 1000 - 152 - 279}));
}

TEST_F(ShopDialogTest, HousesAreOfferedForAnimalsWhoseCastleIsNotYetBuilt) {
    // Freeing animal 3 counts animals 1 to 3 as freed, with two houses each. Animal 2 drops out by
    // its seen castle and animal 3 by its stars, which leaves animal 1's levels 3 and 4. Both
    // arrays are indexed by animal - 1.
    data->onUnlockAnimal(3);
    data->setItemUnlockState({ITEM_HOUSE, 2, houseMaxLevel[1], 0, 0}, UNLOCK_NEW);  // animal 2's castle was seen
    int stars[ANIMAL_COUNT] = {0, 0, 3};                                            // animal 3's castle has three stars
    std::vector<MergeKind> offers = shopHouseOffers(*data, stars);
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_TRUE(sameItem(offers[0], {ITEM_HOUSE, 1, 3, 0, 0}));
    EXPECT_EQ(offers[0].extra, 1);
    EXPECT_TRUE(sameItem(offers[1], {ITEM_HOUSE, 1, 4, 0, 0}));
    // Without star counts only the seen castle excludes an animal, so animals 1 and 3 give 2 * 2 =
    // 4 offers.
    EXPECT_EQ(shopHouseOffers(*data, nullptr).size(), 4u);
}

TEST_F(ShopDialogTest, TheGridsFollowTheFreedAnimals) {
    ShopDialog* shop = open();
    // No animal freed: the boxes and the first animal's two keys, and an empty food page.
    EXPECT_NE(cell(shop, SHOP_BUTTON_BUILDING, "6"), nullptr);
    // Four boxes and two keys fill cells 1 to 6, so a seventh must not exist.
    EXPECT_EQ(cell(shop, SHOP_BUTTON_BUILDING, "7"), nullptr);
    EXPECT_EQ(textOf(button(shop, SHOP_BUTTON_BUILDING, "5"), "lbl"), "10");
    EXPECT_EQ(textOf(button(shop, SHOP_BUTTON_BUILDING, "6"), "lbl"), "30");
    auto* food = dynamic_cast<engine::ui::ScrollView*>(shop->getPage(SHOP_BUTTON_FOOD));
    EXPECT_EQ(food->getInnerContainer()->getChildrenCount(), 0u);
    // An empty page still has the least height, the same 690 that six cells get.
    EXPECT_EQ(food->getInnerContainerSize().height, 690);
    shop->close();
    run(0.5f);

    data->onUnlockAnimal(2);
    shop = open(SHOP_BUTTON_FOOD);
    // Animals 1 and 2 are both freed now, with two houses each.
    EXPECT_EQ(shop->getHouseOffers().size(), 4u);
    EXPECT_EQ(textOf(button(shop, SHOP_BUTTON_BUILDING, "5"), "lbl"), "90");
    EXPECT_EQ(textOf(button(shop, SHOP_BUTTON_BUILDING, "6"), "lbl"), "270");
    EXPECT_NE(cell(shop, SHOP_BUTTON_BUILDING, "10"), nullptr);  // 4 boxes, 4 houses, 2 keys
    // Food cells alternate: food for gold, the ripe tree for diamonds.
    EXPECT_FALSE(button(shop, SHOP_BUTTON_FOOD, "1", "btn1")->isVisible());
    // The second cell uses "btn1" and hides "btn", the reverse of the first cell.
    EXPECT_FALSE(button(shop, SHOP_BUTTON_FOOD, "2", "btn")->isVisible());
    int diamonds = data->diamondCount;
    press(button(shop, SHOP_BUTTON_FOOD, "2", "btn1"));
    EXPECT_EQ(data->diamondCount, diamonds - SHOP_TREE_PRICE);
    ASSERT_EQ(scene->bubbleContents.size(), 1u);
    EXPECT_TRUE(sameItem(scene->bubbleContents[0], {ITEM_TREE, 1, 3, 0, 0}));
}

TEST_F(ShopDialogTest, PurchasesGatherInOneBubbleAndAShortCurrencyOpensItsTab) {
    ShopDialog* shop = open();
    // The first box costs 60 gold and the fourth 90 diamonds, so one bubble gathers purchases made
    // in different currencies.
    press(button(shop, SHOP_BUTTON_BUILDING, "1"));
    press(button(shop, SHOP_BUTTON_BUILDING, "4"));
    EXPECT_EQ(data->goldCount, 5000 - 60);
    EXPECT_EQ(data->diamondCount, 500 - 90);
    EXPECT_EQ(scene->bubblesMade, 1);
    ASSERT_EQ(scene->bubbleContents.size(), 2u);
    EXPECT_TRUE(sameItem(scene->bubbleContents[1], {ITEM_BOX, 0, 4, 0, 0}));

    // Short of gold: the Gold tab with its notice, nothing paid or granted.
    data->setGameGoldCount(299);
    // The third box costs more than the 299 gold left, so the press changes the tab and leaves the
    // gold alone.
    press(button(shop, SHOP_BUTTON_BUILDING, "3"));
    EXPECT_EQ(shop->getTab(), SHOP_BUTTON_GOLD);
    EXPECT_EQ(data->goldCount, 299);
    EXPECT_TRUE(shop->getRoot()->getChildByName("not_enough")->isVisible());
    // Now the diamonds are short as well: gold is bought with diamonds, so the first Gold cell
    // sends the player on to the Diamond tab.
    data->setGameDiamondCount(48);
    press(button(shop, SHOP_BUTTON_GOLD, "1"));
    EXPECT_EQ(shop->getTab(), SHOP_BUTTON_DIAMOND);
    EXPECT_EQ(data->diamondCount, 48);
    // The two boxes bought earlier are still the whole content; neither failed press added an item
    // or a bonus.
    EXPECT_EQ(scene->bubbleContents.size(), 2u);
    EXPECT_TRUE(scene->bonuses.empty());

    key(engine::KeyCode::BACK);
    run(0.5f);
    // Two purchases but one bubble, so it is placed once when the shop closes.
    EXPECT_EQ(scene->bubblesLocated, 1);
}

TEST_F(ShopDialogTest, TheDiamondPageSellsNothing) {
    ShopDialog* shop = open(SHOP_BUTTON_DIAMOND);
    // Counts buttons at any depth, the given node included. It is a std::function because the
    // lambda has to call itself by name.
    std::function<int(engine::Node*)> buttons = [&](engine::Node* n) {
        int count = dynamic_cast<engine::ui::Button*>(n) ? 1 : 0;
        for (engine::Node* c : n->getChildren())
            count += buttons(c);
        return count;
    };
    EXPECT_EQ(buttons(shop->getPage(SHOP_BUTTON_DIAMOND)), 0);
    EXPECT_EQ(textOf(shop->getPage(SHOP_BUTTON_DIAMOND)->getChildByName("1"), "label"),
              pro::Localization::getInstance()->getString("ShopDiamondMerge"));
}

TEST_F(ShopDialogTest, EnergyForGoldCostsMoreWithEveryPackOfTheDay) {
    ShopDialog* shop = open(SHOP_BUTTON_ENERGY);
    // The same button is pressed twice and read again afterwards: its price label is updated in
    // place after each purchase.
    engine::Node* buy = button(shop, SHOP_BUTTON_ENERGY, "1");
    EXPECT_EQ(textOf(buy, "count"), "300");
    press(buy);
    press(buy);
    // The packs cost 300 and then 400, so 4300 gold remain and the label asks 500 for the third.
    EXPECT_EQ(data->goldCount, 5000 - 300 - 400);
    EXPECT_EQ(textOf(buy, "count"), "500");
    ASSERT_EQ(scene->bonuses.size(), 2u);
    EXPECT_EQ(scene->bonuses[1].type, BONUS_ENERGY);
    // Only the price rises; the second pack still gives 80 energy.
    EXPECT_EQ(scene->bonuses[1].amount, 80);
    key(engine::KeyCode::BACK);
    run(0.5f);
    // A new day starts again at 300.
    clock += 24 * 3600;
    // The shop is opened anew after the day has changed, and its label must start from no packs
    // bought.
    shop = open(SHOP_BUTTON_ENERGY);
    EXPECT_EQ(textOf(button(shop, SHOP_BUTTON_ENERGY, "1"), "count"), "300");
}

TEST_F(ShopDialogTest, TheFreeBoxCountsDownThroughTheSceneAndNoHookOutlivesTheShop) {
    ShopDialog* shop = open(SHOP_BUTTON_AUTO);
    EXPECT_EQ(shop->getTab(), SHOP_BUTTON_BUILDING);
    engine::Node* free = button(shop, SHOP_BUTTON_BUILDING, "2");
    engine::Node* time = cell(shop, SHOP_BUTTON_BUILDING, "2")->getChildByName("time");
    // Two taps in one frame: one box.
    tapNode(free);
    tapNode(free);
    run(0.3f);
    EXPECT_EQ(scene->bubbleContents.size(), 1u);
    // The stored time is the end of the wait, not the moment the box was taken.
    EXPECT_EQ(data->lastShopbuildingSilverBoxtime, bars_test::NOON + SHOP_FREE_PERIOD);
    EXPECT_FALSE(free->isVisible());
    EXPECT_TRUE(time->isVisible());
    EXPECT_EQ(scene->bottomRefreshes, 1);
    // An ASSERT, because the next line calls the hook and an empty one can't be called.
    ASSERT_TRUE(scene->boxCountdownHook);
    // The test plays the scene's tick here, passing the seconds left: 65 updates the text, and 0
    // swaps the countdown for the button again.
    scene->boxCountdownHook(65);
    EXPECT_EQ(textOf(time, "lbl_time"), pro::Util::getTimeString(65, true));
    scene->boxCountdownHook(0);
    EXPECT_TRUE(free->isVisible());
    EXPECT_FALSE(time->isVisible());

    shop->changeTab(SHOP_BUTTON_ENERGY, false);
    press(button(shop, SHOP_BUTTON_ENERGY, "2"));
    EXPECT_EQ(data->lastShopEnergyFreeTime, bars_test::NOON + SHOP_FREE_PERIOD);
    EXPECT_TRUE(scene->energyCountdownHook);
    key(engine::KeyCode::BACK);
    // Checked before the half second of closing is run: the hooks must go as soon as Back is
    // handled, since a later tick would reach into a shop that is leaving.
    EXPECT_FALSE(scene->boxCountdownHook);
    EXPECT_FALSE(scene->energyCountdownHook);
    run(0.5f);

    // Opened again while both count down: the countdowns show, and it chooses Building.
    shop = open(SHOP_BUTTON_AUTO);
    EXPECT_EQ(shop->getTab(), SHOP_BUTTON_BUILDING);
    EXPECT_FALSE(button(shop, SHOP_BUTTON_ENERGY, "2")->isVisible());
    // The new shop placed its own hooks, as the former one had cleared them.
    EXPECT_TRUE(scene->boxCountdownHook && scene->energyCountdownHook);
}

TEST_F(ShopDialogTest, ACountdownWhoseEndTheTickSkippedStillGivesItsButtonBack) {
    // Both free offers are taken first, so both cells count down when the clock jumps.
    ShopDialog* shop = open(SHOP_BUTTON_ENERGY);
    press(button(shop, SHOP_BUTTON_ENERGY, "2"));
    shop->changeTab(SHOP_BUTTON_BUILDING, false);
    press(button(shop, SHOP_BUTTON_BUILDING, "2"));
    const int tabs[] = {SHOP_BUTTON_BUILDING, SHOP_BUTTON_ENERGY};
    for (int tab : tabs) {
        EXPECT_FALSE(button(shop, tab, "2")->isVisible()) << tab;
        EXPECT_TRUE(cell(shop, tab, "2")->getChildByName("time")->isVisible()) << tab;
    }
    // Back from the background after both ends: the scene's tick tells a countdown only while it runs.
    clock += SHOP_FREE_PERIOD + 30;
    // The clock is now 30 s past both ends and the test calls no hook with 0, so the shop has to
    // notice by itself in these frames.
    run(0.1f);
    for (int tab : tabs) {
        EXPECT_TRUE(button(shop, tab, "2")->isVisible()) << tab;
        EXPECT_FALSE(cell(shop, tab, "2")->getChildByName("time")->isVisible()) << tab;
        // Each tab button carries a "tip" that shows again once its free offer is ready; tab n is
        // the node named n + 1.
        EXPECT_TRUE(GameDialog::nodeIn(shop->getRoot(), ("shopbuttons/" + std::to_string(tab + 1) + "/tip").c_str())
                        ->isVisible())
            << tab;
    }
    // The free energy is taken again at once, and counts down anew.
    shop->changeTab(SHOP_BUTTON_ENERGY, false);
    press(button(shop, SHOP_BUTTON_ENERGY, "2"));
    // The new wait is measured from the moved clock, not from the end of the former wait.
    EXPECT_EQ(data->lastShopEnergyFreeTime, clock + SHOP_FREE_PERIOD);
    EXPECT_TRUE(cell(shop, SHOP_BUTTON_ENERGY, "2")->getChildByName("time")->isVisible());
}

TEST_F(ShopDialogTest, TheEnergyVideoPaysThreeTimesADay) {
    ShopDialog* shop = open(SHOP_BUTTON_ENERGY);
    auto* video = dynamic_cast<engine::ui::Button*>(button(shop, SHOP_BUTTON_ENERGY, "3"));
    videoReady = false;
    // No video is ready, so nothing is requested and the notice shows. This press must not use up
    // one of the day's three.
    press(video);
    EXPECT_TRUE(videos.empty());
    EXPECT_GT(shop->getRoot()->getChildByName("label_ads")->getOpacity(), 0);
    videoReady = true;
    for (int i = 0; i < 3; ++i) {
        press(video);
        ASSERT_EQ(videos.size(), static_cast<size_t>(i + 1));
        EXPECT_EQ(videos.back(), REWARD_VIDEO_SHOP_ENERGY);
        // The press only stored a request; this report is what pays the energy and counts the
        // video for the day.
        VellBridge::dispatchRewardVideo(REWARD_VIDEO_SHOP_ENERGY);
    }
    EXPECT_EQ(data->getEnergyADSCountToday(), 3);
    ASSERT_EQ(scene->bonuses.size(), 3u);
    EXPECT_EQ(scene->bonuses[2].amount, 60);
    // The third payment disables the button at once, in the shop that is still open.
    EXPECT_FALSE(video->isEnabled());
    key(engine::KeyCode::BACK);
    run(0.5f);
    // The same day, opened again: still spent.
    shop = open(SHOP_BUTTON_ENERGY);
    // The new shop builds its button from the day's count kept in `data`, so closing and reopening
    // doesn't give more videos.
    EXPECT_FALSE(dynamic_cast<engine::ui::Widget*>(button(shop, SHOP_BUTTON_ENERGY, "3"))->isEnabled());
}

}  // namespace
