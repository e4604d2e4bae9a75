#pragma once
// Six long-term goals that pay diamonds and start again with a higher target each time they are claimed:
// merges, wand uses, feedings, opened boxes, discovered items and defeated witches. They count from crown
// level 6 on.

#include <cstdint>
#include <functional>
#include <string>

#include "data/MergeTask.h"

constexpr int REWARD_GOAL_COUNT = 6;
/// Goals count only from this crown level on.
constexpr int REWARD_FIRST_CROWN_LEVEL = 6;

/// The task whose events each goal counts.
constexpr TASK_ID gRewardTaskIds[REWARD_GOAL_COUNT] = {TASK_MERGE_OBJECTS, TASK_USE_WANDS,      TASK_FEED_ANIMALS,
                                                       TASK_OPEN_CHESTS,   TASK_DISCOVER_ITEMS, TASK_DEFEAT_WITCH};
constexpr int32_t gRewardTargetCounts[REWARD_GOAL_COUNT] = {80, 20, 30, 30, 15, 1};
/// Added to a goal's target at every claim.
constexpr int32_t gRewardTargetSteps[REWARD_GOAL_COUNT] = {100, 30, 30, 20, 15, 1};
constexpr int32_t gRewardBonusDiamonds[REWARD_GOAL_COUNT] = {3, 3, 2, 2, 2, 5};
/// The goal of each task id; -1 for none.
constexpr int32_t gRewardTaskIndices[TASK_ID_COUNT] = {1, -1, -1, -1, -1, 2, 3, -1, 0, -1, -1, 5, 4, -1};

struct RewardTask {
    int32_t index = 0;  // goal 0..5
    int32_t target = 0;
    int32_t progress = 0;  // 0..target
    int32_t bonus = 0;     // diamonds paid by the next claim

    void init(int index_, int target_, int progress_, int bonus_);
    void proceed(int n);
    /// After a claim: one diamond more and a higher target; the progress goes on counting. Memory only.
    void upgradeLevel();
};

class RewardManager {
public:
    static RewardManager* getInstance();
    static RewardManager* _instance;
    ~RewardManager();

    /// Reads the goals; during the tutorial their progress counts as 0.
    void load();
    /// Writes the 18 keys, then flushes once.
    void save();
    /// Deletes the stored keys; memory stays.
    void clear();
    void clearHandlers() { changeCallback = nullptr; }
    /// The cloud-save section: "target,progress,bonus," for each goal (also written to the log).
    std::string make_netdata() const;
    /// Restores field j of the section into "rt", "rc" or "rb" + j/3 (by j % 3). No flush.
    static void save_netdata(int j, const char* field);
    void load_netData(const char*) {}
    /// From crown level 6: adds n to a goal that isn't reached yet, calls back and saves.
    void updateRewardProgress(int goal, int n);

    RewardTask tasks[REWARD_GOAL_COUNT];
    std::function<void()> changeCallback;

private:
    RewardManager() = default;
};
