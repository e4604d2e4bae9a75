// Plays the animal dialogs by touches in the real game: the alpaca fed from its dialog after buying the
// missing pumpkin for diamonds, finished for free and claimed; the panda fed after a video brings its food,
// finished for a diamond and claimed; then a cage tapped for its key and opened by that key, with the
// celebration that pays the freed animal's reward. The dialogs are shot in three languages and on a tall and
// a wide screen.

#include <rapidjson/document.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "PlayScenario.h"
#include "ScenarioHelpers.h"

namespace {

using namespace scenario;

// The first region of the island as its map lays it out: the alpaca's cage and three keys.
constexpr int ALPACA_ROW = 55, ALPACA_COL = 7;
constexpr int PANDA_ROW = 59, PANDA_COL = 7;
constexpr int CAGE_ROW = 58, CAGE_COL = 8;
constexpr int KEY_ROW = 59, KEY_COL = 8;

class FeedingScenarioTest : public PlayScenarioTest {
protected:
    /// With the Java side, whose rewarded videos pay a moment after they are asked for.
    void SetUp() override {
        PlayScenarioTest::SetUp();
        java = true;
    }
    /// A player past the tutorial with some diamonds, one pumpkin, the pumpkin and the panda's food known,
    /// on a board with the alpaca and the panda hungry, the sloth caged and the sloth's magic key beside it.
    fs::path prepared(const std::string& name, int language = 0) {
        fs::path data = freshData(name, {MergeTask(TASK_MERGE_OBJECTS, {}, 30)});
        auto* files = engine::FileUtils::getInstance();
        std::string before = files->getWritablePath();
        files->setWritablePath(data.string());
        auto& store = *engine::KeyValueStore::getInstance();
        store.setIntegerForKey("cur_lang_index", language);
        MergeGameData* player = MergeGameData::getInstance();
        player->setGameDiamondCount(DIAMONDS);
        player->addFoodCount(0, 1);
        player->setItemUnlockState({ITEM_FOOD, 1, 0, 0, 0}, 2);
        player->setItemUnlockState({ITEM_FOOD, 6, 0, 0, 0}, 2);
        store.flush();
        delete TaskManager::_instance;
        delete MergeGameData::_instance;
        // A crown level that shows the bottom bar.
        store.setIntegerForKey("cro", CROWN_LEVEL);
        store.flush();
        engine::KeyValueStore::destroyInstance();
        files->setWritablePath(before);

        // A first run leaves the board's state file, which the test then arranges.
        Result first = play(data, "720x1280", launch() + "wait 1\n");
        EXPECT_EQ(first.status, 0) << first.output;
        arrangeState(data, [](rapidjson::Document& state) {
            setSavedKind(state, ALPACA_ROW, ALPACA_COL, {ITEM_ANIMAL, 1, 0, 0, 30});
            setSavedKind(state, PANDA_ROW, PANDA_COL, {ITEM_ANIMAL, 6, 0, 0, 30});
            setSavedKind(state, CAGE_ROW, CAGE_COL, {ITEM_CAGE, 2, 1, 0, 0});
            setSavedKind(state, KEY_ROW, KEY_COL, {ITEM_UNLOCK, 2, 4, 0, 0});
        });
        return data;
    }
    std::string shot(const std::string& name) {
        return "shot " + (shots / ("feeding-" + name + ".png")).string() + "\n";
    }

