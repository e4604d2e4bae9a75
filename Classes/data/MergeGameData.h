#pragma once
// The player's data: levels and experience, currencies, wands, food, daily and weekly activity, shop and
// lottery clocks, sign-in, animals and castles, the collection book's unlock strings, tutorial flags and the
// dragon event. Every value has its own key in the key-value store; a value is read from its key at load and
// written back (and flushed) whenever it changes, unless an operation says otherwise.
//
// Scenes, boards, items and dialogs read the fields directly and change them only through the operations,
// whose change callbacks let the running scene and its bars redraw. The scene and its bars install the
// callbacks; every scene change drops them with clearHandlers(). A callback may clear the callbacks.
//
// Times are whole seconds since the epoch, kept in 64 bits and stored as decimal text.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "data/ItemLevelLimits.h"
#include "data/MergeKind.h"

/// Experience needed to leave crown level L, at index L - 1 (the 41st entry is never reached).
constexpr std::array<int32_t, 41> gExpLevelSteps = {
    20,   50,   50,   100,  150,  150,  450,  550,  650,  750,  900,  1100,  1200,    1400,
    1500, 1650, 1850, 1750, 1900, 2050, 2200, 2450, 2600, 2800, 3000, 3200,  3400,    3700,
    4000, 4300, 4600, 5000, 5500, 6000, 6500, 7700, 8400, 9100, 9800, 10500, 11500000};
/// Experience needed to leave dragon level L, at index L.
constexpr std::array<int32_t, 10> gDragonExpLevelSteps = {10, 30, 100, 300, 600, 1000, 2000, 3500, 5000, 10000};

constexpr int MAX_CROWN_LEVEL = 40;
constexpr int MAX_DRAGON_LEVEL = 10;
/// Energy of a new game.
constexpr int START_POWER = 80;
/// The tutorial runs while tutorialStep is at most this; a load sets 0 or TUTORIAL_ENDED.
constexpr int TUTORIAL_LAST_STEP = 16;
constexpr int TUTORIAL_ENDED = 17;
/// Owned wands with the temporary one; it expires after TEMPORAL_WAND_SECONDS.
constexpr int WANDS_WITH_TEMPORAL = 3;
constexpr int64_t TEMPORAL_WAND_SECONDS = 900;
constexpr int64_t SIGN_IN_INTERVAL = 86400;

constexpr int LOTTERY_SLOTS = 9;
constexpr int DAILY_ACTIVITY_REWARDS = 5;
constexpr int WEEKLY_ACTIVITY_REWARDS = 3;
constexpr int DRAGON_GIFTS = 20;
constexpr int MAX_DAILY_ACT = 100;
/// One digit per item kind: 25 types of 12 indices of 13 levels, and the 34 kinds of the dragon event.
constexpr int ITEM_UNLOCK_STATES = 3900;
constexpr int ITEM_UNLOCK_STATES2 = 34;

/// Digits of the unlock strings.
constexpr int UNLOCK_NEVER_MET = 0;
constexpr int UNLOCK_NEW = 1;
constexpr int UNLOCK_SEEN = 2;

/// Tabs of the collection book.
enum ARCHIVE_BUTTON_ITEM : int {
    ARCHIVE_BUTTON_ANIMAL = 0,
    ARCHIVE_BUTTON_HOUSE = 1,
    ARCHIVE_BUTTON_FOOD = 2,
    ARCHIVE_BUTTON_CURRENCY = 3,
    ARCHIVE_BUTTON_RESOURCE = 4,
};

class MergeGameData {
public:
    using Callback = std::function<void()>;
    using CountCallback = std::function<void(int)>;

    /// The one instance, loaded from the store on first use.
    static MergeGameData* getInstance();
    static MergeGameData* _instance;

    MergeGameData();
    ~MergeGameData();
    MergeGameData(const MergeGameData&) = delete;
    MergeGameData& operator=(const MergeGameData&) = delete;

    /// Loads every key again into this object (without the skipped-tutorial energy rule of a first load).
    void init_mergedata();
    /// Resets the fields in memory (callbacks included) and empties the day history; no flush.
    void clear();
    /// Writes the fields to their keys, then flushes once.
    void save();
    /// Drops every change callback, here and in the task, reward and daily managers.
    void clearHandlers();

    // Levels and currencies. Each writes its key, flushes and calls its callback.

