// The dragon event's shop and book: the tab it opens on (Building for tab 5 and for a tab it lacks),
// purchases that pay once and gather in one bubble however the shop closes, a short currency that
// switches to its tab and buys nothing, and the book's slots with a claim that pays once.

#include "data/MergeGameData.h"
#include "dialogs/shop/ArchiveDialog2.h"
#include "dialogs/shop/ShopDialog2.h"
#include "dialogs/shop/ShopDialogsTest.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "items/ItemNames.h"
#include "pro/Localization.h"

namespace {

using namespace shop_test;

// Drives ShopDialog2 and ArchiveDialog2 over one dragon scene and checks two things after each
// step: the player's counts in `data` and what the scene recorded (bubbles, bonuses). The fixture
// fills in the pictures of what is sold or collected and builds the scene before a test touches
// the player's data. Shops are opened with the dragon scene as owner, so a purchase or claim shows
// up there and not in the base fixture's `scene`. Nodes are found by name, and names count from 1
// where the tables count from 0.
class DragonShopAndBookTest : public ShopDialogsTest {
protected:
    // The base SetUp must run first: it sets `data` and gives the player 5000 gold and 500
    // diamonds, which a test then overrides as it needs.
    void SetUp() override {
        ShopDialogsTest::SetUp();
        for (const MergeKind& kind : gShop2BuildingKinds)
            standIn(getItemAtlasUISpriteFrameName(kind));
        // Levels count from 1 and the last is included, so a section with 9 levels asks for kinds
        // 1 to 9.
        for (const Archive2Section& s : gArchive2Sections) {
            for (int level = 1; level <= s.levels; ++level)
                standIn(getItemAtlasUISpriteFrameName({s.type, 0, level, 0, 0}));
        }
        // The event's board is built first: what stands on it is discovered before a test sets its own.
        dragonScene();
    }
    // show() puts the dialog straight on the root and runs 0.3 s, so the caller gets a shop that
    // has already had frames to open.
    ShopDialog2* openShop(SHOP_BUTTON_ITEM tab) {
        ShopDialog2* shop = ShopDialog2::create();
        shop->initWithDialog(tab, dragonScene());
        return show(shop);
    }
    // A scrolled page keeps its rows under its inner container, so the search moves there first; a
    // plain page is searched directly. The result is the row's "btn" node, or null when the page,
    // the row or the button is absent.
    static engine::Node* cell(ShopDialog2* shop, int tab, const char* name) {
        engine::Node* page = shop->getPage(tab);
        if (auto* scroll = dynamic_cast<engine::ui::ScrollView*>(page)) page = scroll->getInnerContainer();
        engine::Node* c = page ? page->getChildByName(name) : nullptr;
        return c ? c->getChildByName("btn") : nullptr;
    }
};

TEST_F(DragonShopAndBookTest, FiveTabsOpenOnTheirPagesAndTheShopChoosesBuilding) {
    struct Case {
        SHOP_BUTTON_ITEM asked, shown;
    } cases[] = {{SHOP_BUTTON_AUTO, SHOP_BUTTON_BUILDING},
                 {SHOP_BUTTON_FOOD, SHOP_BUTTON_FOOD},
                 {SHOP_BUTTON_DIAMOND, SHOP_BUTTON_DIAMOND}};
    // Each case gets its own shop. AUTO has to resolve to Building, while an explicit tab is kept
    // as asked.
    for (const Case& c : cases) {
        ShopDialog2* shop = openShop(c.asked);
        EXPECT_EQ(shop->getTab(), c.shown) << c.asked;
        for (int tab = 0; tab < SHOP_TABS; ++tab) {
            // The tab buttons are named from 1, so tab 0 is the node "1" and tab 4 the node "5".
            engine::Node* button =
                shop->getRoot()->getChildByName("shopbuttons")->getChildByName(std::to_string(tab + 1));
            ASSERT_NE(button, nullptr) << tab;
            auto* label = button->getChildByName<engine::ui::Text>("label");
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getString(), pro::Localization::getInstance()->getString(gShopNodeBtnLabels[tab]));
            // The "sel" mark and the page's visibility are compared with the same tab, so exactly
            // one tab is marked and its page alone is shown.
            EXPECT_EQ(button->getChildByName("sel")->isVisible(), tab == c.shown) << c.asked << " " << tab;
            ASSERT_NE(shop->getPage(tab), nullptr) << tab;
            EXPECT_EQ(shop->getPage(tab)->isVisible(), tab == c.shown) << c.asked << " " << tab;
        }
        shop->close();
        // The second gives this shop time to go before the next case opens another on the same
        // root.
        run(1);
    }
    // The Food page sells nothing here: it has no rows.
    ShopDialog2* shop = openShop(SHOP_BUTTON_FOOD);
    // The page itself must exist and scroll; just its first row, which would be named "1", is
    // absent.
    auto* food = dynamic_cast<engine::ui::ScrollView*>(shop->getPage(SHOP_BUTTON_FOOD));
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->getInnerContainer()->getChildByName("1"), nullptr);
}

