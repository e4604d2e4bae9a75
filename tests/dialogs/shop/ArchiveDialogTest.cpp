// The collection book: the tab it opens on, a claim that pays 10 gold once and clears its tab's badge, the
// compact rows of complete and locked animals, the scroll to the first claim, and a tap on the open tab.

#include "dialogs/shop/ArchiveDialog.h"
#include "dialogs/shop/ShopDialogsTest.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "scenes/BottomBar.h"

namespace {

using namespace shop_test;

class ArchiveDialogTest : public ShopDialogsTest {
protected:
    ArchiveDialog* open() {
        ArchiveDialog* book = ArchiveDialog::create();
        book->initWithDialog(BottomBar::archiveTab(*data), scene.get());
        return show(book, false);
    }
    static engine::Node* row(ArchiveDialog* book, int tab, int n) {
        auto* page = dynamic_cast<engine::ui::ScrollView*>(book->getPage(tab));
        return page ? page->getInnerContainer()->getChildByName(std::to_string(n)) : nullptr;
    }
    static engine::Node* tip(ArchiveDialog* book, int tab) {
        return book->getRoot()
            ->getChildByName("root")
            ->getChildByName("archivebtns")
            ->getChildByName(std::to_string(tab + 1))
            ->getChildByName("tip");
    }
};

TEST_F(ArchiveDialogTest, Rules) {
    EXPECT_EQ(archiveCurrencyValue(0, 1), 1);
    EXPECT_EQ(archiveCurrencyValue(1, 7), 729);
    EXPECT_EQ(archiveCurrencyValue(2, 1), 10);
    EXPECT_EQ(archiveCurrencyValue(2, 5), 810);
    EXPECT_EQ(archiveScrollFor(400, 1000), 300);
    EXPECT_EQ(archiveScrollFor(50, 1000), 1000);    // below 0: the start
    EXPECT_EQ(archiveScrollFor(1200, 1000), 1000);  // beyond the end: the start
    EXPECT_EQ(archiveScrollFor(-1, 1000), 1000);    // nothing to claim
}

TEST_F(ArchiveDialogTest, AClaimPaysTenGoldOnceAndClearsTheBadge) {
    MergeKind apple{ITEM_TREE, 2, 3, 0, 0};
    data->setItemUnlockState(apple, UNLOCK_NEW);
    ArchiveDialog* book = open();
    EXPECT_EQ(book->getTab(), ARCHIVE_BUTTON_FOOD);
    EXPECT_TRUE(tip(book, ARCHIVE_BUTTON_FOOD)->isVisible());
    EXPECT_FALSE(tip(book, ARCHIVE_BUTTON_HOUSE)->isVisible());
    engine::Node* slot = row(book, ARCHIVE_BUTTON_FOOD, 2)->getChildByName("3");
    engine::Node* claim = slot->getChildByName("btn");
    ASSERT_TRUE(claim->isVisible());
    EXPECT_EQ(claim->getChildByName<engine::ui::Text>("gold")->getString(), "+10");  // as much as it pays
    EXPECT_FALSE(slot->getChildByName("img")->isVisible());
    // The page shows the row: its inner container at (0, -(y - 100)), or its start.
    auto* page = dynamic_cast<engine::ui::ScrollView*>(book->getPage(ARCHIVE_BUTTON_FOOD));
    float m = page->getInnerContainerSize().height - page->getContentSize().height;
    EXPECT_FLOAT_EQ(page->getInnerContainerPosition().y,
                    -archiveScrollFor(row(book, ARCHIVE_BUTTON_FOOD, 2)->getPositionY(), m));

    tapNode(claim);
    tapNode(claim);
    run(0.3f);
    ASSERT_EQ(scene->bonuses.size(), 1u);
    EXPECT_EQ(scene->bonuses[0].type, BONUS_GOLD);
    EXPECT_EQ(scene->bonuses[0].amount, ARCHIVE_CLAIM_GOLD);
    EXPECT_EQ(data->getItemUnlockState(apple), UNLOCK_SEEN);
    EXPECT_FALSE(claim->isVisible());
    EXPECT_TRUE(slot->getChildByName("img")->isVisible());
    EXPECT_FALSE(tip(book, ARCHIVE_BUTTON_FOOD)->isVisible());
}

TEST_F(ArchiveDialogTest, CompleteAndLockedAnimalsShowTheCompactRow) {
    data->onUnlockAnimal(1);
    for (int level = 1; level <= gArchiveAnimalKeys[0]; ++level)
        data->setItemUnlockState({ITEM_UNLOCK, 1, level, 0, 0}, UNLOCK_SEEN);
    data->setItemUnlockState({ITEM_UNLOCK, 2, 1, 0, 0}, UNLOCK_SEEN);
    data->setItemUnlockState({ITEM_CAGE, 3, 0, 0, 0}, UNLOCK_NEW);  // a cage seen beyond the freed animals
    ArchiveDialog* book = open();
    EXPECT_EQ(book->getTab(), ARCHIVE_BUTTON_ANIMAL);
    EXPECT_TRUE(book->isAllCheckedAnimal(0));
    EXPECT_FALSE(book->isAllCheckedAnimal(1));
    struct Case {
        int animal;
        bool compact, complete;
    } cases[] = {{1, true, true}, {2, false, false}, {3, false, false}, {4, true, false}, {11, true, false}};
    for (const Case& c : cases) {
        engine::Node* r = row(book, ARCHIVE_BUTTON_ANIMAL, c.animal);
        engine::Node* compact = r->getChildByName("4");
        EXPECT_EQ(compact->isVisible(), c.compact) << c.animal;
        if (!c.compact) continue;
        EXPECT_EQ(compact->getChildByName("picframe")->isVisible(), c.complete) << c.animal;
        EXPECT_EQ(compact->getChildByName("locked")->isVisible(), !c.complete) << c.animal;
    }
    // Animal 2's line: its template of two lines, its four keys and the animal, the rest hidden.
    engine::Node* line = row(book, ARCHIVE_BUTTON_ANIMAL, 2)->getChildByName("2");
    EXPECT_TRUE(line->isVisible());
    EXPECT_TRUE(line->getChildByName("1")->getChildByName("img")->isVisible());
    EXPECT_TRUE(line->getChildByName("5")->isVisible());
    EXPECT_FALSE(line->getChildByName("6")->isVisible());
    // A locked cage seen on the board unlocks its row.
    data->setItemUnlockState({ITEM_CAGE, 4, 0, 0, 0}, UNLOCK_NEW);
    EXPECT_FALSE(isArchiveAnimalLocked(*data, 4));
    EXPECT_TRUE(isArchiveAnimalLocked(*data, 5));
}

TEST_F(ArchiveDialogTest, TappingTheOpenTabDoesNothing) {
    ArchiveDialog* book = open();
    engine::Node* tabs = book->getRoot()->getChildByName("root")->getChildByName("archivebtns");
    engine::Node* open = tabs->getChildByName("1")->getChildByName("btn");
    tapNode(open);
    run(0.01f);
    EXPECT_EQ(open->getScale(), 1);  // no bounce
    tapNode(tabs->getChildByName("4")->getChildByName("btn"));
    run(0.3f);
    EXPECT_EQ(book->getTab(), ARCHIVE_BUTTON_CURRENCY);
    EXPECT_TRUE(book->getPage(ARCHIVE_BUTTON_CURRENCY)->isVisible());
    EXPECT_FALSE(book->getPage(ARCHIVE_BUTTON_ANIMAL)->isVisible());
}

}  // namespace
