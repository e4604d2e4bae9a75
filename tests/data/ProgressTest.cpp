// Daily achievements and reward goals.

#include "DataTest.h"

namespace {

using data_test::DataTest;
using data_test::DAY;

// Drives the two progress managers through their singletons and compares the fields in memory with
// the keys in the store. Updates raise progress up to a cap and report changes through a callback,
// save() writes the state out, and load() decides whether stored progress is taken or started
// over. That decision depends on the player's tutorial step and, for the daily entries, on the
// recorded day, so tests set these before loading. Fields are often set directly, which means
// sorting or saving has to be called by hand afterwards.
TEST_F(DataTest, DailyAchievementsStartAgainEveryDay) {
    MergeGameData& data = playerPastTutorial();
    auto& daily = *DailyAchievementManager::getInstance();
    int calls = 0;
    daily.progressCallback = [&] { ++calls; };
    daily.load();
    EXPECT_EQ(daily.achievements[DAILY_OPEN_GAME].progress, 1);
    EXPECT_TRUE(daily.achievements[DAILY_OPEN_GAME].isClaimable());
    EXPECT_EQ(store().getIntegerForKey("ac0"), 1);
    EXPECT_EQ(daily.sortedAchievements[0].id, DAILY_OPEN_GAME);

    // The first 500 is cut to 350, the second changes nothing and id 11 is ignored, so the
    // callback count ends at 1.
    daily.updateDailyAchieve(DAILY_COLLECT_GOLDS, 500);
    daily.updateDailyAchieve(DAILY_COLLECT_GOLDS, 500);
    daily.updateDailyAchieve(static_cast<DailyAchievementId>(11), 1);
    EXPECT_EQ(daily.achievements[DAILY_COLLECT_GOLDS].progress, 350);
    EXPECT_EQ(calls, 1);

    // The same day, once it is recorded: the stored progress comes back.
    data.setDailyInformation(true);
    daily.achievements[DAILY_COLLECT_GOLDS].claimed = true;
    daily.save();
    daily.load();
    EXPECT_EQ(daily.achievements[DAILY_COLLECT_GOLDS].progress, 350);
    EXPECT_TRUE(daily.achievements[DAILY_COLLECT_GOLDS].claimed);
    // During the tutorial the stored progress is not read.
    data.tutorialStep = 3;
    daily.load();
    EXPECT_EQ(daily.achievements[DAILY_COLLECT_GOLDS].progress, 0);
    // Put back before the clock moves, so that the next load starts over because of the new day
    // and not because of the tutorial.
    data.tutorialStep = TUTORIAL_ENDED;

    clock += DAY;
    daily.load();
    EXPECT_EQ(daily.achievements[DAILY_COLLECT_GOLDS].progress, 0);
    EXPECT_FALSE(daily.achievements[DAILY_COLLECT_GOLDS].claimed);
    // The default of -1 shows that a 0 was really written and the key isn't just missing.
    EXPECT_EQ(store().getIntegerForKey("ac7", -1), 0);
}

TEST_F(DataTest, DailyAchievementsShowClaimableFirstAndClaimedLast) {
    playerPastTutorial();
    auto& daily = *DailyAchievementManager::getInstance();
    daily.load();
    daily.achievements[0].claimed = true;
    daily.achievements[2].progress = daily.achievements[2].target;
    daily.achievements[3].progress = 2;
    // The order is not kept up while fields are edited, so it has to be sorted before it is read.
    // The two arrays are inverses: id 2 comes to place 0, so positions[2] is 0.
    daily.sortTasks();
    EXPECT_EQ(daily.sortedAchievements[0].id, 2);
    EXPECT_EQ(daily.positions[0], DAILY_ACHIEVEMENT_COUNT - 1);
    EXPECT_EQ(daily.positions[2], 0);
    // Three entries only: 0 claimed, 1 in progress, 2 claimable.
    for (int i = 3; i < DAILY_ACHIEVEMENT_COUNT; ++i)
        daily.achievements[i].claimed = true;
    // These entries are claimed and also at their target, which checks that the claimed flag wins:
    // they must not rank as claimable.
    for (int i = 3; i < DAILY_ACHIEVEMENT_COUNT; ++i)
        daily.achievements[i].progress = daily.achievements[i].target;
    daily.sortTasks();
    EXPECT_EQ(daily.sortedAchievements[0].id, 2);
    EXPECT_EQ(daily.sortedAchievements[1].id, 1);
    EXPECT_EQ(daily.positions[1], 1);
    EXPECT_EQ(daily.sortedAchievements[DAILY_ACHIEVEMENT_COUNT - 1].claimed, true);

    daily.resetAllTasks();
    daily.sortTasks();
    // With all entries equal, the order falls back to the ids.
    for (int k = 0; k < DAILY_ACHIEVEMENT_COUNT; ++k)
        EXPECT_EQ(daily.sortedAchievements[k].id, k);
}

TEST_F(DataTest, RewardGoalsCountFromLevelSixAndRiseWhenClaimed) {
    MergeGameData& data = playerPastTutorial();
    auto& goals = *RewardManager::getInstance();
    goals.load();
    for (int i = 0; i < REWARD_GOAL_COUNT; ++i) {
        EXPECT_EQ(goals.tasks[i].target, gRewardTargetCounts[i]);
        EXPECT_EQ(goals.tasks[i].bonus, gRewardBonusDiamonds[i]);
        // Each goal counts the events of its own task id.
        EXPECT_EQ(gRewardTaskIndices[gRewardTaskIds[i]], i);
    }
    int calls = 0;
    goals.changeCallback = [&] { ++calls; };
    data.setGameCrownLevel(5);
    goals.updateRewardProgress(0, 1);
    EXPECT_EQ(goals.tasks[0].progress, 0);
    data.setGameCrownLevel(6);
    for (int i = 0; i < 85; ++i)
        goals.updateRewardProgress(0, 1);
    // Of the 85 steps, the last five find the goal at its target of 80 and neither count nor call
    // back.
    EXPECT_EQ(goals.tasks[0].progress, 80);
    EXPECT_EQ(calls, 80);
    // Claiming raises the target and the bonus but keeps the progress: 80 of 80 becomes 80 of 180.
    // The step differs by goal, as goal 5 goes from 1 to 2.
    goals.tasks[0].upgradeLevel();
    EXPECT_EQ(goals.tasks[0].target, 180);
    EXPECT_EQ(goals.tasks[0].bonus, 4);
    EXPECT_EQ(goals.tasks[0].progress, 80);

    goals.updateRewardProgress(5, 1);
    goals.tasks[5].upgradeLevel();
    EXPECT_EQ(goals.tasks[5].target, 2);
    EXPECT_EQ(goals.tasks[5].bonus, 6);
    goals.updateRewardProgress(6, 1);
    goals.updateRewardProgress(-1, 1);
    // Saved before the keys are spoiled below, since a later save would write good values over
    // them. The load then cuts a progress of 500 to the target of 20 and lifts a target of -3 to
    // 1.
    goals.save();

    store().setIntegerForKey("rc1", 500);  // more than its target
    store().setIntegerForKey("rt2", -3);
    goals.load();
    EXPECT_EQ(goals.tasks[0].target, 180);
    EXPECT_EQ(goals.tasks[1].progress, 20);
    EXPECT_EQ(goals.tasks[2].target, 1);
    data.tutorialStep = 0;
    goals.load();
    EXPECT_EQ(goals.tasks[0].progress, 0);
    goals.clear();
    EXPECT_FALSE(store().hasKey("rt0"));
}

}  // namespace
