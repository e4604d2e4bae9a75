// Trees through their life: saplings, three harvests with regrowth between them, death, the removal for
// energy and a wand, and the saplings left behind; the regrowth panel, the tips, the tutorial's hold on
// the first harvest, and restarts in the middle of a regrowth or a removal.

#include <array>

#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "items/BalanceTables.h"
#include "items/BubbleMergeItem.h"
#include "items/ItemNames.h"
#include "items/ItemsTestSupport.h"
#include "items/TreeMergeItem.h"
#include "items/panels/ItemResultTipUI.h"
#include "items/panels/TreeCollectUI.h"
#include "items/panels/TreeRemoveUI.h"

using namespace items_test;

namespace {

// The five numbers are type, index, level, extra and time. Level 4 is a ripe tree and level 6 a
// dead one. With extra and time both 0, the dead tree's removal has been neither bought nor
// finished.
constexpr MergeKind RIPE1{ITEM_TREE, 1, 4, 0, 0};
constexpr MergeKind DEAD2{ITEM_TREE, 2, 6, 0, 0};
constexpr MergeKind SAPLING2{ITEM_TREE, 2, 1, 0, 0};

/// A kind's five numbers, to compare and print.
std::array<int32_t, 5> fields(const MergeKind& k) { return {k.type, k.index, k.level, k.extra, k.time}; }

/// The recording scene, with a finish-now dialog for the regrowth panel.
class TreeScene : public RecordingScene {
public:
    // Hands the panel the same recording dialog that the base scene uses, so a test can read the
    // seconds it was given from gameScene->dialog.times.
    ItemDialogLink* showCompleteNowDlg(TreeCollectUI*) override {
        ++completeNowDialogs;
        return &dialog;
    }
    int completeNowDialogs = 0;
};

class TreeMergeItemTest : public ItemTest {
protected:
    // The base set-up has already put a plain recording scene in place. It is taken out and a
    // TreeScene put in its stead before a board is built, so the tree's calls reach the scene that
    // counts finish-now dialogs. Ten energy pays for two removals at 5 each, but the single wand
    // allows only one at a time.
    void SetUp() override {
        ItemTest::SetUp();
        gameScene->removeFromParent();
        gameScene = new TreeScene();
        gameScene->autorelease();
        scene->addChild(gameScene.get());
        MergeGameData* data = MergeGameData::getInstance();
        data->powerCount = 10;
        data->wandNumber = data->wandCount = 1;
    }
    // The static cast holds because SetUp put a TreeScene into gameScene; a test that swaps the
    // scene again must keep to that type.
    TreeScene* treeScene() const { return static_cast<TreeScene*>(gameScene.get()); }

