// Reward flights: how many icons fly where, the amount credited once when the last lands, the gold task
// counted at once, and amounts still flying credited when the scene ends or the application goes away.

#include "engine/action/Actions.h"
#include "pro/Util.h"
#include "scenes/BarsTest.h"
#include "scenes/RewardFly.h"
#include "scenes/TopBar.h"

namespace {

using namespace bars_test;

// Steps a RewardFly through time with run() and compares the player's counters before and after.
// The reward tests start flights, count the icon nodes under the effect layers, then stop just
// short of the landing or past it to pin when an amount is paid. The last flag of an add call
// picks the layer: false puts the icons in effects, true in topEffects.
class RewardFlyTest : public BarsTest {
protected:
    void SetUp() override {
        BarsTest::SetUp();
        data = &player();
        data->tutorialStep = TUTORIAL_ENDED;
        bar = engine::LayoutLoader::createNode("merge/scene/TopBar.csb");
        bar->setPosition(0, 1160);
        root->addChild(bar);
        top.initWithScene(bar, scene.get());
        effects = engine::Node::create();
        topEffects = engine::Node::create();
        root->addChild(effects, 99);
        root->addChild(topEffects, 103);
        fly = std::make_unique<RewardFly>();
        fly->init(effects, topEffects, &top.core(), RewardFly::Mode::MAIN_ISLAND);
    }
    void TearDown() override {
        // Destroying fly pays out what is still in the air, so it has to happen while the base
        // fixture's state still stands.
        fly.reset();
        BarsTest::TearDown();
    }

    MergeGameData* data = nullptr;
    engine::Node* bar = nullptr;
    engine::Node* effects = nullptr;
    engine::Node* topEffects = nullptr;
    TopBar top;
    std::unique_ptr<RewardFly> fly;
};

TEST_F(RewardFlyTest, TenIconsAtMostAndTheWholeAmountOnceWhenTheLastLands) {
    TaskManager::getInstance()->tasks[0] = MergeTask(TASK_COLLECT_GOLD, {}, 100);
    int gold = data->goldCount;
    // 25 gold shares 10 icons, so an icon does not stand for one coin: nothing is paid at 0.6 s
    // and all 25 by 0.8 s.
    fly->addGold({360, 300}, 25, false);
    EXPECT_EQ(effects->getChildrenCount(), 10);
    EXPECT_EQ(TaskManager::getInstance()->tasks[0].progress, 25);  // the task counts at once
    run(0.6f);
    EXPECT_EQ(data->goldCount, gold);
    run(0.2f);
    EXPECT_EQ(data->goldCount, gold + 25);
    EXPECT_EQ(effects->getChildrenCount(), 0);
    EXPECT_EQ(fly->pendingCount(), 0);
    run(1);
    EXPECT_EQ(data->goldCount, gold + 25);
}

TEST_F(RewardFlyTest, OneExperienceIconOnTopLandsAfterItsBurstPauseAndFlight) {
    data->setGameExpCount(0);
    fly->addExperience({100, 100}, 1, true);
    ASSERT_EQ(topEffects->getChildrenCount(), 1);
    // The two steps bracket the landing between 0.66 s and 0.71 s; a change to the burst, pause or
    // flight time has to move both.
    run(0.66f);
    EXPECT_EQ(data->expCount, 0);
    run(0.05f);
    EXPECT_EQ(data->expCount, 1);
    EXPECT_EQ(topEffects->getChildrenCount(), 0);
}

TEST_F(RewardFlyTest, BonusesGoByTypeAndNothingFliesForNothing) {
    // Up to ten, the icon count equals the amount (7 experience, 7 icons); 12 diamonds still make
    // 10. Types 4 and -1 match no bonus kind and amounts of 0 and -4 are not positive, so those
    // rows expect no icon and no credit.
    struct Case {
        int type, amount;
        int gold, diamonds, energy, exp, icons;
    } cases[] = {
        {BONUS_GOLD, 3, 3, 0, 0, 0, 3},
        {BONUS_DIAMOND, 12, 0, 12, 0, 0, 10},
        {BONUS_ENERGY, 2, 0, 0, 2, 0, 2},
        {BONUS_EXP, 7, 0, 0, 0, 7, 7},
        {4, 5, 0, 0, 0, 0, 0},
        {-1, 5, 0, 0, 0, 0, 0},
        {BONUS_GOLD, 0, 0, 0, 0, 0, 0},
        {BONUS_GOLD, -4, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Experience is checked as an absolute value, so it restarts at 0 on each pass; the other
        // counters are compared as differences.
        data->setGameExpCount(0);
        int gold = data->goldCount, diamonds = data->diamondCount, energy = data->powerCount;
        fly->addBonus(static_cast<MergeBonusType>(c.type), c.amount, {360, 640}, false);
        SCOPED_TRACE(testing::Message() << "type " << c.type << " amount " << c.amount);
        EXPECT_EQ(effects->getChildrenCount(), c.icons);
        run(1);
        EXPECT_EQ(data->goldCount - gold, c.gold);
        EXPECT_EQ(data->diamondCount - diamonds, c.diamonds);
        EXPECT_EQ(data->powerCount - energy, c.energy);
        EXPECT_EQ(data->expCount, c.exp);
    }
    int arrived = 0;
    fly->collect(
        RewardFly::ICON_GOLD, 0, {0, 0}, {100, 100}, [&] { ++arrived; }, false);
    run(1);
    EXPECT_EQ(arrived, 0);
    EXPECT_EQ(effects->getChildrenCount(), 0);
}

TEST_F(RewardFlyTest, WhatStillFliesIsCreditedOnceWhenTheSceneEndsOrTheGameGoesAway) {
    // The order matters: the first pass leaves fly alive and the second destroys it, so swapped
    // passes would call the add methods on an empty pointer.
    for (const char* how : {"background", "scene ends"}) {
        SCOPED_TRACE(how);
        int diamonds = data->diamondCount, energy = data->powerCount;
        fly->addDiamond({360, 640}, 4, false);
        fly->addEnergy({360, 640}, 6, true);
        run(0.2f);
        if (std::string(how) == "background")
            RewardFly::settleAll();
        else
            fly.reset();  // the scene goes, and its flights with it
        EXPECT_EQ(data->diamondCount, diamonds + 4);
        EXPECT_EQ(data->powerCount, energy + 6);
        run(1);  // the icons land (or are gone) without paying again
        EXPECT_EQ(data->diamondCount, diamonds + 4);
        EXPECT_EQ(data->powerCount, energy + 6);
    }
}

TEST_F(RewardFlyTest, AddEffectKeepsTheWorldPositionAndTheRunningActions) {
    engine::Node* holder = engine::Node::create();
    holder->setPosition(100, 200);
    root->addChild(holder);
    engine::Node* wand = engine::Node::create();
    wand->setPosition(10, 20);
    holder->addChild(wand);
    wand->runAction(engine::RotateBy::create(1, 90));
    run(0.5f);
    // Taken before the move: inside holder the wand sits at 110, 220, and keeping its local 10, 20
    // under the new parent would make it jump.
    engine::Vec2 before = pro::Util::getWorldPosition(wand);
    fly->addEffect(wand, true);
    EXPECT_EQ(wand->getParent(), topEffects);
    EXPECT_NEAR(glm::distance(pro::Util::getWorldPosition(wand), before), 0, 0.01f);
    run(0.5f);
    // Half of the 90 degrees is turned before the move; had the move stopped the action, the wand
    // would stay near 45.
    EXPECT_NEAR(wand->getRotation(), 90, 0.5f);
}

}  // namespace
