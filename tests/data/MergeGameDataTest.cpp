// The player's data: defaults and keys, the load rules, setters and their callbacks, levels, days and
// weeks on a moved clock, wands, food and the unlock strings.

#include <string>

#include "DataTest.h"

namespace {

using data_test::DataTest;
using data_test::DAY;

TEST_F(DataTest, AFreshInstallStartsTheTutorialFromACleanGame) {
    // Progress left in the store without the "fte" flag that marks a finished tutorial. It must be
    // written before the first getInstance(), which does the loading.
    store().setStringForKey("ts1", "8 0 0 0 5 1");
    store().setIntegerForKey("ac3", 4);
    store().setIntegerForKey("rt0", 180);
    store().flush();
    MergeGameData& data = *MergeGameData::getInstance();
    EXPECT_EQ(data.crownLevel, 1);
    EXPECT_EQ(data.goldCount + data.diamondCount + data.expCount + data.wandNumber, 0);
    EXPECT_EQ(data.powerCount, START_POWER);
    EXPECT_EQ(data.tutorialStep, 0);
    EXPECT_FALSE(data.firstTutorialEnded);
    // The unlock strings have a fixed length, one character per kind, so a new game holds a full
    // row of zeros and not an empty string.
    EXPECT_EQ(std::string(data.itemUnlockStates), std::string(ITEM_UNLOCK_STATES, '0'));
    EXPECT_EQ(std::string(data.itemUnlockStates2), std::string(ITEM_UNLOCK_STATES2, '0'));
    for (const char* key : {"ts1", "ac3", "rt0"})
        EXPECT_FALSE(store().hasKey(key)) << key;
}

// Every bad value goes into the store before the first getInstance(), so the checks see what
// loading makes of it. Numbers out of range are pulled to the nearest limit, and unreadable or
// negative times become 0.
TEST_F(DataTest, LoadRulesAndImpossibleValues) {
    auto& kv = store();
    kv.setBoolForKey("fte", true);
    kv.setBoolForKey("tutorialskip", true);
    kv.setBoolForKey("pts", true);
    kv.setIntegerForKey("cro", 99);
    kv.setIntegerForKey("cr2", -4);
    kv.setIntegerForKey("gol", -5);
    // Two wands owned but nine available: the available count is cut to the number owned.
    kv.setIntegerForKey("wn", 2);
    kv.setIntegerForKey("wc", 9);
    kv.setIntegerForKey("tua", 30);
    kv.setIntegerForKey("dac", 500);
    // The 7 is read as 2, the highest state, the x as 0, and the missing tail is filled with
    // zeros, which gives 012200.
    kv.setStringForKey("ituns", "0127x");
    // Longer than the second unlock string, so the surplus characters are dropped.
    kv.setStringForKey("ituns2", std::string(50, '1'));
    kv.setStringForKey("lst", "8589934592");  // beyond 2038
    kv.setStringForKey("llrt", "garbage");
    // Too large even for 64 bits. It must load as some far-off time, so the wand update below
    // neither wraps around nor takes a wand away.
    kv.setStringForKey("wt", "99999999999999999999");
    kv.setStringForKey("lpbt", "-5");
    kv.setIntegerForKey("eact", 3);
    kv.flush();
    MergeGameData& data = *MergeGameData::getInstance();
    // A skipped tutorial starts with full energy, but only on the first load.
    EXPECT_EQ(data.powerCount, START_POWER);
    EXPECT_EQ(data.tutorialStep, TUTORIAL_ENDED);
    EXPECT_TRUE(data.playTutorialShown);
    EXPECT_EQ(data.crownLevel, MAX_CROWN_LEVEL);
    EXPECT_EQ(data.dragonLevel, 0);
    EXPECT_EQ(data.goldCount, 0);
    EXPECT_EQ(data.wandCount, 2);
    EXPECT_EQ(data.topUnlockedAnimal, ANIMAL_COUNT);
    EXPECT_EQ(data.dailyActCount, MAX_DAILY_ACT);
    EXPECT_EQ(std::string(data.itemUnlockStates, 6), "012200");
    EXPECT_EQ(std::string(data.itemUnlockStates2), std::string(ITEM_UNLOCK_STATES2, '1'));
    EXPECT_EQ(data.lastSignInTime, int64_t{1} << 33);
    EXPECT_EQ(data.lastLotteryResetTime, 0);
    EXPECT_EQ(data.lastPowerBonusTime, 0);
    data.updateWand(false);  // a far-off time adds its 900 s without overflowing
    EXPECT_EQ(data.wandNumber, 2);
    EXPECT_EQ(data.energyAdsCountToday, 0);  // a new day: no day token yet
    data.init_mergedata();
    EXPECT_EQ(data.powerCount, 0);

    // A save writes times as 64-bit decimal text, the same text as before for times before 2038.
    data.setLastLotteryResetTime(data_test::SATURDAY_NOON);
    data.onSignIn();
    EXPECT_EQ(kv.getStringForKey("llrt"), "1709985600");
    // 2 to the power 33 doesn't fit in 32 bits, so a time narrowed anywhere on its way to the
    // store would come back changed.
    clock = int64_t{1} << 33;
    data.onSignIn();
    data.save();
    EXPECT_EQ(kv.getStringForKey("lst"), "8589934592");
    EXPECT_EQ(kv.getIntegerForKey("csd"), 2);
    // The save writes the limited level back, replacing the impossible 99.
    EXPECT_EQ(kv.getIntegerForKey("cro"), MAX_CROWN_LEVEL);
    EXPECT_FALSE(kv.hasKey("mp"));  // written only by its own operation
}

TEST_F(DataTest, SettersWriteTheirKeysAndCallBack) {
    MergeGameData& data = playerPastTutorial();
    DailyAchievementManager::getInstance()->load();
    int gold = 0, diamonds = 0, power = 0, oldAct = -1;
    data.goldCallback = [&] { ++gold; };
    data.diamondCallback = [&] { ++diamonds; };
    data.powerCallback = [&] { ++power; };
    data.dailyActCallback = [&](int old) { oldAct = old; };

    data.setGameGoldCount(5);
    // 5 - 10 stops at 0, and the callback runs for the limited change too, which makes two calls.
    data.addGameGoldCount(-10);
    EXPECT_EQ(data.goldCount, 0);
    EXPECT_EQ(gold, 2);
    data.addPowerCount(-3);
    // The default of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(store().getIntegerForKey("pow", -1), 0);
    data.setGameDiamondCount(20);
    data.addGameDiamondCount(-30);
    EXPECT_EQ(data.diamondCount, 0);
    EXPECT_EQ(store().getIntegerForKey("dia", -1), 0);
    EXPECT_EQ(diamonds, 2);
    EXPECT_EQ(DailyAchievementManager::getInstance()->achievements[DAILY_SPEND_DIAMOND].progress, 25);
    data.addGameGoldCount(INT32_MAX);
    // The second addition stays at INT32_MAX; plain int addition would overflow.
    data.addGameGoldCount(INT32_MAX);
    EXPECT_EQ(data.goldCount, INT32_MAX);

    // The setter takes 150 as given, while adding keeps the result between 0 and 100: 150 - 400
    // gives 0, then 0 + 120 gives 100. The callback receives the count from before the change,
    // hence 150.
    data.setDailyActCount(150);
    EXPECT_EQ(store().getIntegerForKey("dac"), 150);
    data.addDailyActCount(-400);
    EXPECT_EQ(oldAct, 150);
    EXPECT_EQ(data.dailyActCount, 0);
    data.addDailyActCount(120);
    EXPECT_EQ(data.dailyActCount, 100);

    data.setLastShopbuildingSilverBoxtime(500);
    // An earlier time doesn't replace a later one, so 500 stays stored.
    data.setLastShopbuildingSilverBoxtime(400);
    EXPECT_EQ(store().getStringForKey("lbst"), "500");
    data.onUnlockAnimal(5);
    data.onUnlockAnimal(3);
    // The highest animal only rises, so 3 changes nothing, and a number beyond the last animal is
    // ignored, not cut to the limit.
    data.onUnlockAnimal(40);
    EXPECT_EQ(store().getIntegerForKey("tua"), 5);
    data.setCastleActivated(3);
    data.setCastleActivated(12);
    // Castles are numbered from 1, so castle 3 is slot 2.
    EXPECT_TRUE(data.castleActivated[2]);
    data.setActivityChecked(7, true);  // outside the table: ignored
    data.setDragonGiftClaimed(-1);
    EXPECT_EQ(data.getMakeBuidling(), 2);
    // Written straight to the store: the getter reads the key on each call and turns a negative
    // count into 0.
    store().setIntegerForKey("mb", -6);
    EXPECT_EQ(data.getMakeBuidling(), 0);

    data.resetDragonActivityStartTime(1234);
    EXPECT_EQ(store().getStringForKey("dst"), "1234");
    // Restarting the dragon activity leaves its unlock string in the store all zeros.
    EXPECT_EQ(store().getStringForKey("ituns2"), std::string(ITEM_UNLOCK_STATES2, '0'));
}

// clearHandlers() drops the very std::function that is running. Whoever calls a handler has to
// keep it alive until it returns, or the lambda's captures are gone in mid-call, and has to look
// again before calling the next one.
TEST_F(DataTest, AHandlerMayClearTheHandlers) {
    MergeGameData& data = playerPastTutorial();
    int levelUps = 0, wands = 0, food = 0, tasks = 0;
    // A bar that goes away while it redraws: its handler drops every handler, itself included.
    data.levelUpCallback = [&] {
        ++levelUps;
        data.clearHandlers();
    };
    data.expCallback = [&] { ADD_FAILURE() << "dropped before it was due"; };
    data.wandCallback = [&] {
        ++wands;
        data.clearHandlers();
    };
    data.foodCallbacks[0] = [&](int) {
        ++food;
        data.clearHandlers();
    };
    TaskManager::getInstance()->progressCallback = [&](int) { ++tasks; };
    // 25 passes the first step of 20, so the level-up handler runs and clears the experience
    // handler before its turn.
    data.addGameExpCount(25);
    EXPECT_EQ(levelUps, 1);
    // clearHandlers() reaches past this object and drops the task manager's handler as well.
    EXPECT_FALSE(TaskManager::getInstance()->progressCallback);
    // Set again because the level-up handler cleared it. The first wand below runs it and it
    // removes itself, so the second wand finds no handler and the count stays at 1.
    data.wandCallback = [&] {
        ++wands;
        data.clearHandlers();
    };
    data.addStaticWand();
    data.addStaticWand();
    EXPECT_EQ(wands, 1);
    data.foodCallbacks[0] = [&](int) {
        ++food;
        data.clearHandlers();
    };
    data.addFoodCount(0, 2);
    data.addFoodCount(0, 2);
    EXPECT_EQ(food, 1);
    EXPECT_EQ(tasks, 0);
}

TEST_F(DataTest, ExperienceRaisesOneLevelAtATime) {
    MergeGameData& data = playerPastTutorial();
    int levelUps = 0;
    data.levelUpCallback = [&] { ++levelUps; };
    // 127 in total: the step of 20 is paid and 107 remains, although that would cover the next
    // step of 50 too.
    data.addGameExpCount(20 + 50 + 50 + 7);  // more than three steps: one level, the rest stays
    EXPECT_EQ(data.crownLevel, 2);
    EXPECT_EQ(data.expCount, 107);
    for (int level = 2; level < MAX_CROWN_LEVEL; ++level) {
        data.setGameExpCount(0);
        // Exactly the step, starting from 0, is enough to rise, so the comparison includes
        // equality.
        data.addGameExpCount(gExpLevelSteps[level - 1]);
        ASSERT_EQ(data.crownLevel, level + 1);
    }
    EXPECT_EQ(store().getIntegerForKey("cro"), MAX_CROWN_LEVEL);
    levelUps = 0;
    data.setGameExpCount(0);
    // At the top level a full bar still empties and calls the level-up handler, but the level
    // stays put.
    data.addGameExpCount(10500);
    EXPECT_EQ(data.crownLevel, MAX_CROWN_LEVEL);
    EXPECT_EQ(data.expCount, 0);
    EXPECT_EQ(levelUps, 1);
    data.addGameCrownLevel(5);
    EXPECT_EQ(data.crownLevel, MAX_CROWN_LEVEL);

    data.addDragonExpCount(10);
    EXPECT_EQ(data.dragonLevel, 1);
    data.setDragonLevel(5);
    data.addDragonExpCount(100);  // 15 % per level from level 5: 100 + 75
    // Exactly 175, so nothing of the earlier 10 points was carried over.
    EXPECT_EQ(data.dragonExpCount, 175);
    data.setDragonLevel(MAX_DRAGON_LEVEL);
    data.addDragonExpCount(100000);
    EXPECT_EQ(data.dragonLevel, MAX_DRAGON_LEVEL);
}

TEST_F(DataTest, DaysAndWeeksFollowTheClock) {
    MergeGameData& data = playerPastTutorial();
    // The token is the year counted from 1900, the month counted from 0 and the day: 124, 02, 09.
    // The semicolons on both sides let it be found whole within a longer history.
    EXPECT_EQ(MergeGameData::getDayToken(clock), ";1240209;");  // 9 March 2024: month index 2
    EXPECT_TRUE(data.todayIsNewDay());
    data.addEneryADSCountToday(2);
    // Records today in the day history; until then today counts as new, whatever else was stored.
    data.setDailyInformation(true);
    EXPECT_FALSE(data.todayIsNewDay());
    EXPECT_EQ(data.getEnergyADSCountToday(), 2);
    data.addWeeklyActCount(5);
    EXPECT_EQ(data.getWeeklyActCount(), 5);
    EXPECT_FALSE(data.isSignableNow() && data.lastSignInTime != 0);

    clock += DAY;  // Sunday: a new day and a new week
    EXPECT_TRUE(data.todayIsNewDay());
    // The counter still holds yesterday's 2, but the getter answers 0 once the day has changed.
    EXPECT_EQ(data.getEnergyADSCountToday(), 0);
    EXPECT_TRUE(data.isNextWeek());
    EXPECT_EQ(data.getWeeklyActCount(), 0);
    // An old week's total is dropped before adding, so the result is 3 and not 5 + 3.
    data.addWeeklyActCount(3);
    EXPECT_EQ(data.weeklyActCount, 3);
    EXPECT_EQ(store().getStringForKey("walt"), std::to_string(clock));
    data.setDailyInformation(true);
    // Days are appended, and neighbouring tokens share one semicolon.
    EXPECT_EQ(store().getStringForKey("ds"), ";1240209;1240210;");
    EXPECT_FALSE(data.todayIsNewDay());

    data.onSignIn();
    // One second short of 24 hours since signing in at noon. The calendar day has already changed,
    // so this shows that the wait is a full day and not midnight.
    clock += DAY - 1;
    EXPECT_FALSE(data.isSignableNow());
    clock += 1;
    EXPECT_TRUE(data.isSignableNow());

    struct Day {
        int64_t t;
        bool halloween;
    };
    for (auto [t, halloween] : {Day{1730376000, true}, Day{1730462400, true}, Day{1730548800, false}}) {
        clock = t;  // noon of 31 October, 1 and 2 November 2024
        EXPECT_EQ(data.isHaloweenday(), halloween) << t;
    }
    // Once this flag is stored, even 31 October no longer counts.
    store().setBoolForKey("Haloweenday", true);
    clock = 1730376000;
    EXPECT_FALSE(data.isHaloweenday());
}

// wandNumber is how many wands are owned and wandCount how many of them are free to lend. A
// temporary wand raises both and later takes itself out of both.
TEST_F(DataTest, WandsLentTemporaryAndExpired) {
    MergeGameData& data = playerPastTutorial();
    int calls = 0;
    data.wandCallback = [&] { ++calls; };
    // With nothing to lend the call fails and leaves the handler alone.
    EXPECT_FALSE(data.useWand());
    EXPECT_EQ(calls, 0);
    data.addStaticWand();
    data.addStaticWand();
    data.addTemporalWand();
    EXPECT_EQ(data.wandNumber, 3);
    EXPECT_EQ(data.wandCount, 3);
    // Exactly the lifetime: the wand is already expired at its last second, not one later.
    clock += TEMPORAL_WAND_SECONDS;
    EXPECT_TRUE(data.useWand());  // the temporary wand expires first, then one is lent
    // Owned goes from 3 to 2 by expiry; free goes from 3 to 2 by expiry and to 1 by lending.
    EXPECT_EQ(data.wandNumber, 2);
    EXPECT_EQ(data.wandCount, 1);
    EXPECT_EQ(store().getStringForKey("wt"), "0");

    // All three lent out: the temporary wand can't expire until one comes back.
    data.addTemporalWand();
    EXPECT_TRUE(data.useWand());
    EXPECT_TRUE(data.useWand());
    // Long overdue, yet the owned count stays at 3 because no free wand can be taken.
    clock += 10 * TEMPORAL_WAND_SECONDS;
    data.updateWand(false);
    EXPECT_EQ(data.wandNumber, 3);
    data.returnWand();
    // The wand that comes back is the one that expires, so it leaves the owned count and none
    // becomes free.
    EXPECT_EQ(data.wandNumber, 2);
    EXPECT_EQ(data.wandCount, 0);
    for (int i = 0; i < 4; ++i)
        data.returnWand();
    EXPECT_EQ(data.wandCount, 2);  // never above the wands owned
}

TEST_F(DataTest, FoodStock) {
    MergeGameData& data = playerPastTutorial();
    int last = -1;
    data.foodCallbacks[0] = [&](int count) { last = count; };
    data.addFoodCount(0, 3);
    data.addFoodCount(0, -5);
    // The handler gets the stock after the change, already limited to 0.
    EXPECT_EQ(last, 0);
    EXPECT_EQ(data.getFoodCount(0), 0);
    data.addFoodCount(10, 4);
    // Food is indexed from 0 but its keys count from 1, so index 10, the last one, is stored under
    // foo11.
    EXPECT_EQ(store().getIntegerForKey("foo11"), 4);
    data.addFoodCount(11, 4);
    data.addFoodCount(-1, 4);
    EXPECT_EQ(data.getFoodCount(11), 0);
}

TEST_F(DataTest, UnlockStatesOnlyRise) {
    MergeGameData& data = playerPastTutorial();
    int changes = 0;
    data.unlockStateCallback = [&] { ++changes; };
    auto* tasks = TaskManager::getInstance();
    // Puts a discovery task straight into the first slot, so its progress counts the discoveries
    // made below.
    tasks->tasks[0] = MergeTask(TASK_DISCOVER_ITEMS, {}, 5);

    MergeKind food{ITEM_FOOD, 2, 0};
    data.setItemUnlockState(food, 1);
    EXPECT_EQ(data.itemUnlockStates[1118], '1');
    EXPECT_EQ(store().getStringForKey("ituns")[1118], '1');
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(tasks->tasks[0].progress, 1);
    // Repeating a state changes nothing and calls nobody; only the step up to 2 makes the second
    // change.
    data.setItemUnlockState(food, 1);
    data.setItemUnlockState(food, 2);
    EXPECT_EQ(data.getItemUnlockState(food), 2);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(tasks->tasks[0].progress, 1);  // seeing it in the book is no discovery

    // The dragon event's kinds live in the second string; kinds without a place count as seen.
    MergeKind chest{ITEM_CHEST, 0, 3};
    data.setItemUnlockState(chest, 1);
    EXPECT_EQ(data.getItemUnlockStateIndex2(chest), 29);
    EXPECT_EQ(data.itemUnlockStates2[29], '1');
    EXPECT_TRUE(data.hasNewlyUnlockItems2());
    // A chest becoming known doesn't count towards the discovery task.
    EXPECT_EQ(tasks->tasks[0].progress, 1);
    // These lie just past the edges: chest level 3 has a place but 4 has none, and for houses
    // index 11 with level 12 is still inside. Setting a state for them must write nothing.
    for (MergeKind none : {MergeKind{ITEM_DRAGON, 0, 1}, MergeKind{ITEM_WISH, 0, 0}, MergeKind{ITEM_CHEST, 0, 4},
                           MergeKind{ITEM_HOUSE, 12, 1}, MergeKind{ITEM_HOUSE, 1, 13}, MergeKind{-1, 0, 0}}) {
        EXPECT_EQ(data.getItemUnlockState(none), 2);
        EXPECT_TRUE(data.isItemUnlocked(none));
        data.setItemUnlockState(none, 1);
    }
    // Two changes for the food and one for the chest; the kinds without a place added none.
    EXPECT_EQ(changes, 3);

    // The animal tab looks one animal past the last one freed.
    EXPECT_FALSE(data.hasNewlyUnlockItems());
    data.setItemUnlockState({ITEM_UNLOCK, 2, 4}, 1);
    EXPECT_FALSE(data.hasNewlyUnlockItems(ARCHIVE_BUTTON_ANIMAL));
    // Raises the last freed animal from 0 to 1, which brings animal 2 within the tab's reach.
    data.onUnlockAnimal(1);
    EXPECT_TRUE(data.hasNewlyUnlockItems(ARCHIVE_BUTTON_ANIMAL));
    data.setItemUnlockState({ITEM_HOUSE, 11, 12}, 1);
    EXPECT_TRUE(data.hasNewlyUnlockItems(ARCHIVE_BUTTON_HOUSE));
    // The food stands at state 2, and only state 1 marks something as new.
    EXPECT_FALSE(data.hasNewlyUnlockItems(ARCHIVE_BUTTON_FOOD));
    EXPECT_FALSE(data.hasNewlyUnlockItems(static_cast<ARCHIVE_BUTTON_ITEM>(9)));
}

TEST_F(DataTest, ClearKeepsTheTutorialAndEmptiesTheDayHistory) {
    MergeGameData& data = playerPastTutorial();
    data.setGameGoldCount(40);
    data.setDailyInformation(true);
    data.goldCallback = [] {};
    // Drops handlers along with the values, so whoever needs a callback has to set it again
    // afterwards.
    data.clear();
    EXPECT_EQ(data.goldCount, 0);
    EXPECT_FALSE(data.goldCallback);
    EXPECT_EQ(data.tutorialStep, TUTORIAL_ENDED);
    EXPECT_TRUE(data.todayIsNewDay());
    EXPECT_EQ(store().getIntegerForKey("gol"), 40);  // memory only

    GameData& rate = *GameData::getInstance();
    // 7 is the answer while no date has been recorded.
    EXPECT_EQ(rate.getLastRateAbsDays(), 7);
    rate.setRateAbsDays();
    // Three days and five seconds count as 3, since only whole days are reported.
    clock += 3 * DAY + 5;
    EXPECT_EQ(rate.getLastRateAbsDays(), 3);
    EXPECT_FALSE(rate.isRateClickOk());
    rate.clickRateOk();
    EXPECT_TRUE(rate.isRateClickOk());
}

}  // namespace