    // Null when the cell holds something other than a tree, so a test that can't be sure should
    // assert before it uses the result.
    static TreeMergeItem* treeAt(MergeBoardBase* board, int r, int c) {
        return dynamic_cast<TreeMergeItem*>(board->getItem(r, c));
    }
    // Counts by type alone, whatever the index or level.
    static int countOf(MergeBoardBase* board, int type) {
        int n = 0;
        for (auto& [r, c, k] : itemsOf(board))
            n += k.type == type;
        return n;
    }
    // Compares the tip's sprite frame with the one cached under the kind's icon name. An icon name
    // without a frame counts as not shown, so two missing frames can't pass for a match.
    static bool tipShows(TreeMergeItem* tree, const MergeKind& icon) {
        if (!tree->resultTip || !tree->resultTip->isVisible()) return false;
        auto* frame =
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(getItemAtlasUISpriteFrameName(icon));
        return frame && tree->resultTip->icon->getSpriteFrame() == frame;
    }
    // A missing panel reads as "none", which fails the comparison with a readable message instead
    // of crashing the test.
    static std::string shownTime(ItemCollectingUI* panel) { return panel ? panel->timeLabel->getString() : "none"; }
    static int wands() { return MergeGameData::getInstance()->wandCount; }
    static int power() { return MergeGameData::getInstance()->powerCount; }
};

// On a 6 x 6 board the tree leaves 35 cells free. Three harvests of at most 6 foods need 18, so no
// food ends in a bubble, where countOf wouldn't see it.
TEST_F(TreeMergeItemTest, ARipeTreeGivesThreeHarvestsTwoHoursApartThenDies) {
    MergeBoard1* board = board1(Layout(6, 6).item(2, 2, RIPE1));
    TreeMergeItem* tree = treeAt(board, 2, 2);
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tipShows(tree, {ITEM_FOOD, 1, 0, 0, 0}));
    int foods = 0;
    for (int harvest = 1; harvest <= 3; ++harvest) {
        SCOPED_TRACE(harvest);
        ASSERT_EQ(tree->kind.level, TREE_RIPE_LEVEL);
        EXPECT_TRUE(tree->onClick());
        play(1);
        // Foods of earlier harvests stay on the board, so only the difference belongs to this one:
        // 5 lying there and 11 afterwards means 6 thrown.
        int thrown = countOf(board, ITEM_FOOD) - foods;
        foods += thrown;
        EXPECT_TRUE(thrown >= 4 && thrown <= 6) << thrown;
        EXPECT_EQ(gameScene->experience, 5 * harvest);
        EXPECT_FALSE(tree->resultTip->isVisible());
        // The third harvest kills the tree, so there is no regrowth to wait for.
        if (harvest == 3) break;
        EXPECT_EQ(tree->kind.level, TREE_REGROW_LEVEL);
        EXPECT_EQ(tree->getGrowStep(), harvest);
        // Two hours of regrowth (the frames just played hold a second's fraction).
        board->refresh(static_cast<float>(tree->getRemainTime() - 2));
        // Stopping 2 s short shows that the tree doesn't ripen early; the next refresh of 2 s must
        // then be enough.
        EXPECT_EQ(tree->kind.level, TREE_REGROW_LEVEL);
        EXPECT_LE(tree->getRemainTime(), 2);
        board->refresh(2);
        EXPECT_EQ(tree->kind.level, TREE_RIPE_LEVEL);
        EXPECT_TRUE(tipShows(tree, {ITEM_FOOD, 1, 0, 0, 0}));
    }
    EXPECT_EQ(fields(tree->kind), fields({ITEM_TREE, 1, TREE_DEAD_LEVEL, 0, 0}));
    // Dead and uncleared, it waits: time changes nothing.
    EXPECT_FALSE(tree->onUpdate(10000));
    // The time of a dead tree starts to run only with a paid removal. If it moved here, the tree
    // would look like one under removal.
    EXPECT_EQ(tree->kind.time, 0);
}

// Follows one removal from offer to saplings. The payment sets the time to 1, so the seconds left
// are 41 - time: 40 at the start, 1 after 39 s, and done when the time reaches 41.
TEST_F(TreeMergeItemTest, TheRemovalCostsEnergyAndAWandAndLeavesThreeSaplings) {
    MergeBoard1* board = board1(Layout(6, 6).item(2, 2, DEAD2));
    TreeMergeItem* tree = treeAt(board, 2, 2);
    EXPECT_FALSE(tree->onClick());
    auto* offer = dynamic_cast<TreeRemoveUI*>(board->currentItemUI.get());
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(layoutNode<engine::ui::Text>(offer->button, "count")->getString(), "5");
    play(0.5f);
    tapNode(offer->button);
    EXPECT_EQ(power(), 5);
    EXPECT_EQ(wands(), 0);
    EXPECT_TRUE(tree->isRemovingNow());
    EXPECT_EQ(board->currentItemUI.get(), nullptr);
    ItemCollectingUI* removing = tree->getCollectingUI();
    ASSERT_NE(removing, nullptr);
    EXPECT_TRUE(removing->isVisible());
    EXPECT_EQ(shownTime(removing), "0:40");

    board->refresh(39);
    EXPECT_EQ(shownTime(removing), "0:01");
    EXPECT_EQ(tree->kind.extra, 0);
    board->refresh(1);
    EXPECT_FALSE(removing->Node::isVisible());
    // Extra 1 marks a removal that is finished but not yet collected. The tree keeps its cell
    // until the player taps, and the wand is already back.
    EXPECT_EQ(tree->kind.extra, 1);
    EXPECT_FALSE(tree->isRemovingNow());
    EXPECT_EQ(wands(), 1);
    EXPECT_TRUE(tipShows(tree, SAPLING2));

    // The tip's tap replaces the tree with three saplings, the first in the tree's own cell.
    tree->resultTip->clickCallback();
    play(1);
    // The saplings keep the tree's index: a dead tree of index 2 leaves level-1 trees of index 2.
    EXPECT_EQ(fields(board->getItem(2, 2)->kind), fields(SAPLING2));
    int saplings = 0;
    for (auto& [r, c, k] : itemsOf(board))
        saplings += fields(k) == fields(SAPLING2);
    EXPECT_EQ(saplings, 3);
    EXPECT_EQ(power(), 5);
    // The wand came back when the countdown ended, so collecting must not give a second one.
    EXPECT_EQ(wands(), 1);
}

