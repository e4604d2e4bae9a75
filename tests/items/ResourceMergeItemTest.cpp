// The resource producers: a chain of steps bought with energy (and a wand on the island), counted in whole
// seconds, ready behind a tip, collected into the items around them and, after the last, replaced by a box
// or a chest. Restarts in the middle of a step lose nothing, and the wands always add up.

#include "engine/ui/Button.h"
#include "items/BubbleMergeItem.h"
#include "items/ItemsTestSupport.h"
#include "items/ResourceMergeItem.h"
#include "items/ResourceMergeItem2.h"
#include "items/panels/ItemResultTipUI.h"
#include "items/panels/ItemStepBarUI.h"
#include "items/panels/ResourceCollectUI.h"
#include "items/panels/WandEffect.h"

using namespace items_test;

namespace {

constexpr pro::IntVec2 AT{2, 2};

/// The number of items of a kind (type, index, level) on a board.
int countOf(MergeBoardBase* board, const MergeKind& k) {
    int n = 0;
    for (const auto& [r, c, kind] : itemsOf(board))
        n += sameItem(kind, k) ? 1 : 0;
    return n;
}

class ResourceMergeItemTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        data = MergeGameData::getInstance();
        data->playTutorialShown = true;
        setPlayer(100, 1);
        data->topUnlockedAnimal = 1;
    }

    void setPlayer(int energy, int wands) {
        data->powerCount = energy;
        data->wandNumber = data->wandCount = wands;
    }

    /// A main island of 5 x 5 with a producer of that kind (its time too) starting its life at AT.
    ProducerMergeItem* island(const MergeKind& producer) { return place(board1(Layout(5, 5)), producer); }
    static ProducerMergeItem* place(MergeBoardBase* board, const MergeKind& producer, pro::IntVec2 at = AT) {
        auto* item = dynamic_cast<ProducerMergeItem*>(board->addNewItem(at, producer));
        if (item) item->onStartLife();
        return item;
    }
    static ProducerMergeItem* producerOn(MergeBoardBase* board) {
        return dynamic_cast<ProducerMergeItem*>(board->getItem(AT));
    }
    /// The island again from its saved state, as after a restart.
    ProducerMergeItem* restart() {
        MergeBoard1* board = build(Layout(5, 5), true);
        gameScene->board = board;
        return producerOn(board);
    }

    /// Taps the producer and presses its offer's button.
    void buyStep(ProducerMergeItem* producer) {
        EXPECT_FALSE(producer->onClick());
        auto* offer = dynamic_cast<ItemOfferUI*>(producer->getOfferUI());
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(producer->board->currentItemUI.get(), offer);
        tapNode(offer->button);
    }

    static bool barShown(ProducerMergeItem* producer) {
        return producer->getStepBar() && producer->getStepBar()->isVisible();
    }
    static bool tipShown(ProducerMergeItem* producer) {
        return producer->resultTip && producer->resultTip->isVisible();
    }

    MergeGameData* data = nullptr;
};

