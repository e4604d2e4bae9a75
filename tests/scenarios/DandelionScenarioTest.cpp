// Dandelions over the main island by touches: a flight launched after ten minutes of play from the fourth
// region on, one caught into a sapling; and the zones portal's hint below its level.

#include <string>

#include "PlayScenario.h"
#include "ScenarioHelpers.h"
#include "data/MergeKind.h"

namespace {

using namespace scenario;

constexpr const char* SCREEN = "720x1280";

/// The level-1 trees of the first animal a saved board holds.
int saplings(const rapidjson::Document& state) {
    int n = 0;
    for (const auto& row : state["items"].GetArray()) {
        for (const auto& item : row.GetArray())
            n += item.GetInt() == packItemNumber({ITEM_TREE, 1, 1, 0, 0}) ? 1 : 0;
    }
    return n;
}

int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

using DandelionScenarioTest = PlayScenarioTest;

TEST_F(DandelionScenarioTest, AFlightCrossesTheIslandOneIsCaughtIntoASaplingAndThePortalSaysWhenItOpens) {
    fs::path data = freshData("dandelion", {MergeTask(TASK_MERGE_OBJECTS, {}, 3)});
    // The island as a first game saves it, then opened up to its fourth region, where dandelions fly and
    // the portal stands uncovered.
    Result first = play(data, SCREEN, launch());
    ASSERT_EQ(first.status, 0) << first.output;
    rapidjson::Document state = readState(data);
    ASSERT_TRUE(state.IsObject() && state.HasMember("region") && state.HasMember("unlocked") &&
                state.HasMember("items"));
    state["region"].SetInt(4);
    rapidjson::Value& unlocked = state["unlocked"];
    unlocked.SetArray();
    for (int region = 1; region <= 4; ++region)
        unlocked.PushBack(region, state.GetAllocator());
    writeState(data, state);
    const int before = saplings(state);

    auto shot = [&](const char* name) {
        return "shot " + (shots / (std::string("dandelion-") + name + ".png")).string() + "\n";
    };
    // Ten minutes of play away launch a flight left of the island; two more minutes bring it over.
    std::string script = launch() + "away 601\nwait 1\naway 130\nwait 1\ntree\n" + shot("flight");
    script += "tap dandelion/puff\nwait 1\ntree\n" + shot("caught");
    // The portal below level 9: the hint at which level it opens.
    script += "tap-cell 48 4\nwait 0.5\ntree\n" + shot("portal");
    Result r = play(data, SCREEN, script);
    ASSERT_EQ(r.status, 0) << r.output;

    std::vector<std::string> shown = trees(r.output);
    ASSERT_EQ(shown.size(), 3u) << r.output;
    // Four in the flight, on screen; the caught one is gone and a sapling stands for it.
    EXPECT_EQ(count(shown[0], " dandelion [Node]") + count(shown[0], " dandelion2 [Node]"), 4) << shown[0];
    EXPECT_EQ(count(shown[1], " dandelion [Node]") + count(shown[1], " dandelion2 [Node]"), 3) << shown[1];
    rapidjson::Document after = readState(data);
    ASSERT_TRUE(after.IsObject());
    EXPECT_EQ(saplings(after), before + 1) << "no animal freed yet: the first animal's sapling";
    // The portal's hint names its level.
    EXPECT_EQ(textIn(shown[2], "unlocks_at [", "label"), "Unlocks at level 9") << shown[2];
    for (const char* name : {"flight", "caught", "portal"})
        EXPECT_GT(fs::file_size(shots / (std::string("dandelion-") + name + ".png")), 1000u) << name;
}

}  // namespace