// A removal needs 5 energy and a free wand, and a lack of either must take neither. With 4 energy
// the wand stays, and without a wand all 10 energy stay. The play tutorial comes with the shop
// only while it hasn't been shown yet.
TEST_F(TreeMergeItemTest, ARemovalThatCantBePaidChangesNothingButTheDialogShown) {
    struct Case {
        const char* what;
        int power, wands;
        bool playTutorialShown;
        std::vector<int> shopTabs;
        int playTutorials, wandDialogs;
    };
    for (const Case& c : {Case{"short of energy", 4, 1, false, {2}, 1, 0}, Case{"short again", 4, 1, true, {2}, 0, 0},
                          Case{"no wand", 10, 0, false, {}, 0, 1}}) {
        SCOPED_TRACE(c.what);
        MergeGameData* data = MergeGameData::getInstance();
        data->powerCount = c.power;
        data->wandNumber = 1;
        data->wandCount = c.wands;
        data->playTutorialShown = c.playTutorialShown;
        gameScene->shopTabs.clear();
        gameScene->playTutorials = gameScene->extraWandDialogs = 0;
        MergeBoard1* board = board1(Layout(4, 4).item(1, 1, DEAD2));
        data->wandCount = c.wands;  // after the board's recount
        TreeMergeItem* tree = treeAt(board, 1, 1);
        // The tap opens the offer that acceptOffer then answers; a refused payment leaves this
        // same offer open.
        tree->onClick();
        tree->acceptOffer();
        EXPECT_EQ(gameScene->shopTabs, c.shopTabs);
        EXPECT_EQ(gameScene->playTutorials, c.playTutorials);
        EXPECT_EQ(gameScene->extraWandDialogs, c.wandDialogs);
        EXPECT_EQ(fields(tree->kind), fields(DEAD2));
        EXPECT_EQ(power(), c.power);
        EXPECT_EQ(wands(), c.wands);
        EXPECT_NE(tree->getOfferUI(), nullptr);
        board->removeFromParent();
    }
}

TEST_F(TreeMergeItemTest, AStoppedRemovalGivesTheWandBackButNotTheEnergy) {
    MergeBoard1* board = board1(Layout(4, 4).item(1, 1, DEAD2));
    TreeMergeItem* tree = treeAt(board, 1, 1);
    tree->onClick();
    tree->acceptOffer();
    board->refresh(5);
    // A tap on the tree under removal asks the countdown, which opens the finish-or-stop dialog.
    EXPECT_FALSE(tree->onClick());
    // Of the 40 s, 35 are left. That is above the last 30 s, in which a tap finishes for free, so
    // the dialog opens.
    EXPECT_EQ(gameScene->completeStopDialogs, 1);
    tree->getCollectingUI()->onStop();
    // After the stop the panel has nothing left to finish. If this report counted, the tree would
    // be marked as cleared and the wand given back twice.
    tree->getCollectingUI()->onFinish(ItemCollectingUI::FINISH_BY_VIDEO);  // late: nothing
    EXPECT_EQ(fields(tree->kind), fields(DEAD2));
    EXPECT_EQ(wands(), 1);
    EXPECT_EQ(power(), 5);
    // It can be bought again from the start.
    tree->onClick();
    ASSERT_NE(tree->getOfferUI(), nullptr);
    tree->acceptOffer();
    // The 5 s already spent are forgotten: the countdown shows 40 s again, not 35, and the second
    // purchase takes the last 5 energy.
    EXPECT_EQ(shownTime(tree->getCollectingUI()), "0:40");
    EXPECT_EQ(power(), 0);
}

