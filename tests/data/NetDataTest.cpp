// The cloud-save record: what is sent and when, its fields in order, and a restore that gives the same
// player back; a record cut short, a field list without commas, and the reset before another account.

#include <fstream>
#include <string>
#include <vector>

#include "DataTest.h"
#include "data/MergeGameState.h"

namespace {

using data_test::DataTest;

/// A board file with two bubbles: braces followed by commas inside the object.
const std::string BOARD = R"({"region":3,"bubbles":[{"x":1,"items":[2]},{"x":4,"items":[5]}],"cells":"0 1 2"})";

// Checks the round trip of the cloud record on an isolated store. A test sets up a player and a
// board file, takes the text from netRecord(), and cuts it into numbered fields with fieldList()
// and fieldsOf(). The other direction feeds such a field list to save_downloadData(), which writes
// keys into the store and leaves it to later loads to bring them into the singletons. The
// singletons, the store and the board file are shared state, so the order of saving, dropping and
// loading matters in these tests.
class NetDataTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // Nothing listens there: what is sent goes nowhere.
        ::setenv("HOOFHAVEN_CLOUD", "127.0.0.1:1", 1);
    }
    // The variable belongs to the whole process, so without unsetenv it would stay set for
    // whatever test runs next.
    void TearDown() override {
        ::unsetenv("HOOFHAVEN_CLOUD");
        DataTest::TearDown();
    }
    // Call this after the player is set up: the daily achievements look at the tutorial step and
    // the recorded day while loading.
    static void loadManagers() {
        TaskManager::getInstance()->load();
        DailyAchievementManager::getInstance()->load();
        RewardManager::getInstance()->load();
    }
    // The stream is a temporary, closed at the end of the statement, so the text is in the file
    // before the next line of a test reads it.
    void writeBoard() { std::ofstream(MergeGameStateBase::getPath(1)) << BOARD; }

    // A field counts once its comma is found, and text after the last comma is dropped: "a,b,c"
    // gives a and b. Empty fields are kept, so positions don't shift.
    static std::vector<std::string> fieldsOf(const std::string& list) {
        std::vector<std::string> fields;
        size_t at = 0;
        for (size_t comma; (comma = list.find(',', at)) != std::string::npos; at = comma + 1)
            fields.push_back(list.substr(at, comma - at));
        return fields;
    }
    /// The record's field list: what follows the board text and its comma.
    static std::string fieldList(const std::string& record) {
        // The board text has commas of its own, so the record can't be split from its start. The
        // expected prefix is rebuilt here, with each quote turned into an underscore as in the
        // record, and then cut off by its length.
        std::string board = BOARD;
        std::replace(board.begin(), board.end(), '"', '_');
        EXPECT_EQ(record.substr(0, board.size() + 1), board + ",");
        return record.substr(board.size() + 1);
    }
};

// Takes the two conditions in all four combinations: neither, account alone, board file alone,
// both. The last case alone may report a send.
TEST_F(NetDataTest, SendsOnlyWithAnAccountAndABoardFile) {
    MergeGameData& data = playerPastTutorial();
    EXPECT_FALSE(data.make_netdata());  // neither
    store().setStringForKey("username", "pony");
    EXPECT_FALSE(data.make_netdata());  // a fresh game: no board file yet
    writeBoard();
    store().deleteValueForKey("username");
    EXPECT_FALSE(data.make_netdata());
    store().setStringForKey("username", "pony");
    EXPECT_TRUE(data.make_netdata());
}

