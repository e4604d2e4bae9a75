// The frame both game scenes stand on: energy regeneration, the once-a-second tick with its shop
// countdowns and daily reload, the catch-up after the background, the handlers a scene leaves behind, and
// where a dialog shown at once stands against the queue.

#include <algorithm>

#include <gtest/gtest.h>

#include "BarsTest.h"
#include "data/DataHelpers.h"
#include "engine/ui/Text.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

using bars_test::BarsTest;
using bars_test::NOON;

TEST(RegeneratePowerTest, CreditsWholePeriodsUpToTheCap) {
    constexpr int64_t NOW = 1'000'000;
    struct Case {
        int power;
        int64_t last;
        PowerRegen want;
    };
    const Case cases[] = {
        {70, 0, {70, 0, -1}},                                     // the clock stopped: nothing
        {79, NOW - 119, {79, NOW - 119, 1}},                      // one second to go
        {79, NOW - 120, {80, 0, -1}},                             // the cap: the clock stops
        {70, NOW - 250, {72, NOW - 10, 110}},                     // two points, 10 s into the next period
        {50, NOW - 3600, {80, 0, -1}},                            // an hour away: 30 points, capped
        {40, NOW - 3600, {70, NOW, 120}},                         // exactly on a period's end
        {80, NOW - 500, {80, 0, -1}},                             // raised to the cap by other means
        {85, NOW - 10, {85, NOW - 10, 110}},                      // a running period still counts down
        {60, NOW + 5, {60, NOW + 5, 125}},                        // a clock set back: more than a period
        {60, MAX_STORED_TIME, {60, MAX_STORED_TIME, INT32_MAX}},  // far off: the countdown stops at the top
    };
    for (const Case& c : cases) {
        PowerRegen got = regeneratePower(c.power, c.last, NOW);
        EXPECT_EQ(got.power, c.want.power) << c.power << " " << NOW - c.last;
        EXPECT_EQ(got.lastTime, c.want.lastTime) << c.power << " " << NOW - c.last;
        EXPECT_EQ(got.countdown, c.want.countdown) << c.power << " " << NOW - c.last;
    }
}

/// A game scene with only the frame: it counts what the tick asks of its bars.
class FrameScene : public bars_test::FakeScene {
public:
    explicit FrameScene(MergeGameData* data) {
        gameData = data;
        countdown = engine::Node::create();
        countdown->retain();
        createEffectLayers();
        createCurtainAndPopupLayer();
    }
    ~FrameScene() override { countdown->release(); }
    void refreshSelf() override { ++selfRefreshes; }
    void updatePowerBonus(int seconds) override { shown.push_back(seconds); }
    engine::Node* getPowerCountdown() override { return countdown; }
    void refreshTopBar() override { ++topRefreshes; }
    void refreshTickBars() override { ++ticks; }
    void refreshBottomBar() override { ++bottomRefreshes; }
    pro::PopupFrame* getPopupFrame() override { return this; }
    // The real frame's behaviour, made public for the tests.
    void showDialog(pro::Popup* popup, bool now) override {
        MergeGameSceneBase::showDialog(popup, now);  // NOLINT(bugprone-parent-virtual-call): the frame's own
    }
    using MergeGameSceneBase::installProgressHandlers;
    using MergeGameSceneBase::switchScene;

    engine::Node* countdown = nullptr;
    std::vector<int> shown;
    int ticks = 0, topRefreshes = 0, selfRefreshes = 0;
};

class SceneFrameTest : public BarsTest {
protected:
    void SetUp() override {
        BarsTest::SetUp();
        MergeGameSceneBase::setBackgroundTime(0);
        data = &player();
        // The frame under test replaces the bars' fake as the current scene.
        scene.reset();
        frameScene = new FrameScene(data);
        frameScene->autorelease();
        root->addChild(frameScene);
        frame(0);
    }
    void TearDown() override {
        MergeGameSceneBase::setBackgroundTime(0);
        BarsTest::TearDown();
    }
    MergeGameData* data = nullptr;
    FrameScene* frameScene = nullptr;
};

