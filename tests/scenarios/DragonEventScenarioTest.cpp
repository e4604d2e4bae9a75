// The dragon event's board in the real game, played by scripts of hoofhaven-play: in by the right-hand
// column's dragon button at level 9, its own bars, a Back key that does nothing there, and home again; a new
// event that begins while the player is on the board wipes that board for good; and gifts handed to the main
// island wait there as bubbles. DragonVisitScenarioTest plays visits in this process.

#include "data/MergeGameState.h"
#include "items/BalanceTables.h"
#include "items/MergeItem.h"
#include "scenarios/DragonEventScenario.h"

namespace {

using namespace dragon_event;

pro::List<MergeKind> kinds(std::initializer_list<MergeKind> list) {
    pro::List<MergeKind> out;
    for (const MergeKind& k : list)
        out.add(k);
    return out;
}

TEST_F(DragonEventScenarioTest, InByTheDragonButtonAndHomeAgain) {
    fs::path data = levelNine("enter");
    std::string shot = (shots / "dragon-board.png").string();
    Result r =
        play(data, "720x1280", launch() + ENTER + "shot " + shot + "\ntree\nback\nwait 1\ntree\n" + HOME + "tree\n");
    ASSERT_EQ(r.status, 0) << r.output;
    std::vector<std::string> board = trees(r.output, "MergeGameScene2");
    ASSERT_EQ(board.size(), 2u) << r.output;
    for (const char* node : {"board [MergeBoard2]", "TopBar [", "btn_archive [", "node_return [", "node_shop ["})
        EXPECT_NE(board[0].find(node), std::string::npos) << node << "\n" << board[0];
    EXPECT_EQ(textIn(board[0], "node_return [", "title"), "Main Island");
    // Back is nobody's business here: no exit question, still the event's board.
    EXPECT_EQ(board[1].find("ExitDlg ["), std::string::npos) << board[1];
    std::vector<std::string> home = trees(r.output);
    ASSERT_EQ(home.size(), 1u) << r.output;
    EXPECT_NE(home[0].find("board [MergeBoard1]"), std::string::npos);
    EXPECT_TRUE(fs::exists(data / "state2.json")) << "the event's board was saved as it was left";
}

TEST_F(DragonEventScenarioTest, ANewEventBegunWhileOnTheBoardStartsFromAFreshBoard) {
    fs::path data = levelNine("wipe");
    // Six days on the board: the next window has begun by the time the player goes home, and the main
    // island wipes the old board as it opens. The board that is leaving must not write itself back.
    Result r = play(data, "720x1280", launch() + ENTER + "away 518400\nwait 2\n" + HOME + "tree\n");
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_EQ(trees(r.output).size(), 1u) << r.output;
    EXPECT_FALSE(fs::exists(data / "state2.json"));
}

TEST_F(DragonEventScenarioTest, GiftsForTheMainIslandWaitInItsSavedBoardAsBubbles) {
    fs::path data = levelNine("gifts");
    ASSERT_EQ(play(data, "720x1280", launch()).status, 0);
    const int64_t savedAt = readState(data)["lasttime"].GetInt64();
    MergeBoardInfo layout;
    layout.initWithText(readText(fs::path(realAssets) / "merge/map/1.txt"));
    const MergeKind dragon{ITEM_DRAGON, 0, 2, 0, 0}, fountain{ITEM_FOUNTAIN_MAX, 0, 1, 0, 0};
    withStore(data, [&] {
        // Two gifts, two bubbles, each with its own call's kinds.
        MergeGameState1 first, second;
        first.gameNumber = second.gameNumber = 1;
        EXPECT_TRUE(first.addBubbleToSavedBoard(layout, kinds({dragon})));
        EXPECT_TRUE(second.addBubbleToSavedBoard(layout, kinds({fountain, fountain})));
    });
    rapidjson::Document state = readState(data);
    ASSERT_TRUE(state.IsObject());
    EXPECT_EQ(state["lasttime"].GetInt64(), savedAt) << "the main island keeps its whole absence to catch up";
    const rapidjson::Value& bubbles = state["bubbles"];
    ASSERT_TRUE(bubbles.IsArray());
    ASSERT_EQ(bubbles.Size(), 2u);

    // The island finds both on its board.
    std::string shot = (shots / "dragon-gifts-home.png").string();
    Result r = play(data, "720x1280", launch() + "shot " + shot + "\ntree\n");
    ASSERT_EQ(r.status, 0) << r.output;
    std::vector<std::string> shown = trees(r.output);
    ASSERT_FALSE(shown.empty());
    size_t count = 0;
    for (size_t at = shown.back().find(" bubble ["); at != std::string::npos;
         at = shown.back().find(" bubble [", at + 1))
        ++count;
    EXPECT_EQ(count, 2u) << shown.back();

    // Without a saved board the gift goes on a fresh one from the layout, where the island starts anyway.
    fs::remove(data / "state1.json");
    withStore(data, [&] {
        MergeGameState1 state1;
        state1.gameNumber = 1;
        EXPECT_TRUE(state1.addBubbleToSavedBoard(layout, kinds({dragon})));
    });
    rapidjson::Document fresh = readState(data);
    ASSERT_TRUE(fresh.IsObject());
    ASSERT_TRUE(fresh["bubbles"].IsArray());
    EXPECT_EQ(fresh["bubbles"].Size(), 1u);
    EXPECT_EQ(fresh["region"].GetInt(), 1);
}

TEST_F(DragonEventScenarioTest, ADragonClaimedThereWaitsInABubbleOnTheMainIsland) {
    fs::path data = levelNine("dragon", 2);
    std::string shot = (shots / "dragon-gifts.png").string();
    Result r = play(data, "720x1280",
                    launch() + ENTER + "tap crown/btn\nwait 1\ntap 2/claim1\nwait 1\nshot " + shot +
                        "\ntap DragonGiftDlg/btn_close\nwait 1\n" + HOME + "tree\n");
    ASSERT_EQ(r.status, 0) << r.output;
    rapidjson::Document state = readState(data);
    ASSERT_TRUE(state.IsObject());
    const rapidjson::Value& bubbles = state["bubbles"];
    ASSERT_TRUE(bubbles.IsArray() && bubbles.Size() == 1) << r.output;
    ASSERT_EQ(bubbles[0]["contents"].Size(), 1u);
    MergeKind inside;
    unpackItemNumber(bubbles[0]["contents"][0].GetInt(), inside);
    EXPECT_TRUE(sameItem(inside, MergeKind{ITEM_DRAGON, 0, 1, 0, 0}));
    std::vector<std::string> home = trees(r.output);
    ASSERT_EQ(home.size(), 1u);
    EXPECT_NE(home[0].find(" bubble ["), std::string::npos) << home[0];
}

TEST_F(DragonEventScenarioTest, TheEventClosesAfterThreeDaysAndBeginsAfreshAfterSix) {
    fs::path data = levelNine("window", 4);
    Result r = play(data, "720x1280", launch() + "tree\naway 259200\nwait 2\ntree\naway 259200\nwait 2\ntree\n");
    ASSERT_EQ(r.status, 0) << r.output;
    std::vector<std::string> shown = trees(r.output);
    ASSERT_EQ(shown.size(), 3u) << r.output;
    EXPECT_NE(shown[0].find("btn_draon ["), std::string::npos) << "open on its first day";
    EXPECT_EQ(shown[1].find("btn_draon ["), std::string::npos) << "closed after three days";
    EXPECT_NE(shown[2].find("btn_draon ["), std::string::npos) << "open again after six";
    // The new event starts from nothing.
    withStore(data, [] { EXPECT_EQ(engine::KeyValueStore::getInstance()->getIntegerForKey("cr2", -1), 0); });
}

TEST_F(DragonEventScenarioTest, TwentyTripsThereAndBackLeaveNothingBehind) {
    fs::path data = levelNine("trips");
    std::string script = launch() + ENTER + HOME + "objects\n";
    for (int trip = 0; trip < 20; ++trip)
        script += std::string(ENTER) + HOME;
    script += "objects\n";
    Result r = play(data, "720x1280", script);
    ASSERT_EQ(r.status, 0) << r.output;
    std::regex count("objects (\\d+)");
    auto begin = std::sregex_iterator(r.output.begin(), r.output.end(), count);
    std::vector<long> counts;
    for (auto it = begin; it != std::sregex_iterator(); ++it)
        counts.push_back(std::stol((*it)[1]));
    ASSERT_EQ(counts.size(), 2u) << r.output;
    // Twenty more trips: not one object more for each.
    EXPECT_LT(counts[1] - counts[0], 20) << counts[0] << " then " << counts[1];
}

}  // namespace
