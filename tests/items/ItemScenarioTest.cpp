// Pickups and boxes played by touches with hoofhaven-play: a gold item tapped flies to the bar and pays
// its amount; a box tapped gives way to its contents, the first in its own cell; after a restart the board
// holds what the touches left.

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <iterator>

#include "data/MergeKind.h"
#include "scenarios/PlayScenario.h"

namespace {

using namespace scenario;

using ItemScenarioTest = PlayScenarioTest;

// Cells of region 1 as the island's map lays it out.
constexpr int GOLD_ROW = 57, GOLD_COL = 7;
constexpr int BOX_ROW = 60, BOX_COL = 6;

std::string launch() { return std::string(LOGIN_OFFLINE) + "wait-loading\nwait 10\ntap btnPlay\nwait 4\n"; }

rapidjson::Document readJson(const fs::path& file) {
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    rapidjson::Document doc;
    doc.Parse(text.c_str());
    return doc;
}

void writeJson(const fs::path& file, const rapidjson::Document& doc) {
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> writer(out);
    doc.Accept(writer);
    std::ofstream(file) << out.GetString();
}

int gold(const std::string& tree) {
    std::string text = textIn(tree, "gold [", "lbl_cnt");
    std::erase(text, ',');
    return std::atoi(text.c_str());
}

TEST_F(ItemScenarioTest, GoldPaysAndABoxGivesWayToItsContents) {
    fs::path data = freshData("items", {});
    Result first = play(data, "720x1280", launch());
    ASSERT_EQ(first.status, 0) << first.output;
    rapidjson::Document state = readJson(data / "state1.json");
    ASSERT_TRUE(state.IsObject() && state.HasMember("items")) << first.output;
    auto& items = state["items"];
    items[GOLD_ROW][GOLD_COL].SetInt(packItemNumber({ITEM_GOLD, 0, 3, 0, 0}));
    items[BOX_ROW][BOX_COL].SetInt(packItemNumber({ITEM_BOX, 0, 1, 0, 0}));
    writeJson(data / "state1.json", state);

    std::string opened = (shots / "items-box-opened.png").string();
    std::string script = launch() + "tree\n";
    script += "tap-cell " + std::to_string(GOLD_ROW) + " " + std::to_string(GOLD_COL) + "\nwait 3\ntree\n";
    script +=
        "tap-cell " + std::to_string(BOX_ROW) + " " + std::to_string(BOX_COL) + "\nwait 2\nshot " + opened + "\ntree\n";
    Result second = play(data, "720x1280", script);
    ASSERT_EQ(second.status, 0) << second.output;
    std::vector<std::string> seen = trees(second.output);
    ASSERT_EQ(seen.size(), 3u) << second.output;
    EXPECT_EQ(gold(seen[1]), gold(seen[0]) + 9);

    rapidjson::Document after = readJson(data / "state1.json");
    ASSERT_TRUE(after.IsObject() && after.HasMember("items"));
    auto& left = after["items"];
    EXPECT_EQ(left[GOLD_ROW][GOLD_COL].GetInt(), 0) << "the gold left its cell";
    MergeKind first_{};
    unpackItemNumber(left[BOX_ROW][BOX_COL].GetInt(), first_);
    EXPECT_TRUE(first_.type == ITEM_TREE || first_.type == ITEM_HOUSE || first_.type == ITEM_GOLD)
        << "the box's first item took its cell: " << first_.type;
}

}  // namespace
