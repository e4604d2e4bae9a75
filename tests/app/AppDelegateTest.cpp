// The application passes background and foreground on to the game scene only once the main island has
// entered the stage, and only when a game scene exists.

#include <gtest/gtest.h>

#include "../scenes/BarsTest.h"
#include "app/AppDelegate.h"
#include "engine/scene/Director.h"

namespace {

class AppDelegateTest : public bars_test::BarsTest {
protected:
    void SetUp() override {
        BarsTest::SetUp();
        MergeGameSceneBase::setBackgroundTime(0);
    }
    void TearDown() override {
        g_EnterBaseScene = false;
        MergeGameSceneBase::setBackgroundTime(0);
        BarsTest::TearDown();
    }
};

TEST_F(AppDelegateTest, TellsTheGameSceneOnlyAfterTheIslandHasEntered) {
    AppDelegate app;
    struct Case {
        bool entered;
        bool scene;
        bool told;
    };
    for (Case c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
        g_EnterBaseScene = c.entered;
        MergeGameSceneBase* current = c.scene ? scene.get() : nullptr;
        MergeGameSceneBase::_instance = current;
        app.applicationDidEnterBackground();
        EXPECT_TRUE(director->isPaused());
        EXPECT_EQ(MergeGameSceneBase::getBackgroundTime() != 0, c.told) << c.entered << c.scene;
        app.applicationWillEnterForeground();
        EXPECT_FALSE(director->isPaused());
        MergeGameSceneBase::setBackgroundTime(0);
    }
    MergeGameSceneBase::_instance = scene.get();
}

}  // namespace
