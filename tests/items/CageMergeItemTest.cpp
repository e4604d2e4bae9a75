// Keys and cages: a key merges up to its animal's top level, where a tap flies it to a free cage of its
// index (the view follows); the cage opens into the freed animal, which the game records. Keys without a
// free cage stay, the first animal's key and cage move the tutorial on, and a restart mid-flight loses
// nothing.

#include <algorithm>
#include <cmath>

#include "items/AnimalMergeItem.h"
#include "items/CageMergeItem.h"
#include "items/ItemsTestSupport.h"
#include "items/UnlockMergeItem.h"

using namespace items_test;

namespace {

constexpr MergeKind key(int index, int level) { return {ITEM_UNLOCK, index, level, 0, 0}; }
constexpr MergeKind cage(int index, int level = 1) { return {ITEM_CAGE, index, level, 0, 0}; }

class CageMergeItemTest : public ItemTest {
protected:
    static MergeGameData* data() { return MergeGameData::getInstance(); }
    static float distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
    static float flightSeconds(MergeBoardBase* board, pro::IntVec2 from, pro::IntVec2 to) {
        return distance(board->getCellPos(to), board->getCellPos(from)) / 480;
    }
};

TEST_F(CageMergeItemTest, KeysMergeUpToTheirAnimalsTopLevelAndShowTheirHintBelowIt) {
    MergeBoard1* board = board1(Layout(3, 3));
    struct Case {
        int index, top;
    };
    for (const Case& c : {Case{1, 2}, Case{2, 4}, Case{8, 9}, Case{11, 10}}) {
        MergeItem* below = board->addNewItem(0, 0, key(c.index, c.top - 1));
        MergeItem* top = board->addNewItem(0, 1, key(c.index, c.top));
        ASSERT_NE(dynamic_cast<UnlockMergeItem*>(below), nullptr);
        ASSERT_NE(dynamic_cast<UnlockMergeItem*>(top), nullptr);
        EXPECT_TRUE(below->isMergable()) << c.index;
        EXPECT_FALSE(top->isMergable()) << c.index;
        EXPECT_TRUE(top->isMovable());
        gameScene->hints.clear();
        data()->setGetProc(3);
        EXPECT_FALSE(below->onClick());
        ASSERT_EQ(gameScene->hints.size(), 1u);
        EXPECT_EQ(gameScene->hints[0].level, c.top - 1);
        EXPECT_EQ(data()->getGetProc(), 3);
        below->destroy();
        top->destroy();
    }
}

TEST_F(CageMergeItemTest, ATopKeyFliesToItsCageWhichOpensIntoTheFreedAnimal) {
    Layout layout(40, 8);  // taller than the view, which must follow the key
    layout.item(1, 1, key(2, 4)).item(36, 5, cage(2, 3));
    MergeBoard1* board = board1(layout);
    auto* keyItem = dynamic_cast<UnlockMergeItem*>(board->getItem(1, 1));
    auto* cageItem = dynamic_cast<CageMergeItem*>(board->getItem(36, 5));
    ASSERT_TRUE(keyItem && cageItem);
    engine::WeakRef<CageMergeItem> watchCage(cageItem);
    EXPECT_NE(keyItem->arrow, nullptr);
    // The caged animal is a picture inside the cage at the cage's level, on no cell.
    auto* caged = dynamic_cast<AnimalMergeItem*>(cageItem->getChildByName("caged_animal"));
    ASSERT_NE(caged, nullptr);
    EXPECT_EQ(caged->kind.level, 3);
    EXPECT_EQ(caged->row, -1);

    EXPECT_FALSE(cageItem->onClick());
    EXPECT_EQ(gameScene->unlockDialogs, std::vector<int>{2});

    data()->setGetProc(4);
    const float d = flightSeconds(board, {1, 1}, {36, 5});
    const engine::Vec2 focusBefore = board->getCurrentFocus();
    EXPECT_FALSE(keyItem->onClick());
    EXPECT_EQ(data()->getGetProc(), 0);
    EXPECT_TRUE(cageItem->claimed);
    EXPECT_EQ(keyItem->arrow, nullptr);
    EXPECT_GT(board->busyCount, 0);
    EXPECT_TRUE(board->isMoving());
    play(d - 0.1f);
    EXPECT_EQ(board->getItem(1, 1), keyItem);  // in flight the key still holds its cell
    EXPECT_TRUE(board->isMoving());
    play(0.15f);
    EXPECT_EQ(board->getItem(1, 1), nullptr);
    EXPECT_FALSE(board->isMoving());
    const engine::Vec2 target = board->getCellPos(36, 5), focus = board->getCurrentFocus();
    EXPECT_LT(distance(focus, target), distance(focusBefore, target) / 2);
    EXPECT_GT(board->busyCount, 0);  // the cage opens
    EXPECT_EQ(board->getItem(36, 5), cageItem);

    play(1.5f);
    auto* animal = dynamic_cast<AnimalMergeItem*>(board->getItem(36, 5));
    ASSERT_NE(animal, nullptr);
    EXPECT_EQ(animal->kind.index, 2);
    EXPECT_EQ(animal->kind.level, 0);  // whatever the cage showed
    EXPECT_EQ(board->busyCount, 0);
    EXPECT_EQ(data()->topUnlockedAnimal, 2);
    EXPECT_EQ(gameScene->completedDialogs, std::vector<int>{2});
    EXPECT_EQ(gameScene->tutorials, 0);
    EXPECT_EQ(watchCage.get(), nullptr);  // the cage is gone

    // The board saved the freed animal.
    board->removeFromParent();
    boards.clear();
    MergeBoard1* again = build(layout, true);
    EXPECT_NE(dynamic_cast<AnimalMergeItem*>(again->getItem(36, 5)), nullptr);
    EXPECT_EQ(again->getItem(1, 1), nullptr);
}

TEST_F(CageMergeItemTest, AKeyWithoutAFreeCageOfItsIndexOnALivingCellStays) {
    struct Case {
        const char* what;
        MergeKind cageKind;
        int cell;
    };
    const Case cases[] = {
        {"another animal's cage", cage(3), cellValue(1)},
        {"a cage on an inactive cell", cage(2), cellValue(1, false)},
        {"a cage under a cloud", cage(2), cellValue(2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Layout layout(6, 6);
        layout.item(1, 1, key(2, 4)).item(4, 4, c.cageKind).cell(4, 4, c.cell);
        MergeBoard1* board = board1(layout);
        MergeItem* keyItem = board->getItem(1, 1);
        ASSERT_NE(keyItem, nullptr);
        data()->setGetProc(2);
        EXPECT_FALSE(keyItem->onClick());
        EXPECT_EQ(data()->getGetProc(), 0);
        play(1);
        EXPECT_EQ(board->getItem(1, 1), keyItem);
        EXPECT_EQ(board->busyCount, 0);
        board->removeFromParent();
    }

    // Two keys of one index and one cage: the second finds it claimed and stays.
    Layout layout(6, 6);
    layout.item(0, 0, key(2, 4)).item(0, 2, key(2, 4)).item(4, 4, cage(2));
    MergeBoard1* board = board1(layout);
    MergeItem* second = board->getItem(0, 2);
    engine::WeakRef<MergeItem> watch(second);
    board->getItem(0, 0)->onClick();
    second->onClick();
    play(0.2f);
    EXPECT_EQ(board->getItem(0, 2), second);
    EXPECT_EQ(second->getPosition(), board->getCellPos(0, 2));
    // Once the animal is out, the key that stayed has nothing left to open and goes.
    play(3);
    EXPECT_NE(dynamic_cast<AnimalMergeItem*>(board->getItem(4, 4)), nullptr);
    EXPECT_EQ(watch.get(), nullptr);
    EXPECT_EQ(gameScene->completedDialogs, std::vector<int>{2});
}

TEST_F(CageMergeItemTest, AFreedAnimalBecomesTheCurrentOneAndItsOtherKeysLeaveTheBoard) {
    Layout layout(8, 6);
    layout.item(0, 0, key(2, 4)).item(6, 4, cage(2));
    layout.item(0, 2, key(2, 1)).item(1, 1, key(2, 3));     // lower keys of the same animal go too
    layout.item(2, 2, key(3, 2));                           // another animal's key stays
    layout.item(7, 0, key(2, 2)).cell(7, 0, cellValue(2));  // under a cloud it stays
    MergeBoard1* board = board1(layout);
    board->getState1()->animal = 1;
    board->animalWeights[0] = 100;
    TaskManager* tasks = TaskManager::getInstance();
    const int slot = tasks->generateNewTask(MergeTask(TASK_GET_MAGIC_PROPS, key(2, 3), 1));
    ASSERT_GE(slot, 0);

    board->getItem(0, 0)->onClick();
    play(4);
    auto* animal = dynamic_cast<AnimalMergeItem*>(board->getItem(6, 4));
    ASSERT_NE(animal, nullptr);
    EXPECT_EQ(board->animals[1], animal);
    // The bottom bar and the feeding dialog read the animals as animals, null where none is freed.
    AnimalMergeItem* active[ANIMAL_COUNT];
    std::fill(std::begin(active), std::end(active), animal);
    board->getActiveAnimals(active);
    EXPECT_EQ(active[1], animal);
    EXPECT_EQ(active[0], nullptr);
    EXPECT_EQ(active[ANIMAL_COUNT - 1], nullptr);
    EXPECT_EQ(board->getState1()->animal, 2);
    EXPECT_EQ(board->animalWeights[0], 25);
    EXPECT_EQ(board->animalWeights[1], 100);
    EXPECT_EQ(board->getItem(0, 2), nullptr);
    EXPECT_EQ(board->getItem(1, 1), nullptr);
    EXPECT_NE(board->getItem(2, 2), nullptr);
    EXPECT_NE(board->getItem(7, 0), nullptr);
    // The running magic-prop task was replaced, and the new one announced.
    EXPECT_EQ(gameScene->newTaskDialogs, std::vector<int>{slot});
}

TEST_F(CageMergeItemTest, TheFirstAnimalsTopKeyAndCageMoveTheTutorialOn) {
    data()->tutorialStep = 1;
    MergeBoard1* board = board1(Layout(8, 6).item(5, 3, cage(1)));
    auto* first = dynamic_cast<UnlockMergeItem*>(board->addNewItem(1, 1, key(1, 2)));
    ASSERT_NE(first, nullptr);
    first->onStartLife();
    EXPECT_NE(first->arrow, nullptr);
    EXPECT_EQ(data()->tutorialStep, 2);
    EXPECT_EQ(gameScene->tutorials, 1);
    EXPECT_EQ(gameScene->helpCloses, 1);
    // Another animal's top key moves nothing; a skipped tutorial shows no arrow.
    auto* other = dynamic_cast<UnlockMergeItem*>(board->addNewItem(0, 0, key(2, 4)));
    data()->setTutorialSkip();
    other->onStartLife();
    EXPECT_EQ(other->arrow, nullptr);
    EXPECT_EQ(data()->tutorialStep, 2);
    other->destroy();

    data()->tutorialStep = 3;
    first->onClick();
    play(3);
    EXPECT_NE(dynamic_cast<AnimalMergeItem*>(board->getItem(5, 3)), nullptr);
    EXPECT_EQ(data()->tutorialStep, 4);
    EXPECT_EQ(gameScene->tutorials, 2);
    EXPECT_EQ(gameScene->helpCloses, 2);
    EXPECT_TRUE(gameScene->completedDialogs.empty());
}

TEST_F(CageMergeItemTest, AGameThatEndsWhileTheKeyFliesKeepsKeyAndCage) {
    Layout layout(10, 6);
    layout.item(1, 1, key(3, 5)).item(8, 4, cage(3));
    MergeBoard1* board = board1(layout);
    board->getItem(1, 1)->onClick();
    play(0.3f);
    board->removeFromParent();  // the game ends: the board saves as it goes
    boards.clear();

    MergeBoard1* restored = build(layout, true);
    gameScene->board = restored;
    MergeItem* keyItem = restored->getItem(1, 1);
    auto* cageItem = dynamic_cast<CageMergeItem*>(restored->getItem(8, 4));
    ASSERT_NE(keyItem, nullptr);
    ASSERT_NE(cageItem, nullptr);
    EXPECT_FALSE(cageItem->claimed);
    keyItem->onClick();
    play(4);
    EXPECT_NE(dynamic_cast<AnimalMergeItem*>(restored->getItem(8, 4)), nullptr);
}

}  // namespace
