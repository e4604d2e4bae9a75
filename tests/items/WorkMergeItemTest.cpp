// The offer-then-countdown work that producers, buildings and dead trees share: the offer, the payment,
// the countdown fed by whole seconds, one finish or stop with one wand back, drags and restarts.

#include "engine/ui/Text.h"
#include "items/ItemUI.h"
#include "items/ItemsTestSupport.h"
#include "items/WorkMergeItem.h"

using namespace items_test;

namespace {

/// An offer whose button the test presses by hand.
class TestOffer : public ItemUI {
public:
    // Kept from createOffer; calling it stands for the press of the button.
    std::function<void()> accept;
};

/// Work of `T` seconds that takes a wand when asked to.
class TestWork : public WorkMergeItem {
public:
    static TestWork* create() { return engine::makeAutoreleased<TestWork>(); }

    int32_t getWorkTime() const override { return T; }
    bool isMovable() override { return true; }
    bool onUpdate(float dt) override { return updateWork(dt); }
    // A restart brings back the kind but no panel; resumeWork opens the countdown again when the
    // saved time lies within the work.
    void onStartLife() override {
        MergeItem::onStartLife();
        resumeWork();
    }
    TestOffer* offer() const { return dynamic_cast<TestOffer*>(getOfferUI()); }

    int32_t T = 40;
    bool wand = true;
    // Holds one entry per finish, in order, so a second finish would show up as a second entry.
    std::vector<ItemCollectingUI::FinishReason> finished;
    int stopped = 0;

protected:
    ItemUI* createOffer(const std::function<void()>& accept) override {
        auto* o = ItemUI::createPanel<TestOffer>();
        o->accept = accept;
        return o;
    }
    // False leaves the work unstarted and the offer open. Work that needs no wand is always paid.
    bool payForWork() override { return !wand || takeWand(); }
    bool holdsWand() const override { return wand; }
    // A finish before time, by diamonds or video, leaves the time inside the work. Moving it to T
    // + 1 marks the work as done; otherwise the item would still count as running.
    void onWorkFinished(ItemCollectingUI::FinishReason reason) override {
        finished.push_back(reason);
        if (kind.time <= T) kind.time = T + 1;
    }
    void onWorkStopped() override { ++stopped; }
};

class WorkMergeItemTest : public ItemTest {
protected:
    // Puts the item on the board without addNewItem and without starting its life, so a test of a
    // restart calls onStartLife itself. With T at 40, time 0 is idle, 1 to 40 is running and 41 is
    // done.
    TestWork* place(MergeBoard1* board, int32_t time, pro::IntVec2 at = {1, 1}) {
        TestWork* item = TestWork::create();
        item->initWithKind({ITEM_GOLD, 0, 1, 0, time}, board);
        board->itemLayer->addChild(item);
        board->locateItem(item, at);
        return item;
    }
    void giveWands(int n) {
        MergeGameData* data = MergeGameData::getInstance();
        // Sets the wands owned and the wands free to the same number, so none is out.
        data->wandNumber = data->wandCount = n;
    }
    int wands() const { return MergeGameData::getInstance()->wandCount; }
    static std::string shownTime(ItemCollectingUI* panel) { return panel->timeLabel->getString(); }
};

TEST_F(WorkMergeItemTest, AcceptedWorkRunsToOneFinishAndGivesItsWandBackOnce) {
    MergeBoard1* board = board1(Layout(3, 3));
    giveWands(1);
    TestWork* item = place(board, 0);
    item->openOffer();
    ASSERT_NE(item->offer(), nullptr);
    EXPECT_EQ(board->currentItemUI.get(), item->offer());

    item->offer()->accept();
    EXPECT_EQ(item->offer(), nullptr);
    EXPECT_EQ(board->currentItemUI.get(), nullptr);
    // Work starts at 1 because 0 means idle, so the seconds left are T + 1 - time.
    EXPECT_EQ(item->kind.time, 1);
    EXPECT_EQ(wands(), 0);
    ItemCollectingUI* panel = item->getCollectingUI();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(shownTime(panel), "0:40");

    // Half a second moves nothing and is carried over. The next 10 s make 10.5, of which 10 count:
    // the time goes from 1 to 11, with 30 s left.
    EXPECT_FALSE(item->onUpdate(0.5f));
    EXPECT_TRUE(item->onUpdate(10.0f));
    EXPECT_EQ(item->kind.time, 11);
    EXPECT_EQ(shownTime(panel), "0:30");
    // A catch-up far past the end finishes once, and a late report from a dialog changes nothing.
    item->onUpdate(1000);
    panel->onFinish(ItemCollectingUI::FINISH_BY_VIDEO);
    panel->onStop();
    EXPECT_EQ(item->finished, std::vector{ItemCollectingUI::FINISH_TIME_UP});
    EXPECT_EQ(item->stopped, 0);
    // The catch-up and both late reports together return the one wand once.
    EXPECT_EQ(wands(), 1);
    EXPECT_FALSE(panel->Node::isVisible());
    EXPECT_FALSE(item->onUpdate(5));
}

// A refused payment must leave no trace: the time stays 0 and no countdown is made.
TEST_F(WorkMergeItemTest, WithoutAWandNothingStarts) {
    MergeBoard1* board = board1(Layout(3, 3));
    giveWands(0);
    TestWork* item = place(board, 0);
    item->openOffer();
    item->offer()->accept();
    EXPECT_EQ(gameScene->extraWandDialogs, 1);
    EXPECT_EQ(item->kind.time, 0);
    EXPECT_NE(item->offer(), nullptr);  // still open: the player may try again
    EXPECT_EQ(item->getCollectingUI(), nullptr);
}

TEST_F(WorkMergeItemTest, StoppedWorkIsIdleAgainWithItsWandBack) {
    MergeBoard1* board = board1(Layout(3, 3));
    // With two wands a double return would show: one is taken and one given back, so the count
    // must end at 2, not 3.
    giveWands(2);
    TestWork* item = place(board, 0);
    item->openOffer();
    item->offer()->accept();
    item->onUpdate(5);
    item->getCollectingUI()->onStop();
    // The stop came first, so this finish must neither reach onWorkFinished nor return another
    // wand.
    item->getCollectingUI()->onFinish(ItemCollectingUI::FINISH_BY_DIAMONDS);
    EXPECT_EQ(item->kind.time, 0);
    EXPECT_EQ(item->stopped, 1);
    EXPECT_TRUE(item->finished.empty());
    EXPECT_EQ(wands(), 2);
    // Bought again, it counts from the start.
    item->openOffer();
    item->offer()->accept();
    EXPECT_EQ(shownTime(item->getCollectingUI()), "0:40");
    EXPECT_TRUE(item->getCollectingUI()->Node::isVisible());
    EXPECT_EQ(wands(), 1);
}

TEST_F(WorkMergeItemTest, ARestartResumesTheCountdownWhereItStood) {
    MergeBoard1* board = board1(Layout(3, 3));
    giveWands(1);
    // Saved 9 s into the work; the board recounted the wand as out.
    MergeGameData::getInstance()->wandCount = 0;
    TestWork* item = place(board, 10);
    item->onStartLife();
    ASSERT_NE(item->getCollectingUI(), nullptr);
    EXPECT_EQ(shownTime(item->getCollectingUI()), "0:31");
    // From 10 this brings the time to 40, the last running second; only the next one, to 41,
    // finishes the work.
    item->onUpdate(30);
    EXPECT_TRUE(item->finished.empty());
    item->onUpdate(1);
    EXPECT_EQ(item->finished.size(), 1u);
    EXPECT_EQ(wands(), 1);
    // Done work shows nothing at its next start.
    TestWork* done = place(board, 41, {0, 0});
    done->onStartLife();
    EXPECT_EQ(done->getCollectingUI(), nullptr);
}

TEST_F(WorkMergeItemTest, TheCountdownHidesDuringADragAndFollowsTheItem) {
    MergeBoard1* board = board1(Layout(4, 4));
    giveWands(1);
    TestWork* item = place(board, 0);
    item->openOffer();
    item->offer()->accept();
    ItemCollectingUI* panel = item->getCollectingUI();
    item->onStartMoving();
    EXPECT_FALSE(panel->Node::isVisible());
    // The update must not show the panel again while the item is in the player's hand.
    item->onUpdate(1);  // counting goes on while dragged
    EXPECT_FALSE(panel->Node::isVisible());
    board->locateItem(item, {2, 2});
    item->onEndMoving();
    // The item gets its new cell first, as onEndMoving places the panel where the item then
    // stands.
    EXPECT_TRUE(panel->Node::isVisible());
    EXPECT_EQ(panel->getPosition(), item->getPosition());
    // One second has counted, so the time is 2 and 41 - 2 = 39 s are left.
    EXPECT_EQ(shownTime(panel), "0:39");
}

TEST_F(WorkMergeItemTest, AnItemThatGoesTakesItsPanelsAndNeverCallsBack) {
    MergeBoard1* board = board1(Layout(3, 3));
    giveWands(1);
    TestWork* item = place(board, 0);
    item->openOffer();
    item->offer()->accept();
    // A weak reference doesn't keep the panel alive, so it reads null once the item has taken its
    // panel along. The frame after destroy lets removals that wait for its end happen.
    engine::WeakRef<ItemCollectingUI> panel = item->getCollectingUI();
    item->destroy();
    frame();
    EXPECT_EQ(panel.get(), nullptr);
}

}  // namespace