TEST_F(SceneFrameTest, TicksOnceASecondAndRegeneratesEnergy) {
    data->setPowerCount(79);
    data->setLastPowerBonusTime(0);
    frameScene->update(0.5f);
    EXPECT_EQ(frameScene->ticks, 0) << "half a second is no tick";
    frameScene->update(0.6f);
    EXPECT_EQ(frameScene->ticks, 1);
    EXPECT_EQ(data->lastPowerBonusTime, clock) << "the clock starts below the cap";
    EXPECT_EQ(frameScene->shown, std::vector<int>{120});
    EXPECT_TRUE(frameScene->countdown->isVisible());

    // A long frame is one tick, and the remainder is dropped.
    clock += 120;
    frameScene->update(2.7f);
    EXPECT_EQ(frameScene->ticks, 2);
    EXPECT_EQ(data->powerCount, 80);
    EXPECT_EQ(data->lastPowerBonusTime, 0);
    EXPECT_TRUE(frameScene->countdown->isVisible()) << "shown for the tick that reached the cap";
    frameScene->update(0.5f);
    EXPECT_EQ(frameScene->ticks, 2);
    frameScene->update(0.6f);
    EXPECT_FALSE(frameScene->countdown->isVisible()) << "hidden at the next one";
}

TEST_F(SceneFrameTest, ShopCountdownsReachZeroOnce) {
    int box = -1, energy = -1;
    frameScene->boxCountdownHook = [&](int left) { box = left; };
    frameScene->energyCountdownHook = [&](int left) { energy = left; };
    data->setLastShopbuildingSilverBoxtime(clock + 2);
    data->setLastShopEnergyFreeTime(clock + 1);
    frameScene->update(1);
    EXPECT_EQ(box, 2);
    EXPECT_EQ(energy, 1);
    clock += 1;
    frameScene->update(1);
    EXPECT_EQ(energy, 0);
    EXPECT_EQ(data->lastShopEnergyFreeTime, 0);
    EXPECT_EQ(frameScene->topRefreshes, 1);
    EXPECT_EQ(frameScene->bottomRefreshes, 1);
    clock += 5;  // skipped past its end: neither called with 0 nor cleared
    frameScene->update(1);
    EXPECT_EQ(box, 1);
    EXPECT_EQ(frameScene->bottomRefreshes, 1);
    data->setLastShopbuildingSilverBoxtime(MAX_STORED_TIME);  // a damaged store: far off, no wrap
    frameScene->update(1);
    EXPECT_EQ(box, INT32_MAX);
}

TEST_F(SceneFrameTest, ANewLocalDayReloadsTheDailyAchievements) {
    auto* daily = DailyAchievementManager::getInstance();
    daily->load();
    daily->achievements[1].progress = 7;  // in memory only
    frameScene->update(1);
    EXPECT_EQ(daily->achievements[1].progress, 7) << "same day: nothing reloads";
    clock = NOON + 12 * 3600 + 1;  // just past midnight
    frameScene->update(1);
    EXPECT_EQ(daily->achievements[1].progress, 0) << "a new day starts from the store";
}

TEST_F(SceneFrameTest, BackgroundCatchUpCoversTheWholeAbsenceOnce) {
    data->setPowerCount(50);
    data->setLastPowerBonusTime(clock);
    frameScene->onEnterBackground();
    clock += 100;
    frameScene->onEnterBackground();
    EXPECT_EQ(MergeGameSceneBase::getBackgroundTime(), NOON) << "the first moment counts";

    // Not on stage (a scene change under way): the absence waits.
    engine::Ref<MergeGameSceneBase> keep(frameScene);
    frameScene->removeFromParent();
    clock = NOON + 3600;
    frameScene->onEnterForeground();
    EXPECT_EQ(MergeGameSceneBase::getBackgroundTime(), NOON);
    EXPECT_EQ(frameScene->selfRefreshes, 0);

    root->addChild(frameScene);
    frameScene->onEnterForeground();
    EXPECT_EQ(MergeGameSceneBase::getBackgroundTime(), 0);
    EXPECT_EQ(data->powerCount, 80) << "an hour of regeneration at once";
    EXPECT_EQ(frameScene->ticks, 1);
    EXPECT_EQ(frameScene->selfRefreshes, 1);
    frameScene->onEnterForeground();
    EXPECT_EQ(frameScene->ticks, 1) << "nothing left to catch up: no tick, only the bars";
    EXPECT_EQ(frameScene->selfRefreshes, 2);
}

