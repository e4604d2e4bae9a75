// A tree's whole life played by touches with hoofhaven-play: a ripe tree on the island shows its food over
// it; three harvests two hours apart (the time passed in the background), with the regrowth panel opened in
// between; then the dead tree's removal, paid with energy and a wand, counted down, and the three saplings
// it leaves. Screenshots of the tip and of each panel over the tree are kept to look at. Beside it, a
// treasure box's glass shows its diamond for two minutes and breaks, and a magic ball with no witch to
// fly at is used up.

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <iterator>

#include "PlayScenario.h"
#include "ScenarioHelpers.h"
#include "data/MergeKind.h"

namespace {

using namespace scenario;

using TreeLifeTest = PlayScenarioTest;

constexpr const char* SCREEN = "720x1280";
/// An empty cell of the island's first region.
constexpr int ROW = 60, COL = 6;
constexpr MergeKind RIPE{ITEM_TREE, 1, 4, 0, 0};
constexpr MergeKind SAPLING{ITEM_TREE, 1, 1, 0, 0};

std::string tapTree() { return "tap-cell " + std::to_string(ROW) + " " + std::to_string(COL) + "\nwait 2\n"; }

/// Puts a kind whose time is 0 on a cell of a saved board.
bool plant(const fs::path& file, const MergeKind& kind, int row = ROW, int col = COL) {
    rapidjson::Document doc = readJson(file);
    if (!doc.IsObject() || !doc.HasMember("items")) return false;
    doc["items"][row][col].SetInt(packItemNumber(kind));
    writeJson(file, doc);
    return true;
}

/// How many cells of a saved board hold that kind (cells the map's items still hold are saved as -1).
int countOn(const fs::path& file, const MergeKind& kind) {
    rapidjson::Document doc = readJson(file);
    int n = 0;
    if (!doc.IsObject() || !doc.HasMember("items")) return n;
    for (const auto& row : doc["items"].GetArray()) {
        for (const auto& v : row.GetArray())
            n += v.GetInt() == packItemNumber(kind);
    }
    return n;
}

int cellOn(const fs::path& file, int row = ROW, int col = COL) {
    rapidjson::Document doc = readJson(file);
    return doc.IsObject() && doc.HasMember("items") ? doc["items"][row][col].GetInt() : -2;
}

/// How many times a line holding `what` appears in a printed tree.
int linesWith(const std::string& tree, const std::string& what) {
    int n = 0;
    for (size_t at = tree.find(what); at != std::string::npos; at = tree.find(what, at + 1))
        ++n;
    return n;
}

/// Sets integers of the player's store in a data folder, with the energy clock stopped.
void store(const fs::path& data, const std::vector<std::pair<const char*, int>>& values) {
    editStore(data, [&](engine::KeyValueStore& kv) {
        for (const auto& [key, value] : values)
            kv.setIntegerForKey(key, value);
        // Full energy with its regeneration clock stopped, as a player at the cap has it.
        kv.setStringForKey("lpbt", "0");
    });
}

/// "a/b" as its first number.
int firstOf(const std::string& text) { return std::atoi(text.c_str()); }

TEST_F(TreeLifeTest, ThreeHarvestsDeathAndRemovalByTouches) {
    fs::path data = freshData("tree", {MergeTask(TASK_MERGE_OBJECTS, {}, 3)});
    // A first launch writes the board; the ripe tree is planted into it before the second.
    Result first = play(data, SCREEN, launch());
    ASSERT_EQ(first.status, 0) << first.output;
    ASSERT_TRUE(plant(data / "state1.json", RIPE));
    // Two wands and full energy: enough for the removal.
    store(data, {{"wn", 2}, {"wc", 2}, {"pow", 80}});

    auto shot = [&](const char* name) { return "shot " + (shots / name).string() + "\ntree\n"; };
    std::string script = launch() + shot("tree-ripe.png");
    script += tapTree() + tapTree() + shot("tree-regrowing.png");  // the first harvest, then its panel
    for (int harvest = 2; harvest <= 3; ++harvest)
        script += "away 7200\nwait 1\n" + tapTree();
    script += shot("tree-dead.png");
    script += tapTree() + shot("tree-remove.png");                  // the removal's offer
    script += "tap box/btn\nwait 2\n" + shot("tree-removing.png");  // paid: the countdown
    script += "wait 40\n" + shot("tree-cleared.png");               // cleared: the saplings' tip
    script += tapTree() + "tree\n";
    Result run = play(data, SCREEN, script);
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<std::string> seen = trees(run.output);
    ASSERT_EQ(seen.size(), 7u) << run.output;
    const std::string &ripe = seen[0], &regrowing = seen[1], &dead = seen[2], &offer = seen[3], &removing = seen[4],
                      &cleared = seen[5], &after = seen[6];

    // Three harvests paid 5 experience each.
    EXPECT_EQ(firstOf(textIn(dead, "crown [", "lbl_exp")), firstOf(textIn(ripe, "crown [", "lbl_exp")) + 15);
    // The regrowth panel counts the two hours down.
    std::string left = textIn(regrowing, "box [", "time");
    EXPECT_EQ(left.rfind("1:59:", 0), 0u) << regrowing;
    // The offer shows the removal's 40 s and its cost; paying takes 5 energy and a wand.
    EXPECT_EQ(textIn(offer, "box [", "time"), "0:40") << offer;
    EXPECT_EQ(textIn(offer, "btn [", "count"), "5") << offer;
    EXPECT_NE(removing.find("\"0:3"), std::string::npos) << removing;
    EXPECT_EQ(cleared.find("btn_dlg ["), std::string::npos) << "the countdown is gone\n" << cleared;
    (void)after;

    // The tree gave way to three saplings, the first in its own cell; the wand is back.
    EXPECT_EQ(cellOn(data / "state1.json"), packItemNumber(SAPLING));
    EXPECT_EQ(countOn(data / "state1.json", SAPLING), 3);
    EXPECT_EQ(storedInteger(data, "wc"), 2);
    EXPECT_EQ(storedInteger(data, "pow"), 75);
    for (const char* name :
         {"tree-ripe.png", "tree-regrowing.png", "tree-remove.png", "tree-removing.png", "tree-cleared.png"})
        EXPECT_GT(fs::file_size(shots / name), 1000u) << name;
}

TEST_F(TreeLifeTest, ABoxsGlassShowsItsDiamondForTwoMinutesAndABallWithNoWitchIsUsedUp) {
    fs::path data = freshData("glass", {MergeTask(TASK_MERGE_OBJECTS, {}, 3)});
    Result first = play(data, SCREEN, launch());
    ASSERT_EQ(first.status, 0) << first.output;
    constexpr int BALL_ROW = 59, BALL_COL = 5;
    ASSERT_TRUE(plant(data / "state1.json", {ITEM_BOX, 0, 3, 0, 0}));
    ASSERT_TRUE(plant(data / "state1.json", {ITEM_MAGICBALL, 0, 2, 0, 0}, BALL_ROW, BALL_COL));

    std::string script = launch() + "tree\n";
    script += tapTree() + "shot " + (shots / "glass.png").string() + "\ntree\n";  // the box opens
    script += tapTree() + "wait 110\ntree\n";  // no offer yet: the glass keeps counting
    script += "wait 8\n" + tapTree() + "tree\n";
    script += "tap-cell " + std::to_string(BALL_ROW) + " " + std::to_string(BALL_COL) + "\nwait 1\n";
    Result run = play(data, SCREEN, script);
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<std::string> seen = trees(run.output);
    ASSERT_EQ(seen.size(), 4u) << run.output;
    // The glass's dome parts show beside its diamond, and go when its two minutes are over.
    const int before = linesWith(seen[0], "bottom [Sprite]");
    EXPECT_EQ(linesWith(seen[1], "bottom [Sprite]"), before + 1) << seen[1];
    EXPECT_EQ(linesWith(seen[2], "bottom [Sprite]"), before + 1) << seen[2];
    EXPECT_EQ(linesWith(seen[3], "bottom [Sprite]"), before) << seen[3];
    EXPECT_NE(cellOn(data / "state1.json"), packItemNumber({ITEM_GLASS, 0, 0, 0, 0}));
    EXPECT_EQ(cellOn(data / "state1.json", BALL_ROW, BALL_COL), 0) << "the ball is used up";
    EXPECT_GT(fs::file_size(shots / "glass.png"), 1000u);
}

}  // namespace
