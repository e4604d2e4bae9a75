#include "data/MergeGameData.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "data/DailyAchievementManager.h"
#include "data/DataHelpers.h"
#include "data/RewardManager.h"
#include "data/TaskManager.h"
#include "engine/core/Clock.h"
#include "engine/storage/KeyValueStore.h"
#include "pro/Util.h"

MergeGameData* MergeGameData::_instance = nullptr;

namespace {

engine::KeyValueStore& store() { return *engine::KeyValueStore::getInstance(); }

/// An indexed key: the prefix followed by the decimal index ("foo" and 3 give "foo3").
std::string key(const char* prefix, int i) { return prefix + std::to_string(i); }

/// Times are decimal text; absent or unreadable text reads 0.
int64_t readTime(const std::string& name) {
    std::string text = store().getStringForKey(name, "0");
    return clampStoredTime(std::strtoll(text.c_str(), nullptr, 10));
}
void writeTime(const std::string& name, int64_t t) { store().setStringForKey(name, std::to_string(t)); }

/// A stored unlock string into its fixed array: cut to size, padded with '0', and only the digits 0..2.
void readUnlockString(const char* name, char* out, int size) {
    std::string text = store().getStringForKey(name, "");
    for (int i = 0; i < size; ++i) {
        char c = i < static_cast<int>(text.size()) ? text[i] : '0';
        out[i] = c >= '0' && c <= '2' ? c : c > '2' && c <= '9' ? '2' : '0';
    }
    out[size] = '\0';
}

bool inRange(int i, int count) { return i >= 0 && i < count; }

std::tm localTime(int64_t t) {
    auto seconds = static_cast<std::time_t>(t);
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return tm;
}

/// The day history: every day's token, the later ones without their leading ';'.
constexpr const char* DAY_HISTORY_KEY = "ds";

}  // namespace

MergeGameData* MergeGameData::getInstance() {
    if (!_instance) _instance = new MergeGameData();
    return _instance;
}

MergeGameData::MergeGameData() {
    _instance = this;
    load(true);
}

MergeGameData::~MergeGameData() {
    if (_instance == this) _instance = nullptr;
}

void MergeGameData::init_mergedata() { load(false); }

void MergeGameData::load(bool firstLoad) {
    auto& kv = store();
    crownLevel = std::clamp(kv.getIntegerForKey("cro", 1), 1, MAX_CROWN_LEVEL);
    expCount = std::max(kv.getIntegerForKey("exp", 0), 0);
    powerCount = std::max(kv.getIntegerForKey("pow", 0), 0);
    goldCount = std::max(kv.getIntegerForKey("gol", 0), 0);
    diamondCount = std::max(kv.getIntegerForKey("dia", 0), 0);
    dragonLevel = std::clamp(kv.getIntegerForKey("cr2", 0), 0, MAX_DRAGON_LEVEL);
    dragonExpCount = std::max(kv.getIntegerForKey("ex2", 0), 0);
    wandNumber = std::max(kv.getIntegerForKey("wn", 0), 0);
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
        powerCount = std::max(kv.getIntegerForKey("pow", START_POWER), 0);
    }
    if (weekStartTime == 0) weekStartTime = engine::now();
    if (todayIsNewDay()) energyAdsCountToday = energyWithCoinCountToday = 0;
    if (!firstTutorialEnded) {
        // The first tutorial starts over from a clean game.
        clear();
        DailyAchievementManager::getInstance()->clear();
        RewardManager::getInstance()->clear();
        TaskManager::getInstance()->clear();
        tutorialStep = 0;
        powerCount = START_POWER;
    } else {
        tutorialStep = TUTORIAL_ENDED;
        playTutorialShown = kv.getBoolForKey("pts", false);
    }
}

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
    std::fill(itemUnlockStates, itemUnlockStates + ITEM_UNLOCK_STATES, '0');
    std::fill(itemUnlockStates2, itemUnlockStates2 + ITEM_UNLOCK_STATES2, '0');
    store().setStringForKey(DAY_HISTORY_KEY, "");
}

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
    kv.flush();
}

