#pragma once
// One task (order) of the task bar: what to do, about which kind, how many times, and how far along.

#include <cstdint>
#include <string>
#include "data/ItemLevelLimits.h"

#include "data/MergeKind.h"

enum TASK_ID : int32_t {
    TASK_USE_WANDS = 0,
    TASK_MAKE_BUILDINGS = 1,
    TASK_GET_MAGIC_PROPS = 2,
    TASK_COLLECT_FOOD = 3,
    TASK_GET_CROP = 4,
    TASK_FEED_ANIMALS = 5,
    TASK_OPEN_CHESTS = 6,
    TASK_COLLECT_GOLD = 7,
    TASK_MERGE_OBJECTS = 8,
    TASK_MERGE_FIVE = 9,
    TASK_ATTACK_WITCH = 10,
    TASK_DEFEAT_WITCH = 11,
    TASK_DISCOVER_ITEMS = 12,
    TASK_SAVE_ANIMAL = 13,
    TASK_NONE = 14,  // an empty slot
};

constexpr int TASK_ID_COUNT = 14;

constexpr bool isTaskId(int id) { return id >= TASK_USE_WANDS && id < TASK_ID_COUNT; }

/// Display keys of the tasks, by id.
constexpr const char* gTaskNames[TASK_ID_COUNT] = {
    "Use wands",        "Make new bulidings", "Get magic props",    "Collect food",  "Get one crop",
    "Feeding animals",  "Open chests",        "Collect gold",       "Merge objects", "Merge 5 objects",
    "Attack the witch", "Defeat the witch",   "Discover new items", "Save animal"};

/// The two bonuses a finished task pays, by id: {bonus type, amount, bonus type, amount}, the types being
/// MergeBonusType 0 (gold) and 3 (experience).
constexpr int32_t gTaskBonus[TASK_ID_COUNT][4] = {
    // clang-format off
    {BONUS_GOLD, 10, BONUS_EXP, 5},   {BONUS_GOLD, 5, BONUS_EXP, 10},   {BONUS_GOLD, 2, BONUS_EXP, 10},
    {BONUS_GOLD, 10, BONUS_EXP, 10},  {BONUS_GOLD, 15, BONUS_EXP, 10},  {BONUS_GOLD, 15, BONUS_EXP, 10},
    {BONUS_GOLD, 15, BONUS_EXP, 10},  {BONUS_GOLD, 10, BONUS_EXP, 10},  {BONUS_GOLD, 10, BONUS_EXP, 10},
    {BONUS_GOLD, 15, BONUS_EXP, 15},  {BONUS_GOLD, 15, BONUS_EXP, 10},  {BONUS_GOLD, 100, BONUS_EXP, 10},
    {BONUS_GOLD, 15, BONUS_EXP, 10},  {BONUS_GOLD, 100, BONUS_EXP, 20},
    // clang-format on
};

/// A task line holds at most this many characters.
constexpr int TASK_LINE_SIZE = 255;

struct MergeTask {
    TASK_ID id = TASK_NONE;
    MergeKind kind;  // all zero for the merge, witch and discovery tasks
    int32_t target = 0;
    int32_t progress = 0;  // 0..target

    MergeTask() = default;
    MergeTask(TASK_ID id_, const MergeKind& kind_, int target_) { init(id_, kind_, target_); }
    void init(TASK_ID id_, const MergeKind& kind_, int target_);

    /// The task line "id type index level target progress" into a buffer of TASK_LINE_SIZE + 1 characters.
    void serialize(char* buffer) const;
    std::string serialize() const;
    /// Reads a task line; false (and maybe some fields read) unless it holds six integers with id 0..13,
    /// type 0..24, index 0..11, level >= 0, target >= 1 and progress >= 0. Progress is kept within target.
    bool parse(const char* text);
    void clear() { *this = MergeTask(); }
    void proceed(int n);
    bool isValid() const { return id != TASK_NONE && target > 0; }
    bool isDone() const { return isValid() && progress >= target; }
    /// The fixed icon of the merge, witch and discovery tasks; empty for the tasks about a kind, which
    /// show the kind's own picture, and for an empty slot.
    std::string getIconFilename() const;
};
