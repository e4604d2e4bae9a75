// Building a board: plates, clouds over locked regions, items of the layout or the saved state, castles
// with their other cells, impossible items dropped, water, bubbles, the catch-up and cell activation.

#include "board/BoardTestSupport.h"
#include "data/MergeGameState.h"
#include "items/BigMergeItem.h"
#include "items/BubbleMergeItem.h"
#include "items/CastleMergeItem.h"

using namespace board_test;

namespace {

class BoardConstructionTest : public BoardTest {};

TEST_F(BoardConstructionTest, PlatesCloudsAndItemsFollowTheLayout) {
    Layout layout(4, 4);
    layout.cell(0, 3, INVALID_CELL)
        .cell(1, 0, cellValue(1, false))    // inactive
        .cell(2, 0, cellValue(2, true, 3))  // locked, cloud 4
        .cell(3, 0, cellValue(95))          // a magic island
        .cell(3, 1, cellValue(89))
        .item(0, 0, GOLD1)
        .item(1, 0, GOLD2)
        .item(2, 0, CAGE2)
        .item(0, 3, GOLD1);  // on an invalid cell: nothing
    MergeBoard1* board = build(layout);

    MergeCell* plain = board->getCell(0, 0);
    EXPECT_TRUE(plain->isLiving());
    ASSERT_NE(plain->findNode(CELL_NODE_PLATE), nullptr);
    EXPECT_FALSE(plain->findNode(CELL_NODE_HIGHLIGHT)->isVisible());
    EXPECT_EQ(plain->findNode(CELL_NODE_CLOUD), nullptr);
    EXPECT_EQ(plain->findNode("nothing"), nullptr);
    EXPECT_EQ(board->getCell(0, 3)->findNode(CELL_NODE_PLATE), nullptr);
    EXPECT_EQ(board->getItem(0, 3), nullptr);
    EXPECT_FALSE(board->getItem(0, 0)->image->isGrey());

    // Inactive: grey plate and item.
    EXPECT_TRUE(board->getCell(1, 0)->findNode(CELL_NODE_PLATE)->isGrey());
    EXPECT_TRUE(board->getItem(1, 0)->image->isGrey());

    // Locked: a cloud of its variant over it, a grey item, and for a cage the head of its animal.
    MergeCell* locked = board->getCell(2, 0);
    EXPECT_TRUE(locked->locked);
    auto* cloud = dynamic_cast<engine::Sprite*>(locked->findNode(CELL_NODE_CLOUD));
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("merge/images/atlas/Cloud_4.png"));
    EXPECT_EQ(cloud->getOpacity(), 255);
    EXPECT_NE(locked->findNode(CELL_NODE_MARK), nullptr);
    EXPECT_EQ(board->getCell(3, 0)->findNode(CELL_NODE_CLOUD)->getOpacity(), 175);
    EXPECT_EQ(board->getCell(3, 1)->findNode(CELL_NODE_CLOUD)->getOpacity(), 255);

    // The dragon event's board marks no cages.
    MergeBoard2* other = build<MergeBoard2>(layout);
    EXPECT_NE(other->getCell(2, 0)->findNode(CELL_NODE_CLOUD), nullptr);
    EXPECT_EQ(other->getCell(2, 0)->findNode(CELL_NODE_MARK), nullptr);
}

TEST_F(BoardConstructionTest, TheDragonBoardsPlatesStandOnItsNightSky) {
    Layout layout(4, 4);
    MergeBoard2* board = build<MergeBoard2>(layout);
    engine::Node* sky = nullptr;
    for (engine::Node* child : board->mapLayer->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite->getName().empty()) sky = sprite;  // plates and highlights have names
    }
    ASSERT_NE(sky, nullptr);
    for (int row = 0; row < 4; ++row) {
        engine::Node* plate = board->getCell(row, 0)->findNode(CELL_NODE_PLATE);
        ASSERT_NE(plate, nullptr);
        EXPECT_LT(sky->getLocalZOrder(), plate->getLocalZOrder()) << "row " << row << " hides under the sky";
    }
}

