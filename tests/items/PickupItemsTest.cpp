// The pickups: currencies pay by level and go, foods fly to the stock (every equal food on a living cell,
// credited once even when the scene goes first), the wand flies to its counter while the board waits.

#include "items/FoodMergeItem.h"
#include "items/GoldMergeItem.h"
#include "items/ItemsTestSupport.h"
#include "items/WandMergeItem.h"
#include "items/WishMergeItem.h"

using namespace items_test;

namespace {

class PickupItemsTest : public ItemTest {};

TEST_F(PickupItemsTest, CurrenciesPayByLevelAndLeaveTheBoard) {
    struct Case {
        MergeKind kind;
        int gold, diamonds, energy;
        bool mergable;
    };
    const Case cases[] = {
        {{ITEM_GOLD, 0, 1, 0, 0}, 1, 0, 0, true},    {{ITEM_GOLD, 0, 7, 0, 0}, 729, 0, 0, false},
        {{ITEM_DIAMOND, 0, 3, 0, 0}, 0, 9, 0, true}, {{ITEM_DIAMOND, 0, 7, 0, 0}, 0, 729, 0, false},
        {{ITEM_ENERGY, 0, 1, 0, 0}, 0, 0, 3, true},  {{ITEM_ENERGY, 0, 4, 0, 0}, 0, 0, 81, false},
    };
    MergeBoard1* board = board1(Layout(3, 3));
    for (const Case& c : cases) {
        MergeItem* item = board->addNewItem(1, 1, c.kind);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->isMergable(), c.mergable);
        EXPECT_TRUE(item->isMovable());
        gameScene->gold = gameScene->diamonds = gameScene->energy = 0;
        EXPECT_TRUE(item->onClick());
        EXPECT_EQ(gameScene->gold, c.gold);
        EXPECT_EQ(gameScene->diamonds, c.diamonds);
        EXPECT_EQ(gameScene->energy, c.energy);
        EXPECT_EQ(board->getItem(1, 1), nullptr);
    }
}

TEST_F(PickupItemsTest, AFoodTapCollectsEveryEqualFoodOnLivingCells) {
    const MergeKind food{ITEM_FOOD, 2, 1, 0, 0};
    Layout layout(4, 4);
    for (int c = 0; c < 4; ++c)
        layout.item(0, c, food);
    layout.item(1, 0, food);
    layout.item(2, 0, food).cell(2, 0, cellValue(1, false));  // an inactive cell keeps its food
    layout.item(3, 0, {ITEM_FOOD, 2, 2, 0, 0});               // another level stays
    layout.item(3, 1, {ITEM_FOOD, 3, 1, 0, 0});               // another animal's food stays
    MergeBoard1* board = board1(layout);
    MergeGameData* data = MergeGameData::getInstance();
    const int before = data->getFoodCount(1);

    EXPECT_TRUE(board->getItem(0, 0)->onClick());
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(board->getItem(0, c), nullptr);
    EXPECT_EQ(board->getItem(1, 0), nullptr);
    EXPECT_NE(board->getItem(2, 0), nullptr);
    EXPECT_NE(board->getItem(3, 0), nullptr);
    EXPECT_NE(board->getItem(3, 1), nullptr);
    EXPECT_EQ(data->getFoodCount(1), before);  // nothing until they land
    play(1);
    EXPECT_EQ(data->getFoodCount(1), before + 5);
}

TEST_F(PickupItemsTest, AFoodStillFlyingWhenTheSceneSettlesIsCreditedOnce) {
    MergeBoard1* board = board1(Layout(3, 3).item(1, 1, {ITEM_FOOD, 1, 1, 0, 0}));
    MergeGameData* data = MergeGameData::getInstance();
    const int before = data->getFoodCount(0);
    // The first tutorial's food step moves on with the first food.
    data->tutorialStep = 9;
    board->getItem(1, 1)->onClick();
    EXPECT_EQ(data->tutorialStep, 10);
    EXPECT_EQ(gameScene->tutorials, 1);
    play(0.2f);
    gameScene->getRewardFly().settle();
    EXPECT_EQ(data->getFoodCount(0), before + 1);
    play(1);
    EXPECT_EQ(data->getFoodCount(0), before + 1);
}

TEST_F(PickupItemsTest, AWandFliesToItsCounterWhileTheBoardWaits) {
    MergeBoard1* board = board1(Layout(3, 3));
    MergeGameData* data = MergeGameData::getInstance();
    const int before = data->wandNumber;
    MergeItem* wand = board->addNewItem(1, 1, {ITEM_WAND, 0, 1, 0, 0});
    ASSERT_NE(dynamic_cast<WandMergeItem*>(wand), nullptr);
    engine::WeakRef<MergeItem> watch(wand);
    wand->onStartLife();
    EXPECT_EQ(board->busyCount, 1);
    EXPECT_EQ(board->getItem(1, 1), nullptr);  // a save now keeps no wand to pay again
    play(0.3f);
    EXPECT_EQ(data->wandNumber, before);
    play(0.6f);
    EXPECT_EQ(data->wandNumber, before + 1);
    EXPECT_EQ(board->busyCount, 0);
    EXPECT_EQ(watch.get(), nullptr);
    // A wand whose scene settles mid-flight is paid then, and not again at the landing.
    board->addNewItem(1, 1, {ITEM_WAND, 0, 1, 0, 0})->onStartLife();
    play(0.2f);
    gameScene->getRewardFly().settle();
    EXPECT_EQ(data->wandNumber, before + 2);
    play(1);
    EXPECT_EQ(data->wandNumber, before + 2);
}

TEST_F(PickupItemsTest, DragonEventChainsShowTheirHintBelowTheTop) {
    MergeBoard2* board = build<MergeBoard2>(Layout(3, 3));
    gameScene->board = board;
    for (auto [type, level, hints] : {std::tuple{ITEM_WISH, 8, 1}, {ITEM_WISH, 9, 0}, {ITEM_FLOWER, 1, 1}}) {
        MergeItem* item = board->addNewItem(1, 1, {type, 0, level, 0, 0});
        ASSERT_NE(item, nullptr);
        gameScene->hints.clear();
        EXPECT_FALSE(item->onClick());
        EXPECT_EQ(static_cast<int>(gameScene->hints.size()), hints);
        EXPECT_EQ(item->isMergable(), level < 9);
        item->destroy();
    }
}

}  // namespace
