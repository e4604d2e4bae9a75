// Plays the real game from launch with hoofhaven-play: the splash, Play, the curtain and the main island
// with its board, top bar and task bar, at three screen shapes, each with a screenshot to look at.

#include <string>

#include "scenarios/PlayScenario.h"

namespace {

using namespace play_scenario;

class LaunchToIslandTest : public PlayScenarioTest {};

TEST_F(LaunchToIslandTest, SplashThenPlayLeadsToTheIslandAtEveryScreenShape) {
    for (const char* screen : {"720x1280", "1080x2400", "1536x2048"}) {
        SCOPED_TRACE(screen);
        fs::path data = freshData(screen);
        std::string splash = (shots / (std::string("splash-") + screen + ".png")).string();
        std::string start = (shots / (std::string("start-") + screen + ".png")).string();
        std::string island = (shots / (std::string("island-") + screen + ".png")).string();
        std::string script = "wait 1\nshot ";
        script += splash;
        script += "\nwait-loading\nwait 10\nshot ";
        script += start;
        script += "\ntap btnPlay\nwait 4\nshot ";
        script += island;
        script += "\ntree\n";
        Result r = play(data, screen, script);
        ASSERT_EQ(r.status, 0) << r.output;
        // The island is on screen: its board and both bars, with the splash gone.
        for (const char* node : {"board [MergeBoard1]", "TopBar [", "crown [", "power [", "gold [", "diamond [",
                                 "LeftBar [", "lbl_cnt [Text] \"0/3\""})
            EXPECT_NE(r.output.find(node), std::string::npos) << node << "\n" << r.output;
        size_t tree = r.output.rfind("MergeGameScene1 [MergeGameScene1]");
        ASSERT_NE(tree, std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("btnPlay", tree), std::string::npos) << "the splash is still there";
        for (const std::string& shot : {splash, start, island})
            EXPECT_GT(fs::file_size(shot), 1000u) << shot;
    }
}

}  // namespace