TEST_F(DragonShopAndBookTest, TheBuildingRowsShowTheirNamesAndDiamondPrices) {
    ShopDialog2* shop = openShop(SHOP_BUTTON_BUILDING);
    for (int row = 0; row < SHOP2_BUILDING_ROWS; ++row) {
        // Row 0 of the tables is the cell named "1", hence the + 1.
        engine::Node* button = cell(shop, SHOP_BUTTON_BUILDING, std::to_string(row + 1).c_str());
        ASSERT_NE(button, nullptr) << row;
        auto* price = button->getChildByName<engine::ui::Text>("lbl_cn_0");
        ASSERT_NE(price, nullptr) << row;
        EXPECT_EQ(price->getString(), std::to_string(gShop2Table[SHOP_BUTTON_BUILDING][row]));
        // Each row's name is the name of what it sells.
        EXPECT_STREQ(gShop2ItemsNames[SHOP_BUTTON_BUILDING][row], getItemName(gShop2BuildingKinds[row]).c_str());
        // The name label belongs to the row, beside the button and not inside it, so it is reached
        // through the button's parent.
        auto* label = button->getParent()->getChildByName<engine::ui::Text>("label");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(),
                  pro::Localization::getInstance()->getString(gShop2ItemsNames[SHOP_BUTTON_BUILDING][row]));
    }
}

TEST_F(DragonShopAndBookTest, PurchasesPayGatherInOneBubbleOrSwitchToTheShortCurrency) {
    ShopDialog2* shop = openShop(SHOP_BUTTON_BUILDING);
    // One diamond less than the third row costs: the purchase must fail as a whole, leaving 64
    // diamonds and no bubble.
    data->setGameDiamondCount(64);
    press(cell(shop, SHOP_BUTTON_BUILDING, "3"));  // 65 diamonds
    EXPECT_EQ(shop->getTab(), SHOP_BUTTON_DIAMOND);
    EXPECT_EQ(data->diamondCount, 64);
    EXPECT_TRUE(dragonScene()->bubbleContents.empty());

    data->setGameDiamondCount(500);
    // The failed purchase left the shop on the Diamond tab, so the test returns to Building before
    // it buys again.
    shop->changeTab(SHOP_BUTTON_BUILDING, false);
    for (const char* row : {"1", "2", "3", "4"})
        press(cell(shop, SHOP_BUTTON_BUILDING, row));
    // The four rows cost 10 + 25 + 65 + 5 = 105 diamonds, which leaves 395.
    EXPECT_EQ(data->diamondCount, 500 - 10 - 25 - 65 - 5);
    EXPECT_EQ(dragonScene()->bubblesMade, 1);
    ASSERT_EQ(dragonScene()->bubbleContents.size(), 4u);
    // The bubble keeps the order of purchase, so index 3 is the fourth row's item.
    EXPECT_TRUE(sameItem(dragonScene()->bubbleContents[3], {ITEM_FOUNTAIN, 0, 1, 0, 0}));

    // Energy for gold: short by one, the Gold tab; with enough, 300 gold for 80 energy.
    shop->changeTab(SHOP_BUTTON_ENERGY, false);
    data->setGameGoldCount(299);
    press(cell(shop, SHOP_BUTTON_ENERGY, "1"));
    EXPECT_EQ(shop->getTab(), SHOP_BUTTON_GOLD);
    EXPECT_TRUE(dragonScene()->bonuses.empty());
    // Exactly the price is enough: 300 gold buys the pack and leaves 0.
    data->setGameGoldCount(300);
    shop->changeTab(SHOP_BUTTON_ENERGY, false);
    press(cell(shop, SHOP_BUTTON_ENERGY, "1"));
    EXPECT_EQ(data->goldCount, 0);
    ASSERT_EQ(dragonScene()->bonuses.size(), 1u);
    EXPECT_EQ(dragonScene()->bonuses[0].type, BONUS_ENERGY);
    EXPECT_EQ(dragonScene()->bonuses[0].amount, 80);

    // Closing by key takes another path than a close() call, and the gathered bubble must still be
    // placed, once.
    key(engine::KeyCode::BACK);
    run(0.5f);
    EXPECT_EQ(dragonScene()->bubblesLocated, 1) << "the chests reach the board also when Back closes the shop";
}

