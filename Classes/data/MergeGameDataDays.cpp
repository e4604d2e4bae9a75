// The player's days: the daily and weekly activity, the shop's, lottery's and gifts' clocks, sign-in, the
// tutorial's and events' flags, and the day history.

#include <algorithm>
#include <ctime>
#include <string>

#include "data/DataHelpers.h"
#include "data/MergeGameData.h"
#include "data/MergeGameDataStore.h"
#include "engine/core/Clock.h"
#include "pro/Util.h"

namespace {

// Breaks a time in seconds into the device's local calendar fields, so the days below turn at
// local midnight and a changed time zone can move a moment to another date. The C library counts
// tm_year from 1900 and tm_mon from 0, which getDayToken and isHaloweenday both depend on.
std::tm localTime(int64_t t) {
    auto seconds = static_cast<std::time_t>(t);
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return tm;
}

}  // namespace

using namespace game_data;

// Activity, shop, lottery and gift clocks.

void MergeGameData::setDailyActCount(int count) {
    // The old count is kept for the callback, which runs after the field and the store have taken
    // the new one.
    int old = dailyActCount;
    dailyActCount = count;
    store().setIntegerForKey("dac", dailyActCount);
    store().flush();
    notify(dailyActCallback, old);
}

void MergeGameData::addDailyActCount(int n) {
    int old = dailyActCount;
    // The limits hold on both sides: a negative n stops at 0 and a large one at MAX_DAILY_ACT. The
    // callback still runs when the clamped count came out the same.
    dailyActCount = std::clamp(addSaturated(dailyActCount, n), 0, MAX_DAILY_ACT);
    store().setIntegerForKey("dac", dailyActCount);
    store().flush();
    notify(dailyActCallback, old);
}

// Asks whether the week differs, not whether it is later, so a clock set back into an earlier week
// counts as well.
bool MergeGameData::isNextWeek() const { return !pro::Util::isSameWeek(weekStartTime, engine::now()); }

// A count from another week reads as 0 but stays in the field until addWeeklyActCount replaces it.
int MergeGameData::getWeeklyActCount() const { return isNextWeek() ? 0 : weeklyActCount; }

void MergeGameData::addWeeklyActCount(int n) {
    // The first addition in a new week replaces the old count and moves weekStartTime with it: 40
    // left from last week and 5 now give 5, not 45. If the time stayed behind, isNextWeek would
    // remain true and the next addition would wipe this one.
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
    // An index outside the rewards is ignored, which keeps the write below inside the array.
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
    // This clock only moves forward: an equal or earlier time changes nothing and writes nothing,
    // while the other clocks here take whatever time they are given.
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
    // The day stays new until setDailyInformation records it, and until then both counters fall
    // back to 0 on a read. Only the fields change here; the store keeps its values.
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
    // The same reset as in getEnergyADSCountToday, so whichever getter runs first on a new day
    // clears both counters.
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
    // Clears both counters in the fields and in the store, whatever the argument.
    energyAdsCountToday = energyWithCoinCountToday = 0;
    store().setIntegerForKey("ewcct", 0);
    store().setIntegerForKey("eact", 0);
    store().flush();
}

// Sign-in, animals, castles, tutorial and event flags.

void MergeGameData::onSignIn() {
    // Nothing here checks the interval, so callers have to ask isSignableNow first or one day
    // could count twice.
    signInDays = addSaturated(signInDays, 1);
    lastSignInTime = engine::now();
    store().setIntegerForKey("csd", signInDays);
    writeTime("lst", lastSignInTime);
    store().flush();
}

// The wait runs from the moment of the last sign-in, not from midnight.
bool MergeGameData::isSignableNow() const { return engine::now() >= lastSignInTime + SIGN_IN_INTERVAL; }

void MergeGameData::onUnlockAnimal(int index) {
    // Only the highest animal is kept: with 5 stored, unlocking 3 changes nothing.
    if (!isAnimalIndex(index) || index <= topUnlockedAnimal) return;
    topUnlockedAnimal = index;
    store().setIntegerForKey("tua", index);
    store().flush();
}

void MergeGameData::setCastleActivated(int index) {
    if (!isAnimalIndex(index)) return;
    // The array starts at 0 but the key keeps the animal's own number: castle 1 is place 0 and key
    // "ca1".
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

// An absent key reads 2; a negative stored value reads 0.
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
    // Starts the dragon event over. The fields and their keys are cleared together and flushed
    // once at the end, so the new start time goes out with the emptied progress.
    dragonActivityStartTime = t;
    dragonLevel = dragonExpCount = 0;
    dragonGiftPurchased = false;
    std::fill(std::begin(dragonGiftClaimed), std::end(dragonGiftClaimed), false);
    // Only the digits are filled; the end of the text after them has to stay, since the array is
    // stored as a C string below.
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
    // While this stored flag is true, the answer is no on every date.
    if (store().getBoolForKey("Haloweenday", false)) return false;
    std::tm today = localTime(engine::now());
    // Months count from 0, so 9 with 31 is 31 October, and 10 with 1 is 1 November.
    return (today.tm_mon == 9 && today.tm_mday == 31) || (today.tm_mon == 10 && today.tm_mday == 1);
}

// Days.

std::string MergeGameData::getDayToken(int64_t t) {
    // 5 March 2024 gives ";1240205;": the year since 1900, the month from 0, then the day. Stored
    // histories hold this form, so another format would make recorded days look new.
    std::tm day = localTime(t);
    char token[255];
    std::snprintf(token, sizeof token, ";%d%02d%02d;", day.tm_year, day.tm_mon, day.tm_mday);
    return token;
}

bool MergeGameData::todayIsNewDay() {
    return store().getStringForKey(DAY_HISTORY_KEY, "").find(getDayToken(engine::now())) == std::string::npos;
}

void MergeGameData::setDailyInformation(bool) {
    // Records today once; later calls on the same day find the token and return without writing.
    std::string history = store().getStringForKey(DAY_HISTORY_KEY, "");
    std::string token = getDayToken(engine::now());
    if (history.find(token) != std::string::npos) return;
    // Neighbouring tokens share their ';', so every token stays findable.
    history += history.empty() ? token : token.substr(1);
    // After ";1240205;" the next day adds "1240206;", giving ";1240205;1240206;", where a search
    // finds both full tokens.
    store().setStringForKey(DAY_HISTORY_KEY, history);
    store().flush();
}