void MergeGameData::clearHandlers() {
    levelUpCallback = expCallback = powerCallback = goldCallback = diamondCallback = nullptr;
    wandCallback = unlockStateCallback = nullptr;
    for (auto& callback : foodCallbacks)
        callback = nullptr;
    dailyActCallback = nullptr;
    // The managers' callbacks point into the same scene and bars.
    if (TaskManager::_instance) TaskManager::_instance->clearHandlers();
    if (RewardManager::_instance) RewardManager::_instance->clearHandlers();
    if (DailyAchievementManager::_instance) DailyAchievementManager::_instance->clearHandlers();
}

// Levels and currencies.

void MergeGameData::setGameCrownLevel(int level) {
    crownLevel = std::clamp(level, 1, MAX_CROWN_LEVEL);
    store().setIntegerForKey("cro", crownLevel);
    store().flush();
}

void MergeGameData::addGameCrownLevel(int n) {
    crownLevel = std::clamp(addSaturated(crownLevel, n), 1, MAX_CROWN_LEVEL);
    notify(levelUpCallback);
    store().setIntegerForKey("cro", crownLevel);
    store().flush();
}

void MergeGameData::setDragonLevel(int level) {
    dragonLevel = std::clamp(level, 0, MAX_DRAGON_LEVEL);
    store().setIntegerForKey("cr2", dragonLevel);
    store().flush();
}

void MergeGameData::addDragonLevel(int n) {
    dragonLevel = std::clamp(addSaturated(dragonLevel, n), 0, MAX_DRAGON_LEVEL);
    notify(levelUpCallback);
    store().setIntegerForKey("cr2", dragonLevel);
    store().flush();
}

void MergeGameData::setGameExpCount(int count) {
    expCount = count;
    store().setIntegerForKey("exp", expCount);
    store().flush();
    notify(expCallback);
}

void MergeGameData::addGameExpCount(int n) {
    int step = gExpLevelSteps[std::clamp(crownLevel, 1, MAX_CROWN_LEVEL) - 1];
    expCount = addSaturated(expCount, n);
    if (expCount >= step) {
        if (crownLevel < MAX_CROWN_LEVEL) ++crownLevel;
        expCount -= step;
        notify(levelUpCallback);
        store().setIntegerForKey("cro", crownLevel);
        store().flush();
    }
    store().setIntegerForKey("exp", expCount);
    store().flush();
    notify(expCallback);
}

void MergeGameData::addDragonExpCount(int n) {
    int level = std::clamp(dragonLevel, 0, MAX_DRAGON_LEVEL);
    dragonExpCount = addSaturated(dragonExpCount, n);
    // From dragon level 5 every gain earns a bonus of 15 % per level.
    if (level >= 5) {
        double boosted = level * 0.15 * n + dragonExpCount;
        dragonExpCount = static_cast<int32_t>(std::clamp(boosted, -2147483648.0, 2147483647.0));
    }
    if (level < MAX_DRAGON_LEVEL && dragonExpCount >= gDragonExpLevelSteps[level]) {
        dragonExpCount -= gDragonExpLevelSteps[level];
        dragonLevel = level + 1;
        notify(levelUpCallback);
        store().setIntegerForKey("cr2", dragonLevel);
        store().flush();
    }
    store().setIntegerForKey("ex2", dragonExpCount);
    store().flush();
    notify(expCallback);
}

void MergeGameData::setPowerCount(int count) {
    powerCount = count;
    store().setIntegerForKey("pow", powerCount);
    store().flush();
    notify(powerCallback);
}

void MergeGameData::addPowerCount(int n) {
    powerCount = std::max(addSaturated(powerCount, n), 0);
    store().setIntegerForKey("pow", powerCount);
    store().flush();
    notify(powerCallback);
}

void MergeGameData::setGameGoldCount(int count) {
    goldCount = count;
    store().setIntegerForKey("gol", goldCount);
    store().flush();
    notify(goldCallback);
}

void MergeGameData::addGameGoldCount(int n) {
    goldCount = std::max(addSaturated(goldCount, n), 0);
    store().setIntegerForKey("gol", goldCount);
    store().flush();
    notify(goldCallback);
}

void MergeGameData::setGameDiamondCount(int count) {
    diamondCount = std::max(count, 0);
    store().setIntegerForKey("dia", diamondCount);
    store().flush();
    notify(diamondCallback);
}

void MergeGameData::addGameDiamondCount(int n) {
    if (n < 0) TaskManager::getInstance()->onSpendDiamonds(n == INT32_MIN ? INT32_MAX : -n);
    diamondCount = std::max(addSaturated(diamondCount, n), 0);
    store().setIntegerForKey("dia", diamondCount);
    store().flush();
    notify(diamondCallback);
}

