// The board's bookkeeping played by touches with hoofhaven-play: a box opened on a full first region
// sends what finds no cell into a bubble, which waits for room and then lets its items down; and jobs
// that borrow wands run across a restart of the game, keep their time and give every wand back when
// they end.

#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "PlayScenario.h"
#include "ScenarioHelpers.h"
#include "data/MergeKind.h"

namespace {

using namespace scenario;

constexpr const char* SCREEN = "720x1280";

struct Cell {
    int row, col;
};

/// The valid cells of a region of the island's map, row by row.
std::vector<Cell> regionCells(const rapidjson::Document& map, int region) {
    std::vector<Cell> out;
    for (int r = 0; r < map["rows"].GetInt(); ++r) {
        for (int c = 0; c < map["cols"].GetInt(); ++c) {
            const int v = map["map"][r][c].GetInt();
            if ((v & 1) && (v >> 8 & 0xFF) == region) out.push_back({r, c});
        }
    }
    return out;
}

int countOf(const rapidjson::Document& state, int number) {
    int n = 0;
    for (const auto& row : state["items"].GetArray()) {
        for (const auto& item : row.GetArray())
            n += item.GetInt() == number ? 1 : 0;
    }
    return n;
}

std::string tapCell(Cell c) { return "tap-cell " + cellArgs(c.row, c.col) + "\n"; }

using BoardLifeScenarioTest = PlayScenarioTest;

TEST_F(BoardLifeScenarioTest, ABoxOnAFullBoardOverflowsIntoABubbleThatWaitsForRoom) {
    constexpr Cell BOX = {60, 6};
    constexpr MergeKind BIG_BOX{ITEM_BOX, 0, 4, 0, 0};  // 12 to 15 items
    constexpr MergeKind FILLER{ITEM_GOLD, 0, 1, 0, 0};
    fs::path data = freshData("overflow", {});
    Result first = play(data, SCREEN, launch());
    ASSERT_EQ(first.status, 0) << first.output;
    rapidjson::Document state = readState(data);
    ASSERT_TRUE(state.IsObject() && state.HasMember("items")) << first.output;
    rapidjson::Document map = readJson(fs::path(realAssets) / "merge/map/1.txt");
    ASSERT_TRUE(map.IsObject());
    // Every free cell of the open region gets a gold piece, and the box one of them.
    std::vector<Cell> golds;
    for (Cell c : regionCells(map, 1)) {
        if (state["items"][c.row][c.col].GetInt() != 0) continue;
        if (c.row == BOX.row && c.col == BOX.col) continue;
        state["items"][c.row][c.col].SetInt(packItemNumber(FILLER));
        golds.push_back(c);
    }
    ASSERT_EQ(state["items"][BOX.row][BOX.col].GetInt(), 0);
    state["items"][BOX.row][BOX.col].SetInt(packItemNumber(BIG_BOX));
    writeState(data, state);

    // The box opens: its first item takes its cell, the rest float in a bubble; a tap on the bubble finds
    // no room and leaves it.
    const std::string opened = (shots / "overflow-bubble.png").string();
    Result r = play(data, SCREEN, launch() + tapCell(BOX) + "wait 2\nshot " + opened + "\ntap bubble/box\nwait 1\n");
    ASSERT_EQ(r.status, 0) << r.output;
    rapidjson::Document full = readState(data);
    ASSERT_TRUE(full.IsObject() && full.HasMember("bubbles"));
    ASSERT_EQ(full["bubbles"].Size(), 1u) << r.output;
    const auto& contents = full["bubbles"][0]["contents"];
    const int held = static_cast<int>(contents.Size());
    EXPECT_GE(held, 8) << "a fourth-level box gives at least 12 items, at most 3 of its trees lost";
    MergeKind first_{};
    unpackItemNumber(full["items"][BOX.row][BOX.col].GetInt(), first_);
    EXPECT_NE(first_.type, ITEM_BOX) << "the box gave way to its first item";
    EXPECT_NE(first_.type, ITEM_NONE);
    const int fillers = static_cast<int>(golds.size()) + (sameItem(first_, FILLER) ? 1 : 0);
    EXPECT_EQ(countOf(full, packItemNumber(FILLER)), fillers) << "no gold piece was moved";
    ASSERT_GE(static_cast<int>(golds.size()), held);

    // Room for all but one of its items is not enough; one more gold piece collected, and it lets them down.
    std::string script = launch();
    for (int i = 0; i + 1 < held; ++i)
        script += tapCell(golds[static_cast<size_t>(i)]) + "wait 0.5\n";
    script += "wait 2\ntap bubble/box\nwait 1\ntree\n" + tapCell(golds[static_cast<size_t>(held - 1)]) + "wait 2\n";
    script += "tap bubble/box\nwait 2\ntree\n";
    r = play(data, SCREEN, script);
    ASSERT_EQ(r.status, 0) << r.output;
    std::vector<std::string> seen = trees(r.output);
    ASSERT_EQ(seen.size(), 2u) << r.output;
    EXPECT_NE(seen[0].find(" bubble [Node]"), std::string::npos) << "one cell short, the bubble stays\n" << seen[0];
    EXPECT_EQ(seen[1].find(" bubble [Node]"), std::string::npos) << seen[1];
    rapidjson::Document waited = readState(data);
    ASSERT_TRUE(waited.IsObject());
    EXPECT_EQ(waited["bubbles"].Size(), 0u) << "the bubble popped";
    int landed = 0;
    for (int i = 0; i < held; ++i) {
        const Cell c = golds[static_cast<size_t>(i)];
        landed += waited["items"][c.row][c.col].GetInt() != 0 ? 1 : 0;
    }
    EXPECT_EQ(landed, held) << "its items took the freed cells";
    int goldsHeld = 0;
    for (const auto& k : contents.GetArray())
        goldsHeld += k.GetInt() == packItemNumber(FILLER) ? 1 : 0;
    EXPECT_EQ(countOf(waited, packItemNumber(FILLER)), fillers - held + goldsHeld);
    EXPECT_GT(fs::file_size(opened), 1000u);
}

/// The key-value store's wands: owned and free now.
struct Wands {
    int owned = -1, free = -1;
    bool operator==(const Wands&) const = default;
};
Wands wandsOf(const fs::path& data) {
    Wands w;
    editStore(data, [&](engine::KeyValueStore& store) {
        w.owned = store.getIntegerForKey("wn", -1);
        w.free = store.getIntegerForKey("wc", -1);
    });
    return w;
}

TEST_F(BoardLifeScenarioTest, JobsOnLentWandsRunAcrossARestartLoseNoTimeAndGiveEveryWandBack) {
    constexpr Cell PRODUCER = {58, 4}, HOUSE = {60, 6};
    constexpr MergeKind LAST_STEP{ITEM_RESOURCE, 3, 1, 3, 0};  // its last step: 40 s, into a box
    constexpr MergeKind UNBUILT{ITEM_HOUSE, 1, 5, 0, 0};       // 180 s to build
    fs::path data = freshData("wands", {});
    Result first = play(data, SCREEN, launch());
    ASSERT_EQ(first.status, 0) << first.output;
    rapidjson::Document state = readState(data);
    ASSERT_TRUE(state.IsObject() && state.HasMember("items")) << first.output;
    for (Cell c : {PRODUCER, HOUSE})
        ASSERT_EQ(state["items"][c.row][c.col].GetInt(), 0);
    setSavedKind(state, PRODUCER.row, PRODUCER.col, LAST_STEP);
    setSavedKind(state, HOUSE.row, HOUSE.col, UNBUILT);
    writeState(data, state);
    // Two wands of the player's own and the temporary one, bought a minute and a half ago.
    editStore(data, [this](engine::KeyValueStore& store) {
        store.setIntegerForKey("pow", 50);
        store.setIntegerForKey("wn", 3);
        store.setIntegerForKey("wc", 3);
        store.setStringForKey("wt", std::to_string(clock - 90));
    });

    // Both jobs start on a wand each; five seconds later the game ends.
    std::string script = launch() + tapCell(PRODUCER) + "wait 0.5\ntap box/btn\nwait 1\n";
    script += tapCell(HOUSE) + "wait 0.5\ntap box/btn\nwait 5\n";
    Result r = play(data, SCREEN, script);
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(wandsOf(data), (Wands{3, 1}));
    rapidjson::Document before = readState(data);
    ASSERT_TRUE(before.IsObject());
    const int producerTime = savedKind(before, PRODUCER.row, PRODUCER.col).time;
    const int houseTime = savedKind(before, HOUSE.row, HOUSE.col).time;
    EXPECT_GE(producerTime, 6);
    EXPECT_LT(producerTime, 40);
    EXPECT_GE(houseTime, 5);

    // It starts again at once on the same data: the time it took to start counts, no more, no less, and
    // the jobs keep their wands.
    const int64_t ended = before["lasttime"].GetInt64();
    clock = ended;
    r = play(data, SCREEN, launch() + "tree\n");
    ASSERT_EQ(r.status, 0) << r.output;
    rapidjson::Document again = readState(data);
    ASSERT_TRUE(again.IsObject());
    const int64_t passed = again["lasttime"].GetInt64() - ended;
    EXPECT_GT(passed, 10);
    EXPECT_NEAR(savedKind(again, PRODUCER.row, PRODUCER.col).time, producerTime + passed, 1);
    EXPECT_NEAR(savedKind(again, HOUSE.row, HOUSE.col).time, houseTime + passed, 1);
    EXPECT_EQ(wandsOf(data), (Wands{3, 1}));

    // An hour later both jobs are over: the producer's result waits to be tapped, the house stands built;
    // the temporary wand has run out, and the two of the player's own are both free again.
    clock = again["lasttime"].GetInt64() + 3600;
    r = play(data, SCREEN, launch() + tapCell(PRODUCER) + "wait 2\ntree\n");
    ASSERT_EQ(r.status, 0) << r.output;
    rapidjson::Document done = readState(data);
    ASSERT_TRUE(done.IsObject());
    EXPECT_TRUE(sameItem(savedKind(done, PRODUCER.row, PRODUCER.col), {ITEM_BOX, 0, 1, 0, 0}));
    EXPECT_GT(savedKind(done, HOUSE.row, HOUSE.col).time, 180);
    EXPECT_EQ(wandsOf(data), (Wands{2, 2}));
}

}  // namespace
