// Plays the witch by touches on the island: she guards the second region with her life panel over her;
// a tap makes her taunt and speak; magic balls thrown at her lower her life, the last one beats her, the
// region she guarded opens and she lands on the third one a level higher. A restart keeps it all. The
// panel and the speech bubble are shot over her.

#include <optional>

#include "ScenarioHelpers.h"
#include "board/MergeBoardBase.h"
#include "data/MergeKind.h"

namespace {

using namespace scenario;

constexpr const char* SCREEN = "720x1280";
// Empty cells of the island's first region, where the balls are put.
constexpr int WEAK_ROW = 60, WEAK_COL = 6;
constexpr int STRONG_ROW = 58, STRONG_COL = 4;
constexpr MergeKind WEAK_BALL{ITEM_MAGICBALL, 0, 1, 0, 0};    // 10 of damage
constexpr MergeKind STRONG_BALL{ITEM_MAGICBALL, 0, 3, 0, 0};  // 90
constexpr int WITCH_LEVEL = 3;                                // 40 of life
/// Where a touch takes her: the middle of her body, from where she stands, in board units.
constexpr engine::Vec2 BODY_OFFSET{5, 100};

/// The centre of a region of the island's map, in board units, as the board places its cells.
engine::Vec2 regionCentre(const rapidjson::Document& map, int region) {
    const int rows = map["rows"].GetInt(), cols = map["cols"].GetInt();
    const engine::Size cell = gMergeDefCellSize;
    const float height = gMergeBoardMargin.size.height + cell.height / 2 * static_cast<float>(rows + 1);
    engine::Vec2 sum{0, 0};
    int n = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            int v = map["map"][r][c].GetInt();
            if (!(v & 1) || (v >> 8 & 0xFF) != region) continue;
            float x = gMergeBoardMargin.origin.x + cell.width * (static_cast<float>(c) + (r % 2 ? 1.0f : 0.5f));
            float y = height - (gMergeBoardMargin.origin.y + cell.height * static_cast<float>(r + 1) / 2);
            sum += engine::Vec2(x, y);
            ++n;
        }
    }
    return n ? sum / static_cast<float>(n) : sum;
}

/// A part of her panel stands over her, on the screen, not too far.
void expectOver(const std::optional<engine::Rect>& part, engine::Vec2 witch, const char* what) {
    ASSERT_TRUE(part.has_value()) << what;
    EXPECT_GE(part->minX(), 0) << what;
    EXPECT_LE(part->maxX(), 720) << what;
    EXPECT_LE(part->maxY(), 1280) << what;
    EXPECT_GT(part->minY(), witch.y) << what;
    EXPECT_LT(part->minY(), witch.y + 320) << what << ": too far above";
}

using WitchScenarioTest = PlayScenarioTest;

