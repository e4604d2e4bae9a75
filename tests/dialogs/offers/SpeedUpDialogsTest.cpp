// The two speed-up dialogs: their price following the time left, diamonds (once however fast the button
// is tapped) or the shop when short, the free finish of the last half minute, the video by the item's kind,
// the stop, and a countdown that ends by itself while the dialog is open.

#include "OffersTestSupport.h"
#include "engine/ui/Button.h"
#include "items/TreeMergeItem.h"

using namespace offers_test;

namespace {

// Drives the two speed-up dialogs from real countdown panels, as a player would: a tap on the
// panel opens the dialog, a tap in the dialog ends the countdown, and the panel's callbacks tell
// how. The fixture gathers those reports in lists, so comparing a whole list proves both the
// reason and that it came once. Time is set on the panel, never on the dialog, which has to follow
// it. Taps only start things; frames must play before a closing or a late second report can be
// judged.
constexpr MergeKind HOUSE{ITEM_HOUSE, 4, 5, 0, 0};
constexpr MergeKind PRODUCER{ITEM_RESOURCE, 1, 1, 0, 0};

class SpeedUpDialogsTest : public OfferTest {
protected:
    /// A countdown panel over an item of that kind, recording how it ends.
    ItemCollectingUI* panelFor(const MergeKind& kind, int seconds) {
        // Made on first use and kept, so a test can put several panels on one board.
        if (!board) board = board1(Layout(4, 4));
        // Each panel over an item of its own cell.
        MergeItem* item = board->addNewItem(cells / 4, cells % 4, kind);
        // Cells fill row by row: the first item goes to (0, 0), the second to (0, 1), and the 4 by
        // 4 board has room for 16.
        ++cells;
        EXPECT_NE(item, nullptr);
        ItemCollectingUI* panel = ItemCollectingUI::create();
        EXPECT_TRUE(panel && panel->initWithItem(item));
        gameScene->addChild(panel);
        panel->finishCallback = [this](ItemCollectingUI::FinishReason r) { finishes.push_back(r); };
        // Looks at the dialog at the very moment of the stop, as afterwards it would be closing in
        // either order. No such dialog counts as false.
        panel->stopCallback = [this] {
            CompleteStopDialog* open = lastDialog<CompleteStopDialog>();
            stops.push_back(open && open->isClosing());
        };
        // Set after the callbacks, because setting the time can itself end the countdown and
        // report it, as a time of 0 does.
        panel->setTime(seconds);
        return panel;
    }
    // Goes through the panel's click, so the scene opens the dialog and the panel is linked to it.
    // Null when the last dialog shown is of another class.
    CompleteStopDialog* openStop(ItemCollectingUI* panel) {
        panel->onClick();
        settle();
        return lastDialog<CompleteStopDialog>();
    }

