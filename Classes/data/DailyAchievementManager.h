#pragma once
// Eleven small goals that start again every day. The manager counts the events the tasks hand on, resets
// everything on the first load of a new day, and keeps the display order of the daily-achievement dialog,
// which pays the rewards and marks an achievement claimed.

#include <cstdint>
#include <functional>
#include <string>

enum DailyAchievementId : int32_t {
    DAILY_OPEN_GAME = 0,
    DAILY_MAKE_ANY_MERGES = 1,
    DAILY_MERGE_FIVE_OBJECTS = 2,
    DAILY_USE_MAGIC_STICK = 3,
    DAILY_COLLECT_FOODS = 4,
    DAILY_COMPLETE_ORDER = 5,
    DAILY_OPEN_CHESTS = 6,
    DAILY_COLLECT_GOLDS = 7,
    DAILY_BUY_ENERGY = 8,
    DAILY_WATCH_ADS = 9,
    DAILY_SPEND_DIAMOND = 10,
    DAILY_NONE = 11,  // an empty entry
};

constexpr int DAILY_ACHIEVEMENT_COUNT = 11;

/// Display keys, by id.
constexpr const char* gDailyAchieveNames[DAILY_ACHIEVEMENT_COUNT] = {
    "OpenGame",   "MakeAnyMerges", "MergeFiveObjects", "UseMagicStick", "CollectFoods", "CompleteOrder",
    "OpenChests", "CollectGolds",  "BuyEnergy",        "WatchAds",      "SpendDiamond"};
/// The day's target of each id.
constexpr int32_t gDailyAchieveTargetCounts[DAILY_ACHIEVEMENT_COUNT] = {1, 20, 5, 10, 9, 5, 5, 350, 10, 1, 25};

struct DailyAchievement {
    DailyAchievementId id = DAILY_NONE;
    int32_t target = 0;
    int32_t progress = 0;  // 0..target
    bool claimed = false;

    bool isClaimable() const { return progress >= target && !claimed; }
    void proceed(int n);
    void clear() {
        progress = 0;
        claimed = false;
    }
};

class DailyAchievementManager {
public:
    static DailyAchievementManager* getInstance();
    static DailyAchievementManager* _instance;
    ~DailyAchievementManager();

    /// Fresh entries; on a new day counts the open and saves, else (after the tutorial) reads the stored
    /// progress. Rebuilds the display order.
    void load();
    /// Writes the 22 keys, then flushes once.
    void save();
    /// Deletes the stored keys; memory stays.
    void clear();
    void clearHandlers() { progressCallback = nullptr; }
    /// The cloud-save section: "progress,claimed," for each id in order (also written to the log).
    std::string make_netdata() const;
    /// Restores field j of the section: even j the progress "ac" + j/2, odd j the claim "af" + j/2. No flush.
    static void save_netdata(int j, const char* field);
    void load_netData(const char*) {}
    /// Adds n to an unfinished achievement; calls back and saves. The display order stays.
    void updateDailyAchieve(DailyAchievementId id, int n);
    void resetAllTasks();
    /// Claimable achievements first, then those in progress, then the claimed ones.
    void sortTasks();

    DailyAchievement achievements[DAILY_ACHIEVEMENT_COUNT];
    DailyAchievement sortedAchievements[DAILY_ACHIEVEMENT_COUNT];
    std::function<void()> progressCallback;
    int32_t positions[DAILY_ACHIEVEMENT_COUNT] = {};  // display position of each id

private:
    DailyAchievementManager() = default;
};
