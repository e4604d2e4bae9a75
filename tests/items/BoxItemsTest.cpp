// Boxes, chests and bubbles, and the factory that makes each family's class.

#include <map>

#include "engine/scene/Sprite.h"
#include "items/BalanceTables.h"
#include "items/BoxMergeItem.h"
#include "items/BubbleMergeItem.h"
#include "items/ChestMergeItem.h"
#include "items/FoodMergeItem.h"
#include "items/GoldMergeItem.h"
#include "items/ItemFactory.h"
#include "items/ItemNames.h"
#include "items/ItemsTestSupport.h"

using namespace items_test;

namespace {

// Plays boxes, chests and bubbles on small boards and checks by kind what comes out of them. The
// board tests share one path: a Layout fixes the starting cells, a tap goes in through onClick,
// play() lets time pass where the result needs it, and the board or its bubbleList is read back.
// Draws are random, so their results are checked against ranges, often under a set seed. The draw
// function and the factory's choice of class are also tested directly, without a tap.
class BoxItemsTest : public ItemTest {
protected:
    /// The kinds standing on the board, counted by (type, level).
    static std::map<std::pair<int, int>, int> census(MergeBoardBase* board) {
        std::map<std::pair<int, int>, int> out;
        // The index is left out of the key, so items of one type and level count together
        // whichever animal they belong to.
        for (auto& [r, c, k] : itemsOf(board))
            ++out[{k.type, k.level}];
        return out;
    }
};

TEST_F(BoxItemsTest, BoxDrawsKeepTheTreeQuotaAndNameTheirAnimals) {
    BoxParam trees{};
    // Equal bounds fix the number of draws at ten, so a shorter list can only come from the quota.
    trees.minCount = trees.maxCount = 10;
    trees.n = 3;
    for (int i = 0; i < 3; ++i) {
        trees.kinds[i] = {ITEM_TREE, 0, 1, 0, 0};
        trees.weight[i] = 1;
    }
    for (int seed = 0; seed < 20; ++seed) {
        srand(seed);
        pro::List<MergeKind> out;
        drawBoxKinds(trees, 4, 2, out);
        EXPECT_GE(out.count, 1);
        EXPECT_LE(out.count, 2);  // min(n, 4) - 1 trees at most; the other draws give nothing
        for (const MergeKind& k : out)
            EXPECT_EQ(k.index, 4);
    }
    // Before any animal is freed the animal index is 1, never 0.
    BoxParam houses = trees;
    for (auto& k : houses.kinds)
        k.type = ITEM_HOUSE;
    pro::List<MergeKind> out;
    drawBoxKinds(houses, 0, 0, out);
    // The same ten draws all yield a house: the quota that cut the trees to two does not apply
    // here.
    ASSERT_EQ(out.count, 10);
    for (const MergeKind& k : out)
        EXPECT_EQ(k.index, 1);
}

TEST_F(BoxItemsTest, ABoxGivesWayToItsContentsAndALevelThreeBoxToAGlassFirst) {
    MergeBoard1* board = board1(Layout(6, 6).item(2, 2, {ITEM_BOX, 0, 3, 0, 0}));
    MergeItem* box = board->getItem(2, 2);
    ASSERT_NE(dynamic_cast<BoxMergeItem*>(box), nullptr);
    EXPECT_TRUE(box->isMergable());
    EXPECT_TRUE(box->onClick());
    // Read before any time is played, because the glass must take the box's cell within the tap
    // itself.
    MergeItem* first = board->getItem(2, 2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->kind.type, ITEM_GLASS);
    play(0.5f);
    int contents = 0;
    for (auto& [r, c, k] : itemsOf(board)) {
        // Glass is skipped so that the bounds below count only what the box gave.
        if (k.type == ITEM_GLASS) continue;
        ++contents;
        EXPECT_TRUE(k.type == ITEM_TREE || k.type == ITEM_HOUSE || k.type == ITEM_GOLD || k.type == ITEM_DIAMOND);
        if (k.type == ITEM_TREE || k.type == ITEM_HOUSE) {
            EXPECT_TRUE(isAnimalIndex(k.index));
        }
    }
    EXPECT_GE(contents, 1);
    EXPECT_LE(contents, 9);
    EXPECT_EQ(board->busyCount, 0);
}

TEST_F(BoxItemsTest, ABoxOnAFullBoardOverflowsIntoABubble) {
    Layout layout(3, 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            layout.item(r, c, DIAMOND1);
    // The box replaces the diamond in the centre, so its own cell is the only one that can come
    // free.
    layout.item(1, 1, {ITEM_BOX, 0, 4, 0, 0});  // twelve to fifteen draws
    MergeBoard1* board = board1(layout);
    srand(3);
    board->getItem(1, 1)->onClick();
    play(0.5f);
    ASSERT_EQ(board->bubbleList.count, 1);
    const int overflow = board->bubbleList[0]->getContents().count;
    // Everything but the item in the box's own cell goes into the one bubble.
    EXPECT_GE(overflow, 1);
    // Fifteen draws at most, less the one that lands in the box's cell, leave fourteen.
    EXPECT_LE(overflow, 14);
    MergeItem* own = board->getItem(1, 1);
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own->kind.type, ITEM_BOX);
    // No room: the bubble stays whole.
    EXPECT_FALSE(board->bubbleList[0]->onClick());
    EXPECT_EQ(board->bubbleList[0]->getContents().count, overflow);
}

TEST_F(BoxItemsTest, AChestOpensIntoItsRangesOfKinds) {
    // Rows are counted from zero, so the level 2 chest below is described by row 1.
    const ChestParam& row = gChestParams[1];
    for (int seed = 0; seed < 5; ++seed) {
        srand(seed);
        MergeBoard2* board = build<MergeBoard2>(Layout(8, 8).item(3, 3, {ITEM_CHEST, 0, 2, 0, 0}));
        gameScene->board = board;
        MergeItem* chest = board->getItem(3, 3);
        ASSERT_NE(dynamic_cast<ChestMergeItem*>(chest), nullptr);
        EXPECT_TRUE(chest->onClick());
        // No time is played first: the contents must stand on the board as soon as onClick
        // returns.
        auto seen = census(board);
        for (int i = 0; i < row.n; ++i) {
            // A kind that was not drawn reads as 0 here, which passes only where its minimum is 0.
            int n = seen[{row.kinds[i].type, row.kinds[i].level}];
            EXPECT_GE(n, row.min[i]) << i;
            EXPECT_LE(n, row.max[i]) << i;
        }
        // Each seed gets a fresh board, so the old one leaves the scene and the fixture's list
        // before the next is built.
        board->removeFromParent();
        boards.clear();
    }
}

TEST_F(BoxItemsTest, BubbleKeepsItsFirstThreeAndShowsTheLastAdded) {
    MergeBoard1* board = board1(Layout(3, 3));
    BubbleMergeItem* bubble = board->addNewBubble();
    ASSERT_NE(bubble, nullptr);
    const MergeKind a{ITEM_GOLD, 0, 1, 0, 0}, b{ITEM_GOLD, 0, 2, 0, 0}, c{ITEM_GOLD, 0, 3, 0, 0},
        d{ITEM_DIAMOND, 0, 1, 0, 0}, e{ITEM_DIAMOND, 0, 2, 0, 0};
    for (const MergeKind& k : {a, b, c, d, e})
        bubble->addContent(k, 1);
    std::vector<MergeKind> contents(bubble->getContents().begin(), bubble->getContents().end());
    ASSERT_EQ(contents.size(), 5u);
    // From the fourth kind on, the newest goes in at position 3 and pushes the older ones back: d
    // lands there first, then e takes its place and d moves to 4.
    for (auto [i, k] : {std::pair{0, a}, {1, b}, {2, c}, {3, e}, {4, d}})
        EXPECT_TRUE(sameItem(contents[i], k)) << i;
    // The child named "4" pictures the fourth position, so it must show e and not d.
    auto* fourth = dynamic_cast<engine::Sprite*>(pro::Util::getChildByName(bubble->image, "4"));
    ASSERT_NE(fourth, nullptr);
    EXPECT_TRUE(fourth->isVisible());
    EXPECT_EQ(fourth->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(getItemAtlasUISpriteFrameName(e)));
}

TEST_F(BoxItemsTest, ABubblePopsOnlyWithRoomForAllItHolds) {
    // Every cell but (0, 0) is filled, which leaves exactly one free.
    Layout layout(3, 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (r || c) layout.item(r, c, DIAMOND1);
    MergeBoard1* board = board1(layout);
    BubbleMergeItem* bubble = board->addNewBubble();
    bubble->addContent(GOLD1, 2);
    board->locateBubble(bubble, board->getCellPos(1, 1), 0);
    EXPECT_FALSE(bubble->onClick());  // one free cell for two kinds
    EXPECT_EQ(board->bubbleList.count, 1);
    // This frees a second cell, just enough for the two pieces of gold.
    board->getItem(2, 2)->destroy();
    EXPECT_TRUE(bubble->onClick());
    EXPECT_EQ(board->bubbleList.count, 0);
    play(0.5f);
    EXPECT_EQ(census(board)[std::pair(ITEM_GOLD, 1)], 2);
}

TEST_F(BoxItemsTest, ABubbleIsHitInsideTheCircleOfItsBoxOnly) {
    MergeBoard1* board = board1(Layout(3, 3));
    BubbleMergeItem* bubble = board->addNewBubble();
    board->locateBubble(bubble, board->getCellPos(1, 1), 0);
    frame();
    ASSERT_NE(bubble->box, nullptr);
    engine::Size size = bubble->box->getContentSize();
    // Takes a point in the box's own coordinates and turns it into the world position that a touch
    // carries.
    auto at = [&](float x, float y) {
        engine::Touch t;
        t.location = bubble->box->convertToWorldSpace({x, y});
        return bubble->checkHit(t);
    };
    EXPECT_TRUE(at(size.width / 2, size.height / 2));
    // Straight above the centre by 0.45 of the height, so still within a radius of half the box.
    EXPECT_TRUE(at(size.width / 2, size.height * 0.95f));
    EXPECT_FALSE(at(size.width * 0.05f, size.height * 0.05f));  // a corner of the box is outside the circle
}

TEST_F(BoxItemsTest, TheFactoryMakesEachFamilysClass) {
    // For a house the level decides: index 1 is a plain house at level 5 and a castle at 6, and a
    // nonzero fourth field does not change that.
    const std::pair<MergeKind, ItemClass> cases[] = {
        {{ITEM_HOUSE, 1, 5, 0, 0}, ItemClass::HOUSE},
        {{ITEM_HOUSE, 1, 6, 0, 0}, ItemClass::CASTLE},
        {{ITEM_HOUSE, 1, 6, 253, 0}, ItemClass::CASTLE},
        {{ITEM_DRAGON_RESOURCE1, 0, 1, 0, 0}, ItemClass::RESOURCE2},
        {{ITEM_ENERGY_RESOURCE, 0, 1, 0, 0}, ItemClass::RESOURCE2},
        {{ITEM_FOUNTAIN_MAX, 0, 1, 0, 0}, ItemClass::FOUNTAIN_MAX},
        {{ITEM_NONE, 0, 0, 0, 0}, ItemClass::PLAIN},
    };
    for (auto& [kind, cls] : cases)
        EXPECT_EQ(itemClassOf(kind), cls) << kind.type << " " << kind.level;

    MergeBoard1* board = board1(Layout(3, 3));
    // Here the objects themselves are checked, as spawned on a board, and not just the class
    // chosen for a kind.
    EXPECT_NE(dynamic_cast<GoldMergeItem*>(board->spawnNewItem(GOLD1)), nullptr);
    EXPECT_NE(dynamic_cast<FoodMergeItem*>(board->spawnNewItem({ITEM_FOOD, 1, 1, 0, 0})), nullptr);
    EXPECT_NE(dynamic_cast<BubbleMergeItem*>(board->spawnNewItem(BubbleMergeItem::BUBBLE_KIND)), nullptr);
}

}  // namespace