    static constexpr int DIAMONDS = 50;
    static constexpr int CROWN_LEVEL = 3;
};

/// The number a Text node shows after a line of the tree.
int numberIn(const std::string& tree, const std::string& after, const std::string& name) {
    return std::atoi(textIn(tree, after, name).c_str());
}

TEST_F(FeedingScenarioTest, FeedBuyFinishClaimAndFreeAnAnimal) {
    fs::path data = prepared("play");
    std::string script = launch();
    // The alpaca wants two pumpkins and has one: Feed opens the purchase of the missing one.
    script += "tap-cell " + cellArgs(ALPACA_ROW, ALPACA_COL) + "\nwait 0.5\ntree\n" + shot("alpaca");
    script += "tap FeedingDlg/btn_feed\nwait 0.5\ntree\n" + shot("buy");
    script += "tap BuyFoodDlg/btn_diamond\nwait 0.5\ntree\n";
    // Now it has both: fed, it eats for 30 s, which may be skipped for free, and its meal is claimed.
    script += "tap FeedingDlg/btn_feed\nwait 1\ntree\n" + shot("eating");
    script += "tap FeedingDlg/btn_free\nwait 0.5\ntree\n";
    script += "tap FeedingDlg/btn_claim\nwait 1\ntree\n";
    // The panda, from the bottom bar's Feeding button and the panda's head: its food comes with a video.
    script += "tap BottomBar/3/btn\nwait 0.5\n";
    script += "tap animal_state/6/btn\nwait 0.3\ntree\n";
    script += "tap FeedingDlg/btn_feed\nwait 0.5\n";
    script += "tap BuyFoodDlg/btn_claim\n";
    // The video plays on the Java side for most of a second of real time, while the game runs on; Feed is
    // reachable again once the video has paid and the purchase has closed.
    script += "wait 1800\ntap FeedingDlg/btn_feed\nwait 1\ntree\n" + shot("diamond");
    script += "tap FeedingDlg/btn_diamond\nwait 0.5\ntree\n";
    script += "tap FeedingDlg/btn_claim\nwait 1\ntree\n";
    // The sloth's cage shows the key that frees it; tapped, the key flies to it and it is freed.
    script += "tap-cell " + cellArgs(CAGE_ROW, CAGE_COL) + "\nwait 0.5\ntree\n" + shot("unlock");
    script += "tap AnimalUnlockDlg/btn_ok\nwait 0.5\n";
    script += "tap-cell " + cellArgs(KEY_ROW, KEY_COL) + "\nwait 4\ntree\n" + shot("completed");
    script += "tap AnimalCompletedDlg/btn_click\nwait 3\ntree\n";
    Result r = play(data, "720x1280", script);
    ASSERT_EQ(r.status, 0) << r.output;
    std::vector<std::string> seen = trees(r.output);
    ASSERT_EQ(seen.size(), 13u) << r.output;
    const std::string& alpaca = seen[0];
    EXPECT_NE(alpaca.find("FeedingDlg"), std::string::npos);
    EXPECT_EQ(textIn(alpaca, "getted_fruit [", "label"), "1/2");
    EXPECT_EQ(textIn(alpaca, "reward [", "lbl_cnt1"), "x1");
    // One pumpkin short: 3 diamonds.
    EXPECT_EQ(textIn(seen[1], "btn_diamond [", "lbl_cnt"), "3");
    EXPECT_EQ(textIn(seen[1], "BuyFoodDlg", "lbl_cn"), "1");
    EXPECT_EQ(seen[2].find("BuyFoodDlg"), std::string::npos);
    EXPECT_EQ(textIn(seen[2], "getted_fruit [", "label"), "2/2");
    EXPECT_EQ(numberIn(seen[2], " diamond [", "lbl_cnt"), DIAMONDS - 3);
    EXPECT_TRUE(boxOf(seen[3], "btn_free").has_value()) << "30 s left: the meal ends for free";
    EXPECT_EQ(textIn(seen[3], "fruit [", "label"), "0") << "both pumpkins eaten";
    EXPECT_TRUE(boxOf(seen[4], "btn_claim").has_value());
    EXPECT_EQ(seen[5].find("FeedingDlg"), std::string::npos) << "Claim closes the dialog";
    // The panda's food came with the video: two of it, for nothing.
    EXPECT_TRUE(boxOf(seen[6], "btn_feed").has_value());
    EXPECT_EQ(textIn(seen[6], "getted_fruit [", "label"), "0/2");
    EXPECT_EQ(textIn(seen[6], "reward [", "lbl_cnt1"), "x2") << "the panda pays two gold";
    EXPECT_TRUE(boxOf(seen[7], "btn_diamond", "reward [").has_value()) << "90 s left: diamonds finish it";
    EXPECT_EQ(textIn(seen[7], "btn_diamond [", "label"), "1");
    EXPECT_TRUE(boxOf(seen[8], "btn_claim").has_value());
    EXPECT_EQ(numberIn(seen[8], " diamond [", "lbl_cnt"), DIAMONDS - 4);
    EXPECT_EQ(seen[9].find("FeedingDlg"), std::string::npos);
    // The cage: the sloth and its magic key.
    EXPECT_NE(seen[10].find("AnimalUnlockDlg"), std::string::npos);
    EXPECT_EQ(textIn(seen[10], "AnimalUnlockDlg", "title"), "Sloth");
    // Freed: the celebration shows the sloth's reward, and pays it once tapped.
    EXPECT_NE(seen[11].find("AnimalCompletedDlg"), std::string::npos) << seen[11];
    EXPECT_EQ(textIn(seen[11], "rewards_3", "lbl_cnt1"), "40");
    EXPECT_EQ(textIn(seen[11], "rewards_3", "lbl_cnt2"), "10");
    EXPECT_EQ(textIn(seen[11], "rewards_3", "lbl_cnt3"), "15");
    EXPECT_EQ(seen[12].find("AnimalCompletedDlg"), std::string::npos);
    EXPECT_EQ(numberIn(seen[12], " diamond [", "lbl_cnt"), DIAMONDS - 4 + 10);
    rapidjson::Document state = readState(data);
    EXPECT_EQ(savedKind(state, CAGE_ROW, CAGE_COL).type, ITEM_ANIMAL);
    EXPECT_EQ(savedKind(state, PANDA_ROW, PANDA_COL).extra, 0) << "the panda's meal was claimed";
}

TEST_F(FeedingScenarioTest, EveryDialogInThreeLanguagesAndThreeShapes) {
    struct Look {
        const char* language;
        int index;
        const char* screen;
    } looks[] = {{"en", 0, "720x1280"}, {"de", 2, "720x1560"}, {"jp", 1, "1280x720"}, {"de", 2, "960x1280"}};
    for (const Look& look : looks) {
        std::string what = std::string(look.language) + "-" + look.screen;
        SCOPED_TRACE(what);
        fs::path data = prepared(what, look.index);
        std::string script = launch();
        script += "tap-cell " + cellArgs(ALPACA_ROW, ALPACA_COL) + "\nwait 0.5\n" + shot(what + "-feeding");
        script += "tap FeedingDlg/btn_feed\nwait 0.5\n" + shot(what + "-buyfood") + "back\nwait 0.5\n";
        script += "tap animal_state/6/btn\nwait 0.3\ntap FeedingDlg/btn_feed\nwait 0.5\n";
        script += "tap BuyFoodDlg/btn_diamond\nwait 0.5\ntap FeedingDlg/btn_feed\nwait 1\n" + shot(what + "-price");
        script += "back\nwait 0.5\ntap-cell " + cellArgs(CAGE_ROW, CAGE_COL) + "\nwait 0.5\n" + shot(what + "-unlock");
        script += "back\nwait 0.5\ntap-cell " + cellArgs(KEY_ROW, KEY_COL) + "\nwait 4\n" + shot(what + "-completed");
        script += "back\nwait 1\n";
        Result r = play(data, look.screen, script);
        EXPECT_EQ(r.status, 0) << r.output;
    }
}

}  // namespace
