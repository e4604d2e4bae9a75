// The first tutorial's guidance on the island: the hand and arrow of each step, the items the player may
// touch meanwhile, the steps that find nothing to point at, and the skipped tutorial.

#include <algorithm>

#include "board/FocusTestSupport.h"
#include "engine/storage/KeyValueStore.h"

using namespace board_test;

namespace {

constexpr MergeKind TREE_2_1{ITEM_TREE, 2, 1, 0, 0};
constexpr MergeKind TREE_1_1{ITEM_TREE, 1, 1, 0, 0};
constexpr MergeKind KEY_1{ITEM_UNLOCK, 1, 1, 0, 0};
constexpr MergeKind FOOD_1{ITEM_FOOD, 1, 1, 0, 0};
constexpr MergeKind ANIMAL_1{ITEM_ANIMAL, 1, 1, 0, 0};

class TutorialTest : public GuidedBoardTest {
protected:
    /// The island's rows and columns that the tutorial's fixed cells need; row 40 and below is region 2.
    MergeBoard1* tutorialBoard() {
        Layout layout(61, 12);
        for (int c = 0; c < 12; ++c)
            layout.cell(40, c, cellValue(2));
        return island(layout);
    }

    void step(MergeBoard1* board, int n) {
        MergeGameData::getInstance()->tutorialStep = n;
        board->processTutorial();
    }