// Positions count from 0 and are the format itself: a stored record carries no names, so a field
// inserted in the middle would shift the meaning of those after it. The values set here differ
// from one another where possible, so that swapped fields show up.
TEST_F(NetDataTest, TheFieldsStandInTheirOrder) {
    MergeGameData& data = playerPastTutorial();
    writeBoard();
    store().setIntegerForKey("witch_level", 12);
    data.setGameCrownLevel(7);
    data.setGameExpCount(345);
    data.lastSignInTime = 1709985600;
    data.setDragonGiftClaimed(19);
    data.addFoodCount(10, 4);
    loadManagers();
    std::vector<std::string> f = fieldsOf(fieldList(data.netRecord()));
    ASSERT_EQ(f.size(), size_t{MergeGameData::NET_FIELD_COUNT});
    EXPECT_EQ(f[1], "1");
    EXPECT_EQ(f[4], "2");  // the building counter's default
    EXPECT_EQ(f[6], "7");
    EXPECT_EQ(f[7], "345");
    EXPECT_EQ(f[22], store().getStringForKey("walt", "0"));
    EXPECT_EQ(f[25], "1709985600");
    EXPECT_EQ(f[27], std::string(ITEM_UNLOCK_STATES, '0'));
    EXPECT_EQ(f[28].size(), size_t{ITEM_UNLOCK_STATES2});
    EXPECT_EQ(f[52], "1");  // dragon gift 19
    EXPECT_EQ(f[63], "4");  // food of animal 11
    std::string rewards;
    // Six goals of three fields each, as target, progress, bonus: the first goal gives 80,0,3 and
    // the last 1,0,5.
    for (int i = 117; i < 135; ++i)
        rewards += f[i] + ",";
    EXPECT_EQ(rewards, "80,0,3,20,0,3,30,0,2,30,0,2,15,0,2,1,0,5,");
    EXPECT_EQ(f[135], "12");
    // In the record an underscore stands for a quote of the board text, so the plain fields must
    // contain neither.
    for (const std::string& field : f)
        EXPECT_EQ(field.find_first_of("_\""), std::string::npos) << field;
}

// Values are changed away from their defaults and saved, then the store is emptied and refilled
// from the field list alone. The final comparison of whole records also covers the fields that
// have no check of their own.
TEST_F(NetDataTest, ARestoreGivesTheSamePlayerBack) {
    MergeGameData& data = playerPastTutorial();
    writeBoard();
    data.setGameCrownLevel(9);
    data.setGameExpCount(120);
    data.setGameGoldCount(5000);
    data.setGameDiamondCount(77);
    data.setActivityChecked(2, true);
    data.setCastleActivated(3);
    data.setItemUnlockState({2, 1, 4, 0, 0}, UNLOCK_SEEN);
    data.save();
    loadManagers();
    TaskManager::getInstance()->tasks[1].init(TASK_MERGE_OBJECTS, {}, 12);
    TaskManager::getInstance()->save();
    RewardManager::getInstance()->tasks[4].init(4, 45, 3, 4);
    RewardManager::getInstance()->save();
    DailyAchievementManager::getInstance()->achievements[5].progress = 3;
    DailyAchievementManager::getInstance()->achievements[5].claimed = true;
    DailyAchievementManager::getInstance()->save();
    store().setIntegerForKey("witch_level", 4);
    // Both are kept as separate strings, so the comparisons below don't depend on the player
    // object after forgetData().
    const std::string record = data.netRecord();
    const std::string unlocks = data.itemUnlockStates;

    // Another device: an empty store takes the field list.
    forgetData();
    // The path has to be asked of the store before the instance is destroyed. Just the store's
    // file goes; the board file stays, and the last check needs it because netRecord() puts its
    // text in front of the fields.
    std::filesystem::remove(store().path());
    engine::KeyValueStore::destroyInstance();
    MergeGameData::save_downloadData(fieldList(record).c_str());
    engine::KeyValueStore::destroyInstance();  // what was committed is all there is

    MergeGameData& back = *MergeGameData::getInstance();
    back.setDailyInformation(true);  // the same day here: the achievements aren't started over
    loadManagers();
    EXPECT_EQ(back.crownLevel, 9);
    EXPECT_EQ(back.expCount, 120);
    EXPECT_EQ(back.goldCount, 5000);
    EXPECT_EQ(back.diamondCount, 77);
    EXPECT_TRUE(back.activityChecked[2]);
    EXPECT_TRUE(back.castleActivated[2]);
    EXPECT_EQ(std::string(back.itemUnlockStates), unlocks);
    EXPECT_EQ(store().getIntegerForKey("witch_level", 1), 4);
    // The key numbers differ by manager: tasks[1] is kept under ts2, while goal 4 is kept under
    // rt4 and achievement 5 under ac5. The 12 passed to init() is the fifth number of the text.
    EXPECT_EQ(store().getStringForKey("ts2"), "8 0 0 0 12 0");
    EXPECT_EQ(store().getIntegerForKey("rt4"), 45);
    EXPECT_EQ(store().getIntegerForKey("rb4"), 4);
    EXPECT_EQ(store().getIntegerForKey("ac5"), 3);
    EXPECT_TRUE(store().getBoolForKey("af5"));
    EXPECT_EQ(back.netRecord(), record);
}