TEST_F(ResourceMergeItemTest, TheFirstProducerRunsItsTwoStepsIntoABox) {
    ProducerMergeItem* producer = island(PRODUCER1);
    ASSERT_NE(dynamic_cast<ResourceMergeItem*>(producer), nullptr);
    MergeBoardBase* board = producer->board;
    EXPECT_FALSE(producer->isMergable());
    EXPECT_FALSE(producer->isMovable());
    EXPECT_EQ(producer->getStepCount(), 2);
    EXPECT_FALSE(barShown(producer));  // no step collected yet

    // Step 0: 3 energy and a wand, 2 s without a countdown, then two level-1 houses and 5 experience.
    buyStep(producer);
    EXPECT_EQ(producer->getOfferUI(), nullptr);
    EXPECT_EQ(data->powerCount, 97);
    EXPECT_EQ(data->wandCount, 0);
    EXPECT_EQ(producer->getState(), ProducerMergeItem::STATE_RUNNING);
    EXPECT_FALSE(producer->getCollectingUI()->isVisible());
    EXPECT_TRUE(producer->wandEffect && producer->wandEffect->isVisible());
    EXPECT_EQ(producer->getRemainTime(), 2);

    board->updateItems(1.5f);
    EXPECT_TRUE(producer->isCollectingNow());
    board->updateItems(0.5f);
    EXPECT_EQ(producer->getState(), ProducerMergeItem::STATE_READY);
    EXPECT_TRUE(tipShown(producer));
    EXPECT_FALSE(producer->wandEffect->isVisible());
    EXPECT_EQ(data->wandCount, 1);

    producer->onClick();
    EXPECT_FALSE(tipShown(producer));
    EXPECT_EQ(countOf(board, HOUSE1), 2);
    EXPECT_EQ(gameScene->experience, 5);
    EXPECT_EQ(producer->kind.extra, 1);
    EXPECT_EQ(producer->kind.time, 0);
    EXPECT_TRUE(barShown(producer));
    producer->onClick();  // the offer of the next step; a touch on the board closes it
    board->closeCurrentItemUI();
    EXPECT_TRUE(barShown(producer));

    // Step 1, the last: 5 energy, 3 s, 7 experience, and a level-1 box where the producer stood.
    buyStep(producer);
    EXPECT_EQ(data->powerCount, 92);
    EXPECT_FALSE(barShown(producer));
    board->updateItems(3);
    ASSERT_EQ(producer->getState(), ProducerMergeItem::STATE_READY);
    producer->resultTip->clickCallback();
    MergeItem* box = board->getItem(AT);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(sameItem(box->kind, {ITEM_BOX, 0, 1, 0, 0}));
    EXPECT_EQ(gameScene->experience, 12);
    EXPECT_EQ(countOf(board, HOUSE1), 2);
    EXPECT_EQ(data->wandCount, 1);
    play(0.5f);
    EXPECT_EQ(board->busyCount, 0);
}

TEST_F(ResourceMergeItemTest, CollectedLinesTakeTheIslandsAnimals) {
    // Index 3, level 1, step 2: three level-1 houses, one unlock item and one tree (ready: time above 2 s).
    const MergeKind ready{ITEM_RESOURCE, 3, 1, 2, 3};
    struct Case {
        int unlocked;
        MergeKind unlock;  // what the unlock line gives
        int treeIndexMax;
    };
    for (const Case& c : {Case{0, {ITEM_UNLOCK, 1, 1, 0, 0}, 1}, Case{4, {ITEM_UNLOCK, 5, 1, 0, 0}, 4},
                          Case{11, {ITEM_HOUSE, 3, 1, 0, 0}, 11}}) {
        SCOPED_TRACE(c.unlocked);
        data->topUnlockedAnimal = c.unlocked;
        ProducerMergeItem* producer = island(ready);
        EXPECT_EQ(producer->getState(), ProducerMergeItem::STATE_READY);
        MergeBoardBase* board = producer->board;
        producer->onClick();
        EXPECT_EQ(countOf(board, c.unlock), c.unlock.type == ITEM_HOUSE ? 4 : 1);
        EXPECT_EQ(countOf(board, {ITEM_HOUSE, 3, 1, 0, 0}), c.unlock.type == ITEM_HOUSE ? 4 : 3);
        int trees = 0;
        for (const auto& [r, col, kind] : itemsOf(board)) {
            if (kind.type != ITEM_TREE) continue;
            ++trees;
            EXPECT_GE(kind.index, 1);
            EXPECT_LE(kind.index, c.treeIndexMax);
        }
        EXPECT_EQ(trees, 1);
        EXPECT_EQ(producer->kind.extra, 3);
    }
}

TEST_F(ResourceMergeItemTest, WhatIsShortStopsTheStartAndTakesNothing) {
    ProducerMergeItem* producer = island(PRODUCER1);
    data->playTutorialShown = false;
    struct Case {
        int energy, wands;
        std::vector<int> shopTabs;
        int playTutorials, wandDialogs;
    };
    for (const Case& c : {Case{2, 1, {2}, 1, 0}, Case{3, 0, {}, 0, 1}}) {
        setPlayer(c.energy, c.wands);
        gameScene->shopTabs.clear();
        gameScene->playTutorials = gameScene->extraWandDialogs = 0;
        buyStep(producer);
        EXPECT_EQ(gameScene->shopTabs, c.shopTabs);
        EXPECT_EQ(gameScene->playTutorials, c.playTutorials);
        EXPECT_EQ(gameScene->extraWandDialogs, c.wandDialogs);
        EXPECT_EQ(data->powerCount, c.energy);
        EXPECT_EQ(data->wandCount, c.wands);
        EXPECT_EQ(producer->getState(), ProducerMergeItem::STATE_IDLE);
        EXPECT_NE(producer->getOfferUI(), nullptr);  // the offer stays for another try
        producer->board->closeCurrentItemUI();
    }
}