void MergeGameData::addMagicPercent(int n) {
    magicPercent = addSaturated(magicPercent, n);
    store().setIntegerForKey("mp", magicPercent);
    store().flush();
}

// Activity, shop, lottery and gift clocks.

void MergeGameData::setDailyActCount(int count) {
    int old = dailyActCount;
    dailyActCount = count;
    store().setIntegerForKey("dac", dailyActCount);
    store().flush();
    notify(dailyActCallback, old);
}

void MergeGameData::addDailyActCount(int n) {
    int old = dailyActCount;
    dailyActCount = std::clamp(addSaturated(dailyActCount, n), 0, MAX_DAILY_ACT);
    store().setIntegerForKey("dac", dailyActCount);
    store().flush();
    notify(dailyActCallback, old);
}

bool MergeGameData::isNextWeek() const { return !pro::Util::isSameWeek(weekStartTime, engine::now()); }

int MergeGameData::getWeeklyActCount() const { return isNextWeek() ? 0 : weeklyActCount; }

void MergeGameData::addWeeklyActCount(int n) {
    if (isNextWeek()) {
        weeklyActCount = n;
        weekStartTime = engine::now();
    } else {
        weeklyActCount = addSaturated(weeklyActCount, n);
    }
    store().setIntegerForKey("wac", weeklyActCount);
    writeTime("walt", weekStartTime);
    store().flush();
}

void MergeGameData::setActivityChecked(int i, bool checked) {
    if (!inRange(i, DAILY_ACTIVITY_REWARDS)) return;
    activityChecked[i] = checked;
    store().setBoolForKey(key("acd", i), checked);
    store().flush();
}

void MergeGameData::setWeeklyActivityChecked(int i, bool checked) {
    if (!inRange(i, WEEKLY_ACTIVITY_REWARDS)) return;
    weeklyActivityChecked[i] = checked;
    store().setBoolForKey(key("wacd", i), checked);
    store().flush();
}

void MergeGameData::setLotteryLastElected(int i, bool elected) {
    if (!inRange(i, LOTTERY_SLOTS)) return;
    lotteryLastElected[i] = elected;
    store().setBoolForKey(key("lle", i), elected);
    store().flush();
}

void MergeGameData::setLastLotteryResetTime(int64_t t) {
    lastLotteryResetTime = t;
    writeTime("llrt", t);
    store().flush();
}

void MergeGameData::setLastShopEnergyFreeTime(int64_t t) {
    lastShopEnergyFreeTime = t;
    writeTime("lseft", t);
    store().flush();
}

void MergeGameData::setLastShopbuildingSilverBoxtime(int64_t t) {
    if (t <= lastShopbuildingSilverBoxtime) return;
    lastShopbuildingSilverBoxtime = t;
    writeTime("lbst", t);
    store().flush();
}

void MergeGameData::setLastPowerBonusTime(int64_t t) {
    lastPowerBonusTime = t;
    writeTime("lpbt", t);
    store().flush();
}

void MergeGameData::setAnimalGiftFinished(bool finished) {
    animalGiftFinished = finished;
    store().setBoolForKey("agf", finished);
    store().flush();
}

int MergeGameData::getEnergyADSCountToday() {
    if (todayIsNewDay()) {
        energyAdsCountToday = energyWithCoinCountToday = 0;
        return 0;
    }
    return energyAdsCountToday;
}

void MergeGameData::addEneryADSCountToday(int n) {
    energyAdsCountToday = addSaturated(energyAdsCountToday, n);
    store().setIntegerForKey("eact", energyAdsCountToday);
    store().flush();
}

int MergeGameData::getEnergyWithCoinCountToday() {
    if (todayIsNewDay()) {
        energyAdsCountToday = energyWithCoinCountToday = 0;
        return 0;
    }
    return energyWithCoinCountToday;
}

void MergeGameData::addEnergyWithCoinCountToday(int n) {
    energyWithCoinCountToday = addSaturated(energyWithCoinCountToday, n);
    store().setIntegerForKey("ewcct", energyWithCoinCountToday);
    store().flush();
}

