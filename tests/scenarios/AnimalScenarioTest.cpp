// Plays the first animal's life on the main island by touches: its three flower keys merged into the magic
// key, the key tapped and flying to the cage, the cage opening into the animal; then a meal that runs
// across a restart, the ready tip tapped for the gold, the magic ball and the experience, and the hungry tip
// 30 s later. The arrow and both tips are shot over their items.

#include <rapidjson/document.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PlayScenario.h"
#include "ScenarioHelpers.h"

namespace {

using namespace scenario;

constexpr const char* SCREEN = "720x1280";
// The first region of the island as its map lays it out: the first animal's cage and three flower keys in
// a chain.
constexpr int CAGE_ROW = 55, CAGE_COL = 7;
constexpr int KEY_ROW = 58, KEY_COL = 8;  // the middle of the chain: the merge lands here
constexpr int KEY2_ROW = 59, KEY2_COL = 7;

using AnimalScenarioTest = PlayScenarioTest;

/// The tip over the animal lies on screen, above the animal's feet and across its middle.
void expectTipOver(const std::string& tree, const char* what) {
    std::optional<engine::Rect> animal = boxOf(tree, "cjl");
    std::optional<engine::Rect> tip = boxOf(tree, "btn", "status_tip [");
    ASSERT_TRUE(animal.has_value()) << what;
    ASSERT_TRUE(tip.has_value()) << what << "\n" << tree.substr(tree.find("status_tip"), 400);
    const engine::Vec2 feet = animal->origin;
    EXPECT_GE(tip->minX(), 0) << what;
    EXPECT_LE(tip->maxX(), 720) << what;
    EXPECT_LE(tip->maxY(), 1280) << what;
    EXPECT_GT(tip->minY(), feet.y + 60) << what << ": over the animal's body";
    EXPECT_LT(tip->minY(), feet.y + 260) << what << ": too far above";
    EXPECT_LT(tip->minX(), feet.x + 80) << what;
    EXPECT_GT(tip->maxX(), feet.x) << what;
}

/// The experience the top bar shows.
int experience(const std::string& tree) { return std::atoi(textIn(tree, "crown [", "lbl_exp").c_str()); }

TEST_F(AnimalScenarioTest, KeysFreeTheFirstAnimalWhichEatsAcrossARestartAndPays) {
    fs::path data = freshData("animal", {MergeTask(TASK_MERGE_OBJECTS, {}, 3)});
    auto shot = [&](const char* name) {
        return "shot " + (shots / (std::string("animal-") + name + ".png")).string() + "\n";
    };
    const std::string key = cellArgs(KEY_ROW, KEY_COL);

    // Three flower keys merge into the magic key, which points at itself; tapped, it flies to the cage.
    std::string script = launch();
    script += "drag " + cellArgs(KEY2_ROW, KEY2_COL) + " " + key + "\nwait 2\ntree\n" + shot("key");
    script += "tap-cell " + key + "\nwait 0.7\n" + shot("opening") + "wait 0.7\n" + shot("burst");
    script += "wait 2\ntree\n" + shot("freed");
    Result first = play(data, SCREEN, script);
    ASSERT_EQ(first.status, 0) << first.output;
    std::vector<std::string> seen = trees(first.output);
    ASSERT_EQ(seen.size(), 2u) << first.output;
    EXPECT_TRUE(boxOf(seen[0], "arrow").has_value()) << "no arrow over the magic key";
    rapidjson::Document state = readState(data);
    ASSERT_TRUE(state.IsObject() && state.HasMember("items"));
    const MergeKind animal = savedKind(state, CAGE_ROW, CAGE_COL);
    EXPECT_EQ(animal.type, ITEM_ANIMAL);
    EXPECT_EQ(animal.index, 1);
    EXPECT_EQ(animal.level, 0);
    for (auto [row, col] : {std::pair{KEY_ROW, KEY_COL}, {KEY2_ROW, KEY2_COL}, {59, 8}})
        EXPECT_NE(savedKind(state, row, col).type, ITEM_UNLOCK) << row << " " << col;
    EXPECT_NE(seen[1].find("cjl [Spine]"), std::string::npos);

    // Fed, 10 s into the 30 s of its first option; the game ends in the middle of the meal.
    setSavedKind(state, CAGE_ROW, CAGE_COL, {ITEM_ANIMAL, 1, 0, 1, 10});
    writeState(data, state);
    Result meal = play(data, SCREEN, launch() + "tree\n" + shot("eating"));
    ASSERT_EQ(meal.status, 0) << meal.output;
    std::vector<std::string> eating = trees(meal.output);
    ASSERT_EQ(eating.size(), 1u);
    expectTipOver(eating[0], "the clock");
    EXPECT_TRUE(boxOf(eating[0], "clock", "status_tip [").has_value());
    const MergeKind saved = savedKind(readState(data), CAGE_ROW, CAGE_COL);
    EXPECT_EQ(saved.extra, 1);
    EXPECT_GT(saved.time, 10);
    EXPECT_LT(saved.time, 30);

    // Launched again: still eating from where it stood; a while away, it is ready, and a tap collects.
    std::string rest = launch() + "tree\naway " + std::to_string(30 - saved.time) + "\nwait 1\ntree\n" + shot("ready");
    rest += "tap status_tip/btn\nwait 3\ntree\n";  // the tip collects
    rest += "wait 31\ntree\n" + shot("hungry");
    Result second = play(data, SCREEN, rest);
    ASSERT_EQ(second.status, 0) << second.output;
    std::vector<std::string> later = trees(second.output);
    ASSERT_EQ(later.size(), 4u) << second.output;
    EXPECT_TRUE(boxOf(later[0], "clock", "status_tip [").has_value()) << "the meal did not go on after the restart";
    expectTipOver(later[1], "the ready tip");
    EXPECT_TRUE(boxOf(later[1], "icon", "status_tip [").has_value());
    EXPECT_FALSE(boxOf(later[1], "clock", "status_tip [").has_value());
    // Collected: 7 experience, a gold and a magic ball of level 1, and no tip until hunger comes.
    EXPECT_EQ(experience(later[2]), experience(later[1]) + 7);
    EXPECT_FALSE(boxOf(later[2], "status_tip").has_value());
    expectTipOver(later[3], "the hungry tip");
    rapidjson::Document paid = readState(data);
    EXPECT_EQ(savedKind(paid, CAGE_ROW, CAGE_COL).extra, 0);
    int gold = 0, balls = 0;
    for (const auto& row : paid["items"].GetArray()) {
        for (const auto& v : row.GetArray()) {
            gold += v.GetInt() == packItemNumber({ITEM_GOLD, 0, 1, 0, 0});
            balls += v.GetInt() == packItemNumber({ITEM_MAGICBALL, 0, 1, 0, 0});
        }
    }
    EXPECT_EQ(gold, 1);
    EXPECT_EQ(balls, 1);
}

}  // namespace
