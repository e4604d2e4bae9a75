// A guided drop during the tutorial: dropped on an allowed equal without making a merge, the item goes home
// instead of swapping, so that no item the next step needs is pushed off the cells it may be picked from.

#include "board/TouchTestSupport.h"
#include "data/MergeGameData.h"

namespace {

using namespace board_test;

using TutorialDropTest = TouchBoardTest;

TEST_F(TutorialDropTest, ADropThatDoesNotMergeGoesHomeWhileTheTutorialRuns) {
    MergeBoard1* board = build(Layout(8, 6));
    TestItem* dragged = put(board, 2, 2);
    TestItem* target = put(board, 5, 4);
    // Room around the target: outside the tutorial the target would be pushed onto a free cell.
    frame();
    MergeGameData::getInstance()->tutorialStep = TUTORIAL_LAST_STEP;
    for (pro::IntVec2 p : {pro::IntVec2{2, 2}, pro::IntVec2{5, 4}})
        board->guidance.allowedPositions.add(p);
    drag(board, {2, 2}, {5, 4});
    settle();
    EXPECT_EQ(board->getItem(2, 2), dragged);
    EXPECT_EQ(board->getItem(5, 4), target);
    EXPECT_EQ(dragged->getPosition(), board->getCellPos(2, 2));
    EXPECT_EQ(target->getPosition(), board->getCellPos(5, 4));

    // Once it is over, the same drop swaps: the dragged item takes the cell and the other moves aside.
    MergeGameData::getInstance()->tutorialStep = TUTORIAL_ENDED;
    drag(board, {2, 2}, {5, 4});
    settle();
    EXPECT_EQ(board->getItem(5, 4), dragged);
    EXPECT_NE(board->getItem(target->row, target->col), nullptr);
    EXPECT_FALSE(target->row == 5 && target->col == 4);
}

}  // namespace
