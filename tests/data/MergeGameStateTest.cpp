// The board state file: a fresh state, the exact text of a save, loading it back, locked regions, older
// files, and files that are damaged, impossible or can't be written.

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

#include "DataTest.h"
#include "data/MergeGameState.h"

namespace {

using data_test::DataTest;
using data_test::FakeBoard;

constexpr int GOLD1 = ITEM_GOLD + (1 << 16);
constexpr int DIAMOND1 = ITEM_DIAMOND + (1 << 16);
constexpr int FOOD2 = ITEM_FOOD + (2 << 8);

class StateTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // Rows 0 and 2 are region 1, row 1 region 2; (0, 2) is not a cell, (2, 1) starts inactive.
        layout = std::make_unique<MergeBoardInfo>();
        layout->initWithText(R"({"rows":3,"cols":3,"map":[[257,257,0],[513,513,513],[257,259,257]],
            "layout":[[)" + std::to_string(GOLD1) +
                             ",0,0],[" + std::to_string(DIAMOND1) + ",0,0],[0,0," + std::to_string(FOOD2) + "]]}");
        state = fresh();
    }

    std::unique_ptr<MergeGameState1> fresh() {
        auto s = std::make_unique<MergeGameState1>();
        s->board = &board;
        s->initWithInfo(1, *layout);
        return s;
    }