    static std::vector<pro::IntVec2> allowed(MergeBoard1* board) {
        return {board->guidance.allowedPositions.begin(), board->guidance.allowedPositions.end()};
    }
    static bool handShown(MergeBoard1* board) { return board->tutorialHand && board->tutorialHand->isVisible(); }
    static bool arrowShown(MergeBoard1* board) { return board->tutorialArrow && board->tutorialArrow->isVisible(); }
};

TEST_F(TutorialTest, TheHandShowsADragAndAllowsTheItemsEqualToItsStartInRegionOne) {
    MergeBoard1* board = tutorialBoard();
    TestItem* start = put(board, 59, 7, TREE_2_1);
    put(board, 50, 3, TREE_2_1);
    put(board, 40, 3, TREE_2_1);  // region 2
    put(board, 51, 3, TREE_1_1);
    step(board, 1);
    ASSERT_TRUE(handShown(board));
    EXPECT_EQ(board->tutorialHand->getPosition(), board->getCellPos(59, 7));
    EXPECT_EQ(board->tutorialHand->getAnchorPoint(), engine::Vec2(0.5f, 0));  // the fingertip on the cell
    EXPECT_EQ(board->tutorialHand->getParent(), board->movingLayer);
    EXPECT_EQ(board->guidance.designatedItem.get(), nullptr);
    EXPECT_EQ(allowed(board), (std::vector<pro::IntVec2>{{50, 3}, {59, 7}}));
    frame(0.8f);
    EXPECT_EQ(board->tutorialHand->getPosition(), board->getCellPos(58, 8));
    frame(0.8f);
    EXPECT_EQ(board->tutorialHand->getPosition(), board->getCellPos(59, 7));

    // Only the item at the start cell may be dragged once it is designated.
    board->clearTutorial();
    board->showTutorialHand({59, 7}, {56, 8}, true);
    EXPECT_EQ(board->guidance.designatedItem.get(), start);
}

TEST_F(TutorialTest, StepsFiveToSevenFollowTheTreeTheyMoved) {
    MergeBoard1* board = tutorialBoard();
    MergeGameData::getInstance()->tutorialStep = 0;
    put(board, 58, 6, TREE_1_1);
    TestItem* other = put(board, 55, 3, TREE_1_1);
    put(board, 57, 2, KEY_1);
    step(board, 0);
    EXPECT_FALSE(other->isVisible());
    EXPECT_TRUE(board->getItem(57, 2)->isVisible());

    const engine::Vec2 view = board->getViewPosition();
    step(board, 5);
    EXPECT_TRUE(other->isVisible());
    EXPECT_EQ(allowed(board), (std::vector<pro::IntVec2>{{55, 3}, {58, 6}}));
    frame(1.1f);
    EXPECT_NEAR(board->getViewPosition().x - view.x, 1.5f * board->cellSize.width, 0.5f);

    // The tree at the first allowed cell has gone: the hand starts from the next one that holds an item.
    board->itemGrid[55][3] = nullptr;
    other->removeFromParent();
    step(board, 6);
    TestItem* moved = dynamic_cast<TestItem*>(board->getItem(58, 6));
    EXPECT_EQ(board->guidance.designatedItem.get(), moved);
    EXPECT_EQ(board->tutorialHand->getPosition(), board->getCellPos(58, 6));
    EXPECT_EQ(allowed(board), (std::vector<pro::IntVec2>{{58, 6}}));

    // The view takes in both ends of the last drag, wherever it was left.
    board->focus(board->getCellPos(56, 0));
    step(board, 7);
    EXPECT_EQ(board->guidance.designatedItem.get(), nullptr);
    EXPECT_EQ(board->tutorialHand->getPosition(), board->getCellPos(56, 10));
    frame(1.1f);
    for (const pro::IntVec2& cell : {pro::IntVec2{56, 10}, pro::IntVec2{58, 6}}) {
        const engine::Vec2 at = board->getCellWorldPos(cell);
        EXPECT_TRUE(at.x > 0 && at.x < 720 && at.y > 0 && at.y < 1280) << cell.x << " " << cell.y;
    }

    // Nothing left on an allowed cell: the hand starts at (0, 0) and nothing is allowed.
    board->guidance.allowedPositions.clear();
    board->guidance.allowedPositions.add({30, 30});
    step(board, 6);
    EXPECT_EQ(board->tutorialHand->getPosition(), board->getCellPos(0, 0));
    EXPECT_EQ(board->guidance.designatedItem.get(), nullptr);
    EXPECT_TRUE(allowed(board).empty());
}

TEST_F(TutorialTest, CellsTheGuidancePointsAtComeIntoTheViewThatThePlayerCannotPan) {
    MergeBoard1* board = tutorialBoard();
    put(board, 56, 10, TREE_1_1);
    put(board, 56, 8, TREE_1_1);
    auto inView = [board](int row, int col) {
        const engine::Vec2 at = board->getCellWorldPos(row, col);
        const engine::Size view = engine::Director::getInstance()->getVisibleSize();
        return at.x > 0 && at.y > 0 && at.x < view.width && at.y < view.height;
    };
    // The view far from the tree to be merged: the hand slides there, and the view follows.
    board->moveTo(board->getViewPosition() + engine::Vec2{-900, 0});
    ASSERT_FALSE(inView(56, 10));
    board->guidance.allowedPositions.add({56, 8});
    step(board, 7);
    settleView(board);
    EXPECT_TRUE(inView(56, 10));
    EXPECT_TRUE(inView(56, 8));
    // Cells in view already leave it where it is.
    const engine::Vec2 view = board->getViewPosition();
    board->guidance.allowedPositions.add({56, 8});
    step(board, 7);
    settleView(board);
    EXPECT_EQ(board->getViewPosition(), view);
    // The item under an arrow likewise.
    board->moveTo(board->getViewPosition() + engine::Vec2{900, 0});
    ASSERT_FALSE(inView(56, 8));
    step(board, 8);
    settleView(board);
    EXPECT_TRUE(inView(56, 8));
}

TEST_F(TutorialTest, ArrowsStandOverTheirItemAndAllowIt) {
    MergeBoard1* board = tutorialBoard();
    put(board, 52, 10, PRODUCER1);
    put(board, 50, 10, PRODUCER1);
    put(board, 44, 2, TREE_2_1);
    put(board, 46, 2, TREE_2_1);
    put(board, 48, 4, ANIMAL_1);
    step(board, 15);
    ASSERT_TRUE(arrowShown(board));
    EXPECT_EQ(board->tutorialArrow->getPosition(), board->getCellPos(52, 10) + engine::Vec2(0, 15));
    EXPECT_EQ(allowed(board), (std::vector<pro::IntVec2>{{52, 10}}));  // a producer alone

    step(board, 8);
    EXPECT_EQ(board->tutorialArrow->getPosition(), board->getCellPos(44, 2) + engine::Vec2(0, 40));
    EXPECT_EQ(allowed(board), (std::vector<pro::IntVec2>{{44, 2}, {46, 2}}));

    step(board, 11);
    EXPECT_EQ(board->tutorialArrow->getPosition(), board->getCellPos(48, 4) + engine::Vec2(0, 90));
    EXPECT_EQ(board->tutorialArrow->getScale(), 0.67f);
    // While it is fed the animal stays open to a tap (its feeding dialog may have closed unfed), unpointed.
    step(board, 12);
    EXPECT_FALSE(arrowShown(board));
    EXPECT_EQ(allowed(board), (std::vector<pro::IntVec2>{{48, 4}}));

    board->showTutorialArrow(engine::Vec2{100, 200});
    EXPECT_EQ(board->tutorialArrow->getPosition(), engine::Vec2(100, 200));
    board->hideTutorialArrow();
    EXPECT_FALSE(arrowShown(board));

    step(board, 13);  // no magic ball: no arrow
    EXPECT_FALSE(arrowShown(board));
    EXPECT_TRUE(allowed(board).empty());
}

TEST_F(TutorialTest, StepsWithoutAnythingToPointAtMoveOnOrShowNothing) {
    MergeBoard1* board = tutorialBoard();
    gameScene->dispatch = true;
    step(board, 9);  // no food at 9 nor 10: on to 11, where no animal stands either
    EXPECT_EQ(MergeGameData::getInstance()->tutorialStep, 11);
    EXPECT_EQ(gameScene->tutorials, 2);
    EXPECT_FALSE(arrowShown(board));

    step(board, 8);  // no tree
    EXPECT_FALSE(arrowShown(board));
    EXPECT_TRUE(allowed(board).empty());

    put(board, 45, 5, FOOD_1);
    step(board, 10);
    EXPECT_EQ(MergeGameData::getInstance()->tutorialStep, 10);
    EXPECT_TRUE(arrowShown(board));
    EXPECT_EQ(gameScene->tutorials, 2);
}

TEST_F(TutorialTest, ASkippedTutorialAllowsWithoutPointingAndClearingDropsTheAllowance) {
    MergeBoard1* board = tutorialBoard();
    put(board, 45, 5, KEY_1);
    put(board, 47, 5, KEY_1);
    put(board, 59, 7, TREE_1_1);
    step(board, 1);
    EXPECT_TRUE(handShown(board));

    engine::KeyValueStore::getInstance()->setBoolForKey("tutorialskip", true);
    step(board, 3);
    EXPECT_EQ(allowed(board), (std::vector<pro::IntVec2>{{45, 5}, {47, 5}}));
    EXPECT_FALSE(handShown(board));
    step(board, 15);
    EXPECT_FALSE(arrowShown(board));

    board->showTutorialHand({59, 7}, {58, 8}, true);
    board->showTutorialArrow(pro::IntVec2{45, 5});
    board->clearTutorial1();
    EXPECT_FALSE(handShown(board));
    EXPECT_FALSE(arrowShown(board));
    EXPECT_FALSE(allowed(board).empty());
    EXPECT_NE(board->guidance.designatedItem.get(), nullptr);
    board->clearTutorial();
    EXPECT_TRUE(allowed(board).empty());
    EXPECT_EQ(board->guidance.designatedItem.get(), nullptr);
}

}  // namespace
