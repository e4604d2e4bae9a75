// The castle, magic-island and portal dialogs played by touches in the real game: a working castle
// tapped shows its upgrade dialog and is finished for its diamonds; its payout collected, a house fed to
// it brings the star-up; a magic island bought for its diamonds, a dearer one refused; the zones portal
// opened at level 12 and taken to the dragon zone; at level 5 the toast that says when it opens, and a
// castle under its spell tapped.

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "PlayScenario.h"
#include "ScenarioHelpers.h"
#include "data/ItemLevelLimits.h"
#include "data/MergeKind.h"

namespace {

using namespace scenario;

using CastleDialogsScenarioTest = PlayScenarioTest;

constexpr const char* SCREEN = "720x1280";
constexpr int64_t NOW = 1709985600;  // the play tool's clock in these runs

struct Cell {
    int row, col;
};
// Region 2 as the map lays it out: the first animal's castle over four cells; a finished fifth-level house
// put beside it to feed it.
constexpr Cell CASTLE = {44, 9};
constexpr Cell CASTLE_CELL = {45, 9};
constexpr Cell HOUSE = {50, 10};
// Magic islands: region 90 (299 diamonds) is a lone cell; region 93 (899) lies at the top of the map.
constexpr Cell ISLAND_90 = {62, 25};
constexpr Cell ISLAND_93 = {0, 5};
constexpr Cell PORTAL = {48, 4};

constexpr int CYCLE = 14400;  // the first castle's cycle
constexpr int DIAMONDS = 700;
constexpr int LEFT = 300;  // seconds of the cycle left as the game starts

std::string cell(Cell c) { return cellArgs(c.row, c.col); }

/// The island saved with region 2 open: the castle awake near the end of its cycle, a built house beside it.
void writeBoard(const fs::path& data, const std::string& assets) {
    rapidjson::Document map = readJson(fs::path(assets) / "merge/map/1.txt");
    const int rows = map["rows"].GetInt(), cols = map["cols"].GetInt();
    std::string active, items = "[";
    for (int r = 0; r < rows; ++r) {
        items += r ? ",[" : "[";
        for (int c = 0; c < cols; ++c) {
            active += (map["map"][r][c].GetInt() & 2) ? '0' : '1';
            int item = -1;
            if (r == CASTLE.row && c == CASTLE.col) item = packItemNumber({ITEM_HOUSE, 1, houseMaxLevelOf(1), 1, 0});
            if (r == HOUSE.row && c == HOUSE.col) item = packItemNumber({ITEM_HOUSE, 1, 5, 0, 0});
            items += (c ? "," : "") + std::to_string(item);
        }
        items += "]";
    }
    std::ofstream(data / "state1.json") << "{\"region\":2,\"unlocked\":[1,2],\"active\":\"" << active
                                        << "\",\"items\":" << items << "],\"times2\":[" << CASTLE.row << ","
                                        << CASTLE.col << "," << CYCLE - LEFT << "," << HOUSE.row << "," << HOUSE.col
                                        << ",181],\"lasttime\":" << NOW << "}";
}

bool regionOpen(const rapidjson::Document& state, int region) {
    for (const auto& r : state["unlocked"].GetArray()) {
        if (r.GetInt() == region) return true;
    }
    return false;
}

TEST_F(CastleDialogsScenarioTest, UpgradeStarUpIslandsAndThePortal) {
    fs::path data = freshData("castles", {});
    editStore(data, [](engine::KeyValueStore& store) {
        store.setIntegerForKey("cro", 12);
        store.setIntegerForKey("dia", DIAMONDS);
        store.setIntegerForKey("wn", 2);
        store.setIntegerForKey("wc", 2);
        store.setStringForKey("dst", std::to_string(NOW - 3600));  // the dragon event is on
    });
    writeBoard(data, realAssets);
    auto shot = [&](const char* name) {
        return "shot " + (shots / (std::string("castles-") + name + ".png")).string() + "\n";
    };
    std::string script = launch();
    script += "tap-cell " + cell(CASTLE) + "\nwait 1\ntree\n" + shot("upgrade");                      // 0: the upgrade
    script += "tap btn_diam\nwait 2\ntree\n";                                                         // 1: finished
    script += "tap-cell " + cell(CASTLE) + "\nwait 3\n";                                              // the payout
    script += "drag " + cell(HOUSE) + " " + cell(CASTLE_CELL) + "\nwait 2\ntree\n" + shot("starup");  // 2
    script += "tap btn_click\nwait 3\n";
    script += "tap-cell " + cell(ISLAND_90) + "\nwait 1\ntree\n" + shot("island");  // 3: region 90
    script += "tap btn_unlock\nwait 2\n";
    script += "tap-cell " + cell(PORTAL) + "\nwait 1\ntree\n" + shot("portal");  // 4: travel
    script += "tap 1/btn_go\nwait 4\ntree\n";                                    // off to the dragon event's board
    Result run = play(data, SCREEN, script);
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<std::string> seen = trees(run.output);
    ASSERT_EQ(seen.size(), 5u) << run.output;

    // The price shown is a diamond for each started minute of the countdown shown; the castle then
    // stands finished.
    EXPECT_EQ(textIn(seen[0], "CastleUpgrade [", "title"), "Castle Upgrade") << seen[0];
    int minutes = 0, seconds = 0;
    ASSERT_EQ(std::sscanf(textIn(seen[0], "timer_bg [", "lbl_time").c_str(), "%d:%d", &minutes, &seconds), 2);
    const int left = minutes * 60 + seconds;
    EXPECT_TRUE(left > LEFT - 60 && left < LEFT) << left;
    const int price = std::atoi(textIn(seen[0], "btn_diam [", "label").c_str());
    EXPECT_EQ(price, (left + 59) / 60);
    EXPECT_EQ(seen[1].find("CastleUpgrade ["), std::string::npos) << seen[1];
    // The fed house (81 points) gives the first star: the star-up compares no star with one.
    EXPECT_EQ(textIn(seen[2], "StarUpDlg [", "title"), "Star Up!") << seen[2];
    EXPECT_EQ(textIn(seen[3], "MagicIslandDlg [", "diamond"), "299") << seen[3];
    EXPECT_EQ(textIn(seen[4], "ZonesPortalDlg [", "title"), "Travel") << seen[4];
    std::vector<std::string> dragon = trees(run.output, "MergeGameScene2");
    ASSERT_EQ(dragon.size(), 1u) << run.output;
    EXPECT_NE(dragon[0].find("board [MergeBoard2]"), std::string::npos) << dragon[0];

    rapidjson::Document state = readState(data);
    ASSERT_TRUE(state.IsObject());
    EXPECT_TRUE(regionOpen(state, 90));
    EXPECT_EQ(state["cascores"][0].GetInt(), 81);
    // The house was eaten, and the cycle paid out and began again.
    EXPECT_EQ(savedKind(state, HOUSE.row, HOUSE.col).type, 0);
    EXPECT_LT(savedKind(state, CASTLE.row, CASTLE.col).time, 60);
    auto diamonds = [&] {
        int n = -1;
        editStore(data, [&](engine::KeyValueStore& store) { n = store.getIntegerForKey("dia", -1); });
        return n;
    };
    // The finish and the island were paid; the payout brought 4 and the first star 15.
    const int leftOver = DIAMONDS - price + 4 + 15 - 299;
    EXPECT_EQ(diamonds(), leftOver);

    // Below level 9 the portal only says when it opens. A castle still under its spell shows the three
    // houses that make it, and Back closes that. Region 93 asks 899 diamonds, more than are left: the
    // shop is the way out, nothing is spent and the island stays clouded.
    editStore(data, [](engine::KeyValueStore& store) { store.setIntegerForKey("cro", 5); });
    setSavedKind(state, CASTLE.row, CASTLE.col, {ITEM_HOUSE, 1, houseMaxLevelOf(1), 0, 0});
    writeState(data, state);
    std::string low = launch() + "tap-cell " + cell(PORTAL) + "\nwait 0.5\ntree\n" + shot("portal-locked");
    low += "tap-cell " + cell(CASTLE) + "\nwait 1\ntree\n" + shot("unlock") + "back\nwait 1\ntree\n";
    low += "tap-cell " + cell(ISLAND_93) + "\nwait 1\ntree\ntap btn_unlock\nwait 2\ntree\n";
    Result second = play(data, SCREEN, low);
    ASSERT_EQ(second.status, 0) << second.output;
    std::vector<std::string> later = trees(second.output);
    ASSERT_EQ(later.size(), 5u) << second.output;
    EXPECT_EQ(later[0].find("ZonesPortalDlg ["), std::string::npos) << later[0];
    EXPECT_EQ(textIn(later[0], "unlocks_at [", "label"), "Unlocks at level 9") << later[0];
    EXPECT_EQ(textIn(later[1], "CleanAlarmDlg [", "title"), "Violet Villa") << later[1];
    EXPECT_EQ(later[2].find("CleanAlarmDlg ["), std::string::npos) << later[2];
    EXPECT_EQ(textIn(later[3], "MagicIslandDlg [", "diamond"), "899") << later[3];
    EXPECT_EQ(later[4].find("MagicIslandDlg ["), std::string::npos) << later[4];
    EXPECT_EQ(diamonds(), leftOver);
    EXPECT_FALSE(regionOpen(readState(data), 93));
}

}  // namespace
