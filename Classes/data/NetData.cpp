// The cloud-save record: built from the mode-1 board file, the player's values, the three managers and the
// witch level, and taken apart again into the store when a download replaces the local progress.
//
// Field i of the record, counted from 0, each ended by a comma:
//   0..32    single values (the table below)
//   33..91   the dragon gifts, food, castles, lottery, daily and weekly activity, by their indices
//   92..113  the daily achievements, 114..116 the task lines, 117..134 the reward goals
//   135      the witch level

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "app/VellBridge.h"
#include "data/DailyAchievementManager.h"
#include "data/MergeGameData.h"
#include "data/MergeGameState.h"
#include "data/RewardManager.h"
#include "data/TaskManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"

namespace {

engine::KeyValueStore& store() { return *engine::KeyValueStore::getInstance(); }
std::string key(const char* prefix, int i) { return prefix + std::to_string(i); }

/// The standard decimal conversion: leading blanks and sign, then digits; none gives 0. Out of range
/// clamps instead of overflowing.
int decimal(const char* field) {
    if (!field) return 0;
    long long v = std::strtoll(field, nullptr, 10);
    // strtoll already stops at the 64-bit limits, and this narrows to int: "3000000000" gives
    // 2147483647.
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

/// Times travel as 32-bit decimal numbers.
std::string timeField(int64_t t) { return std::to_string(std::clamp<int64_t>(t, INT32_MIN, INT32_MAX)); }

enum class Kind { Int, Bool, Text };
struct Field {
    const char* key;
    Kind kind;
};

/// Fields 0..32: the key each restores into, and how.
constexpr Field SINGLE_FIELDS[] = {
    {"gc", Kind::Int},     {"fte", Kind::Bool},  {"ewcct", Kind::Int},  {"eact", Kind::Int},    {"mb", Kind::Int},
    {"mp", Kind::Int},     {"cro", Kind::Int},   {"exp", Kind::Int},    {"pow", Kind::Int},     {"gol", Kind::Int},
    {"dia", Kind::Int},    {"cr2", Kind::Int},   {"ex2", Kind::Int},    {"wn", Kind::Int},      {"wc", Kind::Int},
    {"dac", Kind::Int},    {"wac", Kind::Int},   {"csd", Kind::Int},    {"wt", Kind::Text},     {"lbst", Kind::Text},
    {"lseft", Kind::Text}, {"llrt", Kind::Text}, {"walt", Kind::Text},  {"lpbt", Kind::Text},   {"luagt", Kind::Text},
    {"lst", Kind::Text},   {"dst", Kind::Text},  {"ituns", Kind::Text}, {"ituns2", Kind::Text}, {"tua", Kind::Int},
    {"agf", Kind::Bool},   {"pts", Kind::Bool},  {"dgp", Kind::Bool}};
constexpr int SINGLE_COUNT = sizeof SINGLE_FIELDS / sizeof SINGLE_FIELDS[0];

/// Fields 33..91: runs of indexed bool or int keys; a run's keys count from `first`.
struct Run {
    const char* prefix;
    int count;
    // 1 for the runs kept by animal index, so their first key is "foo1" or "ca1"; 0 for the
    // others.
    int first;
    Kind kind;
};
constexpr Run RUNS[] = {{"dgc", DRAGON_GIFTS, 0, Kind::Bool},
                        {"foo", ANIMAL_COUNT, 1, Kind::Int},
                        {"ca", ANIMAL_COUNT, 1, Kind::Bool},
                        {"lle", LOTTERY_SLOTS, 0, Kind::Bool},
                        {"acd", DAILY_ACTIVITY_REWARDS, 0, Kind::Bool},
                        {"wacd", WEEKLY_ACTIVITY_REWARDS, 0, Kind::Bool}};

// Must equal SINGLE_COUNT plus the sum of the counts in RUNS, since restoreField hands everything
// from here on to the managers and only what lies below to the runs.
constexpr int DAILY_FIRST = 92;
constexpr int TASK_FIRST = DAILY_FIRST + 2 * DAILY_ACHIEVEMENT_COUNT;
constexpr int REWARD_FIRST = TASK_FIRST + TASK_SLOTS;
constexpr int WITCH_FIELD = REWARD_FIRST + 3 * REWARD_GOAL_COUNT;
static_assert(SINGLE_COUNT == 33);
static_assert(WITCH_FIELD == MergeGameData::NET_FIELD_COUNT - 1);

// Any number but 0 restores a Bool as true. A null field stores 0, false or an empty text.
void writeField(const Field& f, const char* field) {
    switch (f.kind) {
        case Kind::Int:
            store().setIntegerForKey(f.key, decimal(field));
            break;
        case Kind::Bool:
            store().setBoolForKey(f.key, decimal(field) != 0);
            break;
        case Kind::Text:
            store().setStringForKey(f.key, field ? field : "");
            break;
    }
}

/// Field i into its key, without a flush.
void restoreField(int i, const char* field) {
    // Later fields of a longer record are ignored. The tests below run from the highest section
    // down, so each needs only its lower bound.
    if (i < 0 || i > WITCH_FIELD) return;
    if (i < SINGLE_COUNT) return writeField(SINGLE_FIELDS[i], field);
    if (i >= WITCH_FIELD) return store().setIntegerForKey("witch_level", decimal(field));
    // The managers get an index counted from the start of their own section. These calls are
    // static and write keys only, so goals and tasks already in memory stay as they were.
    if (i >= REWARD_FIRST) return RewardManager::save_netdata(i - REWARD_FIRST, field);
    if (i >= TASK_FIRST) return TaskManager::save_netdata(i - TASK_FIRST, field);
    if (i >= DAILY_FIRST) return DailyAchievementManager::save_netdata(i - DAILY_FIRST, field);
    // j is the position inside the current run; each run that doesn't hold it takes its count off.
    // With j equal to DRAGON_GIFTS, the first run is passed, j becomes 0 and the key is "foo1".
    int j = i - SINGLE_COUNT;
    for (const Run& run : RUNS) {
        if (j < run.count) {
            std::string name = key(run.prefix, run.first + j);
            // Field keeps only the pointer, so name has to live until writeField returns.
            return writeField({name.c_str(), run.kind}, field);
        }
        j -= run.count;
    }
}

// The comma ends the field rather than separating two, and nothing is escaped: a field with a
// comma inside would shift every field after it on restore.
void add(std::string& out, const std::string& field) {
    out += field;
    out += ',';
}
// Callers write int64_t{n} because a plain int32_t converts equally well to int64_t and bool, and
// the call would be ambiguous.
void add(std::string& out, int64_t n) { add(out, std::to_string(n)); }
// The explicit std::string matters: a bare character pointer would prefer the bool overload, and
// this function would call itself without end. Callers wrap their character data for the same
// reason.
void add(std::string& out, bool b) { add(out, std::string(b ? "1" : "0")); }

}  // namespace

// Puts the board file first, then the fields in exactly the order restoreField expects. A value
// added, dropped or moved here needs the same change in the tables above.
std::string MergeGameData::netRecord() const {
    std::string path = MergeGameStateBase::getPath(1);
    // Without a saved board there is no record at all, and make_netdata uploads nothing.
    if (!engine::FileUtils::isRegularFile(path)) return {};
    // This is the board as last saved, so moves made since that save aren't in the record. Its own
    // commas stay in the text; field 0 starts after it.
    std::string record = engine::FileUtils::readFile(path);
    std::replace(record.begin(), record.end(), '"', '_');
    record += ',';

    auto& kv = store();
    add(record, int64_t{kv.getIntegerForKey("gc", 0)});
    add(record, firstTutorialEnded);
    // Fields 2 to 17, in the order of SINGLE_FIELDS. "mb" has to be read from the store in the
    // middle of the list to land at field 4.
    for (int32_t n : {energyWithCoinCountToday, energyAdsCountToday, kv.getIntegerForKey("mb", 2), magicPercent,
                      crownLevel, expCount, powerCount, goldCount, diamondCount, dragonLevel, dragonExpCount,
                      wandNumber, wandCount, dailyActCount, weeklyActCount, signInDays})
        add(record, int64_t{n});
    for (int64_t t : {temporalWandTime, lastShopbuildingSilverBoxtime, lastShopEnergyFreeTime, lastLotteryResetTime})
        add(record, timeField(t));
    // Field 22 stands between the times because its key does so in the table. It is stored as text
    // and copied unchanged.
    add(record, kv.getStringForKey("walt", "0"));
    for (int64_t t : {lastPowerBonusTime, lastAnimalGiftUpdateTime, lastSignInTime, dragonActivityStartTime})
        add(record, timeField(t));
    add(record, std::string(itemUnlockStates));
    add(record, std::string(itemUnlockStates2));
    add(record, int64_t{topUnlockedAnimal});
    add(record, animalGiftFinished);
    add(record, playTutorialShown);
    add(record, dragonGiftPurchased);
    // From here to the weekly activity the loops follow RUNS, and each array must have as many
    // entries as its run counts.
    for (bool b : dragonGiftClaimed)
        add(record, b);
    for (int32_t n : foodCounts)
        add(record, int64_t{n});
    for (bool b : castleActivated)
        add(record, b);
    for (bool b : lotteryLastElected)
        add(record, b);
    for (bool b : activityChecked)
        add(record, b);
    for (bool b : weeklyActivityChecked)
        add(record, b);
    // The sections already end each field with a comma, so they are appended without add, which
    // would insert an empty field.
    record += DailyAchievementManager::getInstance()->make_netdata();
    record += TaskManager::getInstance()->make_netdata();
    record += RewardManager::getInstance()->make_netdata();
    add(record, int64_t{kv.getIntegerForKey("witch_level", 1)});
    return record;
}

// True means only that the record was handed to upload_data, not that it arrived. False means no
// user name or no saved board.
bool MergeGameData::make_netdata() {
    std::string account = store().getStringForKey("username", "");
    if (account.empty()) return false;
    std::string record = netRecord();
    if (record.empty()) return false;
    engine::log("cloud record: {} bytes", record.size());
    VellBridge::upload_data(account, record);
    return true;
}

void MergeGameData::upload_netdata() {
    // Builds the record on the main thread instead of the caller's; the result of make_netdata is
    // dropped.
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(
        [] { MergeGameData::getInstance()->make_netdata(); });
}

// The text must start at field 0, without the board that netRecord puts in front, because every
// comma counts as the end of a field. Text after the last comma is dropped: "5,1,7" restores "gc"
// as 5 and "fte" as true, and ignores the 7.
void MergeGameData::save_downloadData(const char* text) {
    if (!text) return;
    std::string_view rest(text);
    int i = 0;
    for (size_t comma = rest.find(','); comma != std::string_view::npos; comma = rest.find(',')) {
        restoreField(i++, std::string(rest.substr(0, comma)).c_str());
        rest.remove_prefix(comma + 1);
    }
    // One flush for the whole record. Only the store has changed; a manager that saves before it
    // loads again writes its old values over the restored ones.
    store().flush();
}

void MergeGameData::save_line(int i, const char* field) {
    restoreField(i, field);
    store().flush();
}

void MergeGameData::reset_userdefault() {
    auto& kv = store();
    for (const char* name : {"ds", "USERTYPE"})
        kv.deleteValueForKey(name);
    // Walking the restore tables means a key added there is also deleted here.
    for (const Field& f : SINGLE_FIELDS)
        kv.deleteValueForKey(f.key);
    for (const Run& run : RUNS) {
        for (int j = 0; j < run.count; ++j)
            kv.deleteValueForKey(key(run.prefix, run.first + j));
    }
    DailyAchievementManager::getInstance()->clear();
    TaskManager::getInstance()->clear();
    // This clear flushes, so the deletions above can reach the disk before the restore commits.
    // That is why the order of the last step counts.
    RewardManager::getInstance()->clear();
    // Last, and left to the restore's commit: should the restore never be committed, the next start still
    // knows the account changed and resets again.
    kv.deleteValueForKey("Duplicated");
}

// The managers' sections.

std::string DailyAchievementManager::make_netdata() const {
    std::string section;
    for (const DailyAchievement& a : achievements) {
        add(section, int64_t{a.progress});
        add(section, a.claimed);
    }
    engine::log("daily achievements: {}", section);
    return section;
}

// Even j is a progress and odd j a claimed flag, as make_netdata writes them: field 97 arrives as
// j = 5 and goes to "af2".
void DailyAchievementManager::save_netdata(int j, const char* field) {
    if (j < 0 || j >= 2 * DAILY_ACHIEVEMENT_COUNT) return;
    if (j % 2)
        store().setBoolForKey(key("af", j / 2), decimal(field) != 0);
    else
        store().setIntegerForKey(key("ac", j / 2), decimal(field));
}

std::string TaskManager::make_netdata() const {
    std::string section;
    for (const MergeTask& task : tasks)
        add(section, task.serialize());
    engine::log("tasks: {}", section);
    return section;
}

void TaskManager::save_netdata(int j, const char* field) {
    if (j < 0 || j >= TASK_SLOTS) return;
    // Slot keys count from 1, so field 114 goes to "ts1". The line is stored unchecked.
    store().setStringForKey(key("ts", j + 1), field ? field : "");
}

std::string RewardManager::make_netdata() const {
    std::string section;
    for (const RewardTask& goal : tasks) {
        add(section, int64_t{goal.target});
        add(section, int64_t{goal.progress});
        add(section, int64_t{goal.bonus});
    }
    engine::log("reward goals: {}", section);
    return section;
}

void RewardManager::save_netdata(int j, const char* field) {
    if (j < 0 || j >= 3 * REWARD_GOAL_COUNT) return;
    static constexpr const char* PREFIXES[] = {"rt", "rc", "rb"};
    // Three fields for each goal: field 121 arrives as j = 4, which is remainder 1 of goal 1, so
    // "rc1".
    store().setIntegerForKey(key(PREFIXES[j % 3], j / 3), decimal(field));
}
