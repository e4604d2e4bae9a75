/*
 * Counts progress towards the daily goals and keeps it in the key-value store. load() has to come
 * first: until then each target is 0, so updateDailyAchieve() takes every goal as finished and
 * ignores the event. Afterwards an event raises one entry, calls the callback and saves. The
 * display order is a sorted copy, which changes only when sortTasks() runs.
 */
#include "data/DailyAchievementManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/DataHelpers.h"
#include "data/MergeGameData.h"
#include "engine/storage/KeyValueStore.h"

DailyAchievementManager* DailyAchievementManager::_instance = nullptr;

namespace {
engine::KeyValueStore& store() { return *engine::KeyValueStore::getInstance(); }
std::string progressKey(int i) { return "ac" + std::to_string(i); }
std::string claimedKey(int i) { return "af" + std::to_string(i); }
}  // namespace

// Progress stops at the target: 18 of 20 plus 5 gives 20. The sum is saturated so a huge n can't
// wrap, and the upper bound is kept at 0 or more because std::clamp needs its bounds in order.
void DailyAchievement::proceed(int n) { progress = std::clamp(addSaturated(progress, n), 0, std::max(target, 0)); }

DailyAchievementManager* DailyAchievementManager::getInstance() {
    if (!_instance) _instance = new DailyAchievementManager();
    return _instance;
}

DailyAchievementManager::~DailyAchievementManager() {
    // A later getInstance() then builds a new manager, which needs its own load().
    if (_instance == this) _instance = nullptr;
}

void DailyAchievementManager::load() {
    MergeGameData& data = *MergeGameData::getInstance();
    bool newDay = data.todayIsNewDay();
    for (int i = 0; i < DAILY_ACHIEVEMENT_COUNT; ++i) {
        DailyAchievement& entry = achievements[i];
        entry = {static_cast<DailyAchievementId>(i), gDailyAchieveTargetCounts[i], 0, false};
        // On a new day, or before the tutorial is over, the stored values are left unread and the
        // entries stay at zero.
        if (!newDay && data.tutorialStep > TUTORIAL_LAST_STEP) {
            // The stored value is held to today's target, so a damaged or outdated one can't
            // exceed it.
            entry.progress = std::clamp(store().getIntegerForKey(progressKey(i), 0), 0, entry.target);
            entry.claimed = store().getBoolForKey(claimedKey(i), false);
        }
    }
    if (newDay) {
        achievements[DAILY_OPEN_GAME].proceed(1);
        // Overwrites the previous day's values, which the next load of the same day would
        // otherwise read.
        save();
    }
    sortTasks();
}

void DailyAchievementManager::save() {
    for (int i = 0; i < DAILY_ACHIEVEMENT_COUNT; ++i) {
        store().setIntegerForKey(progressKey(i), achievements[i].progress);
        store().setBoolForKey(claimedKey(i), achievements[i].claimed);
    }
    store().flush();
}

// A later save() writes the keys again from the entries still in memory.
void DailyAchievementManager::clear() {
    for (int i = 0; i < DAILY_ACHIEVEMENT_COUNT; ++i) {
        store().deleteValueForKey(progressKey(i));
        store().deleteValueForKey(claimedKey(i));
    }
    store().flush();
}

void DailyAchievementManager::updateDailyAchieve(DailyAchievementId id, int n) {
    if (id < 0 || id >= DAILY_ACHIEVEMENT_COUNT) return;
    DailyAchievement& entry = achievements[id];
    // A finished goal causes neither a callback nor a write to the store.
    if (entry.progress >= entry.target) return;
    entry.proceed(n);
    notify(progressCallback);
    save();
}

void DailyAchievementManager::resetAllTasks() {
    // Only progress and claim are reset; id and target stay, so no load() is needed.
    for (DailyAchievement& entry : achievements)
        entry.clear();
    save();
}

// A selection sort by swaps, so entries of the same group may change their order. For claimed, in
// progress, claimable the first pass gives claimable, claimed, in progress, and the second swaps
// the last two.
void DailyAchievementManager::sortTasks() {
    std::copy(std::begin(achievements), std::end(achievements), std::begin(sortedAchievements));
    auto& sorted = sortedAchievements;
    for (int i = 0; i < DAILY_ACHIEVEMENT_COUNT; ++i) {
        if (sorted[i].isClaimable()) continue;
        for (int j = i + 1; j < DAILY_ACHIEVEMENT_COUNT; ++j) {
            // Nothing ranks higher, so place i is settled. An in-progress entry swapped in earlier
            // does not end the scan, as a claimable one may still follow.
            if (sorted[j].isClaimable()) {
                std::swap(sorted[i], sorted[j]);
                break;
            }
            if (sorted[j].claimed) continue;
            // In progress: it goes before a finished (claimed) entry.
            if (sorted[i].progress >= sorted[i].target) std::swap(sorted[i], sorted[j]);
        }
    }
    // Inverts the sorted list: if id 4 stands first, positions[4] is 0. The range test keeps an
    // empty entry, whose id is 11, from writing past the array.
    for (int k = 0; k < DAILY_ACHIEVEMENT_COUNT; ++k) {
        int id = sorted[k].id;
        if (id >= 0 && id < DAILY_ACHIEVEMENT_COUNT) positions[id] = k;
    }
}
