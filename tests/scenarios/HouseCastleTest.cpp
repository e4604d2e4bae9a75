// Houses and a castle, played by touches with hoofhaven-play on the island's second region: an unfinished
// house offered, built for a wand and finished by its countdown; three finished houses merged into the
// castle above them, which wakes with its stars; a fourth fed to it for its first star; and a second
// launch that finds it all as it was left.

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <iterator>
#include <map>

#include "ScenarioHelpers.h"
#include "data/ItemLevelLimits.h"
#include "data/MergeKind.h"

namespace {

using namespace scenario;

using HouseCastleTest = PlayScenarioTest;

constexpr const char* SCREEN = "720x1280";

struct Cell {
    int row, col;
    bool operator<(const Cell& o) const { return row != o.row ? row < o.row : col < o.col; }
};

// Region 2 as the map lays it out: the first animal's castle on four cells, an unfinished house before it.
constexpr Cell CASTLE = {44, 9};
constexpr Cell CASTLE_CELL = {45, 9};  // one of its other three cells
constexpr Cell UNBUILT = {47, 8};      // a third-level house: 30 s to build
// Finished fifth-level houses put in its place: two side by side, one dropped on them, one fed to the castle.
constexpr Cell PAIR[] = {{48, 7}, {47, 7}};
constexpr Cell THIRD = {50, 8};
constexpr Cell FOOD = {50, 10};

constexpr MergeKind HOUSE5{ITEM_HOUSE, 1, 5, 0, 0};
constexpr int BUILT5 = 181;  // past its 180 s

/// The island's board saved with region 2 open, the fifth-level houses placed and built.
void writeBoard(const fs::path& data, const std::string& assets) {
    rapidjson::Document map;
    map.Parse(readText(fs::path(assets) / "merge/map/1.txt").c_str());
    const int rows = map["rows"].GetInt(), cols = map["cols"].GetInt();
    std::map<Cell, int> placed = {{PAIR[0], packItemNumber(HOUSE5)},
                                  {PAIR[1], packItemNumber(HOUSE5)},
                                  {THIRD, packItemNumber(HOUSE5)},
                                  {FOOD, packItemNumber(HOUSE5)}};
    std::string active, items = "[", times = "[";
    for (int r = 0; r < rows; ++r) {
        items += r ? ",[" : "[";
        for (int c = 0; c < cols; ++c) {
            active += (map["map"][r][c].GetInt() & 2) ? '0' : '1';
            auto it = placed.find({r, c});
            items += (c ? "," : "") + std::to_string(it == placed.end() ? -1 : it->second);
            if (it != placed.end()) {
                times += (times.size() > 1 ? "," : "") + std::to_string(r) + "," + std::to_string(c) + "," +
                         std::to_string(BUILT5);
            }
        }
        items += "]";
    }
    std::ofstream(data / "state1.json") << "{\"region\":2,\"unlocked\":[1,2],\"active\":\"" << active
                                        << "\",\"items\":" << items << "],\"times2\":" << times
                                        << "],\"lasttime\":1709985600}";
}

/// The saved board: its items and each cell's saved time.
struct Saved {
    rapidjson::Document doc;
    int item(Cell c) const { return doc["items"][c.row][c.col].GetInt(); }
    int time(Cell c) const {
        const auto& t = doc["times2"];
        for (rapidjson::SizeType i = 0; i + 2 < t.Size(); i += 3) {
            if (t[i].GetInt() == c.row && t[i + 1].GetInt() == c.col) return t[i + 2].GetInt();
        }
        return 0;
    }
    int castleScore(int index) const { return doc["cascores"][index - 1].GetInt(); }
};

Saved readSaved(const fs::path& data) {
    Saved s;
    s.doc.Parse(readText(data / "state1.json").c_str());
    return s;
}

std::string cell(const char* verb, Cell c) {
    return std::string(verb) + " " + std::to_string(c.row) + " " + std::to_string(c.col) + "\n";
}
std::string drag(Cell from, Cell to) {
    return "drag " + std::to_string(from.row) + " " + std::to_string(from.col) + " " + std::to_string(to.row) + " " +
           std::to_string(to.col) + "\nwait 1\n";
}

TEST_F(HouseCastleTest, AHouseBuiltHousesMergedIntoTheCastleAndOneEatenForItsFirstStar) {
    fs::path data = freshData("houses", {});
    // Two wands, as a player past the tutorial holds them.
    editStore(data, [](engine::KeyValueStore& store) {
        store.setIntegerForKey("wn", 2);
        store.setIntegerForKey("wc", 2);
    });
    writeBoard(data, realAssets);
    const std::string offer = (shots / "house-offer.png").string();
    const std::string building = (shots / "house-building.png").string();
    const std::string castle = (shots / "castle-active.png").string();
    const std::string star = (shots / "castle-star.png").string();

    std::string script = std::string(LOGIN_OFFLINE) + "wait-loading\nwait 10\ntap btnPlay\nwait 4\n";
    script += cell("tap-cell", UNBUILT) + "wait 1\nshot " + offer + "\ntree\n";
    script += "tap box/btn\nwait 1\nshot " + building + "\ntree\n";
    script += "wait 31\ntree\n";
    script += drag(THIRD, PAIR[0]) + "wait 4\nshot " + castle + "\ntree\n";
    script += "tap btn_click\nwait 2\n";  // the finished castle's celebration pays and closes
    script += drag(FOOD, CASTLE_CELL) + "wait 2\nshot " + star + "\ntree\n";
    Result first = play(data, SCREEN, script);
    ASSERT_EQ(first.status, 0) << first.output;
    std::vector<std::string> seen = trees(first.output);
    ASSERT_EQ(seen.size(), 5u) << first.output;

    // The offer names the build time over the house; the countdown starts at 30 s with its free finish.
    EXPECT_NE(seen[0].find("\"0:30\""), std::string::npos) << seen[0];
    EXPECT_NE(seen[0].find("\"Build\""), std::string::npos) << seen[0];
    EXPECT_TRUE(seen[1].find("\"0:30\"") != std::string::npos || seen[1].find("\"0:29\"") != std::string::npos)
        << seen[1];
    EXPECT_NE(seen[1].find("\"Free\""), std::string::npos) << seen[1];

    Saved played = readSaved(data);
    ASSERT_TRUE(played.doc.IsObject());
    EXPECT_GT(played.time(UNBUILT), 30) << "the house was not built";
    // The three houses went into the castle, which woke (extra 1) and ate the fourth: 3^4 points, a star.
    for (Cell c : {PAIR[0], PAIR[1], THIRD, FOOD})
        EXPECT_EQ(played.item(c), 0) << c.row << " " << c.col;
    EXPECT_EQ(played.item(CASTLE), packItemNumber({ITEM_HOUSE, 1, houseMaxLevelOf(1), 1, 0}));
    EXPECT_EQ(played.castleScore(1), 81);

    // A second launch finds the castle awake with its score, and the built house still built.
    Result second =
        play(data, SCREEN, std::string(LOGIN_OFFLINE) + "wait-loading\nwait 10\ntap btnPlay\nwait 4\ntree\n");
    ASSERT_EQ(second.status, 0) << second.output;
    Saved again = readSaved(data);
    EXPECT_EQ(again.castleScore(1), 81);
    EXPECT_EQ(again.item(CASTLE), played.item(CASTLE));
    EXPECT_GE(again.time(UNBUILT), played.time(UNBUILT));
    for (const std::string& shot : {offer, building, castle, star})
        EXPECT_GT(fs::file_size(shot), 1000u) << shot;
}

}  // namespace
