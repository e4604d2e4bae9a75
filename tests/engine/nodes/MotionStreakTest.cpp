// A motion streak judged by the trail it leaves.

#include <gtest/gtest.h>

#include "Screen.h"
#include "engine/action/Actions.h"
#include "engine/scene/Scene.h"
#include "engine/scene/effects/MotionStreak.h"

using namespace engine;

namespace {

class MotionStreakTest : public testing_support::ScreenTest {};

TEST_F(MotionStreakTest, LeavesAFadingTrailBehindTheMovingNode) {
    Scene* scene = Scene::create();
    Texture2D* plain = nullptr;
    auto* streak = MotionStreak::create(0.5f, 1, 20, {0, 255, 0}, plain);
    streak->setPosition(100, 640);
    scene->addChild(streak);
    director->runWithScene(scene);
    streak->runAction(MoveTo::create(1, {620, 640}));
    for (int i = 0; i < 30; ++i)
        frame();
    // The head is near x 360 now.
    auto green = [&](float x, float y) { return pixelAt(x, y).g; };
    EXPECT_GT(green(340, 640), 200);
    EXPECT_GT(green(340, 640), green(250, 640));  // older is fainter
    EXPECT_GT(green(250, 640), green(160, 640));
    EXPECT_EQ(pixelAt(300, 640).r, 0);
    EXPECT_LT(green(80, 640), 3);   // faded away
    EXPECT_LT(green(450, 640), 3);  // not there yet
    EXPECT_LT(green(300, 665), 3);  // wider than the stroke
    streak->stopAllActions();
    for (int i = 0; i < 40; ++i)
        frame();
    EXPECT_LT(green(340, 640), 3);  // standing still, the trail fades out
}

}  // namespace
