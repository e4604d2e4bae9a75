/*
 * Moves the player's progress between one object in memory and the key-value store. The first
 * getInstance() builds the object, whose constructor loads the fields and forces many of them into
 * legal ranges; init_mergedata() repeats that load on the living object. A load that finds the
 * first tutorial unfinished drops what it read and resets this object together with the daily,
 * reward and task managers. save() writes fields back as one batch under the keys the load reads,
 * and clearHandlers() cuts the links to the running scene. GameData, at the end, keeps the rate
 * prompt's keys in the same store.
 */
#include "data/MergeGameData.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "data/DailyAchievementManager.h"
#include "data/DataHelpers.h"
#include "data/MergeGameDataStore.h"
#include "data/RewardManager.h"
#include "data/TaskManager.h"
#include "engine/core/Clock.h"
#include "pro/Util.h"

MergeGameData* MergeGameData::_instance = nullptr;

namespace {

using namespace game_data;

/// A stored unlock string into its fixed array: cut to size, padded with '0', and only the digits 0..2.
void readUnlockString(const char* name, char* out, int size) {
    // Digits 3 to 9 become '2' and other characters become '0', so a stored "105" read with size 5
    // gives "10200". out needs room for size + 1 characters.
    std::string text = store().getStringForKey(name, "");
    for (int i = 0; i < size; ++i) {
        char c = i < static_cast<int>(text.size()) ? text[i] : '0';
        out[i] = c >= '0' && c <= '2' ? c : c > '2' && c <= '9' ? '2' : '0';
    }
    out[size] = '\0';
}

}  // namespace

MergeGameData* MergeGameData::getInstance() {
    if (!_instance) _instance = new MergeGameData();
    return _instance;
}

MergeGameData::MergeGameData() {
    // Published before load() runs: code reached from the load that calls getInstance() would
    // otherwise find null and build a second object.
    _instance = this;
    load(true);
}

MergeGameData::~MergeGameData() {
    // A newer object may have taken over the pointer in its constructor; destroying an older one
    // must not clear it.
    if (_instance == this) _instance = nullptr;
}

// Reloads in place, so pointers to the instance stay valid. The change callbacks survive too,
// except while the first tutorial is unfinished, because load() then calls clear().
void MergeGameData::init_mergedata() { load(false); }

