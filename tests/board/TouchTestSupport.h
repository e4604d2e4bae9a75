#pragma once
// What the touch, merge and move tests share: items that can be told to merge and move, castles placed by
// hand, a finger that goes through the real event dispatcher, and a check that every board is idle at
// the end of each test.

#include "board/BoardTestSupport.h"
#include "engine/input/EventDispatcher.h"
#include "items/BigMergeItem.h"

namespace board_test {

/// A plain item whose merging, moving and taps the test decides.
class TestItem : public MergeItem {
public:
    static TestItem* create() {
        auto* item = new TestItem();
        item->init();
        item->autorelease();
        return item;
    }
    bool isMergable() override { return mergeable; }
    bool isMovable() override { return movable; }
    bool onClick() override {
        ++clicks;
        return false;
    }
    void onStartMoving() override { ++starts; }
    void onEndMoving() override { ++ends; }
    bool mergeable = true;
    bool movable = true;
    int clicks = 0, starts = 0, ends = 0;
};

class TestCastlePart : public BigMergeItem {
public:
    static TestCastlePart* create() {
        auto* item = new TestCastlePart();
        item->init();
        item->autorelease();
        return item;
    }
    bool isMovable() override { return true; }
};

class TouchBoardTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        finger.id = 1;
        other.id = 2;
    }

    void TearDown() override {
        settle();
        for (const auto& board : boards) {
            EXPECT_EQ(board->busyCount, 0) << "the board is left busy";
            EXPECT_EQ(board->drag.touchedComponent.get(), nullptr);
            EXPECT_EQ(board->drag.draggedItem.get(), nullptr);
            EXPECT_EQ(board->drag.draggedMaster.get(), nullptr);
            EXPECT_FALSE(board->drag.touchPicked);
        }
        BoardTest::TearDown();
    }

    /// Lets every animation run out (about 1.5 s).
    void settle() {
        for (int i = 0; i < 30; ++i)
            frame(0.05f);
    }

    TestItem* put(MergeBoardBase* board, int row, int col, MergeKind kind = GOLD1) {
        TestItem* item = TestItem::create();
        item->initWithKind(kind, board);
        item->setScale(board->nodeScale.x, board->nodeScale.y);
        board->itemLayer->addChild(item);
        board->locateItem(item, {row, col});
        return item;
    }

    /// A castle of index 1 with its master at (row, col); its parts are movable.
    TestCastlePart* putCastle(MergeBoardBase* board, int row, int col) {
        TestCastlePart* master = TestCastlePart::create();
        master->initWithKind(CASTLE1, board);
        master->setMaster(master);
        board->itemLayer->addChild(master);
        board->locateItem(master, {row, col});
        pro::List<pro::IntVec2> slaves;
        board->getBigSlavePositions({row, col}, slaves);
        for (int i = 0; i < slaves.count; ++i) {
            TestCastlePart* slave = TestCastlePart::create();
            MergeKind part = CASTLE1;
            part.extra = CASTLE_SLAVE_EXTRA + i;
            slave->initWithKind(part, board);
            slave->setMaster(master);
            board->itemLayer->addChild(slave);
            board->locateItem(slave, slaves[i]);
        }
        return master;
    }

    void send(engine::EventDispatcher::TouchPhase phase, const std::vector<engine::Touch*>& touches) {
        director->getEventDispatcher()->dispatchTouches(phase, touches);
    }

    /// Moves a finger to a world point and sends the phase with it alone.
    void at(engine::Touch& t, engine::EventDispatcher::TouchPhase phase, engine::Vec2 p) {
        t.previous = phase == engine::EventDispatcher::TouchPhase::BEGAN ? p : t.location;
        t.location = p;
        if (phase == engine::EventDispatcher::TouchPhase::BEGAN) t.start = p;
        send(phase, {&t});
    }

    using Phase = engine::EventDispatcher::TouchPhase;

    /// A finger from one cell's centre to another's in a few moves, and up.
    void drag(MergeBoardBase* board, pro::IntVec2 from, pro::IntVec2 to) {
        dragToPoint(board, from, [board, to] { return board->getCellWorldPos(to); });
    }

    /// A finger from a cell's centre to a world point given afresh at each step (the view may scroll).
    void dragToPoint(MergeBoardBase* board, pro::IntVec2 from, const std::function<engine::Vec2()>& to) {
        engine::Vec2 start = board->getCellWorldPos(from);
        at(finger, Phase::BEGAN, start);
        constexpr int STEPS = 4;
        for (int i = 1; i <= STEPS; ++i) {
            engine::Vec2 begin = board->getCellWorldPos(from);
            at(finger, Phase::MOVED, begin + (to() - begin) * (static_cast<float>(i) / STEPS));
        }
        at(finger, Phase::ENDED, to());
    }

    engine::Touch finger, other;
};

}  // namespace board_test