void MergeGameData::setEnergyWithCoinCountAndADSToday(int) {
    energyAdsCountToday = energyWithCoinCountToday = 0;
    store().setIntegerForKey("ewcct", 0);
    store().setIntegerForKey("eact", 0);
    store().flush();
}

// Sign-in, animals, castles, tutorial and event flags.

void MergeGameData::onSignIn() {
    signInDays = addSaturated(signInDays, 1);
    lastSignInTime = engine::now();
    store().setIntegerForKey("csd", signInDays);
    writeTime("lst", lastSignInTime);
    store().flush();
}

bool MergeGameData::isSignableNow() const { return engine::now() >= lastSignInTime + SIGN_IN_INTERVAL; }

void MergeGameData::onUnlockAnimal(int index) {
    if (!isAnimalIndex(index) || index <= topUnlockedAnimal) return;
    topUnlockedAnimal = index;
    store().setIntegerForKey("tua", index);
    store().flush();
}

void MergeGameData::setCastleActivated(int index) {
    if (!isAnimalIndex(index)) return;
    castleActivated[index - 1] = true;
    store().setBoolForKey(key("ca", index), true);
}

bool MergeGameData::isTutorialSkip() { return store().getBoolForKey("tutorialskip", false); }

void MergeGameData::setTutorialSkip() {
    store().setBoolForKey("tutorialskip", true);
    store().flush();
}

bool MergeGameData::isTutorialSkip1() { return store().getBoolForKey("tutorialskip1", false); }

void MergeGameData::setTutorialSkip1() {
    store().setBoolForKey("tutorialskip1", true);
    store().flush();
}

void MergeGameData::setFirstTutorialEnded() {
    firstTutorialEnded = true;
    store().setBoolForKey("fte", true);
    store().flush();
}

void MergeGameData::setPlayTutorialShown() {
    playTutorialShown = true;
    store().setBoolForKey("pts", true);
    store().flush();
}

int MergeGameData::getMakeBuidling() { return std::max(store().getIntegerForKey("mb", 2), 0); }

void MergeGameData::setMakeBuilding(int level) {
    store().setIntegerForKey("mb", level);
    store().flush();
}

int MergeGameData::getGetProc() { return std::max(store().getIntegerForKey("gc", 0), 0); }

void MergeGameData::setGetProc(int level) {
    store().setIntegerForKey("gc", level);
    store().flush();
}

void MergeGameData::resetDragonActivityStartTime(int64_t t) {
    dragonActivityStartTime = t;
    dragonLevel = dragonExpCount = 0;
    dragonGiftPurchased = false;
    std::fill(std::begin(dragonGiftClaimed), std::end(dragonGiftClaimed), false);
    std::fill(itemUnlockStates2, itemUnlockStates2 + ITEM_UNLOCK_STATES2, '0');
    auto& kv = store();
    writeTime("dst", t);
    kv.setIntegerForKey("cr2", 0);
    kv.setIntegerForKey("ex2", 0);
    kv.setBoolForKey("dgp", false);
    for (int i = 0; i < DRAGON_GIFTS; ++i)
        kv.setBoolForKey(key("dgc", i), false);
    kv.setStringForKey("ituns2", itemUnlockStates2);
    kv.flush();
}

void MergeGameData::setDragonGiftPurchased() {
    if (dragonGiftPurchased) return;
    dragonGiftPurchased = true;
    store().setBoolForKey("dgp", true);
    store().flush();
}

void MergeGameData::setDragonGiftClaimed(int i) {
    if (!inRange(i, DRAGON_GIFTS) || dragonGiftClaimed[i]) return;
    dragonGiftClaimed[i] = true;
    store().setBoolForKey(key("dgc", i), true);
    store().flush();
}

bool MergeGameData::isHaloweenday() {
    if (store().getBoolForKey("Haloweenday", false)) return false;
    std::tm today = localTime(engine::now());
    return (today.tm_mon == 9 && today.tm_mday == 31) || (today.tm_mon == 10 && today.tm_mday == 1);
}

// Days.

std::string MergeGameData::getDayToken(int64_t t) {
    std::tm day = localTime(t);
    char token[255];
    std::snprintf(token, sizeof token, ";%d%02d%02d;", day.tm_year, day.tm_mon, day.tm_mday);
    return token;
}

bool MergeGameData::todayIsNewDay() {
    return store().getStringForKey(DAY_HISTORY_KEY, "").find(getDayToken(engine::now())) == std::string::npos;
}