TEST_F(TreeMergeItemTest, TheRegrowthPanelCountsDownAndHarvestNowRipensOnce) {
    MergeBoard1* board = board1(Layout(4, 4).item(1, 1, {ITEM_TREE, 3, TREE_REGROW_LEVEL, 0, 0}));
    TreeMergeItem* tree = treeAt(board, 1, 1);
    // Regrowth runs from 0 to 7200 s, without the extra second of a removal. At 7000 there are 200
    // s left, shown as 3:20.
    tree->kind.time = 7000;
    EXPECT_FALSE(tree->onClick());
    TreeCollectUI* panel = tree->collectUI;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(board->currentItemUI.get(), panel);
    EXPECT_EQ(panel->timeLabel->getString(), "3:20");
    board->refresh(20);
    EXPECT_EQ(panel->timeLabel->getString(), "3:00");

    play(0.5f);
    tapNode(panel->button);
    EXPECT_EQ(treeScene()->completeNowDialogs, 1);
    // The time stands at 7020, so 180 s are left; the half second played before the tap isn't a
    // whole one and doesn't count.
    EXPECT_EQ(gameScene->dialog.times.back(), 180);
    panel->onFinish();  // the dialog finished it early
    EXPECT_EQ(tree->kind.level, TREE_RIPE_LEVEL);
    EXPECT_TRUE(tipShows(tree, {ITEM_FOOD, 3, 0, 0, 0}));
    EXPECT_FALSE(panel->isVisible());
    // Both ways to ripen must do nothing on a tree that is already ripe, since the dialog and the
    // timer can each report.
    panel->onFinish();
    tree->onGrown();
    EXPECT_EQ(tree->kind.level, TREE_RIPE_LEVEL);

    // The kept panel counts the next regrowth from its start.
    tree->onClick();
    EXPECT_EQ(tree->kind.level, TREE_REGROW_LEVEL);
    // One second short of the full 7200. Had the early finish left its 7020 s behind, the tree
    // would be ripe long before this.
    board->refresh(7199);
    EXPECT_EQ(tree->kind.level, TREE_REGROW_LEVEL);
    board->refresh(1);
    EXPECT_EQ(tree->kind.level, TREE_RIPE_LEVEL);

    // A touch elsewhere closes the panel; the tree then ripens on its own.
    tree->onClick();
    // The tap before this one harvested the ripe tree; this second tap finds it regrowing and
    // opens the panel.
    tree->onClick();
    ASSERT_NE(tree->collectUI, nullptr);
    board->closeCurrentItemUI();
    // The tree must forget the closed panel, as the next refreshes run without it.
    EXPECT_EQ(tree->collectUI, nullptr);
    board->refresh(7200);
    EXPECT_EQ(tree->kind.level, TREE_RIPE_LEVEL);
    // The tree was placed with no harvest counted and has been harvested twice since. Ripening
    // early through the panel adds no step of its own.
    EXPECT_EQ(tree->getGrowStep(), 2);
}

TEST_F(TreeMergeItemTest, SaplingsMergeAndShowTheirHint) {
    // Indexed by level - 1: the three sapling levels merge, while ripe, regrowing and dead trees
    // don't.
    const bool mergeable[] = {true, true, true, false, false, false};
    MergeBoard1* board = board1(Layout(4, 4).item(1, 1, SAPLING2));
    TreeMergeItem* tree = treeAt(board, 1, 1);
    for (int level = 1; level <= 6; ++level) {
        tree->kind.level = level;
        EXPECT_EQ(tree->isMergable(), mergeable[level - 1]) << level;
    }
    // The loop leaves the tree at level 6, where a tap would open the removal offer instead of the
    // hint.
    tree->kind = SAPLING2;
    EXPECT_FALSE(tree->onClick());
    ASSERT_EQ(gameScene->hints.size(), 1u);
    EXPECT_EQ(fields(gameScene->hints[0]), fields(SAPLING2));
}

// The tree fills one of two cells, so one food lands. Of 4 to 6 thrown, the other 3 to 5 must
// share a single bubble.
TEST_F(TreeMergeItemTest, FoodsThatFindNoCellGoIntoOneBubble) {
    MergeBoard1* board = board1(Layout(1, 2).item(0, 0, RIPE1));
    treeAt(board, 0, 0)->onClick();
    play(1);
    EXPECT_EQ(countOf(board, ITEM_FOOD), 1);
    ASSERT_EQ(board->bubbleList.count, 1);
    const int inBubble = board->bubbleList[0]->getContents().count;
    EXPECT_TRUE(inBubble >= 3 && inBubble <= 5) << inBubble;
}

