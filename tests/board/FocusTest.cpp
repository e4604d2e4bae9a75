// The main island's task focus and item hooks: where the view goes for each task and achievement, the
// animal choice of boxes, a freed animal's keys and task, and the hint at the work that finishes first.

#include <algorithm>
#include <set>

#include "board/BoardGuidance.h"
#include "board/FocusTestSupport.h"
#include "items/WorkMergeItem.h"

using namespace board_test;

namespace {

// Checks how the main island guides the player: where findTask moves the view, which animals its
// boxes are made for, what freeing an animal changes and removes, and where arrows and hints
// point. Tests place items on a board from island or middleBoard, call a method of the board and
// read back the centred cell, the scene's recorded arrows, the weights or the children of the
// moving layer. Tasks and unlocked animals live in the TaskManager and MergeGameData singletons,
// so tests that depend on them write their fields first. In the kinds here the second number is
// the index, such as the animal's, and the third the level.
constexpr MergeKind HOUSE_3_3{ITEM_HOUSE, 3, 3, 0, 0};
constexpr MergeKind HOUSE_3_4{ITEM_HOUSE, 3, 4, 0, 0};
constexpr MergeKind HOUSE_2_3{ITEM_HOUSE, 2, 3, 0, 0};
constexpr MergeKind TREE_2_4{ITEM_TREE, 2, 4, 0, 0};
constexpr MergeKind TREE_3_4{ITEM_TREE, 3, 4, 0, 0};
constexpr MergeKind TREE_2_3{ITEM_TREE, 2, 3, 0, 0};
constexpr MergeKind FOOD_2{ITEM_FOOD, 2, 1, 0, 0};
constexpr MergeKind KEY_3{ITEM_UNLOCK, 3, 1, 0, 0};
constexpr MergeKind KEY_4{ITEM_UNLOCK, 4, 1, 0, 0};
constexpr MergeKind CAGE_4{ITEM_CAGE, 4, 1, 0, 0};
constexpr MergeKind BALL1{ITEM_MAGICBALL, 0, 1, 0, 0};
constexpr MergeKind BOX1{ITEM_BOX, 0, 1, 0, 0};
constexpr MergeKind GLASS{ITEM_GLASS, 0, 1, 0, 0};

/// A board large enough that the view can centre any cell of its middle.
constexpr int ROWS = 40, COLS = 14;

/// Work of T seconds on a producer's or a house's kind.
class TestWork : public WorkMergeItem {
public:
    static TestWork* create() { return engine::makeAutoreleased<TestWork>(); }
    int32_t getWorkTime() const override { return T; }
    int32_t T = 100;

protected:
    // Without an offer, a price or anything to do at the end, only the running time of the work is
    // left to influence a test.
    ItemUI* createOffer(const std::function<void()>&) override { return nullptr; }
    bool payForWork() override { return true; }
    void onWorkFinished(ItemCollectingUI::FinishReason) override {}
};

/// A board whose witch stands at a known point.
class WitchBoard : public MergeBoard1 {
public:
    // Standing exactly on a cell's position lets a test read the view's place back as that cell.
    engine::Vec2 getWitchPosition() override { return getCellPos(WITCH_CELL); }
    static constexpr pro::IntVec2 WITCH_CELL{20, 9};
};

class FocusTest : public GuidedBoardTest {
protected:
    /// The board, the view at rest on its first middle cell.
    template <class Board = MergeBoard1>
    Board* middleBoard() {
        Board* board = island<Board>(Layout(ROWS, COLS));
        // The view starts from a known cell, so a task that finds nothing can be told by the view
        // still being there.
        board->focus(board->getCellPos(HOME));
        return board;
    }
    // No test places an item on this cell; otherwise a view that never moved could pass for one
    // that found its target.
    static constexpr pro::IntVec2 HOME{22, 2};

