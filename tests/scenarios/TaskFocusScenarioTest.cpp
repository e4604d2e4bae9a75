// The task list's Find button, played by touches with hoofhaven-play: wherever the player has panned to,
// the view slides to the one item that serves the task.

#include "data/MergeKind.h"
#include "scenarios/PlayScenario.h"
#include "scenarios/ScenarioHelpers.h"

namespace {

using namespace scenario;

using TaskFocusScenarioTest = PlayScenarioTest;

constexpr const char* SCREEN = "720x1280";
// A cell of region 1 as the island's map lays it out, and a box no map holds.
constexpr int BOX_ROW = 60, BOX_COL = 6;
constexpr MergeKind BIG_BOX{ITEM_BOX, 0, 3, 0, 0};

/// The board's view as the tree prints it: x and y.
std::pair<int, int> view(const std::string& tree) {
    std::smatch m;
    std::regex line("board \\[MergeBoard1\\] \"at (-?\\d+) (-?\\d+) scale");
    if (!std::regex_search(tree, m, line)) return {0, 0};
    return {std::stoi(m[1]), std::stoi(m[2])};
}

TEST_F(TaskFocusScenarioTest, FindSlidesTheViewToTheItemThatServesTheTask) {
    fs::path data = freshData("focus", {MergeTask(TASK_OPEN_CHESTS, BIG_BOX, 1)});
    Result first = play(data, SCREEN, launch());
    ASSERT_EQ(first.status, 0) << first.output;
    rapidjson::Document state = readState(data);
    ASSERT_TRUE(state.IsObject() && state.HasMember("items")) << first.output;
    state["items"][BOX_ROW][BOX_COL].SetInt(packItemNumber(BIG_BOX));
    writeState(data, state);

    // Two pans apart, then Find: both end on the same view, the box's.
    std::string list = (shots / "focus-list.png").string(), found = (shots / "focus-found.png").string();
    const char* const pans[] = {"touch down 200 900\ntouch move 520 700\ntouch up\n",
                                "touch down 600 500\ntouch move 300 700\ntouch up\n"};
    std::string script = launch();
    for (const char* pan : pans) {
        script += std::string("wait 1\n") + pan + "wait 1\ntree\ntap LeftBar/1/btn\nwait 1\n";
        if (pan == pans[0]) script += "shot " + list + "\n";
        script += "tap TaskDlg/1/btn\nwait 2\ntree\n";
    }
    script += "shot " + found + "\n";
    Result second = play(data, SCREEN, script);
    ASSERT_EQ(second.status, 0) << second.output;
    std::vector<std::string> seen = trees(second.output);
    ASSERT_EQ(seen.size(), 4u) << second.output;
    EXPECT_NE(view(seen[0]), view(seen[2])) << "the pans did not move the view apart";
    EXPECT_NE(view(seen[1]), view(seen[0]));
    EXPECT_EQ(view(seen[1]), view(seen[3])) << "Find went to different places";
}

}  // namespace
