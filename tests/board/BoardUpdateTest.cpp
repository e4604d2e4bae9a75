// How a built board lives: every living item updated each frame, at most one save a frame, a pan saved
// as it comes to rest, the catch-up after an absence, dandelions leaving, the wheel zoom and the current panel.

#include <fmt/format.h>

#include <cmath>

#include "board/BoardTestSupport.h"
#include "board/Dandelion.h"
#include "engine/storage/FileUtils.h"
#include "items/BubbleMergeItem.h"
#include "items/ItemUI.h"
#include "pro/Util.h"

using namespace board_test;

namespace {

/// An item that counts its updates and says it changed when told to.
class ProbeItem : public MergeItem {
public:
    static ProbeItem* create() {
        auto* p = new ProbeItem();
        p->init();
        p->autorelease();
        return p;
    }
    bool onUpdate(float dt) override {
        seconds.push_back(dt);
        if (onRun) onRun();
        return changes;
    }
    std::vector<float> seconds;
    bool changes = false;
    std::function<void()> onRun;
};

/// A main-island board that counts its dandelion flights.
class CountingBoard : public MergeBoard1 {
public:
    void emitDandelions() override { ++flights; }
    int flights = 0;
};

class BoardUpdateTest : public BoardTest {
protected:
    ProbeItem* probe(MergeBoardBase* board, int row, int col) {
        ProbeItem* p = ProbeItem::create();
        p->initWithKind(GOLD1, board);
        board->itemLayer->addChild(p);
        board->locateItem(p, {row, col});
        return p;
    }
    bool saved() { return std::filesystem::exists(MergeGameStateBase::getPath(1)); }
    void forgetSave() { std::filesystem::remove(MergeGameStateBase::getPath(1)); }
};

TEST_F(BoardUpdateTest, EveryLivingItemRunsEachFrameAndTheBoardSavesOnce) {
    Layout layout(4, 4);
    layout.cell(3, 0, cellValue(2)).cell(3, 1, cellValue(1, false));
    MergeBoard1* board = build(layout);
    ProbeItem* first = probe(board, 0, 0);
    ProbeItem* second = probe(board, 1, 1);
    ProbeItem* clouded = probe(board, 3, 0);
    ProbeItem* inactive = probe(board, 3, 1);
    first->changes = true;
    // An item that takes a later one off the board: the later one is skipped, not touched after it went.
    ProbeItem* doomed = probe(board, 2, 2);
    second->onRun = [doomed] { doomed->destroy(); };

    forgetSave();
    board->update(0.5f);
    EXPECT_EQ(first->seconds, std::vector<float>{0.5f});
    EXPECT_EQ(second->seconds, std::vector<float>{0.5f});  // ran though the first one changed
    EXPECT_TRUE(clouded->seconds.empty());
    EXPECT_TRUE(inactive->seconds.empty());
    EXPECT_TRUE(saved());

    first->changes = false;
    second->onRun = nullptr;
    forgetSave();
    board->update(0.5f);
    EXPECT_FALSE(saved());  // nothing changed, nothing moved

    board->moveTo(board->getViewPosition() + engine::Vec2(-10, -10));
    board->update(0.5f);
    EXPECT_FALSE(saved());  // the view moves: saved once it rests
    board->update(0.5f);
    EXPECT_TRUE(saved());
}

TEST_F(BoardUpdateTest, APanIsSavedWhenTheViewComesToRestEverySecondOfItAndOnLeaving) {
    MergeBoard1* board = build(Layout(4, 4));
    auto pan = [&] { board->moveTo(board->getViewPosition() + engine::Vec2(-3, -2)); };
    auto savedView = [&] {
        std::string file = engine::FileUtils::readFile(MergeGameStateBase::getPath(1));
        engine::Vec2 at = board->getViewPosition();
        return file.find(fmt::format(R"("posx":{:.2f},"posy":{:.2f})", at.x, at.y)) != std::string::npos;
    };
    struct Step {
        const char* what;
        float seconds;
        bool moves, saves;
    };
    const Step steps[] = {
        {"the pan starts", 0.4f, true, false},         {"it goes on", 0.4f, true, false},
        {"a second of it", 0.4f, true, true},          {"it goes on again", 0.4f, true, false},
        {"the view comes to rest", 0.4f, false, true}, {"nothing moves", 0.4f, false, false},
    };
    forgetSave();
    for (const Step& step : steps) {
        if (step.moves) pan();
        board->update(step.seconds);
        EXPECT_EQ(saved(), step.saves) << step.what;
        if (step.saves) {
            EXPECT_TRUE(savedView()) << step.what;
        }
        forgetSave();
    }
    // Going to the background saves a view still moving, once.
    pan();
    board->update(0.1f);
    EXPECT_FALSE(saved());
    board->saveMovedView();
    EXPECT_TRUE(saved() && savedView());
    forgetSave();
    board->saveMovedView();
    EXPECT_FALSE(saved());
}

TEST_F(BoardUpdateTest, TheCatchUpGivesEachItemOneUpdateAndDandelionsTheirDrift) {
    Layout layout(4, 4);
    layout.cell(3, 0, cellValue(2));
    auto* board = new CountingBoard();
    board->init();
    board->autorelease();
    scene->addChild(board);
    boards.emplace_back(board);
    board->initWithInfo(1, layout.info(), nullptr);
    board->state->region = 5;
    board->dandelionTimer = 100;
    ProbeItem* living = probe(board, 0, 0);
    ProbeItem* clouded = probe(board, 3, 0);
    Dandelion* d = Dandelion::create();
    d->initWithBoard(board, DANDELION_NORMAL);
    d->setPosition(-60000, 100);
    board->dandelionLayer->addChild(d);
    board->dandelionList.add(d);

    board->refresh(4000);
    EXPECT_EQ(living->seconds, std::vector<float>{4000});
    EXPECT_TRUE(clouded->seconds.empty());
    EXPECT_FLOAT_EQ(d->getPositionX(), -60000 + 12 * 4000);
    EXPECT_EQ(board->flights, 1);
    EXPECT_FLOAT_EQ(board->dandelionTimer, 0);  // the rest of the absence is not counted

    // A clock set back gives no negative time.
    board->refresh(-50);
    EXPECT_EQ(living->seconds.back(), 0);

    // Below region 4 the timer stands still.
    board->state->region = 3;
    board->update(700);
    EXPECT_FLOAT_EQ(board->dandelionTimer, 0);
    EXPECT_EQ(board->flights, 1);

    // A dandelion that reached the right edge goes.
    d->setPositionX(board->boardSize.width);
    engine::WeakRef<Dandelion> watch(d);
    board->update(0);
    EXPECT_EQ(board->dandelionList.count, 0);
    frame();
    EXPECT_FALSE(watch);
}

TEST_F(BoardUpdateTest, TheWheelZoomsWithinItsOwnRangeThenTheBoards) {
    MergeBoard1* board = build(Layout(20, 12));
    struct Case {
        float from, scroll, to;
    } cases[] = {{1.2f, 1, 1.2f}, {0.85f, -1, 0.85f}, {1.0f, 1, 1.05f}, {1.0f, -1, 0.95f}, {1.1f, 0, 1.1f}};
    for (const Case& c : cases) {
        board->setCurrentScale(c.from);
        engine::EventMouse event;
        event.scrollY = c.scroll;
        board->onMouseScroll(&event);
        EXPECT_NEAR(board->getViewScale(), c.to, 1e-5) << c.from << " " << c.scroll;
    }
}

TEST_F(BoardUpdateTest, OnlyTheCurrentPanelClosesOnTheNextTouch) {
    MergeBoard1* board = build(Layout(4, 4));
    board->closeCurrentItemUI();  // none: nothing happens
    MergeItem* item = board->addNewItem(1, 1, GOLD1);
    ItemUI* beside = ItemUI::create();
    ItemUI* current = ItemUI::create();
    std::vector<int> reasons;
    current->addCloseListener([&reasons](ItemUI::CloseReason r) { reasons.push_back(r); });
    board->addItemUI(item, beside, false);
    board->addItemUI(item, current, true);
    EXPECT_EQ(current->getPosition(), item->getPosition());
    EXPECT_EQ(current->getLocalZOrder(), item->getLocalZOrder());
    board->closeCurrentItemUI();
    EXPECT_EQ(reasons, std::vector<int>{ItemUI::CLOSE_BY_BOARD});
    EXPECT_EQ(current->getParent(), nullptr);
    EXPECT_EQ(beside->getParent(), board->itemUILayer);
    EXPECT_FALSE(board->currentItemUI);
}

TEST_F(BoardUpdateTest, ARewardBubbleHandedOverJoinsTheBoardOnceWhereItShowsAndIsSaved) {
    MergeBoard1* board = build(Layout(6, 6));
    BubbleMergeItem* bubble = board->prepareNewBubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(board->bubbleList.count, 0) << "a prepared bubble is not the board's yet";
    // A dialog shows and fills it.
    engine::Node* dialog = engine::Node::create();
    dialog->setPosition(100, 200);
    scene->addChild(dialog);
    dialog->addChild(bubble);
    bubble->setPosition(50, 60);
    bubble->addContent(GOLD2, 2);
    engine::Vec2 shown = pro::Util::getWorldPosition(bubble);

    board->addAndLocateBubble(bubble);
    board->addAndLocateBubble(bubble);  // a second hand-over changes nothing
    EXPECT_EQ(board->bubbleList.count, 1);
    EXPECT_EQ(bubble->getParent(), board->movingLayer);
    engine::Vec2 now = pro::Util::getWorldPosition(bubble);
    EXPECT_NEAR(now.x, shown.x, 0.01);
    EXPECT_NEAR(now.y, shown.y, 0.01);
    for (int i = 0; i < 8; ++i)
        frame(0.05f);
    // It has flown to its place near the centre of the view (where exactly is the placement's to say).
    EXPECT_EQ(bubble->getNumberOfRunningActions(), 0u);
    engine::Vec2 off = bubble->getPosition() - board->getCurrentFocus();
    EXPECT_LT(std::sqrt(off.x * off.x + off.y * off.y), 2 * board->cellSize.width);

    dialog->removeFromParent();  // the dialog goes, the reward stays
    board->saveState(false);
    MergeBoard1* reloaded = build(Layout(6, 6), true);
    ASSERT_EQ(reloaded->bubbleList.count, 1);
    const pro::List<MergeKind>& contents = reloaded->bubbleList[0]->getContents();
    ASSERT_EQ(contents.count, 2);
    EXPECT_TRUE(sameItem(contents[0], GOLD2));
}

}  // namespace