TEST_F(BoardConstructionTest, OnAScreenOfAnotherShapeTheViewIsStillTheWholeScreen) {
    // The scene's fit squeezes the board along the screen's longer axis before it is built: a wide screen
    // along x, a tall one along y.
    for (engine::Vec2 fit : {engine::Vec2{0.316f, 1}, engine::Vec2{1, 0.821f}}) {
        SCOPED_TRACE(fit.x);
        auto* board = new MergeBoard1();
        board->init();
        board->autorelease();
        board->setScale(fit.x, fit.y);
        scene->addChild(board);
        board->initWithInfo(1, Layout(80, 30).info(), nullptr);
        boards.emplace_back(board);
        // Centring a cell puts it in the middle of the screen, where a drag meets no edge scroll.
        const engine::Vec2 cell = board->getCellPos(40, 15);
        board->focus(cell);
        const engine::Vec2 at = board->getCellWorldPos(40, 15);
        EXPECT_NEAR(at.x, 360, 1);
        EXPECT_NEAR(at.y, 640, 1);
    }
}

TEST_F(BoardConstructionTest, TheSeaIsTiledOverTheWholeBoard) {
    MergeBoard1* board = build(Layout(10, 8));  // 1560 x 825.825: 3 x 2 tiles
    std::vector<engine::Vec2> tiles;
    for (engine::Node* child : board->mapLayer->getChildren()) {
        if (child->getLocalZOrder() == -1) tiles.push_back(child->getPosition());
    }
    EXPECT_EQ(tiles.size(), 6u);
    for (float x : {360.f, 1080.f, 1800.f})
        for (float y : {360.f, 1080.f})
            EXPECT_NE(std::find(tiles.begin(), tiles.end(), engine::Vec2(x, y)), tiles.end()) << x << " " << y;
}

TEST_F(BoardConstructionTest, CastlesStandOnFourCellsAndComeBackFromTheSave) {
    Layout layout(8, 6);
    layout.item(4, 3, CASTLE1).item(6, 1, CASTLE1);  // the second has no room below it
    save(layout, [](MergeBoard1* b) {
        for (auto [r, c] : {std::pair{4, 3}, std::pair{6, 1}})
            dynamic_cast<CastleMergeItem*>(b->getItem(r, c))->setScore(7);
    });
    MergeBoard1* board = build(layout, true);
    auto* master = dynamic_cast<BigMergeItem*>(board->getItem(4, 3));
    ASSERT_NE(master, nullptr);
    EXPECT_TRUE(master->isMaster());
    struct Slave {
        int row, col, extra;
    } slaves[] = {{5, 2, 253}, {5, 3, 254}, {6, 3, 255}};
    for (const Slave& s : slaves) {
        auto* slave = dynamic_cast<BigMergeItem*>(board->getItem(s.row, s.col));
        ASSERT_NE(slave, nullptr) << s.row << " " << s.col;
        EXPECT_EQ(slave->kind.extra, s.extra);
        EXPECT_FALSE(slave->isMaster());
        EXPECT_EQ(slave->getMaster(), master);
        EXPECT_EQ(board->getCastleScore(s.row, s.col), 7);
    }
    // Master, three slaves, and the castle without room.
    EXPECT_EQ(itemsOf(board).size(), 5u);
    EXPECT_NE(board->getItem(6, 1), nullptr);
    EXPECT_EQ(board->getItem(7, 1), nullptr);

    // The dragon event's board holds no castles.
    EXPECT_TRUE(itemsOf(build<MergeBoard2>(layout)).empty());
    EXPECT_EQ(board->getCastleScore(0, 0), 0);
}