TEST_F(WitchScenarioTest, SheTauntsTakesBallsAndOpensHerRegionWhenBeaten) {
    fs::path data = freshData("witch", {MergeTask(TASK_DEFEAT_WITCH, {}, 1)});
    // The island as a first game saves it; then the witch on region 2 as the tutorial leaves her, and two
    // balls on empty cells of region 1.
    Result first = play(data, SCREEN, launch());
    ASSERT_EQ(first.status, 0) << first.output;
    rapidjson::Document state = readJson(data / "state1.json");
    ASSERT_TRUE(state.IsObject() && state.HasMember("items")) << first.output;
    rapidjson::Document map = readJson(fs::path(realAssets) / "merge/map/1.txt");
    ASSERT_TRUE(map.IsObject());
    const engine::Vec2 guard = regionCentre(map, 2), next = regionCentre(map, 3);
    EXPECT_EQ(state["region"].GetInt(), 1);
    EXPECT_EQ(state["items"][WEAK_ROW][WEAK_COL].GetInt(), 0);
    EXPECT_EQ(state["items"][STRONG_ROW][STRONG_COL].GetInt(), 0);
    state["items"][WEAK_ROW][WEAK_COL].SetInt(packItemNumber(WEAK_BALL));
    state["items"][STRONG_ROW][STRONG_COL].SetInt(packItemNumber(STRONG_BALL));
    state["wtlevel"].SetInt(WITCH_LEVEL);
    state["wtlife"].SetInt(-1);
    state["wtposx"].SetDouble(guard.x);
    state["wtposy"].SetDouble(guard.y);
    writeJson(data / "state1.json", state);

    auto shot = [&](const char* name) {
        return "shot " + (shots / (std::string("witch-") + name + ".png")).string() + "\n";
    };
    auto cell = [](int row, int col) { return std::to_string(row) + " " + std::to_string(col); };
    // The view pans up to her; a tap makes her taunt and speak.
    const std::string pan = "touch down 560 980\ntouch move 260 700\ntouch up\nwait 1\n";
    Result r = play(data, SCREEN, launch() + shot("island") + pan + "tap witch\nwait 2\n" + shot("taunt") + "tree\n");
    ASSERT_EQ(r.status, 0) << r.output;
    std::vector<std::string> shown = trees(r.output);
    ASSERT_EQ(shown.size(), 1u) << r.output;
    // She taunts with her panel over her hat and a line beside her, all on the screen.
    const std::string taunt = shown[0];
    std::optional<engine::Rect> witch = boxOf(taunt, "witch");
    ASSERT_TRUE(witch.has_value()) << taunt;
    const engine::Vec2 at{witch->minX(), witch->minY()};
    EXPECT_EQ(textIn(taunt, "witch [", "level"), std::to_string(WITCH_LEVEL));
    EXPECT_EQ(textIn(taunt, "witch [", "progress"), "40/40");
    for (const char* part : {"back", "bar", "progress"})
        expectOver(boxOf(taunt, part, "witch ["), at, part);
    std::optional<engine::Rect> bubble = boxOf(taunt, "bubble", "witch [");
    ASSERT_TRUE(bubble.has_value()) << "no speech bubble\n" << taunt;
    EXPECT_GE(bubble->minX(), 0);
    EXPECT_LE(bubble->maxX(), 720);
    EXPECT_GT(bubble->maxY(), at.y + 100) << "the bubble speaks from beside her head";
    std::string line = textIn(taunt, "tip [", "label");
    EXPECT_FALSE(line.empty());
    EXPECT_EQ(line.find("witch_dialog"), std::string::npos) << line;

    // The weak ball: the view follows it to her; she loses a quarter of her life and speaks again. The
    // strong ball beats her: region 2 opens, she flies on to region 3, and the task is done.
    std::string balls = launch() + "tap-cell " + cell(WEAK_ROW, WEAK_COL) + "\nwait 3.5\n" + shot("hit") + "tree\n";
    balls += "tap-cell " + cell(STRONG_ROW, STRONG_COL) + "\nwait 6\ntree\ntap btn_click\nwait 2\n" + shot("beaten");
    r = play(data, SCREEN, balls);
    ASSERT_EQ(r.status, 0) << r.output;
    shown = trees(r.output);
    ASSERT_EQ(shown.size(), 2u) << r.output;

    // The weak ball took 10 of her 40 and she spoke again.
    EXPECT_EQ(textIn(shown[0], "witch [", "progress"), "30/40");
    EXPECT_FALSE(textIn(shown[0], "tip [", "label").empty());
    // Beaten: a level higher with what went past her life taken from the new one, the task done.
    EXPECT_EQ(textIn(shown[1], "witch [", "level"), std::to_string(WITCH_LEVEL + 1));
    EXPECT_EQ(textIn(shown[1], "witch [", "progress"), "20/80");
    EXPECT_NE(shown[1].find("\"Completed!\""), std::string::npos);
    rapidjson::Document beaten = readJson(data / "state1.json");
    ASSERT_TRUE(beaten.IsObject());
    EXPECT_EQ(beaten["region"].GetInt(), 2);
    EXPECT_EQ(beaten["wtlevel"].GetInt(), WITCH_LEVEL + 1);
    EXPECT_EQ(beaten["wtlife"].GetInt(), 20);
    EXPECT_NEAR(beaten["wtposx"].GetDouble(), next.x, 0.01);
    EXPECT_NEAR(beaten["wtposy"].GetDouble(), next.y, 0.01);
    EXPECT_FALSE(beaten.HasMember("wtdef")) << "her defeat is over once she has landed";
    EXPECT_EQ(beaten["items"][WEAK_ROW][WEAK_COL].GetInt(), 0);
    EXPECT_EQ(beaten["items"][STRONG_ROW][STRONG_COL].GetInt(), 0);

    // A restart: region 2 stays open, she waits on region 3 as she was.
    Result again = play(data, SCREEN, launch() + "tree\n");
    ASSERT_EQ(again.status, 0) << again.output;
    std::vector<std::string> restarted = trees(again.output);
    ASSERT_EQ(restarted.size(), 1u) << again.output;
    EXPECT_EQ(textIn(restarted[0], "witch [", "level"), std::to_string(WITCH_LEVEL + 1));
    EXPECT_EQ(textIn(restarted[0], "witch [", "progress"), "20/80");
    EXPECT_EQ(readJson(data / "state1.json")["region"].GetInt(), 2);
    for (const char* name : {"island", "taunt", "hit", "beaten"})
        EXPECT_GT(fs::file_size(shots / (std::string("witch-") + name + ".png")), 1000u) << name;
}

}  // namespace
