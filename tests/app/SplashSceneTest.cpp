// The splash: what it clears of the previous game, the bar that moves by time with one jump per process,
// the wait for the cloud download, the data rebuilt before Play can be used, and Play that goes once.

#include <gtest/gtest.h>

#include "../scenes/BarsTest.h"
#include "LogInFixture.h"
#include "app/AppGlobals.h"
#include "app/SplashScene.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "pro/Localization.h"
#include "pro/ScaledLayer.h"

namespace {

constexpr float TICK = SplashScene::TICK_INTERVAL;
constexpr float STEP = SplashScene::RISE_PER_SECOND * TICK;

class SplashSceneTest : public bars_test::BarsTest {
protected:
    void SetUp() override {
        BarsTest::SetUp();
        scene.reset();
        static const pro::Language english[] = {pro::Language::ENGLISH};
        static const char* const files[] = {"merge/texts/en.xml"};
        pro::Localization::getInstance()->init(1, english, files, std::make_unique<pro::XmlLocalFileLoader>(), "");
        SplashScene::setJumpTaken(false);
        g_downloadFinish = false;
    }
    void TearDown() override {
        SplashScene::waitForLoader();
        BarsTest::TearDown();
        login_test::forgetAppGlobals();
    }

    SplashScene* open() {
        engine::Scene* made = SplashScene::createScene();
        EXPECT_NE(made, nullptr);
        director->replaceScene(made);
        frame(0);
        return made ? made->getChildByName<SplashScene>("SplashScene") : nullptr;
    }
    /// The worker starts on the frame after the scene is built; this waits until it is done.
    void finishLoader() {
        frame();
        SplashScene::waitForLoader();
    }
    /// Ticks until the panel shows (at most a minute of ticks).
    void loadToTheEnd(SplashScene* splash) {
        for (int i = 0; i < 200 && !splash->isReady(); ++i)
            splash->updateLoad(TICK);
    }
};

TEST_F(SplashSceneTest, ClearsThePreviousGameThenRebuildsItsData) {
    MergeGameData* previous = &player();
    previous->powerCallback = [] {};
    s_MergeGameData = previous;
    s_TaskManager = TaskManager::getInstance();
    s_TaskManager->progressCallback = [](int) {};

    SplashScene* splash = open();
    ASSERT_NE(splash, nullptr);
    EXPECT_FALSE(previous->powerCallback) << "the previous game's handlers are gone";
    EXPECT_EQ(s_TaskManager, nullptr);
    EXPECT_EQ(TaskManager::_instance, nullptr);
    EXPECT_TRUE(g_downloadFinish) << "no cloud account: nothing to wait for";

    finishLoader();
    loadToTheEnd(splash);
    ASSERT_TRUE(splash->isReady());
    EXPECT_EQ(s_MergeGameData, previous) << "the same data, read again";
    EXPECT_EQ(s_TaskManager, TaskManager::_instance);
    EXPECT_NE(s_TaskManager, nullptr);
    EXPECT_EQ(s_RewardManager, RewardManager::_instance);
    EXPECT_EQ(s_DailyAchieveManager, DailyAchievementManager::_instance);
    EXPECT_FALSE(g_downloadFinish) << "used up";
}

TEST_F(SplashSceneTest, TheBarMovesByTimeJumpsOncePerProcessAndWaitsForTheDownload) {
    // Whether or not the worker is done yet, a bar whose jump is taken rises by time.
    SplashScene::setJumpTaken(true);
    SplashScene* splash = open();
    ASSERT_NE(splash, nullptr);
    splash->updateLoad(TICK);
    splash->updateLoad(TICK);
    EXPECT_FLOAT_EQ(splash->getTargetPercent(), 2 * STEP) << "12.5 % a second";

    SplashScene::setJumpTaken(false);
    finishLoader();
    ASSERT_TRUE(splash->isLoaded());
    splash->updateLoad(TICK);
    float jump = splash->getTargetPercent() - 2 * STEP;
    EXPECT_GE(jump, SplashScene::JUMP_MIN);
    EXPECT_LE(jump, SplashScene::JUMP_MAX);
    EXPECT_EQ(jump, static_cast<int>(jump)) << "a whole number";
    splash->updateLoad(TICK);
    EXPECT_FLOAT_EQ(splash->getTargetPercent(), 2 * STEP + jump + STEP) << "then by time again";

    // A download is under way: the bar waits at the end.
    g_downloadFinish = false;
    for (int i = 0; i < 60; ++i)
        splash->updateLoad(TICK);
    EXPECT_GE(splash->getTargetPercent(), SplashScene::FULL);
    EXPECT_FALSE(splash->isReady());
    EXPECT_FALSE(splash->getPlayButton()->isVisible());
    g_downloadFinish = true;
    splash->updateLoad(TICK);
    EXPECT_TRUE(splash->isReady());
    EXPECT_FALSE(splash->getLoadingBar()->isVisible());
    EXPECT_TRUE(splash->getPlayButton()->isVisible());

    // Signing in again: a second splash in the same process rises by time only.
    SplashScene* again = open();
    ASSERT_NE(again, nullptr);
    finishLoader();
    again->updateLoad(TICK);
    EXPECT_FLOAT_EQ(again->getTargetPercent(), STEP);
}

TEST_F(SplashSceneTest, PlayGoesOnceAndNeverBeforeTheDataIsReady) {
    SplashScene* splash = open();
    ASSERT_NE(splash, nullptr);
    engine::ui::Button* play = splash->getPlayButton();
    ASSERT_NE(play, nullptr);
    tapNode(play);
    EXPECT_TRUE(splash->isPlayArmed()) << "not yet ready: the press does nothing";

    finishLoader();
    loadToTheEnd(splash);
    ASSERT_TRUE(splash->isReady());
    run(1);  // the panel comes in
    tapNode(play);
    EXPECT_FALSE(splash->isPlayArmed());
    run(0.2f);  // past the press animation: the curtain closes
    tapNode(play);
    EXPECT_FALSE(splash->isPlayArmed()) << "a second press only clicks";
    EXPECT_EQ(director->getRunningScene(), splash->getParent()) << "the curtain has not closed yet";
}

}  // namespace

TEST_F(SplashSceneTest, TheTitleKeepsItsShapeInsideATallOrAWideScreen) {
    for (engine::Size frame : {engine::Size{378, 840}, engine::Size{1280, 720}}) {
        director->setFrameSize(frame);
        pro::ScaledLayer::resetValues();
        SplashScene* splash = open();
        ASSERT_NE(splash, nullptr);
        engine::Node* title = splash->getChildByName("title");
        ASSERT_NE(title, nullptr) << "the title stands outside the stretched background";
        // On the screen, as many pixels across as up for each of its own units.
        const engine::Vec2 stretch = director->getFrameScale();
        EXPECT_NEAR(title->getScaleX() * stretch.x, title->getScaleY() * stretch.y, 1e-3f) << frame.width;
        const engine::Rect box = title->getBoundingBox();
        EXPECT_GE(box.minX(), 0) << frame.width;
        EXPECT_LE(box.maxX(), 720) << frame.width;
        EXPECT_LE(box.maxY(), 1280) << frame.width;
        finishLoader();
    }
}