    TestWork* work(MergeBoardBase* board, pro::IntVec2 at, MergeKind kind, int32_t remaining) {
        TestWork* item = TestWork::create();
        // The stored time is one more than the seconds already worked: with T = 100 and 20 seconds
        // remaining it is 81, and 1 means the work has just begun. It has to be set before
        // initWithKind hands the kind to the item. The kind is a copy, so the caller's constant
        // keeps its own time.
        kind.time = item->T - remaining + 1;
        item->initWithKind(kind, board);
        board->itemLayer->addChild(item);
        board->locateItem(item, at);
        return item;
    }
};

TEST_F(FocusTest, TasksSendTheViewToAnItemThatServesThem) {
    struct Item {
        pro::IntVec2 at;
        MergeKind kind;
        // Set on the placed item by the loop below, since the merging tasks look for items that
        // can be merged.
        bool mergeable = false;
    };
    struct Case {
        const char* name;
        MergeTask task;
        std::vector<Item> items;
        // Where several items serve equally well the choice among them is free, so landing on one
        // of the set is enough.
        std::set<std::pair<int, int>> expected;  // none: the view stays
    };
    const MergeKind FIVE = GOLD1;
    // Four equal items are one short of a merge of five but enough for a merge of three; the same
    // list serves both cases, and a fifth item completes the larger merge.
    const std::vector<Item> four = {
        {{14, 4}, FIVE, true}, {{16, 4}, FIVE, true}, {{18, 4}, FIVE, true}, {{20, 4}, FIVE, true}};
    std::vector<Item> five = four;
    five.push_back({{24, 6}, FIVE, true});
    // The decoys show what is compared. For the building HOUSE_3_4 the view goes to HOUSE_3_3, the
    // level that merges into it, and not to a finished HOUSE_3_4 or to HOUSE_2_3 of another index.
    // For FOOD_2 without food on the board, TREE_2_4 serves, while TREE_3_4 has the wrong index
    // and TREE_2_3 is a level too low.
    const std::vector<Case> cases = {
        {"a building: one level below",
         MergeTask(TASK_MAKE_BUILDINGS, HOUSE_3_4, 1),
         {{{14, 4}, HOUSE_3_3}, {{16, 6}, HOUSE_3_4}, {{18, 8}, HOUSE_2_3}},
         {{14, 4}}},
        {"a building with nothing below it", MergeTask(TASK_MAKE_BUILDINGS, HOUSE_3_4, 1), {{{16, 6}, HOUSE_3_4}}, {}},
        {"food: its own kind first",
         MergeTask(TASK_COLLECT_FOOD, FOOD_2, 1),
         {{{14, 4}, FOOD_2}, {{18, 8}, TREE_2_4}},
         {{14, 4}}},
        {"food without food: a fruiting tree of its index",
         MergeTask(TASK_COLLECT_FOOD, FOOD_2, 1),
         {{{14, 4}, TREE_3_4}, {{18, 8}, TREE_2_4}, {{20, 8}, TREE_2_3}},
         {{18, 8}}},
        {"food without food or its tree", MergeTask(TASK_COLLECT_FOOD, FOOD_2, 1), {{{14, 4}, TREE_3_4}}, {}},
        {"a crop: its own tree only",
         MergeTask(TASK_GET_CROP, TREE_2_4, 1),
         {{{14, 4}, TREE_3_4}, {{20, 8}, TREE_2_3}},
         {}},
        {"saving an animal: its cage",
         MergeTask(TASK_SAVE_ANIMAL, {ITEM_ANIMAL, 4, 1, 0, 0}, 1),
         {{{14, 4}, CAGE_4}, {{18, 6}, CAGE2}},
         {{14, 4}}},
        {"gold, else boxes", MergeTask(TASK_COLLECT_GOLD, {}, 1), {{{14, 4}, BOX1}}, {{14, 4}}},
        {"gold first", MergeTask(TASK_COLLECT_GOLD, {}, 1), {{{14, 4}, BOX1}, {{18, 6}, GOLD2}}, {{18, 6}}},
        {"merge five with four equal", MergeTask(TASK_MERGE_FIVE, {}, 1), four, {}},
        {"merge five with five equal",
         MergeTask(TASK_MERGE_FIVE, {}, 1),
         five,
         {{14, 4}, {16, 4}, {18, 4}, {20, 4}, {24, 6}}},
        {"merge three", MergeTask(TASK_MERGE_OBJECTS, {}, 1), four, {{14, 4}, {16, 4}, {18, 4}, {20, 4}}},
        {"the witch: a magic ball", MergeTask(TASK_ATTACK_WITCH, {}, 1), {{{14, 4}, BALL1}}, {{14, 4}}},
        {"discovery: a cage, never a glass",
         MergeTask(TASK_DISCOVER_ITEMS, {}, 1),
         {{{14, 4}, GLASS}, {{18, 6}, CAGE_4}},
         {{18, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The choice among equals may differ from round to round. A new board each time also puts
        // the view back on the home cell.
        for (int round = 0; round < 3; ++round) {
            MergeBoard1* board = middleBoard();
            for (const Item& item : c.items)
                put(board, item.at.x, item.at.y, item.kind)->mergeable = item.mergeable;
            board->findTask(c.task);
            pro::IntVec2 centre = centredCell(board);
            if (c.expected.empty()) {
                EXPECT_EQ(centre, HOME);
            } else {
                EXPECT_TRUE(c.expected.count({centre.x, centre.y})) << centre.x << "," << centre.y;
            }
            // The old board leaves both the fixture's list and the scene before the next round
            // builds its own.
            boards.clear();
            board->removeFromParent();
        }
    }
}

TEST_F(FocusTest, WitchTasksWithoutABallJumpToTheWitchAtOnce) {
    WitchBoard* board = middleBoard<WitchBoard>();
    board->findTask(TASK_DEFEAT_WITCH);
    // The view is already at rest on the witch, with no scrolling to wait for.
    EXPECT_FALSE(board->isMoving());
    EXPECT_EQ(centredCell(board), WitchBoard::WITCH_CELL);
}

TEST_F(FocusTest, DailyAchievementsFocusAsTheirTaskOrPointAtAButton) {
    MergeBoard1* board = middleBoard();
    put(board, 14, 4, BOX1);
    board->findTask(DAILY_OPEN_CHESTS);
    EXPECT_EQ(centredCell(board), (pro::IntVec2{14, 4}));

    board->findTask(DAILY_OPEN_GAME);
    // This achievement has neither an item to look for nor a button to show, so nothing points
    // anywhere.
    EXPECT_TRUE(gameScene->arrows.empty());
    board->findTask(DAILY_BUY_ENERGY);
    board->findTask(DAILY_WATCH_ADS);
    board->findTask(DAILY_SPEND_DIAMOND);
    ASSERT_EQ(gameScene->arrows.size(), 3u);
    // Arrows are recorded in the order of the calls above: energy first, pointing down at the
    // power button, then ads and diamonds, both pointing up at the shop.
    EXPECT_EQ(gameScene->arrows[0].at, gameScene->getPowerPlusPosition());
    EXPECT_EQ(gameScene->arrows[0].direction, pro::DIRECTION_DOWN);
    EXPECT_EQ(gameScene->arrows[0].seconds, 2);
    for (int i : {1, 2}) {
        EXPECT_EQ(gameScene->arrows[i].at, gameScene->getShopPosition());
        EXPECT_EQ(gameScene->arrows[i].direction, pro::DIRECTION_UP);
    }
    // Pointing at a button leaves the view where the chest achievement had put it.
    EXPECT_EQ(centredCell(board), (pro::IntVec2{14, 4}));
}

TEST_F(FocusTest, AFreedAnimalBecomesCurrentAndItsKeysGo) {
    MergeBoard1* board = island(Layout(8, 6));
    // The first animal of a fresh game weighs alone.
    TestItem* first = put(board, 1, 1, {ITEM_ANIMAL, 2, 1, 0, 0});
    board->freeAnimal(first);
    EXPECT_EQ(board->getState1()->animal, 2);
    // Animals are counted from 1 and the arrays from 0, so animal 2 is found in slot 1 of both the
    // animals and their weights.
    EXPECT_EQ(board->animals[1], first);
    EXPECT_EQ(std::count(std::begin(board->animalWeights), std::end(board->animalWeights), 0), ANIMAL_COUNT - 1);
    EXPECT_EQ(board->animalWeights[1], 100);

    TestItem* key4 = put(board, 2, 2, KEY_4);
    TestItem* key3 = put(board, 3, 3, KEY_3);
    // This glass will hold a key of animal 4 and has to go with it; the other glass stays empty
    // and must remain.
    TestItem* glass = put(board, 4, 2, GLASS);
    TestItem* inside = TestItem::create();  // a glass shows its content as its child
    inside->initWithKind(KEY_4, board);
    glass->addChild(inside, 0);
    TestItem* otherGlass = put(board, 5, 3, GLASS);
    TaskManager* tasks = TaskManager::getInstance();
    tasks->tasks[1] = MergeTask(TASK_GET_MAGIC_PROPS, KEY_4, 2);

    TestItem* animal = put(board, 6, 2, {ITEM_ANIMAL, 4, 1, 0, 0});
    engine::WeakRef<MergeItem> watch4(key4), watchGlass(glass);
    board->freeAnimal(animal);
    EXPECT_EQ(board->getState1()->animal, 4);
    // The animal that was current drops from 100 to 25 but can still be picked, while the newly
    // freed one takes over the 100.
    EXPECT_EQ(board->animalWeights[1], 25);
    EXPECT_EQ(board->animalWeights[3], 100);
    EXPECT_EQ(board->getItem(2, 2), nullptr);
    EXPECT_EQ(board->getItem(4, 2), nullptr);
    // Only keys with the freed animal's index go, whether lying free or inside a glass. The key of
    // animal 3 and the empty glass are left alone.
    EXPECT_EQ(board->getItem(3, 3), key3);
    EXPECT_EQ(board->getItem(5, 3), otherGlass);
    EXPECT_EQ(key4->getParent(), nullptr);
    EXPECT_EQ(glass->getParent(), nullptr);
    // The magic-prop task is replaced and announced.
    EXPECT_FALSE(tasks->tasks[1].id == TASK_GET_MAGIC_PROPS && sameItem(tasks->tasks[1].kind, KEY_4) &&
                 tasks->tasks[1].target == 2);
    // The number is the slot of the replaced task, and it is announced just once.
    EXPECT_EQ(gameScene->newTaskSlots, std::vector<int>{1});

    EXPECT_EQ(board->animals[1], first);
    EXPECT_EQ(board->animals[3], animal);
    EXPECT_EQ(board->animals[0], nullptr);

    // A task already done stays for its payout.
    tasks->tasks[1] = MergeTask(TASK_GET_MAGIC_PROPS, KEY_4, 1);
    tasks->tasks[1].proceed(1);
    board->freeAnimal(put(board, 7, 1, {ITEM_ANIMAL, 5, 1, 0, 0}));
    EXPECT_TRUE(tasks->tasks[1].isDone());
    EXPECT_EQ(gameScene->newTaskSlots.size(), 1u);
}

TEST_F(FocusTest, BoxesGiveHousesOfTheLowestAnimalWhoseCastleLacksItsThirdStar) {
    MergeBoard1* board = island(Layout(4, 4));
    MergeGameData* data = MergeGameData::getInstance();
    struct Case {
        int top;
        std::vector<int> stars;
        int expected;
    };
    // With the top animal 3 and stars 3, 1, 0 the first castle is full and the second is not, so
    // the answer is 2. When the castles of animals 1 to 3 are full the answer is 4, one beyond the
    // top animal. An expected 0 marks the case with no such castle left, where the pick is random.
    for (const Case& c : std::vector<Case>{
             {3, {3, 1, 0}, 2}, {3, {0, 3, 3}, 1}, {3, {3, 3, 3}, 4}, {11, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 0}}) {
        data->topUnlockedAnimal = c.top;
        // Castles a case does not list have to count as having no stars; the answer 4 of the third
        // case rests on that.
        std::fill(std::begin(board->castleStarState), std::end(board->castleStarState), 0);
        std::copy(c.stars.begin(), c.stars.end(), std::begin(board->castleStarState));
        for (int round = 0; round < 20; ++round) {
            const int got = board->getHouseAnimalForBox();
            if (c.expected) {
                EXPECT_EQ(got, c.expected) << c.top;
            } else {  // every castle full: the weighted pick, here any animal
                EXPECT_TRUE(got >= 1 && got <= ANIMAL_COUNT) << got;
            }
        }
    }
    // With no animal freed the pick is any animal.
    data->topUnlockedAnimal = 0;
    // The upper limit on animals does not apply here: with none freed the result only has to be a
    // valid animal number.
    const int none = board->getHouseAnimalForBox();
    EXPECT_TRUE(none >= 1 && none <= ANIMAL_COUNT);
}

TEST_F(FocusTest, BoxesGiveTreesOfTheWeightedAnimals) {
    MergeBoard1* board = island(Layout(4, 4));
    MergeGameData* data = MergeGameData::getInstance();
    data->topUnlockedAnimal = 0;  // no animal freed: the first animal's trees, never index 0
    EXPECT_EQ(board->getTreeAnimalForBox(), 1);
    board->getState1()->animal = 3;  // nothing to weigh: the current animal
    EXPECT_EQ(board->getTreeAnimalForBox(), 3);
    data->topUnlockedAnimal = 4;
    EXPECT_EQ(board->getTreeAnimalForBox(), 3);  // every weight 0
    // Slot 1 is animal 2 and slot 4 is animal 5. With the top animal 4, the weight of 100 lies out
    // of reach, so the 25 is the only one that counts and animal 2 comes up in every round.
    board->animalWeights[1] = 25;
    board->animalWeights[4] = 100;  // beyond the top animal: never picked
    for (int round = 0; round < 20; ++round)
        EXPECT_EQ(board->getTreeAnimalForBox(), 2);

    // The older rule: the top animal once one of its early producers is known, else the one below.
    data->topUnlockedAnimal = 5;
    EXPECT_EQ(board->getHouseAnimalForBox1(), 4);
    // Knowing this resource of animal 5 is what moves the answer from 4 up to the top animal
    // itself.
    data->setItemUnlockState({ITEM_RESOURCE, 5, 3, 0, 0}, 1);
    EXPECT_EQ(board->getHouseAnimalForBox1(), 5);
    // Animal 10 is returned as the top animal although this test records no producer of it as
    // known.
    data->topUnlockedAnimal = 10;
    EXPECT_EQ(board->getHouseAnimalForBox1(), 10);
}

TEST_F(FocusTest, NoExtraWandPointsAtTheWorkThatFinishesFirst) {
    MergeBoard1* board = middleBoard();
    board->onNoExtraWand();  // nothing works: nothing happens
    EXPECT_FALSE(board->isMoving());

    work(board, {14, 4}, PRODUCER1, 50);
    // This house is the one to find. The idle house with 0 seconds and the castle with 5 have
    // smaller numbers, but neither counts, and the producer needs 50.
    work(board, {24, 8}, HOUSE1, 20);
    work(board, {16, 8}, HOUSE1, 0);   // idle
    work(board, {18, 2}, CASTLE1, 5);  // a castle is no house at work
    // The layer may already have children, so the arrow is recognised as the one added after this
    // count.
    const size_t before = board->movingLayer->getChildrenCount();
    board->onNoExtraWand();
    EXPECT_TRUE(board->isMoving());
    ASSERT_EQ(board->movingLayer->getChildrenCount(), before + 1);
    engine::Node* arrow = board->movingLayer->getChildren().back();
    EXPECT_EQ(arrow->getPosition(), board->getCellPos(24, 8));
    EXPECT_EQ(centredCell(board), (pro::IntVec2{24, 8}));
    // The arrow takes itself away within this time, and the layer is back to the count from
    // before.
    frame(1.2f);
    EXPECT_EQ(board->movingLayer->getChildrenCount(), before);
}

TEST_F(FocusTest, PlainArrowsRemoveThemselvesEachInItsTime) {
    MergeBoard1* board = island(Layout(8, 6));
    put(board, 2, 2, {ITEM_TREE, 1, 1, 0, 0});
    const size_t before = board->movingLayer->getChildrenCount();
    board->showArrow({2, 2}, 2);
    frame(1);
    board->showArrow({4, 2}, 2);
    ASSERT_EQ(board->movingLayer->getChildrenCount(), before + 2);
    // The first arrow stands over a tree and is raised by 40 to clear it; the second points at an
    // empty cell and sits right on its position.
    EXPECT_EQ(board->movingLayer->getChildren()[before]->getPosition(), board->getCellPos(2, 2) + engine::Vec2(0, 40));
    EXPECT_EQ(board->movingLayer->getChildren()[before + 1]->getPosition(), board->getCellPos(4, 2));
    // The arrows were shown a second apart for two seconds each. At 2.1 s the first is gone while
    // the second has 0.9 s left, and at 3.1 s both are gone.
    frame(1.1f);
    EXPECT_EQ(board->movingLayer->getChildrenCount(), before + 1);
    frame(1);
    EXPECT_EQ(board->movingLayer->getChildrenCount(), before);
}

TEST_F(FocusTest, AGlassThatGoesWhileDraggedEndsTheDrag) {
    MergeBoard1* board = island(Layout(8, 6));
    TestItem* glass = put(board, 2, 2, GLASS);
    TestItem* other = put(board, 3, 3, GLASS);
    // The drag is set up by hand, as it stands while a finger is carrying the glass.
    board->drag.touchedComponent = glass;
    board->drag.draggedItem = glass;
    board->drag.dropMarker->setVisible(true);
    // The fate of another glass has no bearing on the drag, even though it is of the same kind.
    board_guidance::endGlassDrag(*board, other);
    EXPECT_EQ(board->drag.draggedItem.get(), glass);
    board_guidance::endGlassDrag(*board, glass);
    // Ending the drag clears the dragged item, the touched component and the drop marker together;
    // one left behind would still refer to a glass that is gone.
    EXPECT_EQ(board->drag.draggedItem.get(), nullptr);
    EXPECT_EQ(board->drag.touchedComponent.get(), nullptr);
    EXPECT_FALSE(board->drag.dropMarker->isVisible());
}

}  // namespace

namespace {

TEST_F(FocusTest, TheCurrentAnimalAndTheGuidanceAfterARestart) {
    const Layout layout(61, 12);
    save(layout, [this](MergeBoard1* board) {
        board->scene = gameScene.get();
        board->freeAnimal(put(board, 50, 2, {ITEM_ANIMAL, 2, 1, 0, 0}));
        board->freeAnimal(put(board, 52, 2, {ITEM_ANIMAL, 4, 1, 0, 0}));
        put(board, 59, 7, GOLD1);
        board->showTutorialHand({59, 7}, {58, 8}, true);
    });
    // Set before loading, because processTutorial below works from this step to set the guidance
    // up again.
    MergeGameData::getInstance()->tutorialStep = 1;
    MergeBoard1* board = build(layout, true);
    EXPECT_EQ(board->getState1()->animal, 4);
    EXPECT_EQ(board->animalWeights[3], 100);
    EXPECT_EQ(board->animalWeights[1], 25);
    // After loading, the animals array has to refer to the new board's own items, so it is
    // compared with the item now standing on that cell.
    EXPECT_EQ(board->animals[1], board->getItem(50, 2));
    // Guidance is not saved: the next step sets it up again.
    EXPECT_TRUE(board->guidance.allowedPositions.empty());
    EXPECT_FALSE(board->tutorialHand);
    board->processTutorial();
    EXPECT_EQ(board->guidance.allowedPositions.count, 1);
    EXPECT_TRUE(board->tutorialHand && board->tutorialHand->isVisible());
}

}  // namespace

namespace {

TEST_F(FocusTest, CastleStarsSteerTheHouseBoxWeights) {
    MergeBoard1* board = island(Layout(4, 4));
    struct Case {
        int stars, weight;
    };
    // The calls follow one another on the same castle. Telling it of one star twice gives 70 both
    // times, so the weight follows from the number of stars and not from the weight before. Three
    // stars end the need for houses with 0, going back to no stars restores 100, and 5, a number
    // outside the table of one to three, gives 100 as well.
    for (const Case& c : std::vector<Case>{{1, 70}, {1, 70}, {2, 30}, {3, 0}, {0, 100}, {5, 100}}) {
        board->notifyCastleStar(2, c.stars);
        EXPECT_EQ(board->castleStarState[1], c.stars);
        EXPECT_EQ(board->houseBoxWeights[1], c.weight) << c.stars;
    }
    // Only the slot of animal 2 was changed; its neighbour keeps the full weight.
    EXPECT_EQ(board->houseBoxWeights[0], 100);
}

}  // namespace