TEST_F(BoardConstructionTest, ImpossibleItemsAreDroppedAndTheRestLoads) {
    Layout layout(3, 3);
    layout
        .item(0, 0, {30, 0, 1, 0, 0})           // no such type
        .item(0, 1, {ITEM_HOUSE, 12, 1, 0, 0})  // no such theme
        .item(0, 2, {ITEM_GOLD, 0, 99, 0, 0})   // past the top level
        .item(1, 1, GOLD1)
        .item(2, 2, {ITEM_GLASS, 0, 0, 0, 0});  // a glass offer does not outlive a game
    MergeBoard1* board = build(layout);
    auto items = itemsOf(board);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(std::get<0>(items[0]), 1);
    EXPECT_EQ(board->spawnNewItem({30, 0, 1, 0, 0}), nullptr);
    EXPECT_EQ(board->addNewItem(0, 0, {ITEM_HOUSE, 12, 1, 0, 0}), nullptr);
    EXPECT_EQ(board->getItem(0, 0), nullptr);
    // What is saved is the board as built.
    EXPECT_EQ(board->getState()->getItemInfo(0, 1).type, ITEM_NONE);
    board->removeFromParent();
    boards.clear();
    engine::drainAutoreleasePool();  // the board's last save comes first

    // Saved bubbles lose what no item can be; one left with nothing is gone.
    MergeGameState1 saved;
    saved.gameNumber = 1;
    pro::List<MergeKind> mixed, impossible;
    mixed.add({30, 0, 1, 0, 0});
    mixed.add(GOLD2);
    mixed.add({ITEM_GOLD, 0, 99, 0, 0});
    impossible.add({ITEM_HOUSE, 12, 1, 0, 0});
    ASSERT_TRUE(saved.addBubbleToSavedBoard(layout.info(), mixed));
    ASSERT_TRUE(saved.addBubbleToSavedBoard(layout.info(), impossible));
    MergeBoard1* reloaded = build(layout, true);
    ASSERT_EQ(reloaded->bubbleList.count, 1);
    const pro::List<MergeKind>& contents = reloaded->bubbleList[0]->getContents();
    ASSERT_EQ(contents.count, 1);
    EXPECT_EQ(contents[0].level, 2);
}

TEST_F(BoardConstructionTest, TheSavedStateIsUsedAfterTheTutorialAndCaughtUp) {
    Layout layout(4, 4);
    layout.item(0, 0, GOLD1);
    save(layout, [](MergeBoard1* b) {
        b->getItem(0, 0)->destroy();
        b->addNewItem(2, 2, DIAMOND1);
        BubbleMergeItem* bubble = b->addNewBubble();
        bubble->setPosition(300, 400);
        bubble->addContent(GOLD2, 2);
    });

    clock += 3600;
    MergeBoard1* board = build(layout, true);
    EXPECT_EQ(board->getItem(0, 0), nullptr);
    ASSERT_NE(board->getItem(2, 2), nullptr);
    EXPECT_FLOAT_EQ(board->catchUpSeconds, 3600);
    ASSERT_EQ(board->bubbleList.count, 1);
    EXPECT_EQ(board->bubbleList[0]->getPosition(), engine::Vec2(300, 400));
    EXPECT_EQ(board->bubbleList[0]->getContents().count, 2);
    board->removeFromParent();
    boards.clear();

    // A clock set back gives no time away.
    clock -= 7200;
    EXPECT_FLOAT_EQ(build(layout, true)->catchUpSeconds, 0);
    boards.clear();

    // Before the first tutorial the island starts from its layout, and that overwrites the file.
    MergeGameData::getInstance()->tutorialStep = 0;
    MergeBoard1* fresh = build(layout, true);
    EXPECT_NE(fresh->getItem(0, 0), nullptr);
    EXPECT_EQ(fresh->getItem(2, 2), nullptr);
    EXPECT_EQ(fresh->bubbleList.count, 0);
    EXPECT_FLOAT_EQ(fresh->catchUpSeconds, 0);  // a fresh state was saved just now
}

TEST_F(BoardConstructionTest, ActivationFloodsItsRegionAndStopsAtProducers) {
    // Row 1 and 2 inactive in region 1; (2, 1) holds a producer; row 3 is region 3 (inactive).
    Layout layout(5, 4);
    for (int r = 1; r <= 2; ++r)
        for (int c = 0; c < 4; ++c)
            layout.cell(r, c, cellValue(1, false));
    for (int c = 0; c < 4; ++c)
        layout.cell(3, c, cellValue(1, false)).cell(4, c, cellValue(3, false));
    layout.item(1, 1, PRODUCER1).item(3, 3, GOLD1);
    MergeBoard1* board = build(layout);

    // A producer's cell comes alive alone: the producer seals its neighbours.
    board->getCell(1, 1)->activate();
    EXPECT_FALSE(board->getItem(1, 1)->image->isGrey());
    EXPECT_FALSE(board->getCell(2, 1)->active);
    EXPECT_FALSE(board->getCell(2, 2)->active);
    // Any other cell floods the inactive, uncovered part of its region.
    board->getCell(1, 2)->activate();
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_TRUE(board->getCell(r, c)->active) << r << " " << c;
    EXPECT_FALSE(board->getItem(3, 3)->image->isGrey());
    for (int c = 0; c < 4; ++c)
        EXPECT_FALSE(board->getCell(4, c)->active) << c;  // another region
}

}  // namespace
