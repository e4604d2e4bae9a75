// The feeding dialog: which animal it opens on (also for one not on the board), the heads and the stock it
// shows, the button each state of a meal gives, a feed that takes its foods once after their flight (or is
// dropped with the dialog), the purchase of missing foods with the redraw after it, the free and paid
// finishes, a claim that pays once however fast it is tapped, and the tutorial's hold on the dialog.

#include "dialogs/animals/AnimalDialogsTest.h"
#include "dialogs/animals/BuyFoodDialog.h"
#include "dialogs/animals/FeedingDialog.h"
#include "items/AnimalMergeItem.h"
#include "items/BalanceTables.h"
#include "items/ItemNames.h"

namespace {

using namespace animal_dialogs_test;

// Kinds and dialog nodes number foods from 1, while the stock in data counts them from 0. This
// food is index 1 here, node "1" in the dialog, and count 0 in getFoodCount and addFoodCount.
constexpr MergeKind PUMPKIN{ITEM_FOOD, 1, 0, 0, 0};

// The tests drive the dialog through taps and then read it back from its nodes, from the animal on
// the board and from the player data. Calls to play move time on, so an expectation without one
// before it checks what happens at once.
class FeedingDialogTest : public AnimalDialogsTest {
protected:
    // initWithDialog can refuse, and then the dialog is not handed to the scene. Check opened
    // before using the returned pointer, since nothing here keeps hold of a refused dialog.
    FeedingDialog* open(int animal) {
        FeedingDialog* dialog = FeedingDialog::create();
        opened = dialog->initWithDialog(animal, dialogScene.get());
        if (opened) dialogScene->showDialog(dialog, true);
        play(0.3f);
        return dialog;
    }
    // boardWith lays the animals along row 2 in the order of its list, so after boardWith({1, 6})
    // column 1 holds animal 6. The cast gives null when the cell holds another type of item, and
    // the callers do not check for it.
    AnimalMergeItem* animalAt(MergeBoard1* board, int col) {
        return dynamic_cast<AnimalMergeItem*>(board->getItem(2, col));
    }
    engine::Node* button(FeedingDialog* d, const char* name) {
        return at(d->getRoot(), (std::string("reward/") + name).c_str());
    }
    /// The buttons of the meal panel that show.
    std::string buttons(FeedingDialog* d) {
        // The names come in a fixed order, joined by spaces, so one string compare covers what
        // shows and what does not. The full and clock marks bring their own leading space, which
        // is why a full animal alone reads " full" in the expectations. World visibility is asked
        // for, so a button under a hidden parent is left out.
        std::string out;
        for (const char* name : {"btn_feed", "btn_free", "btn_diamond", "btn_claim"})
            if (pro::Util::getWorldVisible(button(d, name))) out += std::string(out.empty() ? "" : " ") + name;
        if (shows(d->getRoot(), "full")) out += " full";
        if (pro::Util::getWorldVisible(d->getRoot()->getChildByName("clock"))) out += " clock";
        return out;
    }
    bool opened = false;
};

TEST_F(FeedingDialogTest, OpensOnTheAnimalAskedForOrTheFirstOneOnTheBoard) {
    boardWith({5, 3});
    // Animal 5 is placed first, yet 3 is the fallback, so "first" means the lowest number and not
    // the board order. The fallback covers an animal that is not there (1), and numbers such as 0,
    // 12 and -1.
    struct Case {
        int asked, shown;
    } cases[] = {{3, 3}, {5, 5}, {1, 3}, {0, 3}, {12, 3}, {-1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        FeedingDialog* d = open(c.asked);
        EXPECT_TRUE(opened);
        EXPECT_EQ(d->getCurrent(), c.shown);
        EXPECT_TRUE(showsFrame(d->getRoot()->getChildByName("img_animal"), getAnimalHeadSpriteFrameName(c.shown)));
        d->close();
        play(0.3f);
    }
    // The heads: the two animals, the others locked and deaf to taps.
    FeedingDialog* d = open(5);
    engine::Node* row = at(d->getRoot(), "animal_state");
    for (int i = 1; i <= FeedingDialog::ANIMALS; ++i) {
        engine::Node* head = at(row, std::to_string(i).c_str());
        const bool here = i == 3 || i == 5;
        EXPECT_EQ(shows(head, "img_lock"), !here) << i;
        EXPECT_EQ(shows(head, "img_animal"), here) << i;
    }
    // The locked head is tapped first and must leave 5 selected. The tap on head 3 then does
    // switch, which shows that taps reach the heads and that the first one was refused.
    tapNode(at(at(row, "1"), "btn"));
    EXPECT_EQ(d->getCurrent(), 5);
    tapNode(at(at(row, "3"), "btn"));
    EXPECT_EQ(d->getCurrent(), 3);
}

// The refusal has to come from initWithDialog itself, before anything reaches the scene's list.
TEST_F(FeedingDialogTest, WithoutAnAnimalOnTheBoardItDoesNotOpen) {
    boardWith({});
    open(1);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(dialogScene->shown.empty());
}

TEST_F(FeedingDialogTest, TheStockShowsDiscoveredFoodsAndFollowsTheirCounts) {
    boardWith({1});
    // State 2 makes the pumpkin count as discovered. Food 2 gets no such state, so its slot stays
    // hidden.
    data->setItemUnlockState(PUMPKIN, 2);
    data->addFoodCount(0, 4);
    FeedingDialog* d = open(1);
    engine::Node* stock = at(d->getRoot(), "fruit");
    EXPECT_TRUE(shows(stock, "1"));
    EXPECT_FALSE(shows(stock, "2")) << "a food never discovered";
    EXPECT_EQ(textAt(at(stock, "1"), "label"), "4");
    // No frame is played between this change and the next check, so the label has to be rewritten
    // from within addFoodCount, through the stock callback, and not by a later update.
    data->addFoodCount(0, 3);
    EXPECT_EQ(textAt(at(stock, "1"), "label"), "7");
    d->close();
    play(0.3f);
    dialogScene->shown.clear();  // the dialog goes with its last holder
    play(0.1f);
    // A callback left here would be called by the next change of the count, after the dialog it
    // writes to is gone.
    EXPECT_FALSE(data->foodCallbacks[0]) << "the closed dialog left its stock callback behind";
}

TEST_F(FeedingDialogTest, TheNeededFoodsAndRewardsOfTheMealWanted) {
    MergeBoard1* board = boardWith({1, 6});
    data->addFoodCount(0, 1);
    // The label reads stock over need. With one pumpkin in stock, animal 1 shows "1/2" for option
    // 0 and "1/3" for option 3. Animal 6 shows "0/2", so its first food is not the pumpkin.
    struct Case {
        int animal, option, icons;
        const char* first;
        const char* gold;
    } cases[] = {{1, 0, 1, "1/2", "x1"}, {1, 3, 3, "1/3", "x1"}, {6, 0, 1, "0/2", "x2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.animal << " " << c.option);
        // Set before the dialog opens, so that the meal drawn is the one of this case.
        animalAt(board, c.animal == 1 ? 0 : 1)->feedOption = c.option;
        FeedingDialog* d = open(c.animal);
        engine::Node* needed = d->getRoot()->getChildByName("getted_fruit");
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(shows(needed, std::to_string(n).c_str()), n <= c.icons) << n;
        EXPECT_EQ(textAt(at(needed, "1"), "label"), c.first);
        // As many copies of each result as the animal pays.
        EXPECT_EQ(textAt(d->getRoot(), "reward/lbl_cnt1"), c.gold);
        const AnimalFeedParam* option = getAnimalFeedParam(c.animal, c.option);
        EXPECT_EQ(textAt(d->getRoot(), "reward/btn_diamond/label"), std::to_string(option->diamondPrice));
        d->close();
        play(0.3f);
    }
}

TEST_F(FeedingDialogTest, TheButtonFollowsTheMeal) {
    MergeBoard1* board = boardWith({2});
    AnimalMergeItem* animal = animalAt(board, 0);
    FeedingDialog* d = open(2);
    // extra 0 means no meal is running, and time then tells how long ago the last one was: 5 is
    // too soon, 30 is enough. With extra 1 the first meal runs and time counts up towards its 90
    // s, so 59 leaves 31 and still costs a diamond, while 60 leaves 30 and is free.
    struct Case {
        int extra, time;
        const char* shown;
    } cases[] = {
        {0, 30, "btn_feed"},         {0, 5, " full"},               // fed a moment ago, after the tutorial
        {1, 0, "btn_diamond clock"}, {1, 59, "btn_diamond clock"},  // 31 s left of 90
        {1, 60, "btn_free clock"},                                  // 30 s left
        {1, 90, "btn_claim"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.extra << " " << c.time);
        animal->kind.extra = c.extra;
        animal->kind.time = c.time;
        // The kind is written directly, with no call to the dialog, so the dialog has to notice
        // the change by itself within one frame.
        play(1.f / 60);
        EXPECT_EQ(buttons(d), c.shown);
    }
    animal->kind.extra = 1;
    animal->kind.time = 59;
    play(1.f / 60);
    EXPECT_EQ(textAt(d->getRoot(), "clock/label"), "00:31");
    // The head's marks tell the same.
    engine::Node* head = at(d->getRoot(), "animal_state/2");
    EXPECT_TRUE(shows(head, "clock"));
    EXPECT_FALSE(shows(head, "state_tip"));
}

TEST_F(FeedingDialogTest, AFeedTakesItsFoodsOnceAfterTheirFlight) {
    MergeBoard1* board = boardWith({1});
    AnimalMergeItem* animal = animalAt(board, 0);
    // Option 0 of animal 1 takes 2 pumpkins, so the 5 in stock would cover a second feed. A feed
    // counted twice would therefore show in the stock as 1 instead of 3.
    animal->feedOption = 0;
    data->setItemUnlockState(PUMPKIN, 2);
    data->addFoodCount(0, 5);
    FeedingDialog* d = open(1);
    engine::Node* feed = button(d, "btn_feed");
    tapNode(feed);
    tapNode(feed);
    // Long enough for the tap to be handled and short enough that the food is still in flight. The
    // 0.5 s further down carries it past the landing.
    play(0.15f);
    EXPECT_TRUE(animal->feedPending);
    EXPECT_FALSE(pro::Util::getWorldVisible(feed)) << "no second feed while the food flies";
    EXPECT_EQ(data->getFoodCount(0), 5) << "the foods are taken when they land";
    // This tap falls on a button that is already hidden, and must not start another flight.
    tapNode(feed);
    play(0.5f);
    EXPECT_EQ(data->getFoodCount(0), 3);
    EXPECT_EQ(animal->getState(), AnimalMergeItem::ANIMAL_EATING);
    EXPECT_FALSE(animal->feedPending);
    EXPECT_EQ(textAt(d->getRoot(), "fruit/1/label"), "3");
}

TEST_F(FeedingDialogTest, AFeedDroppedWithTheDialogTakesNothing) {
    MergeBoard1* board = boardWith({1});
    AnimalMergeItem* animal = animalAt(board, 0);
    animal->feedOption = 0;
    data->addFoodCount(0, 2);
    FeedingDialog* d = open(1);
    tapNode(button(d, "btn_feed"));
    play(0.15f);
    ASSERT_TRUE(animal->feedPending);
    d->close();
    dialogScene->shown.clear();
    // Longer than the flight would have lasted, so a landing that outlived the dialog would have
    // taken the foods by now.
    play(0.6f);
    EXPECT_EQ(data->getFoodCount(0), 2);
    EXPECT_EQ(animal->getState(), AnimalMergeItem::ANIMAL_HUNGRY);
    // The mark sits on the animal, which stays on the board after the dialog is gone, so dropping
    // the feed has to clear it.
    EXPECT_FALSE(animal->feedPending);
}

TEST_F(FeedingDialogTest, MissingFoodsAreBoughtAboveAndTheCountsAreRedrawn) {
    MergeBoard1* board = boardWith({1});
    animalAt(board, 0)->feedOption = 1;  // 2 pumpkins and 3 blueberries
    data->addFoodCount(0, 1);
    // Exactly the price: 1 pumpkin and 3 blueberries are lacking, 4 units at 3 diamonds.
    data->setGameDiamondCount(12);
    FeedingDialog* d = open(1);
    tapNode(button(d, "btn_feed"));
    play(0.3f);
    // The purchase is stacked above the feeding dialog, which stays at index 0. The assert stops
    // the test before index 1 is read from a shorter list.
    ASSERT_EQ(dialogScene->shown.size(), 2u);
    auto* buy = dynamic_cast<BuyFoodDialog*>(dialogScene->shown[1].get());
    ASSERT_NE(buy, nullptr);
    // The count is of kinds, not of units: two kinds for four units.
    EXPECT_EQ(buy->getCount(), 2);
    EXPECT_EQ(buy->getPrice(), 12);  // 1 pumpkin and 3 blueberries, 3 diamonds each
    EXPECT_FALSE(d->isClosing());
    EXPECT_EQ(animalAt(board, 0)->getState(), AnimalMergeItem::ANIMAL_HUNGRY) << "nothing is fed in part";
    tapNode(at(buy->getRoot(), "btn_diamond"));
    play(0.5f);
    EXPECT_TRUE(buy->isClosing());
    EXPECT_EQ(data->diamondCount, 0);
    // The 1 pumpkin in stock and the 1 bought make 2, and the 3 blueberries are all bought. The
    // feeding dialog was not reopened, so it redrew these labels itself.
    EXPECT_EQ(textAt(d->getRoot(), "getted_fruit/1/label"), "2/2");
    EXPECT_EQ(textAt(d->getRoot(), "getted_fruit/2/label"), "3/3");
    EXPECT_EQ(animalAt(board, 0)->getState(), AnimalMergeItem::ANIMAL_HUNGRY) << "Feed is still to be pressed";
}

TEST_F(FeedingDialogTest, TheLastSecondsAreFreeAndTheRestCostsDiamondsOrOpensTheShop) {
    MergeBoard1* board = boardWith({2});
    AnimalMergeItem* animal = animalAt(board, 0);
    animal->kind.extra = 1;  // 90 s for 1 diamond
    // 80 s are left, well above the 30 that are free, so the paid button shows.
    animal->kind.time = 10;
    FeedingDialog* d = open(2);
    // The diamonds are set after the dialog is open, here and again below, so the balance has to
    // be read at the tap.
    data->setGameDiamondCount(0);
    tapNode(button(d, "btn_diamond"));
    play(0.2f);
    EXPECT_EQ(dialogScene->shopTabs, std::vector<int>{4});
    EXPECT_EQ(animal->getState(), AnimalMergeItem::ANIMAL_EATING);
    data->setGameDiamondCount(5);
    tapNode(button(d, "btn_diamond"));
    play(0.2f);
    EXPECT_EQ(data->diamondCount, 4);
    EXPECT_EQ(animal->getState(), AnimalMergeItem::ANIMAL_READY);

    // Moving the time back below 90 puts the same meal in progress again, since extra is still 1.
    animal->kind.time = 60;  // 30 s left
    play(1.f / 60);
    EXPECT_EQ(buttons(d), "btn_free clock");
    tapNode(button(d, "btn_free"));
    play(0.2f);
    EXPECT_EQ(animal->getState(), AnimalMergeItem::ANIMAL_READY);
    EXPECT_EQ(data->diamondCount, 4);
}

TEST_F(FeedingDialogTest, AClaimPaysOnceAndCloses) {
    MergeBoard1* board = boardWith({1});
    AnimalMergeItem* animal = animalAt(board, 0);
    // extra counts meals from 1 and the table's options from 0, so this is the meal of option 0,
    // whose experience is checked below. Its 30 s are over, which makes it ready to claim.
    animal->kind.extra = 1;
    animal->kind.time = 30;
    FeedingDialog* d = open(1);
    engine::Node* claim = button(d, "btn_claim");
    tapNode(claim);
    tapNode(claim);
    play(0.15f);
    tapNode(claim);
    play(0.5f);
    // The exact experience of one meal: a second claim from the repeated taps would double it.
    EXPECT_EQ(gameScene->experience, getAnimalFeedParam(1, 0)->exp);
    EXPECT_TRUE(d->isClosing());
    EXPECT_EQ(animal->getState(), AnimalMergeItem::ANIMAL_HUNGRY);
}

TEST_F(FeedingDialogTest, DuringTheTutorialOnlyClaimClosesAndTheArrowPointsAtFeed) {
    boardWith({1});
    // The unskipped pass has to come first, because nothing here takes the skip back once it is
    // set.
    for (bool skipped : {false, true}) {
        SCOPED_TRACE(skipped);
        if (skipped) data->setTutorialSkip();
        dialogScene->arrows.clear();
        // Set before opening, because the arrow is placed while the dialog opens.
        data->tutorialStep = 11;
        FeedingDialog* d = open(1);
        if (skipped) {
            EXPECT_TRUE(dialogScene->arrows.empty());
        } else {
            ASSERT_EQ(dialogScene->arrows.size(), 1u);
            EXPECT_EQ(dialogScene->arrows[0], pro::Util::getWorldPosition(button(d, "btn_feed")));
        }
        // The hold on closing goes by the step and not by the skip: in both passes Back and the
        // close button do nothing at step 12. The skip takes away the arrow alone.
        data->tutorialStep = 12;
        pressBack();
        tapNode(at(d->getRoot(), "btn_close"));
        play(0.3f);
        EXPECT_FALSE(d->isClosing());
        data->tutorialStep = TUTORIAL_ENDED;
        tapNode(at(d->getRoot(), "btn_close"));
        play(0.3f);
        EXPECT_TRUE(d->isClosing());
    }
    // Opened after the tutorial, Back closes it.
    FeedingDialog* d = open(1);
    pressBack();
    EXPECT_TRUE(d->isClosing());
}

}  // namespace