void MergeGameData::load(bool firstLoad) {
    auto& kv = store();
    // A missing key gives level 1, a stored 99 becomes 40 and a stored -3 becomes 1. The corrected
    // value is only in memory until something writes the key.
    crownLevel = std::clamp(kv.getIntegerForKey("cro", 1), 1, MAX_CROWN_LEVEL);
    expCount = std::max(kv.getIntegerForKey("exp", 0), 0);
    powerCount = std::max(kv.getIntegerForKey("pow", 0), 0);
    goldCount = std::max(kv.getIntegerForKey("gol", 0), 0);
    diamondCount = std::max(kv.getIntegerForKey("dia", 0), 0);
    dragonLevel = std::clamp(kv.getIntegerForKey("cr2", 0), 0, MAX_DRAGON_LEVEL);
    dragonExpCount = std::max(kv.getIntegerForKey("ex2", 0), 0);
    wandNumber = std::max(kv.getIntegerForKey("wn", 0), 0);
    // Needs wandNumber from the line before: no more wands can be available than are owned. That
    // line's floor of 0 also keeps the clamp's bounds in order.
    wandCount = std::clamp(kv.getIntegerForKey("wc", 0), 0, wandNumber);
    temporalWandTime = readTime("wt");
    for (int i = 0; i < ANIMAL_COUNT; ++i)
        foodCounts[i] = std::max(kv.getIntegerForKey(key("foo", i + 1), 0), 0);
    lastShopbuildingSilverBoxtime = readTime("lbst");
    lastShopEnergyFreeTime = readTime("lseft");
    energyAdsCountToday = std::max(kv.getIntegerForKey("eact", 0), 0);
    energyWithCoinCountToday = std::max(kv.getIntegerForKey("ewcct", 0), 0);
    lastLotteryResetTime = readTime("llrt");
    for (int i = 0; i < LOTTERY_SLOTS; ++i)
        lotteryLastElected[i] = kv.getBoolForKey(key("lle", i), false);
    dailyActCount = std::clamp(kv.getIntegerForKey("dac", 0), 0, MAX_DAILY_ACT);
    weeklyActCount = std::max(kv.getIntegerForKey("wac", 0), 0);
    weekStartTime = readTime("walt");
    for (int i = 0; i < DAILY_ACTIVITY_REWARDS; ++i)
        activityChecked[i] = kv.getBoolForKey(key("acd", i), false);
    for (int i = 0; i < WEEKLY_ACTIVITY_REWARDS; ++i) {
        weeklyActivityChecked[i] = kv.getBoolForKey(key("wacd", i), false);
    }
    lastPowerBonusTime = readTime("lpbt");
    lastAnimalGiftUpdateTime = 0;
    animalGiftFinished = kv.getBoolForKey("agf", false);
    signInDays = std::max(kv.getIntegerForKey("csd", 0), 0);
    lastSignInTime = readTime("lst");
    topUnlockedAnimal = std::clamp(kv.getIntegerForKey("tua", 0), 0, ANIMAL_COUNT);
    for (int i = 0; i < ANIMAL_COUNT; ++i)
        castleActivated[i] = kv.getBoolForKey(key("ca", i + 1), false);
    readUnlockString("ituns", itemUnlockStates, ITEM_UNLOCK_STATES);
    readUnlockString("ituns2", itemUnlockStates2, ITEM_UNLOCK_STATES2);
    magicPercent = kv.getIntegerForKey("mp", 0);
    firstTutorialEnded = kv.getBoolForKey("fte", false);
    dragonActivityStartTime = readTime("dst");
    dragonGiftPurchased = kv.getBoolForKey("dgp", false);
    for (int i = 0; i < DRAGON_GIFTS; ++i)
        dragonGiftClaimed[i] = kv.getBoolForKey(key("dgc", i), false);

    // A player who skipped the tutorial starts with full energy.
    if (firstLoad && kv.getBoolForKey("tutorialskip", false)) {
        // START_POWER is only the default for a missing "pow" key; a player with 12 energy stored
        // keeps 12.
        powerCount = std::max(kv.getIntegerForKey("pow", START_POWER), 0);
    }
    // With no week start stored, the week begins at this load.
    if (weekStartTime == 0) weekStartTime = engine::now();
    // The two energy counts belong to one day, so they restart when today's token is not yet in
    // the day history. The test has to follow their loading above, or the stored counts would
    // overwrite the zeros.
    if (todayIsNewDay()) energyAdsCountToday = energyWithCoinCountToday = 0;
    if (!firstTutorialEnded) {
        // The first tutorial starts over from a clean game.
        clear();
        // The managers hold progress of their own, which has to go back to the start along with
        // the fields here.
        DailyAchievementManager::getInstance()->clear();
        RewardManager::getInstance()->clear();
        TaskManager::getInstance()->clear();
        tutorialStep = 0;
        // Has to come after clear(), which sets the energy to 0.
        powerCount = START_POWER;
    } else {
        // Any finished tutorial loads as this one value, which lies above TUTORIAL_LAST_STEP; the
        // step itself has no key here.
        tutorialStep = TUTORIAL_ENDED;
        playTutorialShown = kv.getBoolForKey("pts", false);
    }
}

// The fields' own keys are not touched, so the store keeps the old values until save() or a single
// operation writes them. firstTutorialEnded and tutorialStep keep their values as well; load()
// sets the step itself afterwards.
void MergeGameData::clear() {
    crownLevel = 1;
    expCount = powerCount = goldCount = diamondCount = 0;
    dragonLevel = dragonExpCount = 0;
    wandNumber = wandCount = 0;
    temporalWandTime = 0;
    std::fill(std::begin(foodCounts), std::end(foodCounts), 0);
    levelUpCallback = expCallback = powerCallback = goldCallback = diamondCallback = nullptr;
    wandCallback = unlockStateCallback = nullptr;
    for (auto& callback : foodCallbacks)
        callback = nullptr;
    dailyActCallback = nullptr;
    std::fill(std::begin(activityChecked), std::end(activityChecked), false);
    std::fill(std::begin(weeklyActivityChecked), std::end(weeklyActivityChecked), false);
    std::fill(std::begin(lotteryLastElected), std::end(lotteryLastElected), false);
    std::fill(std::begin(castleActivated), std::end(castleActivated), false);
    std::fill(std::begin(dragonGiftClaimed), std::end(dragonGiftClaimed), false);
    animalGiftFinished = playTutorialShown = dragonGiftPurchased = false;
    dailyActCount = weeklyActCount = 0;
    weekStartTime = lastShopbuildingSilverBoxtime = lastShopEnergyFreeTime = lastLotteryResetTime = 0;
    lastPowerBonusTime = lastAnimalGiftUpdateTime = 0;
    energyAdsCountToday = energyWithCoinCountToday = 0;
    signInDays = 0;
    lastSignInTime = 0;
    topUnlockedAnimal = 0;
    magicPercent = 0;
    dragonActivityStartTime = 0;
    // Fills only the digits. The '\0' behind them stays, and save() relies on it when it passes
    // the arrays as C strings.
    std::fill(itemUnlockStates, itemUnlockStates + ITEM_UNLOCK_STATES, '0');
    std::fill(itemUnlockStates2, itemUnlockStates2 + ITEM_UNLOCK_STATES2, '0');
    // The day history has no field in this object, so it is emptied directly in the store. Today
    // then counts as a new day.
    store().setStringForKey(DAY_HISTORY_KEY, "");
}

