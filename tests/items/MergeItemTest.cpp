// The item base: pictures placed by their templates, emission to the nearest free cells with the rest in a
// bubble, an item that replaces itself, panels and watchers when an item goes, animations by name.

#include <cmath>

#include "board/BoardTestSupport.h"
#include "items/BubbleMergeItem.h"
#include "items/ItemUI.h"

using namespace board_test;

namespace {

class MergeItemTest : public BoardTest {
protected:
    /// Seconds of frames, so actions and landings run.
    void play(float seconds) {
        for (long i = std::lround(seconds * 60); i > 0; --i)
            frame();
    }
};

TEST_F(MergeItemTest, PicturesTakeTheirTemplateOrStandAsDrawn) {
    MergeBoard1* board = build(Layout(3, 3));
    MergeItem* gold = board->addNewItem(0, 0, GOLD1);
    ASSERT_NE(gold->image, nullptr);
    EXPECT_EQ(gold->image->getPosition(), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(gold->image->getScaleX(), 1);
    MergeItem* wand = board->addNewItem(0, 1, {ITEM_WAND, 0, 1, 0, 0});
    ASSERT_NE(wand->image, nullptr);
    engine::Node* place = gDesignNodes[0]->getChildByName("UI_icon_mine");
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(wand->image->getPosition(), place->getPosition());
    EXPECT_FLOAT_EQ(wand->image->getScaleY(), place->getScaleY());
    // A new kind on the same item swaps the frame in place.
    engine::Node* before = gold->image;
    gold->kind.level = 2;
    gold->updateImage();
    EXPECT_EQ(gold->image, before);
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(gold->image)->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("merge/images/atlas/Gold_2.png"));
}

TEST_F(MergeItemTest, EmissionFliesToTheNearestCellsAndBubblesTheRest) {
    // A 3 x 3 board: the emitter in the middle, three free cells, the rest taken.
    Layout layout(3, 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            layout.item(r, c, DIAMOND1);
    MergeBoard1* board = build(layout);
    for (auto [r, c] : {std::pair{0, 1}, {1, 0}, {2, 2}})
        board->getItem(r, c)->destroy();
    MergeItem* emitter = board->getItem(1, 1);
    pro::List<MergeKind> kinds;
    for (int level = 1; level <= 5; ++level)
        kinds.add({ITEM_GOLD, 0, level, 0, 0});
    emitter->emitNewItems(kinds, false, nullptr);

    EXPECT_EQ(board->busyCount, 3);
    // The cells count as taken at once; each item starts at the emitter.
    // Nearest first: (0, 1) and (2, 2) lie 75.97 away, (1, 0) 130; the exchange sort leaves the tie in
    // the order found.
    EXPECT_EQ(board->getItem(0, 1)->kind.level, 1);
    EXPECT_EQ(board->getItem(2, 2)->kind.level, 2);
    EXPECT_EQ(board->getItem(1, 0)->kind.level, 3);
    EXPECT_EQ(board->getItem(1, 0)->getPosition(), board->getCellPos(1, 1));
    ASSERT_EQ(board->bubbleList.count, 1);
    const auto& inside = board->bubbleList[0]->getContents();
    ASSERT_EQ(inside.count, 2);
    EXPECT_EQ(inside[0].level, 4);
    EXPECT_EQ(inside[1].level, 5);

    play(0.4f);
    EXPECT_EQ(board->busyCount, 0);
    EXPECT_EQ(board->getItem(1, 0)->getPosition(), board->getCellPos(1, 0));
    EXPECT_EQ(MergeGameData::getInstance()->getItemUnlockState({ITEM_GOLD, 0, 3, 0, 0}), 1);

    // With no free cell left everything goes into one bubble; nothing is lost and the emitter stays.
    emitter->emitNewItems(kinds, false, nullptr);
    EXPECT_EQ(board->busyCount, 0);
    ASSERT_EQ(board->bubbleList.count, 2);
    EXPECT_EQ(board->bubbleList[1]->getContents().count, 5);
    EXPECT_EQ(board->getItem(1, 1), emitter);
}

TEST_F(MergeItemTest, AnItemThatReplacesItselfLivesUntilItsCodeReturns) {
    // Row 0 inactive above the emitter at (1, 1): its going wakes the two cells it sealed.
    Layout layout(3, 3);
    for (int c = 0; c < 3; ++c)
        layout.cell(0, c, cellValue(1, false));
    layout.item(1, 1, DIAMOND1);
    MergeBoard1* board = build(layout);
    engine::WeakRef<MergeItem> emitter(board->getItem(1, 1));
    board->drag.touchedComponent = emitter.get();
    board->drag.draggedItem = emitter.get();
    pro::List<MergeKind> kinds;
    kinds.add(GOLD1);
    kinds.add(GOLD2);
    // Only the item layer holds the emitter: under the address sanitizer any use after its removal shows.
    emitter->emitNewItems(kinds, true, nullptr);
    frame();  // the pool lets go of whatever it held
    EXPECT_FALSE(emitter);
    EXPECT_FALSE(board->drag.touchedComponent);
    EXPECT_FALSE(board->drag.draggedItem);
    EXPECT_EQ(board->getItem(1, 1)->kind.level, 1);  // the first lands on the emitter's own cell
    EXPECT_TRUE(board->getCell(0, 1)->active);
    EXPECT_TRUE(board->getCell(0, 2)->active);
    EXPECT_FALSE(board->getCell(0, 0)->active);  // not its neighbour
    play(0.4f);
    EXPECT_EQ(board->busyCount, 0);
}

TEST_F(MergeItemTest, AnItemTakesItsPanelsAndGridEntryWithIt) {
    MergeBoard1* board = build(Layout(3, 3));
    MergeItem* item = board->addNewItem(1, 1, GOLD1);
    ItemUI* current = ItemUI::create();
    ItemUI* beside = ItemUI::create();
    std::vector<int> reasons;
    current->addCloseListener([&reasons](ItemUI::CloseReason r) { reasons.push_back(r); });
    board->addItemUI(item, current, true);
    board->addItemUI(item, beside, false);
    engine::WeakRef<ItemUI> watchCurrent(current), watchBeside(beside);

    item->destroy();
    EXPECT_EQ(reasons, std::vector<int>{ItemUI::CLOSE_BY_ITEM});
    EXPECT_FALSE(board->currentItemUI);
    EXPECT_EQ(board->getItem(1, 1), nullptr);
    frame();
    EXPECT_FALSE(watchCurrent);
    EXPECT_FALSE(watchBeside);
    board->closeCurrentItemUI();  // nothing left to close
}

TEST_F(MergeItemTest, AnimationsByNameAndTheTapBounce) {
    MergeBoard1* board = build(Layout(3, 3));
    MergeItem* item = board->addNewItem(1, 1, GOLD1);
    int ended = 0;
    item->playAnim("nothing", false, [&ended] { ++ended; });
    EXPECT_EQ(ended, 0);
    frame();
    EXPECT_EQ(ended, 1);  // no timeline: the end still comes, a frame later

    item->playClickAnim();
    EXPECT_EQ(item->getNumberOfRunningActions(), 1u);
    frame();
    item->playClickAnim();  // still bouncing: no second bounce
    EXPECT_EQ(item->getNumberOfRunningActions(), 1u);
    play(0.5f);
    EXPECT_NEAR(item->getScaleX(), board->nodeScale.x, 1e-4);
}

}  // namespace
