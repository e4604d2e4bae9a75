// Plays the real game from launch with hoofhaven-play: the login, the splash, Play, the curtain and the main island
// with its board, top bar and task bar, at three screen shapes, each with a screenshot to look at.

#include "PlayScenario.h"

namespace {

using namespace scenario;

using LaunchToIslandTest = PlayScenarioTest;

TEST_F(LaunchToIslandTest, SplashThenPlayLeadsToTheIslandAtEveryScreenShape) {
    for (const char* screen : {"720x1280", "1080x2400", "1536x2048"}) {
        SCOPED_TRACE(screen);
        // Two tasks running, as a player past the tutorial has them.
        fs::path data = freshData(
            screen, {MergeTask(TASK_MERGE_OBJECTS, {}, 3), MergeTask(TASK_COLLECT_GOLD, {ITEM_GOLD, 0, 1, 0, 0}, 100)});
        std::string splash = (shots / (std::string("splash-") + screen + ".png")).string();
        std::string start = (shots / (std::string("start-") + screen + ".png")).string();
        std::string island = (shots / (std::string("island-") + screen + ".png")).string();
        std::string script = LOGIN_OFFLINE;
        script += "shot ";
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
                                 "LeftBar [", "lbl_cnt [Text] \"0/3\"", "lbl_exp [Text] \"0/20\""})
            EXPECT_NE(r.output.find(node), std::string::npos) << node << "\n" << r.output;
        std::vector<std::string> shown = trees(r.output);
        ASSERT_EQ(shown.size(), 1u) << r.output;
        EXPECT_EQ(shown[0].find("btnPlay"), std::string::npos) << "the splash is still there";
        EXPECT_EQ(textIn(shown[0], "crown [", "lbl_cnt"), "1");
        for (const std::string& shot : {splash, start, island})
            EXPECT_GT(fs::file_size(shot), 1000u) << shot;
    }
}

TEST_F(LaunchToIslandTest, BackOnTheIslandAsksBeforeQuittingAndCancelOrBackReturns) {
    fs::path data = freshData("back", {MergeTask(TASK_MERGE_OBJECTS, {}, 3)});
    std::string script = LOGIN_OFFLINE;
    script += "wait-loading\nwait 10\ntap btnPlay\nwait 4\n";
    script += "back\nwait 1\ntree\ntap ExitDlg/btn_cancel\nwait 1\ntree\n";
    script += "back\nwait 1\nback\nwait 1\ntree\n";
    Result r = play(data, "720x1280", script);
    ASSERT_EQ(r.status, 0) << r.output;
    std::vector<std::string> shown = trees(r.output);
    ASSERT_EQ(shown.size(), 3u) << r.output;
    EXPECT_NE(shown[0].find("ExitDlg ["), std::string::npos) << shown[0];
    EXPECT_EQ(textIn(shown[0], "ExitDlg [", "title"), "Exit");
    EXPECT_EQ(shown[1].find("ExitDlg ["), std::string::npos) << "Cancel leaves the game running\n" << shown[1];
    EXPECT_EQ(shown[2].find("ExitDlg ["), std::string::npos) << "a second Back closes the question\n" << shown[2];
}

}  // namespace
