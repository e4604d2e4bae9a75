// Touches through the event dispatcher: tap or drag, a second finger, a touch on nothing, a busy board,
// and items that go away in the middle of a gesture.

#include "board/TouchTestSupport.h"

using namespace board_test;

namespace {

class TouchTest : public TouchBoardTest {
protected:
    /// A world offset of that many board units to the right.
    engine::Vec2 units(MergeBoardBase* board, float n) { return {n * board->getViewScale(), 0}; }
};

TEST_F(TouchTest, AFingerThatMovesLessThanThreeUnitsTaps) {
    MergeBoard1* board = build(Layout(8, 6));
    TestItem* item = put(board, 2, 2);
    TestItem* fixed = put(board, 4, 2, DIAMOND1);
    fixed->movable = false;
    frame();
    struct Case {
        TestItem* item;
        float moved;
        int clicks, starts;
    } cases[] = {
        {item, 2.9f, 1, 0},
        {item, 3.05f, 0, 1},  // a drag, dropped on its own cell: home again
        {fixed, 200, 1, 0},   // an immovable item stays a tap however far the finger goes
    };
    for (const Case& c : cases) {
        c.item->clicks = c.item->starts = 0;
        engine::Vec2 p = board->getCellWorldPos(c.item->row, c.item->col);
        at(finger, Phase::BEGAN, p);
        at(finger, Phase::MOVED, p + units(board, c.moved));
        at(finger, Phase::ENDED, p + units(board, c.moved));
        EXPECT_EQ(c.item->clicks, c.clicks) << c.moved;
        EXPECT_EQ(c.item->starts, c.starts) << c.moved;
        EXPECT_EQ(c.item->getPosition(), board->getCellPos(c.item->row, c.item->col));
    }
    EXPECT_EQ(board->getItem(2, 2), item);
}

TEST_F(TouchTest, ASecondFingerPutsTheDraggedItemBack) {
    MergeBoard1* board = build(Layout(8, 6));
    TestItem* item = put(board, 2, 2);
    frame();
    for (bool asNewTouch : {false, true}) {
        engine::Vec2 p = board->getCellWorldPos(2, 2);
        at(finger, Phase::BEGAN, p);
        at(finger, Phase::MOVED, p + engine::Vec2(40, -40));
        EXPECT_EQ(item->getParent(), board->movingLayer);
        other.location = other.previous = other.start = p + engine::Vec2(300, 0);
        if (asNewTouch) {
            send(Phase::BEGAN, {&other});
        } else {
            send(Phase::MOVED, {&finger, &other});
        }
        EXPECT_EQ(item->getParent(), board->itemLayer) << asNewTouch;
        EXPECT_EQ(item->getPosition(), board->getCellPos(2, 2));
        EXPECT_EQ(item->ends, item->starts);
        EXPECT_FALSE(board->drag.moveMarker->isVisible());
        send(Phase::ENDED, {&finger, &other});
        EXPECT_EQ(board->getItem(2, 2), item);
    }
}

TEST_F(TouchTest, ATouchOnNothingPansTheView) {
    MergeBoard1* board = build(Layout(8, 8));
    TestItem* item = put(board, 2, 2);
    frame();
    engine::Vec2 before = board->getViewPosition();
    engine::Vec2 p = board->getCellWorldPos(3, 5);
    at(finger, Phase::BEGAN, p);
    at(finger, Phase::MOVED, p + engine::Vec2(-60, 0));
    at(finger, Phase::MOVED, p + engine::Vec2(-120, 0));
    at(finger, Phase::ENDED, p + engine::Vec2(-120, 0));
    EXPECT_LT(board->getViewPosition().x, before.x);
    EXPECT_EQ(board->getItem(2, 2), item);
    EXPECT_EQ(item->starts, 0);
}

TEST_F(TouchTest, TouchesWaitWhileTheBoardIsBusy) {
    MergeBoard1* board = build(Layout(8, 6));
    TestItem* item = put(board, 2, 2);
    frame();
    std::shared_ptr<void> busy = board->holdBusy();
    engine::Vec2 p = board->getCellWorldPos(2, 2);
    at(finger, Phase::BEGAN, p);
    at(finger, Phase::ENDED, p);
    EXPECT_EQ(item->clicks, 0);
    busy.reset();
    at(finger, Phase::BEGAN, p);
    at(finger, Phase::ENDED, p);
    EXPECT_EQ(item->clicks, 1);
}

TEST_F(TouchTest, ItemsThatGoAwayMidGestureLeaveNoTrace) {
    MergeBoard1* board = build(Layout(8, 6));
    TestItem* dragged = put(board, 6, 0);
    TestItem* target = put(board, 2, 2);
    TestItem* partner = put(board, 3, 2);
    frame();
    engine::Vec2 start = board->getCellWorldPos(6, 0);
    engine::Vec2 over = board->getCellWorldPos(2, 2);
    at(finger, Phase::BEGAN, start);
    at(finger, Phase::MOVED, start + (over - start) * 0.5f);
    at(finger, Phase::MOVED, board->getCellWorldPos(2, 2));
    ASSERT_EQ(board->drag.mergeCandidates.count, 3);
    frame(0.2f);
    EXPECT_NE(partner->getPosition(), board->getCellPos(3, 2)) << "the partner sways toward the target";

    // The hovered item goes: its group's display goes with it at the next move.
    target->destroy();
    at(finger, Phase::MOVED, board->getCellWorldPos(2, 2));
    EXPECT_EQ(board->drag.mergeCandidates.count, 0);
    EXPECT_EQ(partner->getPosition(), board->getCellPos(3, 2));
    EXPECT_FALSE(board->getCell(3, 2)->findNode(CELL_NODE_HIGHLIGHT)->isVisible());

    // The dragged item goes: the touch ends at the next event, markers hidden, nothing pointed at.
    dragged->destroy();
    at(finger, Phase::MOVED, board->getCellWorldPos(4, 2));
    EXPECT_EQ(board->drag.touchedComponent.get(), nullptr);
    EXPECT_FALSE(board->drag.touchPicked);
    EXPECT_FALSE(board->drag.moveMarker->isVisible());
    EXPECT_FALSE(board->drag.validCellMarker->isVisible());
    at(finger, Phase::ENDED, board->getCellWorldPos(4, 2));
    EXPECT_EQ(board->getItem(3, 2), partner);
    EXPECT_EQ(itemsOf(board).size(), 1u);

    // One that goes between the last move and the release.
    TestItem* last = put(board, 5, 1);
    engine::Vec2 p = board->getCellWorldPos(5, 1);
    at(finger, Phase::BEGAN, p);
    at(finger, Phase::MOVED, p + engine::Vec2(30, 30));
    last->destroy();
    at(finger, Phase::ENDED, p + engine::Vec2(30, 30));
    EXPECT_EQ(board->getItem(5, 1), nullptr);
}

}  // namespace