// Every case starts from -1, -1 and false, so a key that was not written can be told from one
// restored as 0. In the first text, 250 is followed by a comma and reaches "gol", but the 9 after
// it is not, so "dia" stays at -1.
TEST_F(NetDataTest, FieldsCutShortOrMalformed) {
    struct Case {
        const char* text;
        int gold;       // field 9
        int diamonds;   // field 10
        bool tutorial;  // field 1
    };
    const Case cases[] = {
        {"0,1,0,0,2,0,1,0,0,250,9", 250, -1, true},  // the last field has no comma: not restored
        {"0,1,0,0,2,0,1,0,0,12abc,-3,", 12, -3, true},
        {"0,7,0,0,2,0,1,0,0,,x,", 0, 0, true},  // any value but 0 is true; no digits give 0
        {"no comma at all", -1, -1, false},
    };
    for (const Case& c : cases) {
        store().setIntegerForKey("gol", -1);
        store().setIntegerForKey("dia", -1);
        store().setBoolForKey("fte", false);
        MergeGameData::save_downloadData(c.text);
        EXPECT_EQ(store().getIntegerForKey("gol"), c.gold) << c.text;
        EXPECT_EQ(store().getIntegerForKey("dia"), c.diamonds) << c.text;
        EXPECT_EQ(store().getBoolForKey("fte"), c.tutorial) << c.text;
    }
    // A null text must simply be accepted, so returning is the whole check.
    MergeGameData::save_downloadData(nullptr);
    MergeGameData::save_line(27, std::string(ITEM_UNLOCK_STATES, '2').c_str());
    EXPECT_EQ(store().getStringForKey("ituns"), std::string(ITEM_UNLOCK_STATES, '2'));
    MergeGameData::save_line(136, "9");  // beyond the record: only a flush
}

// The reset goes by key: most progress is erased, a few named keys survive. USERTYPE goes although
// username stays, and Duplicated goes although it is set in the same loop as keys that are kept.
TEST_F(NetDataTest, TheResetKeepsTheWitchTheTutorialSkipsAndTheBoard) {
    MergeGameData& data = playerPastTutorial();
    writeBoard();
    data.setGameGoldCount(900);
    data.setLotteryLastElected(8, true);
    data.save();
    for (const char* k : {"witch_level", "tutorialskip", "tutorialskip1", "Haloweenday", "Duplicated"})
        store().setIntegerForKey(k, 1);
    store().setStringForKey("USERTYPE", "guest");
    store().setStringForKey("username", "pony");
    // Saved first so that the task and goal keys exist; otherwise finding ts1 and rt0 absent
    // afterwards would prove nothing.
    TaskManager::getInstance()->save();
    RewardManager::getInstance()->save();
    data.reset_userdefault();
    store().flush();
    for (const char* k : {"gol", "fte", "lle8", "USERTYPE", "Duplicated", "ts1", "rt0", "ac0", "ds", "walt"})
        EXPECT_FALSE(store().hasKey(k)) << k;
    for (const char* k : {"witch_level", "tutorialskip", "tutorialskip1", "Haloweenday", "username"})
        EXPECT_TRUE(store().hasKey(k)) << k;
    EXPECT_EQ(data.goldCount, 900);  // memory stays
    EXPECT_TRUE(engine::FileUtils::isRegularFile(MergeGameStateBase::getPath(1)));
}

}  // namespace
