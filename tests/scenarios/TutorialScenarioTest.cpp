// Plays the first tutorial of a fresh install by touches alone, from the login scene: the opening story
// tapped through, the three help cards, the freed alpaca's conversation with the witch and its task, the
// guided merges of the saplings, the pumpkin patch they grow, and the line that asks for its pumpkins. A second run
// restarts in the middle and finds the board afresh; a third presses Back and taps at random places between the steps
// and still gets as far.

#include <random>

#include "PlayScenario.h"

namespace {

using namespace scenario;

using TutorialScenarioTest = PlayScenarioTest;

/// From a fresh install to the island: the privacy notice, offline as a guest, the splash, Play.
const std::string FRESH_START =
    std::string("wait 1\ntap btn_ok\n") + LOGIN_OFFLINE + "wait-loading\nwait 10\ntap btnPlay\nwait 2\n";

/// The story by taps: each caption waits for its tap, and the tap only counts once it has appeared.
const std::string STORY =
    "tree\nwait 3\n"
    "tap MergeStoryLayer/btn_click\nwait 4\ntap MergeStoryLayer/btn_click\nwait 4\n"
    "tap MergeStoryLayer/btn_click\nwait 4\n";

/// Steps 1 to 3: merge the three keys, read on, tap the key that opens the cage.
const std::string CARDS = "tree\ndrag 59 7 58 8\nwait 2\ntree\ntap HelpDlg2/btn\nwait 2\ntree\ntap-cell 58 8\nwait 3\n";

/// Step 4: the thanks, the witch's arrival and the talk; then the crop task's alarm.
const std::string THANKS =
    "tree\ntap DialogRightDlg/btn_click\nwait 1\ntap DialogLeftDlg/btn_click\nwait 1\n"
    "tap DialogRightDlg/btn_click\nwait 1\ntap DialogLeftDlg/btn_click\nwait 1\n"
    "tap DialogRightDlg/btn_click\nwait 1\ntree\nwait 5\n";

/// Steps 5 to 7: the three guided merges of the saplings, the last of which grows the pumpkin patch and
/// finishes the crop task.
const std::string FIRST_MERGE = "drag 58 6 57 6\nwait 2\ntree\n";
const std::string MORE_MERGES =
    "drag 57 6 56 8\nwait 2\ndrag 56 10 56 8\nwait 2\ntree\ntap TaskCompletedDlg/btn_click\nwait 2\n";

/// Step 8: the crop task's experience lifts the crown a level, and its dialog follows the line about the
/// patch; only once it has closed does a tap reach the patch, which gives its pumpkins.
const std::string PUMPKINS =
    "tree\ntap DialogRightDlg/btn_click\nwait 1\ntree\ntap LevelUpDlg/btn_click\nwait 2\n"
    "tap-cell 56 8\nwait 3\ntree\n";

int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

/// A fresh install: no store at all.
fs::path noData(const fs::path& root, const std::string& name) {
    fs::path data = root / ("data-" + name);
    fs::create_directories(data);
    return data;
}

/// The screens the tutorial script shows, in order, as its trees printed them.
void expectTutorialScreens(const Result& r) {
    std::vector<std::string> shown = trees(r.output);
    ASSERT_GE(shown.size(), 7u) << r.output;
    // The story covers the island, with its caption and its skip button.
    EXPECT_NE(shown[0].find("MergeStoryLayer"), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find("btn_skip"), std::string::npos);
    // Card 1 after the story; the bars stay hidden while the tutorial runs.
    EXPECT_NE(shown[1].find("HelpDlg1"), std::string::npos) << shown[1];
    EXPECT_EQ(shown[1].find("MergeStoryLayer"), std::string::npos);
    EXPECT_EQ(shown[1].find("BottomBar ["), std::string::npos);
    EXPECT_NE(shown[2].find("HelpDlg2"), std::string::npos) << shown[2];
    EXPECT_NE(shown[3].find("HelpDlg3"), std::string::npos) << shown[3];
    // The cage opened: the freed alpaca thanks the player.
    EXPECT_NE(shown[4].find("DialogRightDlg"), std::string::npos) << shown[4];
    EXPECT_NE(shown[4].find("DialogRightDlg [Node] (0, "), std::string::npos) << "the line rests on screen";
    EXPECT_EQ(textIn(shown[4], "DialogRightDlg", "name"), "Alpaca");
    EXPECT_EQ(textIn(shown[4], "DialogRightDlg", "saying"), "Thank you for saving me!");
    EXPECT_EQ(shown[4].find("HelpDlg3"), std::string::npos) << "the card stays after the cage opened";
    EXPECT_EQ(count(shown[3], "caged_animal ["), count(shown[4], "caged_animal [") + 1);
    // The talk is over: the crop task is announced.
    EXPECT_NE(shown[5].find("NewTaskAlarmDlg"), std::string::npos) << shown[5];
    EXPECT_EQ(shown[5].find("DialogLeftDlg"), std::string::npos);
}

TEST_F(TutorialScenarioTest, AFreshInstallPlaysByTouchesFromTheStoryToThePumpkins) {
    for (const char* screen : {"720x1280", "720x1560"}) {
        SCOPED_TRACE(screen);
        fs::path data = noData(root, screen);
        std::string script = FRESH_START;
        for (const std::string* part : {&STORY, &CARDS, &THANKS, &FIRST_MERGE, &MORE_MERGES, &PUMPKINS})
            script += *part;
        script += "shot " + (shots / (std::string("tutorial-") + screen + ".png")).string() + "\n";
        Result r = play(data, screen, script);
        ASSERT_EQ(r.status, 0) << r.output;
        expectTutorialScreens(r);
        std::vector<std::string> shown = trees(r.output);
        ASSERT_EQ(shown.size(), 11u) << r.output;
        // The last merge grew the patch: the crop task is done.
        EXPECT_NE(shown[7].find("TaskCompletedDlg"), std::string::npos) << shown[7];
        EXPECT_EQ(textIn(shown[8], "DialogRightDlg", "saying"),
                  "You're awesome! You made a pumpkin patch! Tap it to get food!");
        // The task's experience raised the crown: its dialog waited behind the line.
        EXPECT_NE(shown[9].find("LevelUpDlg"), std::string::npos) << shown[9];
        // The patch gave its pumpkins: the line asking for all of them; the bars stay hidden meanwhile.
        EXPECT_EQ(shown[10].find("LevelUpDlg"), std::string::npos) << shown[10];
        EXPECT_EQ(textIn(shown[10], "DialogRightDlg", "saying"), "Tap to collect all the pumpkins!");
        EXPECT_EQ(shown[10].find("BottomBar ["), std::string::npos);
    }
}

TEST_F(TutorialScenarioTest, ARestartInTheMiddleStartsTheBoardAfresh) {
    fs::path data = noData(root, "restart");
    Result first = play(data, "720x1280", FRESH_START + STORY + CARDS + "tree\n");
    ASSERT_EQ(first.status, 0) << first.output;
    std::vector<std::string> before = trees(first.output);
    ASSERT_FALSE(before.empty());
    // The alpaca is out of its cage when the game goes.
    const int cagedBefore = count(before.back(), "caged_animal [");

    Result again = play(data, "720x1280",
                        LOGIN_OFFLINE + std::string("wait-loading\nwait 10\ntap btnPlay\nwait 2\n") + STORY + "tree\n");
    ASSERT_EQ(again.status, 0) << again.output;
    std::vector<std::string> after = trees(again.output);
    ASSERT_GE(after.size(), 2u) << again.output;
    // The tutorial begins again with the story, and the board is the layout's: the alpaca is caged again
    // and the first card asks for the keys again.
    EXPECT_NE(after[0].find("MergeStoryLayer"), std::string::npos);
    EXPECT_EQ(count(after[1], "caged_animal ["), cagedBefore + 1);
    EXPECT_NE(after[1].find("HelpDlg1"), std::string::npos) << after[1];
    // And it plays on from there as a fresh one does.
    Result on = play(data, "720x1280",
                     LOGIN_OFFLINE + std::string("wait-loading\nwait 10\ntap btnPlay\nwait 2\n") + STORY + CARDS +
                         THANKS + FIRST_MERGE);
    ASSERT_EQ(on.status, 0) << on.output;
    expectTutorialScreens(on);
}

TEST_F(TutorialScenarioTest, BackAndStrayTapsAtEveryStepDoNotStrandTheTutorial) {
    std::mt19937 random(17);
    std::uniform_int_distribution<int> x(0, 719), y(0, 1279);
    auto stray = [&] {
        std::string s = "back\n";
        for (int i = 0; i < 4; ++i)
            s += "touch " + std::to_string(x(random)) + " " + std::to_string(y(random)) + "\n";
        return s + "back\nwait 1\n";
    };
    // Stray touches between the steps, but not inside the story, whose taps move it on by design. Card 2
    // and the speech boxes close on a touch anywhere, so random taps read them on.
    std::string script = FRESH_START + STORY + "tree\n" + stray() + "drag 59 7 58 8\nwait 2\n" + stray() + stray() +
                         "tree\n" + "tap-cell 58 8\nwait 3\n";
    for (int line = 0; line < 8; ++line)
        script += stray();
    script += "wait 5\n" + stray() + FIRST_MERGE;
    Result r = play(noData(root, "stray"), "720x1280", script);
    ASSERT_EQ(r.status, 0) << r.output;
    std::vector<std::string> shown = trees(r.output);
    ASSERT_FALSE(shown.empty());
    ASSERT_GE(shown.size(), 4u) << r.output;
    // Still on course: card 3 came after the strays, the cage opened, and no card or line is stuck.
    EXPECT_NE(shown[2].find("HelpDlg3"), std::string::npos) << shown[2];
    EXPECT_EQ(count(shown[2], "caged_animal ["), count(shown.back(), "caged_animal [") + 1);
    for (const char* stuck : {"HelpDlg", "DialogRightDlg", "DialogLeftDlg", "ExitDlg", "MergeStoryLayer"})
        EXPECT_EQ(shown.back().find(stuck), std::string::npos) << stuck << "\n" << shown.back();
}

}  // namespace
