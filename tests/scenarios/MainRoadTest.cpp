// The main road, played by touches with hoofhaven-play: from a store past the tutorial to the island; a pan
// on the water and a pinch; an item moved to an empty cell, another dropped on it, three equal plants
// merged; the experience flying to the top bar, the merge task finished and claimed; then a second launch
// on the same data, which must show the same board.

#include <rapidjson/document.h>

#include <algorithm>
#include <iterator>

#include "PlayScenario.h"
#include "ScenarioHelpers.h"
#include "data/MergeKind.h"

namespace {

using namespace scenario;

using MainRoadTest = PlayScenarioTest;

constexpr const char* SCREEN = "720x1280";

struct Cell {
    int row, col;
};

// Region 1 of the island as its map lays it out: a chain of three first-level crop plants, a plant of the
// third level beside them, and a flower key.
constexpr Cell SEEDLINGS[] = {{56, 6}, {57, 6}, {58, 6}};
constexpr Cell BUSH = {57, 7};
constexpr Cell KEY = {59, 8};
constexpr Cell EMPTY = {60, 6};

constexpr int plant(int level) { return packItemNumber({ITEM_TREE, 1, level, 0, 0}); }
constexpr int key() { return packItemNumber({ITEM_UNLOCK, 1, 1, 0, 0}); }

/// The items grid and the view of a saved board; a cell saved as -1 still holds the map's item.
struct SavedBoard {
    std::vector<std::vector<int>> items;
    double x = 0, y = 0, scale = 0;
    int at(Cell c) const { return items.at(c.row).at(c.col); }
    int count(int number) const {
        int n = 0;
        for (const auto& row : items)
            n += static_cast<int>(std::count(row.begin(), row.end(), number));
        return n;
    }
};

SavedBoard readBoard(const fs::path& file) {
    rapidjson::Document doc = readJson(file);
    SavedBoard board;
    if (!doc.IsObject() || !doc.HasMember("items") || !doc["items"].IsArray()) return board;
    for (const auto& row : doc["items"].GetArray()) {
        auto& out = board.items.emplace_back();
        for (const auto& v : row.GetArray())
            out.push_back(v.GetInt());
    }
    board.x = doc["posx"].GetDouble();
    board.y = doc["posy"].GetDouble();
    board.scale = doc["scale"].GetDouble();
    return board;
}

/// The board's view as the tree prints it: x, y and the zoom.
std::array<double, 3> view(const std::string& tree) {
    std::smatch m;
    std::regex line("board \\[MergeBoard1\\] \"at (-?\\d+) (-?\\d+) scale ([\\d.]+)\"");
    if (!std::regex_search(tree, m, line)) return {0, 0, 0};
    return {std::stod(m[1]), std::stod(m[2]), std::stod(m[3])};
}

/// "a/b" as its first number.
int firstOf(const std::string& text) { return std::atoi(text.c_str()); }

std::string drag(Cell from, Cell to) {
    return "drag " + std::to_string(from.row) + " " + std::to_string(from.col) + " " + std::to_string(to.row) + " " +
           std::to_string(to.col) + "\nwait 1\n";
}

TEST_F(MainRoadTest, PanZoomMoveSwapMergeClaimAndTheSameBoardAfterARestart) {
    // The merge finishes the first task at once.
    const std::vector<MergeTask> tasks = {MergeTask(TASK_MERGE_OBJECTS, {}, 1),
                                          MergeTask(TASK_COLLECT_GOLD, {ITEM_GOLD, 0, 1, 0, 0}, 100)};
    fs::path data = freshData("road", tasks);
    std::string merged = (shots / "road-merged.png").string();
    std::string claimed = (shots / "road-claimed.png").string();
    std::string road = launch() + "tree\n";
    // A finger on the water pans; two fingers spreading apart zoom in.
    road += "touch down 600 200\ntouch move 380 260\ntouch up\nwait 1\ntree\n";
    road += "touch down 300 640 420 640\ntouch move 240 640 480 640\ntouch up\nwait 1\ntree\n";
    road += drag(BUSH, EMPTY);
    road += drag(KEY, EMPTY);
    std::string merge = drag(SEEDLINGS[2], SEEDLINGS[1]);
    merge += "wait 3\nshot " + merged + "\ntree\n";
    std::string claim = "tap btn_click\nwait 2\ntree\n";
    // The new task's toast goes by itself; then the task bar's button lists the tasks.
    claim += "wait 5\nshot " + claimed + "\ntap LeftBar/1/btn\nwait 1\ntree\nback\nwait 1\ntree\n";
    Result first = play(data, SCREEN, road + merge + claim);
    ASSERT_EQ(first.status, 0) << first.output;
    std::vector<std::string> seen = trees(first.output);
    ASSERT_EQ(seen.size(), 7u) << first.output;

    auto start = view(seen[0]), panned = view(seen[1]), zoomed = view(seen[2]);
    EXPECT_NE(panned[0], start[0]) << "the pan did not move the board";
    EXPECT_EQ(panned[2], start[2]);
    EXPECT_GT(zoomed[2], panned[2]) << "the pinch did not zoom in";
    SavedBoard played = readBoard(data / "state1.json");
    ASSERT_FALSE(played.items.empty());

    // A second launch on the same data shows the same board, seen from the same place.
    Result second = play(data, SCREEN, launch() + "tree\n");
    ASSERT_EQ(second.status, 0) << second.output;
    SavedBoard again = readBoard(data / "state1.json");
    EXPECT_EQ(again.items, played.items);
    EXPECT_EQ(again.scale, played.scale);
    std::vector<std::string> restarted = trees(second.output);
    ASSERT_EQ(restarted.size(), 1u) << second.output;
    EXPECT_EQ(view(restarted[0]), view(seen.back()));
    for (const char* group : {"crown [", "gold ["}) {
        EXPECT_EQ(textIn(restarted[0], group, "lbl_cnt"), textIn(seen.back(), group, "lbl_cnt")) << group;
    }
    EXPECT_EQ(textIn(restarted[0], "crown [", "lbl_exp"), textIn(seen.back(), "crown [", "lbl_exp"));
    EXPECT_EQ(textIn(restarted[0], "LeftBar [", "lbl_cnt"), textIn(seen.back(), "LeftBar [", "lbl_cnt"));

    // The plant moved to an empty cell; then the key, dropped on it, took that cell and the plant went to
    // a free cell near (cells the map's items still hold are saved as -1, so the plant is the one 3 there).
    EXPECT_EQ(played.at(BUSH), 0);
    EXPECT_EQ(played.at(KEY), 0);
    EXPECT_EQ(played.at(EMPTY), key());
    EXPECT_EQ(played.count(plant(3)), 1);
    // Three seedlings merged into one plant of the next level, where the last one was dropped.
    EXPECT_EQ(played.at(SEEDLINGS[0]), 0);
    EXPECT_EQ(played.at(SEEDLINGS[2]), 0);
    EXPECT_EQ(played.at(SEEDLINGS[1]), plant(2));

    // The merge's experience has reached the bar, and the finished task waits to be claimed.
    const std::string &before = seen[2], &done = seen[3], &paid = seen[4], &list = seen[5], &after = seen[6];
    EXPECT_GT(firstOf(textIn(done, "crown [", "lbl_exp")), firstOf(textIn(before, "crown [", "lbl_exp")));
    EXPECT_NE(done.find("\"Completed!\""), std::string::npos) << done;
    // Claimed: the task's 10 gold and 10 experience are credited.
    EXPECT_EQ(firstOf(textIn(paid, "gold [", "lbl_cnt")), firstOf(textIn(done, "gold [", "lbl_cnt")) + 10);
    EXPECT_EQ(firstOf(textIn(paid, "crown [", "lbl_exp")), firstOf(textIn(done, "crown [", "lbl_exp")) + 10);
    EXPECT_EQ(paid.find("\"Completed!\""), std::string::npos) << paid;
    // A new task has taken the slot, and the task list opened from the bar shows it.
    EXPECT_NE(list.find("\"Tasks\""), std::string::npos) << list;
    std::string next = textIn(after, "LeftBar [", "lbl_cnt");
    EXPECT_EQ(firstOf(next), 0) << next;
    EXPECT_NE(next, "0/1");
    EXPECT_GT(fs::file_size(merged), 1000u);
}

}  // namespace
