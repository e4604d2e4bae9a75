// The cage's dialog (the animal beside the top-level key of its index, under the animal's name) and the
// freed animal's celebration (its reward shown and paid once however fast it is tapped, nothing paid when
// Back closes it).

#include "dialogs/animals/AnimalDialogsTest.h"
#include "dialogs/animals/AnimalUnlockDialogs.h"
#include "items/ItemNames.h"

namespace {

using namespace animal_dialogs_test;

using AnimalUnlockDialogsTest = AnimalDialogsTest;

// The dialog is told only the animal and has to find the key's level itself: animal 3 must show
// the key of level 5. The board is empty, so nothing here depends on an animal standing on it.
TEST_F(AnimalUnlockDialogsTest, ACageShowsTheKeyOfItsTopLevel) {
    boardWith({});
    struct Case {
        int animal, keyLevel;
        const char* name;
    } cases[] = {{1, 2, "Alpaca"}, {3, 5, "Parrot"}, {11, 10, "Unicorn"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animal);
        auto* d = AnimalUnlockDialog::create();
        d->initWithDialog(c.animal, dialogScene.get());
        dialogScene->showDialog(d, true);
        play(0.3f);
        // Compares the frame itself with the one registered for that key, so a key of the right
        // animal but the wrong level fails.
        EXPECT_TRUE(showsFrame(at(d->getRoot(), "source"),
                               getItemAtlasUISpriteFrameName({ITEM_UNLOCK, c.animal, c.keyLevel, 0, 0})));
        EXPECT_TRUE(
            showsFrame(at(d->getRoot(), "animal"), getItemAtlasUISpriteFrameName({ITEM_ANIMAL, c.animal, 0, 0, 0})));
        EXPECT_EQ(textAt(d->getRoot(), "title"), c.name);
        EXPECT_EQ(textAt(d->getRoot(), "title2"), c.name);
        tapNode(at(d->getRoot(), "btn_ok"));
        play(0.3f);
        EXPECT_TRUE(d->isClosing());
    }
}

TEST_F(AnimalUnlockDialogsTest, TheCelebrationShowsAndPaysItsRewardOnce) {
    boardWith({});
    struct Case {
        int animal, gold, diamonds, energy;
    } cases[] = {{2, 40, 10, 15}, {6, 70, 20, 20}, {11, 100, 20, 45}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animal);
        // The scene adds up what it is paid, so the sums start from zero for each animal.
        gameScene->gold = gameScene->diamonds = gameScene->energy = 0;
        auto* d = AnimalCompletedDialog::create();
        d->initWithDialog(dialogScene.get(), c.animal);
        dialogScene->showDialog(d, true);
        play(0.3f);
        engine::Node* rewards = at(d->getRoot(), "rewards_3");
        EXPECT_EQ(textAt(rewards, "lbl_cnt1"), std::to_string(c.gold));
        EXPECT_EQ(textAt(rewards, "lbl_cnt2"), std::to_string(c.diamonds));
        EXPECT_EQ(textAt(rewards, "lbl_cnt3"), std::to_string(c.energy));
        EXPECT_TRUE(showsFrame(at(d->getRoot(), "img_target"),
                               getItemAtlasUISpriteFrameName({ITEM_ANIMAL, c.animal, 0, 0, 0})));
        engine::Node* claim = at(d->getRoot(), "btn_click");
        // Two taps at once and a third while the dialog is closing. For animal 2 the gold must be
        // 40 afterwards; a second payment would make it 80.
        tapNode(claim);
        tapNode(claim);
        play(0.1f);
        tapNode(claim);
        play(0.3f);
        EXPECT_EQ(gameScene->gold, c.gold);
        EXPECT_EQ(gameScene->diamonds, c.diamonds);
        EXPECT_EQ(gameScene->energy, c.energy);
    }
    // Back closes it without paying, and whoever waits for its close hears of it.
    gameScene->gold = 0;
    // Animal 2 again, which pays 40 gold when claimed, so the 0 below shows that Back gave
    // nothing.
    auto* d = AnimalCompletedDialog::create();
    d->initWithDialog(dialogScene.get(), 2);
    int closes = 0;
    // Added before the dialog is shown. The count must end at exactly 1, so a close reported twice
    // fails too.
    d->closeHandlers.push_back([&](int) { ++closes; });
    dialogScene->showDialog(d, true);
    play(0.3f);
    pressBack();
    play(0.3f);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(gameScene->gold, 0);
}

}  // namespace