// Key names and numbering must match load(): food is numbered from 1, while the lottery, activity
// and gift flags are numbered from 0. A key changed on one side only would load as its default.
void MergeGameData::save() {
    auto& kv = store();
    kv.setIntegerForKey("cro", crownLevel);
    kv.setIntegerForKey("exp", expCount);
    kv.setIntegerForKey("pow", powerCount);
    kv.setIntegerForKey("gol", goldCount);
    kv.setIntegerForKey("dia", diamondCount);
    kv.setIntegerForKey("cr2", dragonLevel);
    kv.setIntegerForKey("ex2", dragonExpCount);
    kv.setIntegerForKey("wn", wandNumber);
    kv.setIntegerForKey("wc", wandCount);
    writeTime("wt", temporalWandTime);
    for (int i = 0; i < ANIMAL_COUNT; ++i)
        kv.setIntegerForKey(key("foo", i + 1), foodCounts[i]);
    for (int i = 0; i < DAILY_ACTIVITY_REWARDS; ++i)
        kv.setBoolForKey(key("acd", i), activityChecked[i]);
    writeTime("lbst", lastShopbuildingSilverBoxtime);
    writeTime("lseft", lastShopEnergyFreeTime);
    writeTime("llrt", lastLotteryResetTime);
    for (int i = 0; i < LOTTERY_SLOTS; ++i)
        kv.setBoolForKey(key("lle", i), lotteryLastElected[i]);
    kv.setIntegerForKey("dac", dailyActCount);
    kv.setIntegerForKey("wac", weeklyActCount);
    writeTime("walt", weekStartTime);
    writeTime("lpbt", lastPowerBonusTime);
    writeTime("luagt", lastAnimalGiftUpdateTime);
    kv.setIntegerForKey("csd", signInDays);
    writeTime("lst", lastSignInTime);
    kv.setStringForKey("ituns", itemUnlockStates);
    kv.setStringForKey("ituns2", itemUnlockStates2);
    kv.setIntegerForKey("tua", topUnlockedAnimal);
    kv.setBoolForKey("agf", animalGiftFinished);
    kv.setBoolForKey("pts", playTutorialShown);
    writeTime("dst", dragonActivityStartTime);
    kv.setBoolForKey("dgp", dragonGiftPurchased);
    for (int i = 0; i < DRAGON_GIFTS; ++i)
        kv.setBoolForKey(key("dgc", i), dragonGiftClaimed[i]);
    // One flush after all the writes, where the single operations flush for each change.
    kv.flush();
}

// Leaves the values alone, unlike clear(), which drops this object's callbacks and its data
// together.
void MergeGameData::clearHandlers() {
    levelUpCallback = expCallback = powerCallback = goldCallback = diamondCallback = nullptr;
    wandCallback = unlockStateCallback = nullptr;
    for (auto& callback : foodCallbacks)
        callback = nullptr;
    dailyActCallback = nullptr;
    // The managers' callbacks point into the same scene and bars.
    if (TaskManager::_instance) TaskManager::_instance->clearHandlers();
    // Tests _instance instead of calling getInstance(), so that a manager nobody has used yet is
    // not created just to be cleared.
    if (RewardManager::_instance) RewardManager::_instance->clearHandlers();
    if (DailyAchievementManager::_instance) DailyAchievementManager::_instance->clearHandlers();
}

// The rate prompt.

GameData* GameData::_instance = nullptr;

GameData* GameData::getInstance() {
    if (!_instance) _instance = new GameData();
    return _instance;
}

GameData::~GameData() {
    if (_instance == this) _instance = nullptr;
}

int GameData::getLastRateAbsDays() {
    // Without a stored time the answer is a fixed 7, so a caller can't tell it from a prompt shown
    // a week ago.
    if (!store().hasKey("time_rate")) return 7;
    int64_t since = engine::now() - clampStoredTime(store().getInt64ForKey("time_rate"));
    // The division drops the part of a day: 200000 seconds give 2. A clock set back by more than a
    // day gives a negative number. The clamp keeps the 64-bit result within int.
    return static_cast<int>(std::clamp<int64_t>(since / 86400, INT32_MIN, INT32_MAX));
}

void GameData::setRateAbsDays() {
    store().setInt64ForKey("time_rate", engine::now());
    store().flush();
}

bool GameData::isRateClickOk() { return store().getBoolForKey("rateok", false); }

void GameData::clickRateOk() { store().setBoolForKey("rateok", true); }
