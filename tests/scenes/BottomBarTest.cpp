// The bottom row: what each button asks of the scene and from which level, the collection book's tab, the
// locks by level, the badges from the data singletons, the once-a-day reset of the activity, and the titles.

#include "data/DailyAchievementManager.h"
#include "data/RewardManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "scenes/BottomBar.h"
#include "scenes/SideBarsTest.h"

namespace {

using namespace bars_test;

constexpr const char* LAYOUT = "merge/scene/BottomBar.csb";
constexpr const char* NODES[BOTTOM_BUTTONS] = {"1", "2", "3", "4", "5"};

class BottomBarTest : public SideBarsTest {
protected:
    MergeGameData& playerAt(int level) {
        MergeGameData& data = player();
        data.tutorialStep = TUTORIAL_LAST_STEP + 1;
        data.setGameCrownLevel(level);
        // Nothing waits: the day already seen, the shop's gifts still ahead.
        data.setDailyInformation(true);
        data.setLastShopEnergyFreeTime(NOON + 60);
        data.setLastShopbuildingSilverBoxtime(NOON + 60);
        for (DailyAchievement& a : DailyAchievementManager::getInstance()->achievements) {
            a.target = 5;
            a.progress = 0;
            a.claimed = false;
        }
        for (RewardTask& goal : RewardManager::getInstance()->tasks) {
            goal.target = 10;
            goal.progress = 0;
        }
        return data;
    }
    static bool tip(engine::Node* bar, int i) { return at(bar, (std::string(NODES[i]) + "/tip").c_str())->isVisible(); }
    static std::string path(int i, const char* child) { return std::string(NODES[i]) + "/" + child; }
};

TEST_F(BottomBarTest, EachButtonAsksTheSceneFromItsLevelAndTheBookOpensOnItsNewestTab) {
    MergeGameData& data = playerAt(2);
    engine::Node* bar = place(LAYOUT);
    BottomBar bottom;
    bottom.initWithScene(bar, scene.get());
    struct Case {
        int level;
        const char* expected[BOTTOM_BUTTONS];  // "" for a button that doesn't answer yet
    } cases[] = {
        {2, {"", "", "feed 1", "", ""}},
        {3, {"", "", "feed 1", "archive 0", ""}},
        {4, {"", "", "feed 1", "archive 0", "shop 5"}},
        {5, {"daily", "", "feed 1", "archive 0", "shop 5"}},
        {6, {"daily", "reward", "feed 1", "archive 0", "shop 5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        data.setGameCrownLevel(c.level);
        bottom.refresh();
        for (int i = 0; i < BOTTOM_BUTTONS; ++i) {
            std::vector<std::string> calls = press(bar, path(i, "btn").c_str());
            std::vector<std::string> expected;
            if (*c.expected[i]) expected.emplace_back(c.expected[i]);
            EXPECT_EQ(calls, expected) << gBottomBtnNames[i];
            // The lock shows exactly while the button waits; Feeding has none.
            EXPECT_EQ(at(bar, path(i, "lock").c_str())->isVisible(), expected.empty()) << gBottomBtnNames[i];
        }
    }
    // The book opens on the first tab with something newly found: the houses before the food.
    data.setItemUnlockState({ITEM_FOOD, 1, 0, 0, 0}, 1);
    EXPECT_EQ(press(bar, path(BOTTOM_ARCHIVE, "btn").c_str()), std::vector<std::string>{"archive 2"});
    data.setItemUnlockState({ITEM_HOUSE, 1, 1, 0, 0}, 1);
    EXPECT_EQ(press(bar, path(BOTTOM_ARCHIVE, "btn").c_str()), std::vector<std::string>{"archive 1"});
}

TEST_F(BottomBarTest, ShowsAfterTheTutorialFromLevelTwo) {
    MergeGameData& data = playerAt(5);
    engine::Node* bar = place(LAYOUT);
    BottomBar bottom;
    data.tutorialStep = TUTORIAL_LAST_STEP;
    bottom.initWithScene(bar, scene.get());
    EXPECT_FALSE(bar->isVisible());
    data.tutorialStep = TUTORIAL_LAST_STEP + 1;
    data.setGameCrownLevel(1);
    bottom.refresh();
    EXPECT_FALSE(bar->isVisible());
    data.setGameCrownLevel(2);
    bottom.refresh();
    EXPECT_TRUE(bar->isVisible());
}

TEST_F(BottomBarTest, BadgesFollowTheData) {
    MergeGameData& data = playerAt(6);
    engine::Node* bar = place(LAYOUT);
    BottomBar bottom;
    bottom.initWithScene(bar, scene.get());
    for (int i = 0; i < BOTTOM_BUTTONS; ++i)
        EXPECT_FALSE(tip(bar, i)) << gBottomBtnNames[i];

    // Daily: an achievement reached and unclaimed, not one already claimed.
    DailyAchievement& first = DailyAchievementManager::getInstance()->achievements[0];
    first.progress = first.target;
    first.claimed = true;
    bottom.refresh();
    EXPECT_FALSE(tip(bar, BOTTOM_DAILY));
    first.claimed = false;
    bottom.refresh();
    EXPECT_TRUE(tip(bar, BOTTOM_DAILY));
    first.progress = 0;

    // Daily: an activity reward reached and not taken (45 points with the first two taken: the third needs 60).
    data.setDailyActCount(45);
    data.setActivityChecked(0, true);
    data.setActivityChecked(1, true);
    bottom.refresh();
    EXPECT_FALSE(tip(bar, BOTTOM_DAILY));
    data.setActivityChecked(1, false);
    bottom.refresh();
    EXPECT_TRUE(tip(bar, BOTTOM_DAILY));

    // Reward: a goal at its target.
    RewardTask& goal = RewardManager::getInstance()->tasks[3];
    goal.progress = goal.target;
    bottom.refresh();
    EXPECT_TRUE(tip(bar, BOTTOM_REWARD));

    // Archive: something newly found.
    data.setItemUnlockState({ITEM_HOUSE, 1, 1, 0, 0}, 1);
    bottom.refresh();
    EXPECT_TRUE(tip(bar, BOTTOM_ARCHIVE));

    // Shop: either free gift whose time has passed.
    clock = NOON + 61;
    bottom.refresh();
    EXPECT_TRUE(tip(bar, BOTTOM_SHOP));
    EXPECT_FALSE(tip(bar, BOTTOM_FEEDING));  // no board, no animals
}

TEST_F(BottomBarTest, TheFirstLookAtANewDayStartsItsActivityOnce) {
    MergeGameData& data = playerAt(5);
    data.setDailyActCount(100);
    for (int k = 0; k < DAILY_ACTIVITY_REWARDS; ++k)
        data.setActivityChecked(k, k < 4);
    data.addEnergyWithCoinCountToday(2);
    engine::Node* bar = place(LAYOUT);
    BottomBar bottom;
    bottom.initWithScene(bar, scene.get());
    EXPECT_TRUE(tip(bar, BOTTOM_DAILY));  // the fifth reward waits

    clock += 86400;
    bottom.refresh();
    EXPECT_EQ(data.dailyActCount, 0);
    for (bool checked : data.activityChecked)
        EXPECT_FALSE(checked);
    EXPECT_EQ(data.energyWithCoinCountToday, 0);
    EXPECT_FALSE(tip(bar, BOTTOM_DAILY));  // only the achievements could raise it now
    EXPECT_FALSE(data.todayIsNewDay());

    // Later that day the points count again.
    data.setDailyActCount(20);
    bottom.refresh();
    EXPECT_EQ(data.dailyActCount, 20);
    EXPECT_TRUE(tip(bar, BOTTOM_DAILY));
}

TEST_F(BottomBarTest, TitlesAndPositions) {
    playerAt(2);
    engine::Node* bar = place(LAYOUT);
    BottomBar bottom;
    bottom.initWithScene(bar, scene.get());
    bottom.onLanguageChanged();
    const char* titles[BOTTOM_BUTTONS] = {"Daily", "Rewards", "Feeding", "Collection", "Shop"};
    for (int i = 0; i < BOTTOM_BUTTONS; ++i)
        EXPECT_EQ(dynamic_cast<engine::ui::Text*>(at(bar, path(i, "title").c_str()))->getString(), titles[i]);
    pro::Localization::getInstance()->changeLanguage(pro::Language::GERMAN);
    bottom.onLanguageChanged();
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(at(bar, path(0, "title").c_str()))->getString(), "Täglich");
    EXPECT_EQ(bottom.getFoodPosition(), pro::Util::getWorldPosition(at(bar, "3")));
    EXPECT_EQ(bottom.getShopPosition(), pro::Util::getWorldPosition(at(bar, "5")));
}

}  // namespace