TEST_F(SceneFrameTest, HandlersGoWithTheSceneAndAtASceneChange) {
    int calls = 0;
    frameScene->installProgressHandlers([&] { ++calls; });
    RewardManager::getInstance()->changeCallback();
    DailyAchievementManager::getInstance()->progressCallback();
    data->unlockStateCallback();
    EXPECT_EQ(calls, 3);

    // A scene change drops the game data's handlers before the curtain closes.
    data->powerCallback = [] {};
    frameScene->switchScene([] { return engine::Scene::create(); });
    EXPECT_FALSE(data->powerCallback);
    EXPECT_FALSE(data->unlockStateCallback);

    // The managers outlive the scene: its handlers go with it, a newer scene's stay.
    auto* daily = DailyAchievementManager::getInstance();
    frameScene->removeFromParent();
    frame(0);
    EXPECT_FALSE(RewardManager::getInstance()->changeCallback);
    EXPECT_FALSE(daily->progressCallback);
    EXPECT_EQ(MergeGameSceneBase::_instance, nullptr);

    auto* other = new FrameScene(data);
    other->installProgressHandlers([] {});
    auto* last = new FrameScene(data);
    last->installProgressHandlers([] {});
    delete other;
    EXPECT_TRUE(daily->progressCallback) << "the handlers of the scene installed since stay";
    EXPECT_EQ(MergeGameSceneBase::_instance, last);
    delete last;
    EXPECT_EQ(MergeGameSceneBase::_instance, nullptr);
}

TEST_F(SceneFrameTest, ImmediateDialogsStandBelowTheQueue) {
    auto* queued = pro::Popup::create();
    auto* now = pro::Popup::create();
    frameScene->showDialog(queued, false);
    frameScene->showDialog(now, true);
    EXPECT_EQ(queued->getParent(), frameScene->getPopupLayer());
    EXPECT_EQ(frameScene->getPopupLayer()->getLocalZOrder(), MergeGameSceneBase::Z_POPUP);
    EXPECT_EQ(now->getParent(), frameScene);
    EXPECT_EQ(now->getLocalZOrder(), MergeGameSceneBase::Z_DIALOG);
    frameScene->showDialog(nullptr, true);  // nothing
}

TEST_F(SceneFrameTest, ADialogAskedForByTheQueueStandsAboveIt) {
    auto drawnAfter = [this](const engine::Node* a, const engine::Node* b) {
        const auto& children = frameScene->getChildren();
        return std::find(children.begin(), children.end(), a) > std::find(children.begin(), children.end(), b);
    };
    // With nothing queued it stands with the other dialogs shown at once, below the queue.
    auto* alone = pro::Popup::create();
    frameScene->showAboveQueue(alone);
    EXPECT_EQ(alone->getParent(), frameScene);
    EXPECT_EQ(alone->getLocalZOrder(), MergeGameSceneBase::Z_DIALOG);
    // A queued dialog on screen asks for another (a shop, short of diamonds): that one comes above it.
    auto* queued = pro::Popup::create();
    frameScene->showDialog(queued, false);
    ASSERT_EQ(queued->getParent(), frameScene->getPopupLayer());
    auto* shop = pro::Popup::create();
    frameScene->showAboveQueue(shop);
    frameScene->sortAllChildren();
    EXPECT_EQ(shop->getParent(), frameScene);
    EXPECT_TRUE(drawnAfter(shop, frameScene->getPopupLayer()));
}

}  // namespace
