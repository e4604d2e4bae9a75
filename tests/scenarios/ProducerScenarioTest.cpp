// Plays two producers of the main island through their lives by touches: the first producer's two steps
// into its houses and a box, and a 40-s last step of another that runs out while the game is away. The
// offer, the countdown and the tip are shot over their producer.

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "PlayScenario.h"
#include "ScenarioHelpers.h"
#include "data/MergeKind.h"
#include "engine/core/Types.h"

namespace {

using namespace scenario;

constexpr MergeKind FIRST_PRODUCER{ITEM_RESOURCE, 1, 1, 0, 0};  // two steps: houses, then a box
constexpr MergeKind LONG_PRODUCER{ITEM_RESOURCE, 3, 1, 3, 0};   // its last step of 40 s
constexpr MergeKind BOX1{ITEM_BOX, 0, 1, 0, 0};
constexpr MergeKind HOUSE1{ITEM_HOUSE, 1, 1, 0, 0};
// Empty cells of the island's first region, on screen together.
constexpr int FIRST_ROW = 60, FIRST_COL = 6;
constexpr int LONG_ROW = 58, LONG_COL = 4;
constexpr int WANDS = 2;
constexpr int ENERGY = 50;

/// A panel part lies inside the screen and above the producer (across its column, when asked).
void expectOver(const std::optional<engine::Rect>& part, engine::Vec2 producer, const char* what,
                bool acrossColumn = true) {
    ASSERT_TRUE(part.has_value()) << what;
    EXPECT_GE(part->minX(), 0) << what;
    EXPECT_LE(part->maxX(), 720) << what;
    EXPECT_LE(part->maxY(), 1280) << what;
    EXPECT_GT(part->minY(), producer.y) << what;
    EXPECT_LT(part->minY(), producer.y + 260) << what << ": too far above";
    if (!acrossColumn) return;
    EXPECT_LT(part->minX(), producer.x) << what;
    EXPECT_GT(part->maxX(), producer.x) << what;
}

using ProducerScenarioTest = PlayScenarioTest;

TEST_F(ProducerScenarioTest, ProducersRunTheirStepsIntoHousesAndABoxByTouches) {
    fs::path data = freshData("producer", {MergeTask(TASK_MERGE_OBJECTS, {}, 3)});
    // The island as a first game saves it, with the two producers put on empty cells of its first region.
    Result first = play(data, "720x1280", std::string(LOGIN_OFFLINE) + "wait-loading\nwait 10\ntap btnPlay\nwait 2\n");
    ASSERT_EQ(first.status, 0) << first.output;
    rapidjson::Document state = readState(data);
    ASSERT_TRUE(state.IsObject() && state.HasMember("items"));
    EXPECT_EQ(state["items"][FIRST_ROW][FIRST_COL].GetInt(), 0);
    EXPECT_EQ(state["items"][LONG_ROW][LONG_COL].GetInt(), 0);
    state["items"][FIRST_ROW][FIRST_COL].SetInt(packItemNumber(FIRST_PRODUCER));
    state["items"][LONG_ROW][LONG_COL].SetInt(packItemNumber(LONG_PRODUCER));

    auto shot = [&](const char* name) {
        return "shot " + (shots / (std::string("producer-") + name + ".png")).string() + "\n";
    };
    const std::string firstCell = std::to_string(FIRST_ROW) + " " + std::to_string(FIRST_COL);
    const std::string longCell = std::to_string(LONG_ROW) + " " + std::to_string(LONG_COL);
    std::string script = std::string(LOGIN_OFFLINE) + "wait-loading\nwait 10\ntap btnPlay\nwait 4\n" + shot("island");
    // The first producer: its offer, 2 s of work, the tip, two houses; then its last step into a box.
    script += "tap-cell " + firstCell + "\n" + shot("offer") + "tap box/btn\nwait 3\n" + shot("tip");
    script += "tap-cell " + firstCell + "\nwait 1\n";
    script += "tap-cell " + firstCell + "\ntap box/btn\nwait 4\ntap-cell " + firstCell + "\nwait 1\n" + shot("box");
    // The other: the bar over it once its offer is closed, the offer again, then the countdown.
    script += "tap-cell " + longCell + "\ntouch 360 80\nwait 0.5\ntree\n";
    script += "tap-cell " + longCell + "\nwait 0.5\ntree\n" + shot("offer-long");
    script += "tap box/btn\nwait 1.5\ntree\n" + shot("countdown");
    // A minute away: the countdown ran out meanwhile, and the tip waits.
    script += "away 60\nwait 1\n" + shot("ready") + "tap-cell " + longCell + "\nwait 1\n" + shot("done");
    writeState(data, state);
    editStore(data, [](engine::KeyValueStore& store) {
        store.setIntegerForKey("pow", ENERGY);
        store.setIntegerForKey("wn", WANDS);
        store.setIntegerForKey("wc", WANDS);
    });
    Result r = play(data, "720x1280", script);
    ASSERT_EQ(r.status, 0) << r.output;

    // Where the panels stood: over the second producer, whose step bar marks its place.
    std::vector<std::string> shown = trees(r.output);
    ASSERT_EQ(shown.size(), 3u) << r.output;
    std::optional<engine::Rect> bar = boxOf(shown[0], "item_step_bar");
    ASSERT_TRUE(bar.has_value()) << shown[0];
    const engine::Vec2 producer{bar->minX(), bar->minY()};
    // Read inside the offer's box: the witch's life panel has a frame too.
    expectOver(boxOf(shown[1], "frame", "box ["), producer, "the offer");
    EXPECT_FALSE(boxOf(shown[1], "item_step_bar").has_value()) << "the bar hides behind the offer";
    expectOver(boxOf(shown[1], "btn", "box ["), producer, "the offer's button", false);
    expectOver(boxOf(shown[2], "btn_dlg"), producer, "the countdown");
    EXPECT_EQ(textIn(shown[2], "btn_dlg [", "time"), "0:39");

    // Both producers became boxes, the first one's houses stand, and every wand is back.
    rapidjson::Document after = readState(data);
    ASSERT_TRUE(after.IsObject());
    EXPECT_TRUE(sameItem(savedKind(after, FIRST_ROW, FIRST_COL), BOX1));
    EXPECT_TRUE(sameItem(savedKind(after, LONG_ROW, LONG_COL), BOX1));
    int houses = 0;
    for (const auto& row : after["items"].GetArray()) {
        for (const auto& n : row.GetArray())
            houses += n.GetInt() == packItemNumber(HOUSE1) ? 1 : 0;
    }
    EXPECT_EQ(houses, 2);
    int wands = -1, wandsFree = -1;
    editStore(data, [&](engine::KeyValueStore& store) {
        wands = store.getIntegerForKey("wn", 0);
        wandsFree = store.getIntegerForKey("wc", 0);
    });
    EXPECT_EQ(wands, WANDS);
    EXPECT_EQ(wandsFree, WANDS);
    for (const char* name : {"offer", "tip", "box", "offer-long", "countdown", "ready", "done"})
        EXPECT_GT(fs::file_size(shots / (std::string("producer-") + name + ".png")), 1000u) << name;
}

}  // namespace