TEST_F(ResourceMergeItemTest, LongStepsCountDownAndFinishForFreeInTheirLastHalfMinute) {
    // Index 3, level 1 runs 4 steps; its last takes 40 s.
    ProducerMergeItem* producer = island({ITEM_RESOURCE, 3, 1, 3, 0});
    buyStep(producer);
    ItemCollectingUI* panel = producer->getCollectingUI();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->getTime(), 40);
    EXPECT_FALSE(panel->diamondButton->isVisible());  // no diamonds offered before the free finish

    // With more than 30 s left a tap opens the finish-or-stop dialog.
    producer->onClick();
    EXPECT_EQ(gameScene->completeStopDialogs, 1);
    gameScene->dialog.close();
    producer->board->updateItems(10);
    EXPECT_EQ(panel->getTime(), 30);
    EXPECT_TRUE(panel->diamondButton->isVisible());
    producer->onClick();  // the free finish
    EXPECT_EQ(gameScene->completeStopDialogs, 1);
    EXPECT_EQ(producer->getState(), ProducerMergeItem::STATE_READY);
    EXPECT_EQ(data->wandCount, 1);

    // The finish was saved at once: a restart finds the result waiting and holds no wand.
    producer->board->removeFromParent();
    ProducerMergeItem* again = restart();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getState(), ProducerMergeItem::STATE_READY);
    EXPECT_TRUE(tipShown(again));
    EXPECT_EQ(data->wandCount, 1);
}

TEST_F(ResourceMergeItemTest, AStoppedStepIsIdleAgainWithTheWandBackAndTheEnergyGone) {
    ProducerMergeItem* producer = island({ITEM_RESOURCE, 3, 1, 3, 0});
    buyStep(producer);
    producer->board->updateItems(5);
    producer->getCollectingUI()->onStop();
    EXPECT_EQ(producer->getState(), ProducerMergeItem::STATE_IDLE);
    EXPECT_EQ(producer->kind.extra, 3);
    EXPECT_EQ(data->wandCount, 1);
    EXPECT_EQ(data->powerCount, 90);
    EXPECT_TRUE(barShown(producer));
    EXPECT_FALSE(producer->wandEffect->isVisible());
    // Saved so: a restart neither runs the step on nor takes a wand back.
    producer->board->removeFromParent();
    ProducerMergeItem* again = restart();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getState(), ProducerMergeItem::STATE_IDLE);
    EXPECT_EQ(data->wandCount, 1);
}

TEST_F(ResourceMergeItemTest, ARestartResumesTheCountdownAndCatchesUpTheTimeAway) {
    struct Case {
        int64_t away;
        int state;
        int32_t time, secondsLeft, wandsFree;
    };
    for (const Case& c :
         {Case{60, ProducerMergeItem::STATE_RUNNING, 160, 441, 0},
          Case{500, ProducerMergeItem::STATE_RUNNING, 600, 1, 0}, Case{501, ProducerMergeItem::STATE_READY, 601, 0, 1},
          Case{36000, ProducerMergeItem::STATE_READY, 36100, 0, 1}}) {
        SCOPED_TRACE(c.away);
        setPlayer(100, 1);
        // Index 8, level 1 runs 9 steps; the last takes 600 s. Saved 99 s into it.
        save(Layout(5, 5), [&](MergeBoard1* board) {
            gameScene->board = board;
            ProducerMergeItem* producer = place(board, {ITEM_RESOURCE, 8, 1, 8, 0});
            buyStep(producer);
            board->updateItems(99);
            EXPECT_EQ(producer->kind.time, 100);
        });
        EXPECT_EQ(data->wandCount, 0);
        clock += c.away;
        ProducerMergeItem* producer = restart();
        ASSERT_NE(producer, nullptr);
        EXPECT_EQ(producer->getState(), c.state);
        EXPECT_EQ(producer->kind.time, c.time);
        EXPECT_EQ(producer->getCollectingUI()->getTime(), c.secondsLeft);
        EXPECT_EQ(producer->getCollectingUI()->Node::isVisible(), c.secondsLeft > 0);
        EXPECT_EQ(tipShown(producer), c.secondsLeft == 0);
        EXPECT_EQ(data->wandCount, c.wandsFree);
        boards.clear();
        clock -= c.away;
    }
}