    void setGameCrownLevel(int level);
    void addGameCrownLevel(int n);
    void setDragonLevel(int level);
    void addDragonLevel(int n);
    void setGameExpCount(int count);
    /// Adds experience; at most one crown level is gained per call.
    void addGameExpCount(int n);
    /// Adds dragon experience, with 15 % of n per dragon level from level 5 on.
    void addDragonExpCount(int n);
    void setPowerCount(int count);
    void addPowerCount(int n);
    void setGameGoldCount(int count);
    void addGameGoldCount(int n);
    void setGameDiamondCount(int count);
    /// A negative n is reported to the tasks as diamonds spent.
    void addGameDiamondCount(int n);
    void addMagicPercent(int n);

    // Daily and weekly activity, shop, lottery and gift clocks.

    /// dailyActCallback receives the old value.
    void setDailyActCount(int count);
    /// Keeps the count in 0..100.
    void addDailyActCount(int n);
    bool isNextWeek() const;
    int getWeeklyActCount() const;
    void addWeeklyActCount(int n);
    void setActivityChecked(int i, bool checked);
    void setWeeklyActivityChecked(int i, bool checked);
    void setLotteryLastElected(int i, bool elected);
    void setLastLotteryResetTime(int64_t t);
    void setLastShopEnergyFreeTime(int64_t t);
    /// Only a later time is taken.
    void setLastShopbuildingSilverBoxtime(int64_t t);
    void setLastPowerBonusTime(int64_t t);
    /// In memory only.
    void setLastAnimalGiftUpdateTime(int64_t t) { lastAnimalGiftUpdateTime = t; }
    void setAnimalGiftFinished(bool finished);
    int getEnergyADSCountToday();
    void addEneryADSCountToday(int n);
    int getEnergyWithCoinCountToday();
    void addEnergyWithCoinCountToday(int n);
    /// Both daily energy counts to 0 (the argument is not used).
    void setEnergyWithCoinCountAndADSToday(int);

    // Sign-in, animals, castles, tutorial and event flags.

    void onSignIn();
    bool isSignableNow() const;
    /// Raises topUnlockedAnimal to index (1..11).
    void onUnlockAnimal(int index);
    /// Castle of animal index 1..11 activated; written without a flush.
    void setCastleActivated(int index);
    bool isTutorialSkip();
    void setTutorialSkip();
    bool isTutorialSkip1();
    void setTutorialSkip1();
    void setFirstTutorialEnded();
    void setPlayTutorialShown();
    /// The building level counter of the task generator (default 2).
    int getMakeBuidling();
    void setMakeBuilding(int level);
    /// The magic-prop level counter of the task generator (default 0).
    int getGetProc();
    void setGetProc(int level);
    /// Starts a dragon event at time t: dragon level, experience, gifts and its unlock string start over.
    void resetDragonActivityStartTime(int64_t t);
    void setDragonGiftPurchased();
    void setDragonGiftClaimed(int i);
    /// Local 31 October and 1 November, unless the Halloween gift was taken.
    bool isHaloweenday();

    // Days: the day history "ds" holds a token for every day seen.

    /// Today's token is not in the history.
    bool todayIsNewDay();
    /// Adds today's token to the history (the argument is not used).
    void setDailyInformation(bool);
    /// ";YYYMMDD;" of a time: years since 1900, month 0..11 and day 1..31 of the local date.
    static std::string getDayToken(int64_t t);

    // Wands (each change writes its keys, flushes and calls wandCallback).

    void addStaticWand();
    void addTemporalWand();
    /// Takes an available wand; false (and nothing called) when none is.
    bool useWand();
    void returnWand();
    /// Expires the temporary wand 900 s after it came, once a wand is available; with force, writes and
    /// calls back even when nothing expired.
    void updateWand(bool force);

    // Food, by animal index - 1 (0..10). addFoodCount writes without a flush.

    int getFoodCount(int i) const;
    void addFoodCount(int i, int n);

    // Unlock states: '0' never met, '1' newly discovered, '2' seen in the collection book; they only rise.

    /// 0..2; 2 for a kind that has no place in the strings.
    int getItemUnlockState(const MergeKind& kind) const;
    bool isItemUnlocked(const MergeKind& kind) const;
    bool isAnimalUnlocked(int index) const;
    /// Place of a dragon-event kind in itemUnlockStates2, or -1.
    int getItemUnlockStateIndex2(const MergeKind& kind) const;
    void setItemUnlockState(const MergeKind& kind, int state);
    bool hasNewlyUnlockItems(ARCHIVE_BUTTON_ITEM tab) const;
    bool hasNewlyUnlockItems() const;
    bool hasNewlyUnlockItems2() const;

