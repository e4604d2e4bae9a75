// The top bars: the numbers follow the data, what the main island's bar shows by tutorial, level and the
// free-energy clock, the level-up dialog with the zones portal at level 9, the dragon event's bar, and the
// change callbacks that leave with the bar (but not a newer bar's).

#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "scenes/BarsTest.h"
#include "scenes/TopBar.h"
#include "scenes/TopBar2.h"

namespace {

using namespace bars_test;

class TopBarTest : public BarsTest {
protected:
    engine::Node* makeRoot() {
        engine::Node* bar = engine::LayoutLoader::createNode("merge/scene/TopBar.csb");
        root->addChild(bar);
        return bar;
    }
    static std::string label(engine::Node* bar, const char* group) {
        return bar->getChildByName(group)->getChildByName<engine::ui::Text>("lbl_cnt")->getString();
    }
    static bool visible(engine::Node* bar, const char* group, const char* name) {
        return bar->getChildByName(group)->getChildByName(name)->isVisible();
    }
};

TEST_F(TopBarTest, FollowsTheDataAndDropsItsCallbacksWhenGone) {
    MergeGameData& data = player();
    data.setGameGoldCount(120);
    engine::Node* bar = makeRoot();
    auto top = std::make_unique<TopBar>();
    top->initWithScene(bar, scene.get());
    EXPECT_EQ(label(bar, "gold"), "120");
    data.addGameGoldCount(5);
    data.addGameDiamondCount(7);
    data.addPowerCount(95 - data.powerCount);  // above the shown maximum, still over 80
    data.setGameExpCount(0);
    data.addGameExpCount(10);  // crown 1 needs 20
    EXPECT_EQ(label(bar, "gold"), "125");
    EXPECT_EQ(label(bar, "diamond"), std::to_string(data.diamondCount));
    EXPECT_EQ(label(bar, "power"), "95/80");
    EXPECT_FLOAT_EQ(bar->getChildByName("crown")->getChildByName<engine::ui::LoadingBar>("pro_bar")->getPercent(), 50);
    EXPECT_EQ(bar->getChildByName("crown")->getChildByName<engine::ui::Text>("lbl_exp")->getString(), "10/20");
    top->updatePowerBonus(75);
    EXPECT_EQ(bar->getChildByName("power")->getChildByName<engine::ui::Text>("lbl_upgrade_time")->getString(), "01:15");

    // A newer bar has taken over one value: the old bar leaves that one alone and drops the others.
    engine::Node* newer = makeRoot();
    TopBar2 second;
    second.initWithScene(newer, dragonScene());
    data.goldCallback = [] {};
    top.reset();
    EXPECT_TRUE(data.goldCallback);
    EXPECT_TRUE(data.diamondCallback);  // the newer bar's
    data.addGameDiamondCount(1);
    EXPECT_EQ(label(newer, "diamond"), std::to_string(data.diamondCount));
}

TEST_F(TopBarTest, ShowsByTutorialLevelAndTheFreeEnergyClock) {
    MergeGameData& data = player();
    engine::Node* bar = makeRoot();
    TopBar top;
    struct Case {
        int step, level;
        int64_t freeAt;
        bool shown, buttons, hint;
    } cases[] = {
        {16, 5, 0, false, false, false},      // the tutorial hides the whole bar
        {17, 3, 0, true, false, false},       // below level 4 the buttons stay as laid out (hidden here)
        {17, 4, 0, true, true, true},         // free energy never taken
        {17, 4, NOON, true, true, false},     // its time is now: not yet
        {17, 4, NOON - 1, true, true, true},  // one second later
    };
    for (const Case& c : cases) {
        for (const char* group : {"power", "gold", "diamond"})
            bar->getChildByName(group)->getChildByName("btn")->setVisible(false);
        data.tutorialStep = c.step;
        data.crownLevel = c.level;
        data.lastShopEnergyFreeTime = c.freeAt;
        top.initWithScene(bar, scene.get());
        SCOPED_TRACE(testing::Message() << "step " << c.step << " level " << c.level << " free " << c.freeAt);
        EXPECT_EQ(bar->isVisible(), c.shown);
        if (!c.shown) continue;
        EXPECT_EQ(visible(bar, "gold", "btn"), c.buttons);
        EXPECT_EQ(visible(bar, "power", "img_tip"), c.hint);
        EXPECT_FALSE(visible(bar, "gold", "img_tip"));
        EXPECT_FALSE(visible(bar, "power", "lbl_upgrade_time"));
    }
    // The shop buttons open the shop on their tabs at once.
    data.crownLevel = 5;
    top.refresh();
    for (const char* group : {"power", "gold", "diamond"})
        tapNode(bar->getChildByName(group)->getChildByName("btn"));
    EXPECT_EQ(scene->shopTabs, (std::vector<int>{2, 3, 4}));
}

TEST_F(TopBarTest, LevelUpQueuesTheDialogAndLevelNineOpensTheZonesPortal) {
    MergeGameData& data = player();
    engine::Node* bar = makeRoot();
    TopBar top;
    data.crownLevel = 8;
    data.setGameExpCount(0);
    top.initWithScene(bar, scene.get());
    data.addGameExpCount(gExpLevelSteps[7]);
    ASSERT_EQ(data.crownLevel, 9);
    EXPECT_EQ(label(bar, "crown"), "9");
    EXPECT_EQ(scene->bottomRefreshes, 1);
    ASSERT_EQ(scene->levelUps.size(), 1u);
    ASSERT_TRUE(scene->levelUps[0]);
    scene->levelUps[0](pro::POPUP_CLOSE_BACK_KEY);
    EXPECT_EQ(scene->zoneTutorials, 1);
    data.addGameExpCount(gExpLevelSteps[8]);
    ASSERT_EQ(scene->levelUps.size(), 2u);
    EXPECT_FALSE(scene->levelUps[1]);  // level 10: no portal step
}

TEST_F(TopBarTest, TheDragonBarShowsTheDragonLevelAndAlwaysTheShop) {
    MergeGameData& data = player();
    data.tutorialStep = 0;
    data.crownLevel = 1;
    engine::Node* bar = makeRoot();
    FakeScene2* dragon = dragonScene();
    TopBar2 top;
    struct Case {
        int level, exp;
        float percent;
    } cases[] = {{0, 5, 50}, {3, 150, 50}, {10, 99999, 100}};
    for (const Case& c : cases) {
        data.dragonLevel = c.level;
        data.dragonExpCount = c.exp;
        top.initWithScene(bar, dragon);
        EXPECT_EQ(label(bar, "crown"), std::to_string(c.level));
        EXPECT_FLOAT_EQ(bar->getChildByName("crown")->getChildByName<engine::ui::LoadingBar>("pro_bar")->getPercent(),
                        c.percent);
    }
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(visible(bar, "gold", "btn"));
    EXPECT_FALSE(visible(bar, "power", "img_tip"));
    data.dragonLevel = 2;
    data.dragonExpCount = 0;
    data.addDragonExpCount(100);
    EXPECT_EQ(dragon->dragonGifts, 1);
    tapNode(bar->getChildByName("crown")->getChildByName("btn"));
    EXPECT_EQ(dragon->dragonGifts, 2);
}

}  // namespace