TEST_F(DragonShopAndBookTest, TheBookShowsEachLevelsStateAndAClaimPaysOnce) {
    // The two kinds match the slots looked at below: the fountain's level 1 is slot (3, 1), the
    // wish item's level 2 is slot (1, 2).
    const MergeKind puddle{ITEM_FOUNTAIN, 0, 1, 0, 0}, wand{ITEM_WISH, 0, 2, 0, 0};
    data->setItemUnlockState(puddle, UNLOCK_NEW);
    data->setItemUnlockState(wand, UNLOCK_SEEN);
    ArchiveDialog2* book = ArchiveDialog2::create();
    book->initWithDialog(dragonScene());
    show(book);
    auto* scroll =
        dynamic_cast<engine::ui::ScrollView*>(book->getRoot()->getChildByName("root")->getChildByName("scroll"));
    ASSERT_NE(scroll, nullptr);
    // Walks from the section's node to the level's node on every call, so it also serves after a
    // claim has changed the slot. Both names are the plain numbers, and a missing section would be
    // dereferenced as null.
    auto slot = [&](int section, int level) {
        return scroll->getInnerContainer()
            ->getChildByName(std::to_string(section))
            ->getChildByName(std::to_string(level));
    };
    // A newly unlocked level offers its claim button, a seen one shows its picture, and slot (1,
    // 9), which the test gave no state, shows the question mark node "quest".
    EXPECT_TRUE(slot(3, 1)->getChildByName("btn")->isVisible());
    EXPECT_TRUE(slot(1, 2)->getChildByName("img")->isVisible());
    EXPECT_TRUE(slot(1, 9)->getChildByName("quest")->isVisible());
    auto* energy = slot(5, 4)->getChildByName<engine::ui::Text>("lbl");
    ASSERT_NE(energy, nullptr);
    EXPECT_EQ(energy->getString(), "81");

    engine::Node* claim = slot(3, 1)->getChildByName("btn");
    // The second tap comes before any frame is run here, so the claim has to refuse it by itself;
    // two bonuses would mean it was paid twice.
    tapNode(claim);
    tapNode(claim);
    run(1);
    ASSERT_EQ(dragonScene()->bonuses.size(), 1u);
    EXPECT_EQ(dragonScene()->bonuses[0].amount, ARCHIVE_CLAIM_GOLD);
    // The claim moves the level from NEW to SEEN, which is what swaps its button for the picture.
    EXPECT_EQ(data->getItemUnlockState(puddle), UNLOCK_SEEN);
    EXPECT_TRUE(slot(3, 1)->getChildByName("img")->isVisible());
}

}  // namespace
