// Freed animals: the option they ask for, eating on the whole-second clock, the results they pay (counts of
// each), hunger after a result, the tutorial's feeding, restarts in the middle of a meal and a full board.

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "Static/Spine.h"
#include "engine/platform/Platform.h"
#include "items/AnimalMergeItem.h"
#include "items/BubbleMergeItem.h"
#include "items/ItemsTestSupport.h"
#include "items/panels/ItemStatusTipUI.h"

using namespace items_test;

namespace {

// Nothing is stored in it yet: extra 0 stands for a hungry animal with no meal under way, so a
// test that places this kind starts before any feeding.
constexpr MergeKind ANIMAL1{ITEM_ANIMAL, 1, 0, 0, 0};

// Kinds count foods from 1, while the stock calls addFoodCount and getFoodCount count them from 0,
// so food(1) is the food whose stock is getFoodCount(0).
MergeKind food(int index) { return {ITEM_FOOD, index, 0, 0, 0}; }

class AnimalMergeItemTest : public ItemTest {
protected:
    // The cast gives null both for an empty cell and for an item of another class. ASSERT_NE can't
    // be used in a function that returns a value, so this only records the failure, and a caller
    // has to assert the pointer itself before it uses it.
    AnimalMergeItem* animalAt(MergeBoardBase* board, int row, int col) {
        auto* animal = dynamic_cast<AnimalMergeItem*>(board->getItem(row, col));
        EXPECT_NE(animal, nullptr);
        return animal;
    }
    /// How many items of that type and level stand on the board.
    static int countOf(MergeBoardBase* board, int type, int level) {
        // Each entry of itemsOf is a tuple whose third element is the item's kind. The index is
        // left out of the comparison, so items of one type and level count together.
        auto items = itemsOf(board);
        return static_cast<int>(std::count_if(items.begin(), items.end(), [&](const auto& t) {
            return std::get<2>(t).type == type && std::get<2>(t).level == level;
        }));
    }
    // The tip may not exist at all, so the pointer is tested before its visibility. A missing tip
    // and a hidden one both count as not shown.
    static bool tipShown(const AnimalMergeItem* animal) { return animal->statusTip && animal->statusTip->isVisible(); }
    // False means either no tip or a tip that shows something other than the clock. A test that
    // wants the second case has to check tipShown as well.
    static bool clockShown(const AnimalMergeItem* animal) {
        return tipShown(animal) && animal->statusTip->clock->isVisible();
    }
    static MergeGameData* data() { return MergeGameData::getInstance(); }
};

// Walks one animal through its whole cycle, hungry to eating to ready to hungry, for an option
// that pays single items and for one that pays two copies of a result.
TEST_F(AnimalMergeItemTest, AFedAnimalEatsItsTimeThenPaysEveryCopyOfItsResults) {
    struct Case {
        int option, seconds, exp;
        int goldLevel, goldCount, ballLevel, ballCount;
    };
    // Animal 1: option 0 gives gold 1 and ball 1; option 4 two gold 2 and a ball 3.
    const Case cases[] = {{0, 30, 7, 1, 1, 1, 1}, {4, 540, 10, 2, 2, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        MergeBoard1* board = board1(Layout(5, 5).item(2, 2, ANIMAL1));
        AnimalMergeItem* animal = animalAt(board, 2, 2);
        ASSERT_NE(animal, nullptr);
        EXPECT_TRUE(animal->isMovable());
        EXPECT_FALSE(animal->isMergable());
        // The scene outlives the board of one pass. Without this reset the second case would find
        // 7 + 10 = 17 points instead of 10.
        gameScene->experience = 0;

        animal->startFeeding(c.option);
        EXPECT_EQ(animal->getState(), AnimalMergeItem::ANIMAL_EATING);
        // The option is stored plus one, which keeps 0 free for "not eating": option 0 is stored
        // as 1 and option 4 as 5, and getFeedIndex gives back the plain option.
        EXPECT_EQ(animal->kind.extra, c.option + 1);
        EXPECT_EQ(animal->getFeedIndex(), c.option);
        EXPECT_TRUE(clockShown(animal));
        EXPECT_EQ(animal->getRemainTime(), c.seconds);
        EXPECT_FALSE(animal->onUpdate(0.5f));  // no whole second yet
        // The half second from the call before must be carried over, not dropped. For option 0
        // that makes 0.5 + 28.5 = 29 whole seconds of 30, which leaves exactly one; for option 4
        // it is 0.5 + 538.5 = 539 of 540.
        EXPECT_TRUE(board->updateItems(c.seconds - 1.5f));
        EXPECT_EQ(animal->getState(), AnimalMergeItem::ANIMAL_EATING);
        EXPECT_EQ(animal->getRemainTime(), 1);
        // The last whole second ends the meal. The animal becomes ready but pays nothing until it
        // is collected below.
        EXPECT_TRUE(board->updateItems(1));
        EXPECT_EQ(animal->getState(), AnimalMergeItem::ANIMAL_READY);
        EXPECT_FALSE(clockShown(animal));
        EXPECT_FALSE(animal->onUpdate(100));  // a ready animal waits

        // The click on a ready animal collects the results. A second of play passes before the
        // board is counted, so that results still on their way have arrived.
        EXPECT_TRUE(animal->onClick());
        play(1);
        EXPECT_EQ(countOf(board, ITEM_GOLD, c.goldLevel), c.goldCount);
        EXPECT_EQ(countOf(board, ITEM_MAGICBALL, c.ballLevel), c.ballCount);
        EXPECT_EQ(gameScene->experience, c.exp);
        EXPECT_EQ(animal->getState(), AnimalMergeItem::ANIMAL_HUNGRY);
        // Extra and time both go back to 0, the same stored form as a fresh animal; a leftover
        // time would shorten the wait until the next hunger.
        EXPECT_EQ(animal->kind.extra, 0);
        EXPECT_EQ(animal->kind.time, 0);
        EXPECT_FALSE(tipShown(animal));
        // The next pass builds a board of its own, so this one leaves the scene first.
        board->removeFromParent();
    }
}

// Calls the three result methods in the wrong states and compares the item count and the
// experience with those from before.
TEST_F(AnimalMergeItemTest, FinishingOrCollectingAnAnimalThatIsNotReadyDoesNothing) {
    MergeBoard1* board = board1(Layout(4, 4).item(1, 1, ANIMAL1));
    AnimalMergeItem* animal = animalAt(board, 1, 1);
    ASSERT_NE(animal, nullptr);
    // Counts whatever the board holds at the start, so the checks below depend only on what is
    // added.
    const size_t items = itemsOf(board).size();
    // On a hungry animal there is no meal to finish and no result to pay, so all three calls must
    // leave state, board and experience alone.
    animal->forceResult();
    animal->forceEmit();
    animal->emitResults();
    play(1);
    EXPECT_EQ(animal->getState(), AnimalMergeItem::ANIMAL_HUNGRY);
    EXPECT_EQ(itemsOf(board).size(), items);
    EXPECT_EQ(gameScene->experience, 0);
    // Collecting while it eats pays nothing either; finishing then makes it ready, and it pays once.
    animal->startFeeding(0);
    animal->forceEmit();
    play(1);
    EXPECT_EQ(itemsOf(board).size(), items);
    animal->forceResult();
    EXPECT_EQ(animal->getState(), AnimalMergeItem::ANIMAL_READY);
    // The first call pays a gold and a ball and leaves the animal hungry, so the second finds
    // nothing to pay. That is why the board gains two items and not four, and the experience is 7
    // and not 14.
    animal->forceEmit();
    animal->forceEmit();
    play(1);
    EXPECT_EQ(itemsOf(board).size(), items + 2);
    EXPECT_EQ(gameScene->experience, 7);
    // An option the animal does not have is no feeding.
    animal->startFeeding(6);
    // Options run from 0 to 5, so 6 is the first one past the end. It must be turned away without
    // a change of state.
    EXPECT_EQ(animal->getState(), AnimalMergeItem::ANIMAL_HUNGRY);
}

TEST_F(AnimalMergeItemTest, TheAskedOptionIsOneWhoseFoodsAreKnownAndStaysUntilTheNextResult) {
    MergeBoard1* board = board1(Layout(4, 4).item(1, 1, ANIMAL1));
    AnimalMergeItem* animal = animalAt(board, 1, 1);
    ASSERT_NE(animal, nullptr);
    // Collects every option the animal can ask for with the foods known at the moment of the call.
    auto draws = [&] {
        std::set<int> drawn;
        // Sixty draws make it very unlikely that a possible option is missed: if two were equally
        // likely, one would stay unseen in 2 of 2^60 runs.
        for (int i = 0; i < 60; ++i) {
            // -1 means that no option has been chosen. Without it getFeedIndex would keep
            // returning the first choice, and the set would hold a single option whatever foods
            // are known.
            animal->feedOption = -1;
            drawn.insert(animal->getFeedIndex());
        }
        return drawn;
    };
    // No food known: the first option.
    EXPECT_EQ(draws(), std::set<int>{0});
    // Option 0 needs only food 1, so knowing that food adds no further option. The set stays the
    // same as with no food known.
    data()->setItemUnlockState(food(1), 1);
    EXPECT_EQ(draws(), std::set<int>{0});
    // Foods 1 and 2 known: option 1 (food 1 x2, food 2 x3) joins; option 3 needs food 3 as well.
    data()->setItemUnlockState(food(2), 1);
    EXPECT_EQ(draws(), (std::set<int>{0, 1}));

    // The choice holds until a result is collected.
    animal->feedOption = 1;
    // Reading the index with a choice in place must return that choice and not draw again.
    EXPECT_EQ(animal->getFeedIndex(), 1);
    animal->startFeeding(0);
    animal->forceResult();
    animal->forceEmit();
    // The meal was option 0 while the animal had asked for option 1. Collecting clears the request
    // all the same, so the next getFeedIndex draws anew.
    EXPECT_EQ(animal->feedOption, -1);
}

// Sets the stock of both foods of one option and reads which of them the tip would show.
TEST_F(AnimalMergeItemTest, TheHungryTipShowsTheFirstFoodThePlayerLacks) {
    MergeBoard1* board = board1(Layout(4, 4).item(1, 1, ANIMAL1));
    AnimalMergeItem* animal = animalAt(board, 1, 1);
    ASSERT_NE(animal, nullptr);
    animal->feedOption = 1;  // food 1 x2, food 2 x3
    struct Case {
        int food1, food2, shown;
    };
    // With 3 and 1 in stock, food 1 covers its 2 but food 2 falls short of its 3, so 2 is shown.
    // With 1 and 5, food 1 is already short. With 3 and 3 nothing is lacking, and the tip falls
    // back to the first food.
    for (const Case& c : {Case{3, 1, 2}, Case{1, 5, 1}, Case{3, 3, 1}}) {
        // There is only a call that adds, so the difference to the present stock sets an exact
        // count. Going from 3 to 1 adds -2.
        data()->addFoodCount(0, c.food1 - data()->getFoodCount(0));
        data()->addFoodCount(1, c.food2 - data()->getFoodCount(1));
        EXPECT_EQ(animal->getStatusFoodType(), c.shown) << c.food1 << " " << c.food2;
    }
}

// Follows the waiting time up to its limit, then shows the two conditions that stop an animal from
// counting as full whatever its time says.
TEST_F(AnimalMergeItemTest, HungerComesThirtySecondsAfterAResultOnceTheTutorialIsOver) {
    MergeBoard1* board = board1(Layout(4, 4).item(1, 1, ANIMAL1));
    AnimalMergeItem* animal = animalAt(board, 1, 1);
    ASSERT_NE(animal, nullptr);
    EXPECT_FALSE(tipShown(animal));
    // A new animal is in the hungry state yet counts as full: the state only says that no meal is
    // under way, and the tip appears once the wait is over.
    EXPECT_TRUE(animal->isFull());
    EXPECT_TRUE(board->updateItems(29));
    EXPECT_FALSE(tipShown(animal));
    EXPECT_TRUE(animal->isFull());
    // The thirtieth second brings the tip and ends isFull in the same update. The tip shows
    // without the clock, since nothing is being eaten.
    EXPECT_TRUE(board->updateItems(1));
    EXPECT_TRUE(tipShown(animal));
    EXPECT_FALSE(clockShown(animal));
    EXPECT_FALSE(animal->isFull());
    EXPECT_FALSE(board->updateItems(10));  // it stays hungry; nothing more to count

    // During the tutorial the clock waits and the animal never counts as full.
    MergeBoard1* second = board1(Layout(4, 4).item(1, 1, ANIMAL1));
    AnimalMergeItem* waiting = animalAt(second, 1, 1);
    // The last step still belongs to the tutorial, so a hundred seconds leave the stored time at
    // 0.
    data()->tutorialStep = TUTORIAL_LAST_STEP;
    EXPECT_FALSE(second->updateItems(100));
    EXPECT_EQ(waiting->kind.time, 0);
    EXPECT_FALSE(waiting->isFull());
    // After a skipped tutorial, the first region's animals never count as full.
    data()->tutorialStep = TUTORIAL_ENDED;
    // With the tutorial over and the time still at 0, the animal has its full thirty seconds
    // ahead. Skipping, just below, takes that away without any time passing.
    EXPECT_TRUE(waiting->isFull());
    data()->setTutorialSkip();
    EXPECT_FALSE(waiting->isFull());
}

// Drives steps 11 to 13 of the tutorial through one animal: the click that opens the feeding
// dialog, the feeding itself, and the step forward that follows the results.
TEST_F(AnimalMergeItemTest, TheTutorialsFeedingFinishesAtOnceAndMovesOnAfterTheResults) {
    MergeBoard1* board = board1(Layout(4, 4).item(1, 1, ANIMAL1));
    AnimalMergeItem* animal = animalAt(board, 1, 1);
    ASSERT_NE(animal, nullptr);
    data()->tutorialStep = 11;
    // This click opens the dialog and returns false, unlike the click that collects from a ready
    // animal, which returns true.
    EXPECT_FALSE(animal->onClick());
    EXPECT_EQ(gameScene->feedDialogs, std::vector<int>{1});
    EXPECT_EQ(data()->tutorialStep, 12);
    EXPECT_EQ(gameScene->tutorials, 1);

    animal->startFeeding(0);
    // Option 0 normally takes 30 seconds; here no update is needed before the animal is ready.
    EXPECT_EQ(animal->getState(), AnimalMergeItem::ANIMAL_READY);
    ASSERT_TRUE(tipShown(animal));
    animal->statusTip->clickCallback();  // the tip collects
    EXPECT_EQ(animal->getState(), AnimalMergeItem::ANIMAL_HUNGRY);
    EXPECT_FALSE(tipShown(animal));
    EXPECT_EQ(gameScene->arrowHides, 1);
    // The step must not move at once. After 0.25 seconds it is still 12, and after 0.25 + 0.15 =
    // 0.4 seconds it is 13, so the delay lies between the two.
    play(0.25f);
    EXPECT_EQ(data()->tutorialStep, 12);
    play(0.15f);
    EXPECT_EQ(data()->tutorialStep, 13);
    EXPECT_EQ(gameScene->tutorials, 2);
    play(1);
    EXPECT_EQ(countOf(board, ITEM_GOLD, 1), 1);
    EXPECT_EQ(countOf(board, ITEM_MAGICBALL, 1), 1);
}

// Saves a board with one animal eating and one waiting, moves the clock on, and loads it, so that
// the time away has to be added to both.
TEST_F(AnimalMergeItemTest, ARestartInTheMiddleOfAMealLosesNothing) {
    Layout layout(4, 4);
    layout.item(1, 1, ANIMAL1).item(2, 2, {ITEM_ANIMAL, 2, 0, 0, 0});
    save(layout, [](MergeBoard1* b) {
        auto* eating = dynamic_cast<AnimalMergeItem*>(b->getItem(1, 1));
        eating->startFeeding(4);  // 540 s
        // Only whole seconds count: the half second does not show in the time checked after the
        // restart.
        eating->onUpdate(100.5f);
        // The other animal has waited 12 s of its 30.
        b->getItem(2, 2)->onUpdate(12);
    });
    // Stands for the time the game was closed. It has to change before the board is built, because
    // loading works out the time away.
    clock += 200;
    MergeBoard1* board = build(layout, true);
    gameScene->board = board;
    AnimalMergeItem* eating = animalAt(board, 1, 1);
    AnimalMergeItem* waiting = animalAt(board, 2, 2);
    ASSERT_TRUE(eating && waiting);
    EXPECT_EQ(eating->getState(), AnimalMergeItem::ANIMAL_EATING);
    // 100 seconds eaten before the save and 200 away make 300, which leaves 540 - 300 = 240.
    EXPECT_EQ(eating->kind.time, 300);
    EXPECT_EQ(eating->getRemainTime(), 240);
    EXPECT_TRUE(clockShown(eating));
    // 12 seconds before the save and 200 away are far past the limit of 30. The check asks for at
    // least 30, since the exact value beyond the limit does not matter.
    EXPECT_GE(waiting->kind.time, 30);
    EXPECT_TRUE(tipShown(waiting));
    EXPECT_FALSE(waiting->isFull());

    board->updateItems(240);
    EXPECT_EQ(eating->getState(), AnimalMergeItem::ANIMAL_READY);
    EXPECT_TRUE(eating->onClick());
    play(1);
    EXPECT_EQ(countOf(board, ITEM_GOLD, 2), 2);
    EXPECT_EQ(countOf(board, ITEM_MAGICBALL, 3), 1);
}

// The four cells are all taken, and the animal keeps its own after paying, so none of its three
// results can land on the board.
TEST_F(AnimalMergeItemTest, ResultsThatFindNoCellFloatInABubble) {
    Layout layout(2, 2);
    layout.item(0, 0, ANIMAL1).item(0, 1, DIAMOND1).item(1, 0, GOLD2).item(1, 1, HOUSE1);
    MergeBoard1* board = board1(layout);
    AnimalMergeItem* animal = animalAt(board, 0, 0);
    ASSERT_NE(animal, nullptr);
    animal->startFeeding(4);
    animal->forceResult();
    animal->forceEmit();
    play(1);
    // All results share one bubble. The assertion guards the access to the first entry below.
    ASSERT_EQ(board->bubbleList.count, 1);
    const pro::List<MergeKind>& inside = board->bubbleList[0]->getContents();
    // Option 4 pays two gold and one ball. Each copy is an entry of its own, in the order of the
    // results.
    ASSERT_EQ(inside.count, 3);
    EXPECT_EQ(inside[0].type, ITEM_GOLD);
    EXPECT_EQ(inside[1].type, ITEM_GOLD);
    EXPECT_EQ(inside[2].type, ITEM_MAGICBALL);
}

TEST_F(AnimalMergeItemTest, ATouchOnTheSkeletonPicksTheAnimal) {
    MergeBoard1* board = board1(Layout(6, 6).item(3, 2, ANIMAL1).item(3, 4, {ITEM_ANIMAL, 9, 0, 0, 0}));
    // The skeletons need a frame behind them before their boxes and world positions are read.
    frame();
    for (auto [row, col] : {std::pair{3, 2}, std::pair{3, 4}}) {
        AnimalMergeItem* animal = animalAt(board, row, col);
        ASSERT_TRUE(animal && animal->spine);
        engine::Rect box = animal->spine->getSkeletonAnimation()->getBoundingBox("touch");
        // An empty box would make the point below meaningless, so the test stops here if the
        // skeleton has no usable "touch" box.
        ASSERT_GT(box.size.width, 0);
        engine::Touch touch;
        // The box is in the skeleton's own coordinates, while a touch is in world coordinates, so
        // its centre is converted first.
        touch.location =
            animal->spine->convertToWorldSpace(box.origin + engine::Vec2(box.size.width, box.size.height) * 0.5f);
        EXPECT_EQ(board->getSelectedItem(&touch, false, false), animal) << row << " " << col;
        EXPECT_EQ(animal->isMovable(), true);
    }
}

// Places one animal of each index around the middle of the screen, then compares where tip and
// skeleton land with the cell the animal stands on.
TEST_F(AnimalMergeItemTest, EveryAnimalStandsOnItsCellWithItsTipOverIt) {
    MergeBoard1* board = board1(Layout(26, 7));
    frame();
    const engine::Size win = director->getWinSize();
    // The cell in the middle of the screen is the anchor, so the tips around it can be expected to
    // lie fully on screen.
    const pro::IntVec2 mid = board->getSelectedRoughPosition({win.width / 2, win.height / 2});
    std::vector<AnimalMergeItem*> animals;
    for (int index = 1; index <= ANIMAL_COUNT; ++index) {
        const int i = index - 1;
        // The animals stand in pairs, one cell to either side of the middle and four cells from
        // the next pair. With i = 0 the offset is (-10, -1), with i = 1 it is (-10, 1) and with i
        // = 2 it is (-6, -1).
        auto* animal = dynamic_cast<AnimalMergeItem*>(
            board->addNewItem(mid.x - 10 + (i / 2) * 4, mid.y - 1 + (i % 2) * 2, {ITEM_ANIMAL, index, 0, 0, 0}));
        ASSERT_NE(animal, nullptr) << index;
        animal->onStartLife();
        animal->startFeeding(i % 2);
        // Animals with an even i are finished and show their result; the others go on eating
        // option 1, which lasts far longer than the second played below, so their clock still
        // shows.
        if (i % 2 == 0) animal->forceResult();  // the clock and the result in turn
        animals.push_back(animal);
    }
    play(1);
    // The size of a cell as it appears on screen, so the limits below hold at whatever scale the
    // board is viewed.
    const float cell = board->cellSize.width * board->getViewScale();
    for (AnimalMergeItem* animal : animals) {
        SCOPED_TRACE(animal->kind.index);
        ASSERT_TRUE(animal->spine && tipShown(animal));
        const engine::Vec2 feet = pro::Util::getWorldPosition(animal);
        engine::Node* bubble = animal->statusTip->getChildByName("btn");
        ASSERT_NE(bubble, nullptr);
        const engine::Size size = bubble->getContentSize();
        // Two opposite corners in world coordinates give the bubble's place on screen with every
        // scale above it included.
        const engine::Vec2 low = bubble->convertToWorldSpace({0, 0}),
                           high = bubble->convertToWorldSpace({size.width, size.height});
        EXPECT_GT(low.y, feet.y) << "the tip starts above the animal's cell";
        EXPECT_LT(low.y, feet.y + 2 * cell) << "the tip stays near its animal";
        // Together with the next check this keeps the bubble over its animal: its left edge may
        // lie at most 0.6 of a cell right of the feet, and its right edge must reach past them.
        EXPECT_LT(low.x, feet.x + cell * 0.6f);
        EXPECT_GT(high.x, feet.x);
        EXPECT_TRUE(low.x >= 0 && high.x <= win.width && high.y <= win.height) << "on screen";
        // The skeleton stands on the cell: its touch box covers the cell's centre column.
        engine::Rect touch = animal->spine->getSkeletonAnimation()->getBoundingBox("touch");
        const engine::Vec2 t0 = animal->spine->convertToWorldSpace(touch.origin);
        const engine::Vec2 t1 =
            animal->spine->convertToWorldSpace(touch.origin + engine::Vec2(touch.size.width, touch.size.height));
        EXPECT_LT(t0.x, feet.x);
        EXPECT_GT(t1.x, feet.x);
        EXPECT_LT(t1.y - t0.y, 2.5f * cell) << "no taller than about two cells";
    }
    // A picture is saved only when the variable names a directory. No check depends on it.
    if (const char* shots = std::getenv("HOOFHAVEN_SHOTS"))
        engine::Platform::saveScreenshot(std::string(shots) + "/animal-tips.png");
}

}  // namespace
