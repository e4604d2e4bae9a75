/*
 * Counts progress towards the long-term goals and keeps each goal's target, progress and bonus in
 * the key-value store. Loading takes missing values from the default tables; updateRewardProgress
 * then moves one goal, calls the change callback and saves them all. Changes made directly on a
 * goal stay in memory until save runs.
 */
#include "data/RewardManager.h"

#include <algorithm>
#include <string>

#include "data/DataHelpers.h"
#include "data/MergeGameData.h"
#include "engine/storage/KeyValueStore.h"

RewardManager* RewardManager::_instance = nullptr;

namespace {
engine::KeyValueStore& store() { return *engine::KeyValueStore::getInstance(); }
std::string key(const char* prefix, int i) { return prefix + std::to_string(i); }
}  // namespace

void RewardTask::init(int index_, int target_, int progress_, int bonus_) {
    index = index_;
    target = target_;
    progress = progress_;
    bonus = bonus_;
}

void RewardTask::proceed(int n) { progress = std::clamp(addSaturated(progress, n), 0, std::max(target, 0)); }

void RewardTask::upgradeLevel() {
    if (index < 0 || index >= REWARD_GOAL_COUNT) return;
    bonus = addSaturated(bonus, 1);
    // Goal 0 goes from target 80 and bonus 3 to 180 and 4. Progress stays at 80, so the goal is
    // open again.
    target = addSaturated(target, gRewardTargetSteps[index]);
}

RewardManager* RewardManager::getInstance() {
    if (!_instance) _instance = new RewardManager();
    return _instance;
}

RewardManager::~RewardManager() {
    if (_instance == this) _instance = nullptr;
}

void RewardManager::load() {
    bool tutorial = MergeGameData::getInstance()->tutorialStep <= TUTORIAL_LAST_STEP;
    for (int i = 0; i < REWARD_GOAL_COUNT; ++i) {
        RewardTask& goal = tasks[i];
        goal.index = i;
        // At least 1, since a target of 0 would count as reached and block all progress.
        goal.target = std::max(store().getIntegerForKey(key("rt", i), gRewardTargetCounts[i]), 1);
        goal.progress = tutorial ? 0 : std::clamp(store().getIntegerForKey(key("rc", i), 0), 0, goal.target);
        goal.bonus = std::max(store().getIntegerForKey(key("rb", i), gRewardBonusDiamonds[i]), 0);
    }
}

void RewardManager::save() {
    for (int i = 0; i < REWARD_GOAL_COUNT; ++i) {
        store().setIntegerForKey(key("rt", i), tasks[i].target);
        store().setIntegerForKey(key("rc", i), tasks[i].progress);
        store().setIntegerForKey(key("rb", i), tasks[i].bonus);
    }
    store().flush();
}

void RewardManager::clear() {
    for (int i = 0; i < REWARD_GOAL_COUNT; ++i) {
        for (const char* prefix : {"rt", "rc", "rb"})
            store().deleteValueForKey(key(prefix, i));
    }
    store().flush();
}

void RewardManager::updateRewardProgress(int goal, int n) {
    if (goal < 0 || goal >= REWARD_GOAL_COUNT) return;
    if (MergeGameData::getInstance()->crownLevel < REWARD_FIRST_CROWN_LEVEL) return;
    RewardTask& task = tasks[goal];
    // A reached goal stops here, without callback or save, until its target is raised.
    if (task.progress >= task.target) return;
    task.proceed(n);
    // The callback runs before save, so changes it makes to the goals are stored as well.
    notify(changeCallback);
    save();
}