void MergeGameData::setDailyInformation(bool) {
    std::string history = store().getStringForKey(DAY_HISTORY_KEY, "");
    std::string token = getDayToken(engine::now());
    if (history.find(token) != std::string::npos) return;
    // Neighbouring tokens share their ';', so every token stays findable.
    history += history.empty() ? token : token.substr(1);
    store().setStringForKey(DAY_HISTORY_KEY, history);
    store().flush();
}

// Wands.

void MergeGameData::writeWands(bool withTime) {
    store().setIntegerForKey("wn", wandNumber);
    store().setIntegerForKey("wc", wandCount);
    if (withTime) writeTime("wt", temporalWandTime);
    store().flush();
    notify(wandCallback);
}

void MergeGameData::addStaticWand() {
    wandNumber = addSaturated(wandNumber, 1);
    wandCount = addSaturated(wandCount, 1);
    writeWands(false);
}

void MergeGameData::addTemporalWand() {
    wandNumber = addSaturated(wandNumber, 1);
    wandCount = addSaturated(wandCount, 1);
    temporalWandTime = engine::now();
    writeWands(true);
}

bool MergeGameData::useWand() {
    updateWand(false);
    if (wandCount < 1) return false;
    --wandCount;
    store().setIntegerForKey("wc", wandCount);
    store().flush();
    notify(wandCallback);
    return true;
}

void MergeGameData::returnWand() {
    wandCount = std::min(wandCount, wandNumber - 1) + 1;
    updateWand(true);
}

void MergeGameData::updateWand(bool force) {
    // A temporary wand that is lent out expires only once a wand is back.
    if (wandNumber == WANDS_WITH_TEMPORAL && wandCount >= 1 &&
        engine::now() >= temporalWandTime + TEMPORAL_WAND_SECONDS) {
        --wandCount;
        wandNumber = WANDS_WITH_TEMPORAL - 1;
        temporalWandTime = 0;
        writeWands(true);
    } else if (force) {
        writeWands(true);
    }
}

// Food.

int MergeGameData::getFoodCount(int i) const { return inRange(i, ANIMAL_COUNT) ? foodCounts[i] : 0; }

void MergeGameData::addFoodCount(int i, int n) {
    if (!inRange(i, ANIMAL_COUNT)) return;
    foodCounts[i] = std::max(addSaturated(foodCounts[i], n), 0);
    store().setIntegerForKey(key("foo", i + 1), foodCounts[i]);
    notify(foodCallbacks[i], static_cast<int>(foodCounts[i]));
}

// Unlock states.

namespace {

/// Places of the dragon event's kinds in the second string: the first place and the levels of each type.
struct Mode2Range {
    int type, first, levels;
};
constexpr Mode2Range MODE2_UNLOCK_RANGES[] = {
    {ITEM_WISH, 0, 9}, {ITEM_FLOWER, 9, 9}, {ITEM_FOUNTAIN, 18, 9}, {ITEM_CHEST, 27, 3}, {ITEM_ENERGY, 30, 4}};

/// The first string holds 13 levels (0..12) of 12 indices (0..11) for every type.
constexpr int UNLOCK_LEVELS = 13;
constexpr int UNLOCK_INDICES = 12;
constexpr int MODE1_UNLOCK_TYPES = ITEM_GLASS + 1;

}  // namespace

int MergeGameData::unlockPosition(const MergeKind& kind, bool& second) {
    second = false;
    if (kind.type >= ITEM_NONE && kind.type < MODE1_UNLOCK_TYPES) {
        if (!inRange(kind.index, UNLOCK_INDICES) || !inRange(kind.level, UNLOCK_LEVELS)) return -1;
        return kind.type * UNLOCK_INDICES * UNLOCK_LEVELS + kind.index * UNLOCK_LEVELS + kind.level;
    }
    for (const Mode2Range& range : MODE2_UNLOCK_RANGES) {
        if (kind.type != range.type) continue;
        if (kind.level < 1 || kind.level > range.levels) return -1;
        second = true;
        return range.first + kind.level - 1;
    }
    return -1;
}

int MergeGameData::getItemUnlockState(const MergeKind& kind) const {
    bool second = false;
    int at = unlockPosition(kind, second);
    if (at < 0) return UNLOCK_SEEN;
    return (second ? itemUnlockStates2 : itemUnlockStates)[at] - '0';
}