TEST_F(ResourceMergeItemTest, ResultsThatFindNoCellWaitInABubble) {
    // One free cell for the two houses of the first step.
    MergeBoard1* board = board1(Layout(1, 2));
    ProducerMergeItem* producer = place(board, {ITEM_RESOURCE, 1, 1, 0, 3}, {0, 0});
    ASSERT_NE(producer, nullptr);
    producer->onClick();
    EXPECT_EQ(countOf(board, HOUSE1), 1);
    ASSERT_EQ(board->bubbleList.count, 1);
    ASSERT_EQ(board->bubbleList[0]->getContents().count, 1);
    EXPECT_TRUE(sameItem(board->bubbleList[0]->getContents()[0], HOUSE1));
}

TEST_F(ResourceMergeItemTest, TheTutorialMovesOnWithTheFirstCollection) {
    ProducerMergeItem* producer = island({ITEM_RESOURCE, 1, 1, 0, 3});
    data->tutorialStep = ProducerMergeItem::TUTORIAL_STEP_PRODUCER;
    producer->onClick();
    EXPECT_EQ(data->tutorialStep, ProducerMergeItem::TUTORIAL_STEP_AFTER_PRODUCER);
    EXPECT_EQ(gameScene->tutorials, 1);
}

TEST_F(ResourceMergeItemTest, KindsOutsideTheTablesStandStill) {
    for (const MergeKind& k : {MergeKind{ITEM_RESOURCE, 1, 1, 2, 0}, MergeKind{ITEM_RESOURCE, 1, 1, 5, 3}}) {
        ProducerMergeItem* producer = island(k);
        ASSERT_NE(producer, nullptr);
        EXPECT_FALSE(producer->onClick());
        EXPECT_EQ(producer->getOfferUI(), nullptr);
        EXPECT_FALSE(producer->onUpdate(100));
        EXPECT_EQ(producer->kind.time, k.time);
        EXPECT_EQ(data->powerCount, 100);
    }
}

TEST_F(ResourceMergeItemTest, DragonEventProducersPayEnergyAloneAndEndInAChest) {
    // The energy producer of level 1: 3 steps of energy and gold, the last 30 s into a level-1 chest.
    MergeBoard2* board = build<MergeBoard2>(Layout(5, 5));
    gameScene->board = board;
    auto* producer = dynamic_cast<ResourceMergeItem2*>(place(board, {ITEM_ENERGY_RESOURCE, 0, 1, 0, 0}));
    ASSERT_NE(producer, nullptr);
    EXPECT_EQ(producer->getStepCount(), 3);
    data->tutorialStep = ProducerMergeItem::TUTORIAL_STEP_PRODUCER;  // never its business
    setPlayer(3, 0);
    buyStep(producer);
    EXPECT_EQ(data->powerCount, 0);
    EXPECT_EQ(gameScene->extraWandDialogs, 0);
    board->updateItems(2);
    producer->onClick();
    EXPECT_EQ(countOf(board, {ITEM_ENERGY, 0, 1, 0, 0}), 1);
    EXPECT_EQ(countOf(board, {ITEM_GOLD, 0, 1, 0, 0}), 1);
    EXPECT_EQ(gameScene->experience, 5);

    buyStep(producer);  // short of energy: the shop, on its energy tab, and no play tutorial
    EXPECT_EQ(gameScene->shopTabs, std::vector{2});
    EXPECT_EQ(gameScene->playTutorials, 0);
    board->closeCurrentItemUI();

    setPlayer(100, 0);
    producer->kind.extra = 2;  // on to the last step
    buyStep(producer);
    EXPECT_TRUE(producer->getCollectingUI()->isVisible());
    board->updateItems(30);
    producer->onClick();
    MergeItem* chest = board->getItem(AT);
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(sameItem(chest->kind, {ITEM_CHEST, 0, 1, 0, 0}));
    EXPECT_EQ(data->tutorialStep, ProducerMergeItem::TUTORIAL_STEP_PRODUCER);
    EXPECT_EQ(gameScene->tutorials, 0);
}

}  // namespace