// The steps tested lie on both sides of the hold: 9 and 16 refuse the harvest, 8 and 17 allow it.
// The tap goes through the tip, which must obey the hold as well.
TEST_F(TreeMergeItemTest, TheTutorialHoldsTheFirstHarvest) {
    struct Case {
        int step;
        bool harvests;
    };
    for (Case c : {Case{8, true}, Case{9, false}, Case{16, false}, Case{17, true}}) {
        SCOPED_TRACE(c.step);
        MergeGameData::getInstance()->tutorialStep = c.step;
        gameScene->tutorials = 0;
        MergeBoard1* board = board1(Layout(4, 4).item(1, 1, RIPE1));
        TreeMergeItem* tree = treeAt(board, 1, 1);
        tree->resultTip->clickCallback();
        EXPECT_EQ(tree->kind.level, c.harvests ? TREE_REGROW_LEVEL : TREE_RIPE_LEVEL);
        play(0.5f);
        // At step 8 the tutorial moves on a moment after the harvest.
        EXPECT_EQ(MergeGameData::getInstance()->tutorialStep, c.step == 8 ? 9 : c.step);
        EXPECT_EQ(gameScene->tutorials, c.step == 8 ? 1 : 0);
        board->removeFromParent();
    }
}

TEST_F(TreeMergeItemTest, ARestartInTheMiddleOfATimerLosesNothing) {
    const Layout layout = Layout(5, 5)
                              .item(1, 1, {ITEM_TREE, 1, TREE_REGROW_LEVEL, 2, 0})
                              .item(3, 3, {ITEM_TREE, 4, TREE_DEAD_LEVEL, 0, 0});
    save(layout, [](MergeBoard1* board) {
        // The times are set on the live items, inside the callback, so that they are part of what
        // gets saved.
        board->getItem(1, 1)->kind.time = 3000;
        board->getItem(3, 3)->kind.time = 20;         // the removal runs
        MergeGameData::getInstance()->wandCount = 0;  // and holds the wand
    });
    MergeBoard1* board = build(layout, true);
    gameScene->board = board;
    TreeMergeItem* growing = treeAt(board, 1, 1);
    TreeMergeItem* removing = treeAt(board, 3, 3);
    ASSERT_TRUE(growing && removing);
    EXPECT_EQ(fields(growing->kind), fields({ITEM_TREE, 1, TREE_REGROW_LEVEL, 2, 3000}));
    // Time 20 of a 40 s removal leaves 41 - 20 = 21 s. The clock hasn't moved since the save, so
    // nothing is caught up yet.
    EXPECT_EQ(shownTime(removing->getCollectingUI()), "0:21");
    EXPECT_TRUE(removing->isRemovingNow());
    EXPECT_EQ(wands(), 0) << "the board's recount leaves the removal's wand out";

    // Ten minutes away: the regrowth and the removal both moved by them when the board is built again.
    board->saveState(false);
    board->removeFromParent();
    boards.clear();
    // The clock moves after the save and before the next build, so the new board finds 600 s to
    // catch up.
    clock += 600;
    board = build(layout, true);
    gameScene->board = board;
    // 3000 + 600 = 3600 is still short of 7200, so this tree goes on regrowing. The removal, at 20
    // + 600, is far past its 40 s and ends with its wand returned.
    EXPECT_EQ(treeAt(board, 1, 1)->kind.time, 3600);
    EXPECT_EQ(treeAt(board, 3, 3)->kind.extra, 1);
    EXPECT_TRUE(tipShows(treeAt(board, 3, 3), {ITEM_TREE, 4, 1, 0, 0}));
    EXPECT_EQ(wands(), 1);
}

TEST_F(TreeMergeItemTest, TheRemovalCountdownFollowsTheTreeWhenDragged) {
    MergeBoard1* board = board1(Layout(5, 5).item(1, 1, DEAD2));
    TreeMergeItem* tree = treeAt(board, 1, 1);
    tree->onClick();
    tree->acceptOffer();
    ItemCollectingUI* panel = tree->getCollectingUI();
    tree->onStartMoving();
    EXPECT_FALSE(panel->Node::isVisible());
    // The test does the drag's work by hand: the old cell has to be emptied before the tree is put
    // at another, or the grid would hold it twice.
    board->itemGrid[1][1] = nullptr;
    board->locateItem(tree, {3, 2});
    tree->onEndMoving();
    EXPECT_TRUE(panel->Node::isVisible());
    // An update of zero seconds leaves the countdown alone, so only the panel's place is in
    // question.
    tree->onUpdate(0);
    EXPECT_EQ(panel->getPosition(), tree->getPosition());
}

}  // namespace