bool MergeGameData::isItemUnlocked(const MergeKind& kind) const { return getItemUnlockState(kind) > UNLOCK_NEVER_MET; }

bool MergeGameData::isAnimalUnlocked(int index) const { return isItemUnlocked({ITEM_ANIMAL, index, 0}); }

int MergeGameData::getItemUnlockStateIndex2(const MergeKind& kind) const {
    bool second = false;
    int at = unlockPosition(kind, second);
    return second ? at : -1;
}

void MergeGameData::setItemUnlockState(const MergeKind& kind, int state) {
    bool second = false;
    int at = unlockPosition(kind, second);
    if (at < 0) return;
    state = std::clamp(state, UNLOCK_NEVER_MET, UNLOCK_SEEN);
    char* digits = second ? itemUnlockStates2 : itemUnlockStates;
    if (digits[at] - '0' >= state) return;
    digits[at] = static_cast<char>('0' + state);
    store().setStringForKey(second ? "ituns2" : "ituns", digits);
    store().flush();
    notify(unlockStateCallback);
    if (!second && state == UNLOCK_NEW) TaskManager::getInstance()->onDiscoverNewItem();
}

bool MergeGameData::hasNewlyUnlockItems(ARCHIVE_BUTTON_ITEM tab) const {
    auto isNew = [this](int type, int index, int level) {
        return getItemUnlockState({type, index, level}) == UNLOCK_NEW;
    };
    auto anyLevel = [&](int type, int index, int from, int to) {
        for (int level = from; level <= to; ++level) {
            if (isNew(type, index, level)) return true;
        }
        return false;
    };
    switch (tab) {
        case ARCHIVE_BUTTON_ANIMAL:
            // The next animal to free shows too.
            for (int j = 1; j <= std::min(topUnlockedAnimal, ANIMAL_COUNT - 1) + 1; ++j) {
                if (isNew(ITEM_ANIMAL, j, 0) || anyLevel(ITEM_UNLOCK, j, 1, unlockMaxLevelOf(j))) return true;
            }
            return false;
        case ARCHIVE_BUTTON_HOUSE:
            for (int i = 1; i <= ANIMAL_COUNT; ++i) {
                if (anyLevel(ITEM_HOUSE, i, 1, houseMaxLevelOf(i))) return true;
            }
            return false;
        case ARCHIVE_BUTTON_FOOD:
            for (int i = 1; i <= ANIMAL_COUNT; ++i) {
                if (isNew(ITEM_FOOD, i, 0) || anyLevel(ITEM_TREE, i, 1, 4)) return true;
            }
            return false;
        case ARCHIVE_BUTTON_CURRENCY:
            return anyLevel(ITEM_DIAMOND, 0, 1, 7) || anyLevel(ITEM_GOLD, 0, 1, 7) || anyLevel(ITEM_MAGICBALL, 0, 1, 5);
        case ARCHIVE_BUTTON_RESOURCE:
            for (int i = 1; i <= ANIMAL_COUNT; ++i) {
                if (anyLevel(ITEM_RESOURCE, i, 1, 3)) return true;
            }
            return false;
    }
    return false;
}

bool MergeGameData::hasNewlyUnlockItems() const {
    for (int tab = ARCHIVE_BUTTON_ANIMAL; tab <= ARCHIVE_BUTTON_RESOURCE; ++tab) {
        if (hasNewlyUnlockItems(static_cast<ARCHIVE_BUTTON_ITEM>(tab))) return true;
    }
    return false;
}

bool MergeGameData::hasNewlyUnlockItems2() const {
    return std::find(itemUnlockStates2, itemUnlockStates2 + ITEM_UNLOCK_STATES2, '1') !=
           itemUnlockStates2 + ITEM_UNLOCK_STATES2;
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
    if (!store().hasKey("time_rate")) return 7;
    int64_t since = engine::now() - clampStoredTime(store().getInt64ForKey("time_rate"));
    return static_cast<int>(std::clamp<int64_t>(since / 86400, INT32_MIN, INT32_MAX));
}

void GameData::setRateAbsDays() {
    store().setInt64ForKey("time_rate", engine::now());
    store().flush();
}

bool GameData::isRateClickOk() { return store().getBoolForKey("rateok", false); }

void GameData::clickRateOk() { store().setBoolForKey("rateok", true); }