namespace {

TEST_F(TouchTest, AFingerNearTheScreenEdgeDragsTheViewAlong) {
    MergeBoard1* board = build(Layout(40, 14));
    board->focus({board->boardSize.width / 2, board->boardSize.height / 2});
    pro::IntVec2 mid = board->getSelectedRoughPosition({360, 640});
    TestItem* item = put(board, mid.x, mid.y);
    frame();
    engine::Vec2 p = board->getCellWorldPos(mid);
    at(finger, Phase::BEGAN, p);
    at(finger, Phase::MOVED, p + engine::Vec2(10, 0));
    ASSERT_EQ(item->getParent(), board->movingLayer);
    // Design points of the finger and the shift of the view at each move: 0.3 of the way past the margin,
    // the bottom one measured from 150 once the finger is below 120.
    const struct {
        engine::Vec2 finger, shift;
    } cases[] = {
        {{100, 640}, {15, 0}},  {{600, 640}, {-9, 0}}, {{360, 119}, {0, 9.3f}}, {{360, 120}, {0, 0}},
        {{360, 1170}, {0, -3}}, {{150, 1160}, {0, 0}}, {{570, 121}, {0, 0}},    {{140, 100}, {3, 15}},
    };
    for (const auto& c : cases) {
        engine::Vec2 before = board->getViewPosition();
        at(finger, Phase::MOVED, c.finger);
        engine::Vec2 shift = board->getViewPosition() - before;
        EXPECT_NEAR(shift.x, c.shift.x, 1e-3) << c.finger.x << " " << c.finger.y;
        EXPECT_NEAR(shift.y, c.shift.y, 1e-3) << c.finger.x << " " << c.finger.y;
    }
    at(finger, Phase::ENDED, board->getCellWorldPos(mid));
    EXPECT_EQ(board->getItem(mid), item);
}

}  // namespace

namespace {

TEST_F(TouchTest, DuringTheTutorialOnlyTheAllowedItemsAnswer) {
    MergeBoard1* board = build(Layout(8, 6));
    TestItem* allowed = put(board, 2, 2);
    TestItem* other = put(board, 4, 2, DIAMOND1);
    TestItem* designated = put(board, 3, 4, DIAMOND1);
    frame();
    MergeGameData::getInstance()->tutorialStep = TUTORIAL_LAST_STEP;
    board->guidance.allowedPositions.add({2, 2});
    board->guidance.allowedPositions.add({3, 4});
    auto tap = [&](TestItem* item) {
        int before = item->clicks;
        engine::Vec2 p = board->getCellWorldPos(item->row, item->col);
        at(finger, Phase::BEGAN, p);
        at(finger, Phase::ENDED, p);
        return item->clicks - before;
    };
    EXPECT_EQ(tap(other), 0) << "not on an allowed position";
    EXPECT_EQ(tap(allowed), 1);
    board->guidance.designatedItem = designated;
    EXPECT_EQ(tap(allowed), 0) << "another item is designated";
    EXPECT_EQ(tap(designated), 1);
    board->guidance.designatedItem = nullptr;

    // The view stays put under a finger on nothing.
    engine::Vec2 view = board->getViewPosition();
    engine::Vec2 p = board->getCellWorldPos(5, 5);
    at(finger, Phase::BEGAN, p);
    at(finger, Phase::MOVED, p + engine::Vec2(-120, 0));
    at(finger, Phase::ENDED, p + engine::Vec2(-120, 0));
    EXPECT_EQ(board->getViewPosition(), view);

    // An allowed item dropped on an empty cell, even an allowed one, goes home.
    board->guidance.allowedPositions.add({6, 2});
    for (pro::IntVec2 to : {pro::IntVec2{6, 0}, pro::IntVec2{6, 2}}) {
        drag(board, {2, 2}, to);
        EXPECT_EQ(board->getItem(2, 2), allowed);
        EXPECT_EQ(board->getItem(to), nullptr);
        EXPECT_EQ(allowed->getPosition(), board->getCellPos(2, 2));
    }
    // Once it is over, the same drop moves it.
    MergeGameData::getInstance()->tutorialStep = TUTORIAL_ENDED;
    drag(board, {2, 2}, {6, 2});
    EXPECT_EQ(board->getItem(6, 2), allowed);
}

}  // namespace