    MergeBoard1* board = nullptr;
    int cells = 0;
    std::vector<ItemCollectingUI::FinishReason> finishes;
    std::vector<bool> stops;  // whether the dialog was closing when the step stopped
};

TEST_F(SpeedUpDialogsTest, ThePriceIsTheMinutesLeftAndAtZeroTheVideoGivesWayToFree) {
    ItemCollectingUI* panel = panelFor(HOUSE, 3600);
    CompleteStopDialog* dialog = openStop(panel);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(textOf(dialog, "title"), "Finish Now");
    // The cases stand on the edges of the rounding, which goes to the nearest minute with an exact
    // half going down: 90 seconds cost 1 and 91 cost 2, 31 cost 1 and 30 nothing.
    struct Case {
        int seconds, price;
    } cases[] = {{3600, 60}, {91, 2}, {90, 1}, {31, 1}, {30, 0}};
    for (const Case& c : cases) {
        panel->setTime(c.seconds);
        EXPECT_EQ(dialog->getPrice(), c.price) << c.seconds;
        EXPECT_EQ(textOf(dialog, "dlg_time2/btn_diam/label"), std::to_string(c.price)) << c.seconds;
        EXPECT_EQ(nodeOf(dialog, "dlg_time2/btn_finish")->isVisible(), c.price > 0) << c.seconds;
        EXPECT_EQ(nodeOf(dialog, "dlg_time2/btn_free")->isVisible(), c.price == 0) << c.seconds;
    }
    // Still the 30 seconds of the last case, which also makes the free button the one to tap next.
    EXPECT_EQ(textOf(dialog, "dlg_time2/lbl_time"), "0:30");

    // Free finishes by "diamonds" for nothing.
    haveDiamonds(3);
    tapNode(nodeOf(dialog, "dlg_time2/btn_free"));
    // The dialog may be destroyed while the frames play, so the plain pointer is not used after
    // them; gone and still closing both count as closed.
    engine::WeakRef<CompleteStopDialog> watch(dialog);
    play(0.5f);
    EXPECT_EQ(finishes, std::vector{ItemCollectingUI::FINISH_BY_DIAMONDS});
    EXPECT_EQ(data().diamondCount, 3);
    EXPECT_TRUE(!watch || watch->isClosing());
}

TEST_F(SpeedUpDialogsTest, ShortOfDiamondsTheShopOpensAndADoubleTapPaysAndFinishesOnce) {
    ItemCollectingUI* panel = panelFor(PRODUCER, 95);
    CompleteStopDialog* dialog = openStop(panel);
    ASSERT_NE(dialog, nullptr);
    // 95 seconds cost 2, so 1 diamond is too few.
    haveDiamonds(1);
    tapNode(nodeOf(dialog, "dlg_time2/btn_diam"));
    play(0.5f);
    EXPECT_EQ(gameScene->shopTabs, std::vector<int>{4});
    EXPECT_FALSE(dialog->isClosing()) << "it waits while the player buys";
    EXPECT_TRUE(finishes.empty());

    haveDiamonds(10);
    // No frame plays between the two taps, so the second comes before the closing has moved on.
    // One payment leaves 8 of the 10 diamonds, two would leave 6.
    tapNode(nodeOf(dialog, "dlg_time2/btn_diam"));
    tapNode(nodeOf(dialog, "dlg_time2/btn_diam"));
    play(0.5f);
    EXPECT_EQ(data().diamondCount, 8);
    EXPECT_EQ(finishes, std::vector{ItemCollectingUI::FINISH_BY_DIAMONDS});
}

TEST_F(SpeedUpDialogsTest, TheVideoIsTheHousesOrTheProducersAndItsResultFinishesOnce) {
    struct Case {
        MergeKind kind;
        int code;
    } cases[] = {{HOUSE, REWARD_VIDEO_FINISH_HOUSE}, {PRODUCER, REWARD_VIDEO_FINISH_RESOURCE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Both cases share the fixture's lists, so what the house left must go before the producer
        // is checked.
        finishes.clear();
        videosAsked.clear();
        ItemCollectingUI* panel = panelFor(c.kind, 200);
        CompleteStopDialog* dialog = openStop(panel);
        ASSERT_NE(dialog, nullptr);
        videoReady = false;
        tapNode(nodeOf(dialog, "dlg_time2/btn_finish"));
        play(0.5f);
        EXPECT_TRUE(videosAsked.empty());
        EXPECT_GT(nodeOf(dialog, "label_ads")->getOpacity(), 0) << "the not-ready notice";
        videoReady = true;
        tapNode(nodeOf(dialog, "dlg_time2/btn_finish"));
        play(0.5f);
        EXPECT_EQ(videosAsked, std::vector<int>{c.code});
        // Asking for the video ends nothing yet: the dialog has to stay to receive the result.
        EXPECT_FALSE(dialog->isClosing());
        deliverVideo();
        // The same result reported again, before a frame plays, must not add a second finish.
        deliverVideo();
        play(0.5f);
        EXPECT_EQ(finishes, std::vector{ItemCollectingUI::FINISH_BY_VIDEO});
    }
}

TEST_F(SpeedUpDialogsTest, StopClosesFirstAndACountdownEndingByItselfLeavesOnlyClosing) {
    ItemCollectingUI* panel = panelFor(HOUSE, 200);
    CompleteStopDialog* dialog = openStop(panel);
    ASSERT_NE(dialog, nullptr);
    tapNode(nodeOf(dialog, "dlg_time2/btn_stop"));
    play(0.5f);
    // One entry, and true: the step stopped once, with the dialog already closing.
    EXPECT_EQ(stops, std::vector<bool>{true});
    EXPECT_TRUE(finishes.empty());

    // The time runs out with the dialog open: the item finishes by itself, once; the buttons only close.
    panel = panelFor(HOUSE, 40);
    dialog = openStop(panel);
    ASSERT_NE(dialog, nullptr);
    // Ends the countdown at once; the finish is checked before a frame plays.
    panel->setTime(0);
    EXPECT_EQ(finishes, std::vector{ItemCollectingUI::FINISH_TIME_UP});
    EXPECT_EQ(textOf(dialog, "dlg_time2/lbl_time"), "0:00");
    EXPECT_TRUE(nodeOf(dialog, "dlg_time2/btn_free")->isVisible());
    haveDiamonds(5);
    // The button still shows, but the countdown is over: the tap must add no second finish to the
    // list and take none of the 5 diamonds.
    tapNode(nodeOf(dialog, "dlg_time2/btn_free"));
    engine::WeakRef<CompleteStopDialog> watch(dialog);
    play(0.5f);
    EXPECT_TRUE(!watch || watch->isClosing());
    EXPECT_EQ(finishes.size(), 1u);
    EXPECT_EQ(data().diamondCount, 5);
}

TEST_F(SpeedUpDialogsTest, HarvestNowFinishesTheRegrowthForItsPriceOrMakesWayForTheShop) {
    board = board1(Layout(4, 4).item(1, 1, {ITEM_TREE, 3, TREE_REGROW_LEVEL, 0, 0}));
    auto* tree = dynamic_cast<TreeMergeItem*>(board->getItem(1, 1));
    ASSERT_NE(tree, nullptr);
    TreeCollectUI* panel = TreeCollectUI::create();
    ASSERT_TRUE(panel && panel->initWithItem(tree));
    gameScene->addChild(panel);
    panel->setPosition(360, 200);
    int finished = 0;
    panel->finishCallback = [&finished] { ++finished; };
    // The wait before the tap lets an earlier case's dialog go, the one after it lets the new
    // dialog's buttons take touches.
    auto open = [&] {
        settle();
        tapNode(panel->button);
        settle();
        return lastDialog<CompleteNowDialog>();
    };

    // 125 seconds cost 2: 1 diamond is short, so nothing is paid, and 5 leave 3. 30 seconds are
    // free, so even a player with no diamonds finishes.
    struct Case {
        int seconds, diamonds, paid;
        bool finishes;
    } cases[] = {{125, 1, 0, false}, {125, 5, 2, true}, {30, 0, 0, true}};
    for (const Case& c : cases) {
        // Seconds alone would name the first two cases alike; this gives 12501 and 12505.
        SCOPED_TRACE(c.seconds * 100 + c.diamonds);
        finished = 0;
        gameScene->shopTabs.clear();
        panel->setTime(c.seconds);
        CompleteNowDialog* dialog = open();
        ASSERT_NE(dialog, nullptr);
        // Holds for the 125 and 30 seconds used here; a case with another time needs its own
        // expected price.
        EXPECT_EQ(textOf(dialog, "dlg_time2/btn/label"), std::to_string(c.seconds >= 90 ? 2 : 0));
        haveDiamonds(c.diamonds);
        tapNode(nodeOf(dialog, "dlg_time2/btn"));
        // When short, the second tap must not open the shop again: the list has to hold a single
        // 4.
        tapNode(nodeOf(dialog, "dlg_time2/btn"));
        engine::WeakRef<CompleteNowDialog> watch(dialog);
        play(0.5f);
        // Unlike the stop dialog, which waits open while the player buys, this one closes for the
        // shop too.
        EXPECT_TRUE(!watch || watch->isClosing()) << "short or not, it closes";
        EXPECT_EQ(data().diamondCount, c.diamonds - c.paid);
        EXPECT_EQ(finished, c.finishes ? 1 : 0);
        EXPECT_EQ(gameScene->shopTabs, c.finishes ? std::vector<int>{} : std::vector<int>{4});
    }
}

}  // namespace