    // The cloud-save record (NetData.cpp): the mode-1 board file with its quotes turned into underscores,
    // ",", then 136 comma-ended fields of the player's values, the three managers' sections and the witch
    // level. The game sends it after every important change; a download gives it back.

    /// Builds the record and hands it to the cloud bridge; false when nothing was sent (no account name
    /// stored, or no mode-1 board file yet).
    bool make_netdata();
    /// The record as make_netdata sends it; empty when there is no mode-1 board file.
    std::string netRecord() const;
    /// From any thread: one make_netdata on the engine thread's next tick (making the instance first).
    static void upload_netdata();
    /// Restores a downloaded field list (the record without its board text): every complete field, in one
    /// commit. A text cut short restores only its complete fields.
    static void save_downloadData(const char* text);
    /// Restores field i into its key and flushes; an index outside 0..135 only flushes.
    static void save_line(int i, const char* field);
    /// Deletes the player's keys before another account's progress comes in; the fields in memory, the
    /// witch level, the tutorial skips and the board files stay. Commits with the next flush.
    void reset_userdefault();
    void load_netData(const char*) {}

    static constexpr int NET_FIELD_COUNT = 136;

    // The fields, in order. Read them directly; change them through the operations.

    int32_t crownLevel = 1;
    int32_t expCount = 0;
    int32_t powerCount = 0;
    int32_t goldCount = 0;
    int32_t diamondCount = 0;
    Callback levelUpCallback;
    Callback expCallback;
    Callback powerCallback;
    Callback goldCallback;
    Callback diamondCallback;
    int32_t dragonLevel = 0;
    int32_t dragonExpCount = 0;
    int32_t wandNumber = 0;
    int32_t wandCount = 0;
    int64_t temporalWandTime = 0;
    Callback wandCallback;
    int32_t foodCounts[ANIMAL_COUNT] = {};
    CountCallback foodCallbacks[ANIMAL_COUNT];
    int64_t lastShopbuildingSilverBoxtime = 0;
    int64_t lastShopEnergyFreeTime = 0;
    int32_t energyAdsCountToday = 0;
    int32_t energyWithCoinCountToday = 0;
    int64_t lastLotteryResetTime = 0;
    bool lotteryLastElected[LOTTERY_SLOTS] = {};
    int32_t dailyActCount = 0;
    int32_t weeklyActCount = 0;
    CountCallback dailyActCallback;
    int64_t weekStartTime = 0;
    bool activityChecked[DAILY_ACTIVITY_REWARDS] = {};
    bool weeklyActivityChecked[WEEKLY_ACTIVITY_REWARDS] = {};
    int64_t lastPowerBonusTime = 0;
    int64_t lastAnimalGiftUpdateTime = 0;
    bool animalGiftFinished = false;
    int32_t signInDays = 0;
    int64_t lastSignInTime = 0;
    int32_t topUnlockedAnimal = 0;
    bool castleActivated[ANIMAL_COUNT] = {};
    char itemUnlockStates[ITEM_UNLOCK_STATES + 1] = {};
    char itemUnlockStates2[ITEM_UNLOCK_STATES2 + 1] = {};
    Callback unlockStateCallback;
    int32_t magicPercent = 0;
    bool firstTutorialEnded = false;
    int32_t tutorialStep = 0;  // in memory only
    bool playTutorialShown = false;
    int64_t dragonActivityStartTime = 0;
    bool dragonGiftPurchased = false;
    bool dragonGiftClaimed[DRAGON_GIFTS] = {};

private:
    void load(bool firstLoad);
    /// Place of a kind in itemUnlockStates (or, with second, in itemUnlockStates2); -1 when it has none.
    static int unlockPosition(const MergeKind& kind, bool& second);
    void writeWands(bool withTime);
};

/// A second small store of the rate prompt, which nothing in the game asks for.
class GameData {
public:
    static GameData* getInstance();
    static GameData* _instance;
    ~GameData();

    /// Whole days since the time kept by setRateAbsDays; 7 when there is none.
    int getLastRateAbsDays();
    void setRateAbsDays();
    bool isRateClickOk();
    /// Written without a flush.
    void clickRateOk();
};