    std::string fileText(const std::string& name = "state1.json") {
        std::ifstream in(dir / name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void writeFile(const std::string& text) { std::ofstream(dir / "state1.json") << text; }
    int filesAside() {
        int n = 0;
        for (auto& e : std::filesystem::directory_iterator(dir)) {
            n += e.path().filename().string().find("state1.json.damaged-") == 0;
        }
        return n;
    }

    FakeBoard board;
    std::unique_ptr<MergeBoardInfo> layout;
    std::unique_ptr<MergeGameState1> state;
};

TEST_F(StateTest, AFreshStateStandsOnRegionOne) {
    EXPECT_EQ(state->region, 1);
    ASSERT_EQ(state->unlockedRegions.count, 1);
    EXPECT_EQ(state->unlockedRegions[0], 1);
    EXPECT_EQ(state->scale, 1.0f);
    // The average of the five region-1 cell centres of the fake board (100 x column, -50 x row).
    EXPECT_FLOAT_EQ(state->position.x, 80);
    EXPECT_FLOAT_EQ(state->position.y, -60);
    EXPECT_EQ(state->getRegionCenterPos(7), engine::Vec2(0, 0));
    EXPECT_EQ(state->bubbles.count, 0);
    EXPECT_EQ(state->animal, 0);
    EXPECT_EQ(state->witchLevel, 0);
    EXPECT_EQ(state->witchLife, -1);
    EXPECT_EQ(state->witchPosition, MergeGameState1::witchStartPos);
    for (int score : state->castleScores)
        EXPECT_EQ(score, 0);
    EXPECT_EQ(state->lastTime, data_test::SATURDAY_NOON);
    EXPECT_EQ(state->getItemInfo(2, 2).getNumber(), FOOD2);

    // Before any init the witch is a fresh one too, not one beaten to 0, and stands at (0, 0).
    MergeGameState1 bare;
    EXPECT_EQ(bare.witchLife, -1);
    EXPECT_EQ(bare.witchLevel, 0);
    EXPECT_EQ(bare.witchPosition, engine::Vec2(0, 0));
}

TEST_F(StateTest, ASaveWritesOneCompactLineAndLoadsBack) {
    board.put(0, 0, {ITEM_GOLD, 0, 1});          // as in the layout: -1
    board.put(0, 1, {ITEM_HOUSE, 1, 2, 0, 35});  // new, with a running timer
    board.put(2, 0, {ITEM_TREE, 1, 1});          // new
    board.put(2, 1, {ITEM_HOUSE, 1, 6, 1});      // the castle of animal 1
    board.at(2, 1).active = false;
    board.at(2, 1).castleScore = 81;  // and the layout's food at (2, 2) is gone: 0
    board.view = {-0.004f, 12.5f};
    board.zoom = 1.2345f;
    pro::List<MergeKind> contents;
    contents.add({ITEM_GOLD, 0, 2});
    contents.add({ITEM_HOUSE, 2, 7, 253});
    board.bubbles.push_back({{10, 20}, contents});
    board.hasWitch = true;
    board.witchLevel = 2;
    board.witchLife = 3;
    state->save();

    EXPECT_EQ(
        fileText(),
        R"({"region":1,"unlocked":[1],"scale":1.23,"posx":-0.00,"posy":12.50,"active":"111111101",)"
        R"("items":[[-1,131333,0],[0,0,0],[65798,17170693,0]],"times2":[0,1,35],)"
        R"("bubbles":[{"x":10.00,"y":20.00,"contents":[131081,-49872379]}],"lasttime":1709985600,)"
        R"("animal":0,"cascores":[81,0,0,0,0,0,0,0,0,0,0],"wtlevel":2,"wtlife":3,"wtposx":-500.00,"wtposy":640.00})");

    auto loaded = fresh();
    ASSERT_TRUE(loaded->load());
    EXPECT_FLOAT_EQ(loaded->scale, 1.23f);
    EXPECT_FLOAT_EQ(loaded->position.y, 12.5f);
    EXPECT_EQ(loaded->getItemInfo(0, 0).getNumber(), GOLD1);
    EXPECT_EQ(loaded->getItemInfo(0, 1).time, 35);
    EXPECT_EQ(loaded->getItemInfo(2, 1).extra, 1);
    EXPECT_EQ(loaded->getItemInfo(2, 2).type, ITEM_NONE);
    // Region 2 is locked: its cells keep the layout's items whatever was saved.
    EXPECT_EQ(loaded->getItemInfo(1, 0).getNumber(), DIAMOND1);
    EXPECT_FALSE(loaded->getCellInfo(2, 1).active);
    ASSERT_EQ(loaded->bubbles.count, 1);
    ASSERT_EQ(loaded->bubbles[0]->contents.count, 2);
    EXPECT_EQ(loaded->bubbles[0]->contents[1].extra, 253);
    EXPECT_EQ(loaded->witchLife, 3);
    EXPECT_EQ(loaded->castleScores[0], 81);
    EXPECT_EQ(loaded->lastTime, data_test::SATURDAY_NOON);
}

TEST_F(StateTest, TimesPastTwentyThirtyEightKeepSixtyFourBits) {
    clock = int64_t{1} << 33;
    state->save();
    auto loaded = fresh();
    ASSERT_TRUE(loaded->load());
    EXPECT_EQ(loaded->lastTime, int64_t{1} << 33);
}

TEST_F(StateTest, UnlockedRegionsTimesAndOlderFiles) {
    const std::string active = R"("active":"111111111",)";
    writeFile(R"({"region":2,"unlocked":[1,2],)" + active +
              R"("items":[[0,-1,-1],[9,-1,9],[-1,-1,-1]],"times2":[1,0,35,2,2],"wtlevel":4})");
    ASSERT_TRUE(state->load());
    EXPECT_EQ(state->getItemInfo(0, 0).type, ITEM_NONE);  // removed
    EXPECT_EQ(state->getItemInfo(1, 0).type, ITEM_GOLD);  // region 2 is open now
    EXPECT_EQ(state->getItemInfo(1, 0).time, 35);
    EXPECT_EQ(state->getItemInfo(2, 2).getNumber(), FOOD2);  // -1: the layout's item
    EXPECT_EQ(state->getItemInfo(2, 2).time, 0);             // the incomplete triple is ignored
    EXPECT_EQ(state->witchLevel, 4);
    EXPECT_EQ(state->witchLife, 0);  // missing: 0, not the fresh -1
    EXPECT_EQ(state->scale, 0.0f);
    EXPECT_EQ(state->castleScores[0], 0);

    // An older file keeps a whole grid of times; locked cells take none.
    writeFile(R"({"unlocked":[1],)" + active + R"("items":[[-1,-1,-1],[-1,-1,-1],[-1,-1,-1]],)" +
              R"("times":[[5,0,0],[6,0,0],[0,0,7]]})");
    ASSERT_TRUE(state->load());
    EXPECT_EQ(state->getItemInfo(0, 0).time, 5);
    EXPECT_EQ(state->getItemInfo(1, 0).time, 0);
    EXPECT_EQ(state->getItemInfo(2, 2).time, 7);
}

TEST_F(StateTest, ImpossibleValuesAreDroppedOrClamped) {
    writeFile(R"({"region":999,"unlocked":[1,-3,4000],"active":"111111111",)"
              R"("items":[[200,10249,-1],[0,0,0],[-1,-1,-1]],"times2":[2,2,-40],)"
              R"("bubbles":[{"x":1,"contents":[0,250,65545]}],)"
              R"("animal":50,"wtlife":-7,"lasttime":-9223372036854775808,"cascores":[-5,1,1,1,1,1,1,1,1,1,1,99]})");
    ASSERT_TRUE(state->load());
    EXPECT_EQ(state->region, 255);
    ASSERT_EQ(state->unlockedRegions.count, 1);
    EXPECT_EQ(state->getItemInfo(0, 0).type, ITEM_NONE);  // type 200
    EXPECT_EQ(state->getItemInfo(0, 1).type, ITEM_NONE);  // a gold of index 40
    EXPECT_EQ(state->getItemInfo(2, 2).time, 0);
    ASSERT_EQ(state->bubbles.count, 1);
    EXPECT_EQ(state->bubbles[0]->y, 0.0f);
    ASSERT_EQ(state->bubbles[0]->contents.count, 1);
    EXPECT_EQ(state->bubbles[0]->contents[0].type, ITEM_GOLD);
    EXPECT_EQ(state->animal, 0);
    EXPECT_EQ(state->witchLife, -7);  // the excess of the hit that beat her: not a fresh witch
    EXPECT_EQ(state->lastTime, 0);
    EXPECT_EQ(state->castleScores[0], 0);
    EXPECT_EQ(state->castleScores[1], 1);

    // A view or bubble that lost its numbers is saved at 0 rather than as a file no load takes.
    board.view = {std::nanf(""), INFINITY};
    board.bubbles.push_back({{-INFINITY, 4}, {}});
    state->save();
    auto loaded = fresh();
    ASSERT_TRUE(loaded->load());
    EXPECT_EQ(loaded->position, engine::Vec2(0, 0));
    ASSERT_EQ(loaded->bubbles.count, 1);
    EXPECT_EQ(loaded->bubbles[0]->x, 0.0f);
    EXPECT_EQ(loaded->bubbles[0]->y, 4.0f);
}

TEST_F(StateTest, ADamagedFileIsKeptAsideAndTheFreshStateStays) {
    const std::string grid = R"("items":[[0,0,0],[0,0,0],[0,0,0]],)";
    const std::string good = R"("active":"111111111",)" + grid + R"("times2":[])";
    for (const std::string& text : std::vector<std::string>{
             std::string("nonsense"),
             std::string(""),
             std::string("[]"),
             R"({"active":"11",)" + grid + R"("times2":[]})",                          // active too short
             R"({"active":"111111111","times2":[]})",                                  // no items
             R"({"active":"111111111","items":[[0,0,0],[0,0],[0,0,0]],"times2":[]})",  // a row short
             R"({"active":"111111111",)" + grid + "\"region\":0}",                     // no times at all
             "{\"region\":\"1\"," + good + "}",
             "{" + good + ",\"unlocked\":[1.5]}",
             R"({"active":"111111111",)" + grid + R"("times2":[1,"a"]})",
             "{" + good + ",\"bubbles\":[1]}",
             "{" + good + ",\"bubbles\":[{\"contents\":[\"x\"]}]}",
             "{" + good + ",\"lasttime\":1.5}",
             "{" + good + ",\"cascores\":[1,2]}",
             "{" + good + ",\"wtlife\":\"x\"}",
             "{" + good + ",\"scale\":\"big\"}",
             "{" + good + ",\"bubbles\":" + std::string(1000000, '['),
         }) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        writeFile(text);
        auto loaded = fresh();
        EXPECT_FALSE(loaded->load()) << text;
        EXPECT_EQ(loaded->getItemInfo(0, 0).getNumber(), GOLD1) << text;
        EXPECT_EQ(loaded->witchLife, -1) << text;
        EXPECT_FALSE(std::filesystem::exists(dir / "state1.json")) << text;
        EXPECT_EQ(filesAside(), 1) << text;
    }
    // The same file made whole again loads.
    writeFile("{" + good + "}");
    EXPECT_TRUE(fresh()->load());
    std::filesystem::remove(dir / "state1.json");
    EXPECT_FALSE(fresh()->load());  // no file: nothing to keep aside
    EXPECT_EQ(filesAside(), 1);
}

TEST_F(StateTest, AFailedWriteLeavesTheLastSave) {
    state->save();
    std::string before = fileText();
    // Nothing can be written where a directory stands in the way of the new file.
    std::filesystem::create_directories(dir / "state1.json.new");
    board.put(0, 1, {ITEM_TREE, 1, 1});
    state->save();
    EXPECT_EQ(fileText(), before);
    std::filesystem::remove_all(dir / "state1.json.new");
    state->save();
    EXPECT_NE(fileText(), before);
}

TEST_F(StateTest, TheDragonBoardFileEndsWithTheTimeAndCanBeCleared) {
    MergeGameState2 second;
    second.board = &board;
    second.initWithInfo(2, *layout);
    second.save();
    std::string text = fileText("state2.json");
    EXPECT_EQ(text.substr(text.size() - 12), ":1709985600}");
    MergeGameState2::clearAll();
    EXPECT_FALSE(std::filesystem::exists(dir / "state2.json"));
    MergeGameState2::clearAll();
    EXPECT_FALSE(second.load());
}

}  // namespace
