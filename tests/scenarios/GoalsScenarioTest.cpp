// The goal dialogs played by touches with hoofhaven-play: the day's achievements claimed with a pot and a
// week's chest, a reward goal claimed, a merge that raises the crown level and its bonus collected; then
// the clock moves on to midnight, which starts a new week, and to the next midnight, which does not.

#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "data/MergeGameData.h"
#include "scenarios/PlayScenario.h"
#include "scenarios/ScenarioHelpers.h"

namespace {

using namespace scenario;

using GoalsScenarioTest = PlayScenarioTest;

constexpr const char* SCREEN = "720x1280";
// The play tool's clock starts on a Saturday at noon (UTC); Sunday begins a new week.
constexpr int64_t START = 1709985600;
constexpr int TO_SUNDAY = 12 * 3600;
constexpr int DAY = 24 * 3600;

/// Writes values into the store of a data directory, as an earlier session left them.
void store(const fs::path& data, std::initializer_list<std::pair<const char*, int>> ints,
           std::initializer_list<std::pair<const char*, std::string>> strings) {
    editStore(data, [&](engine::KeyValueStore& kv) {
        for (const auto& [key, value] : ints)
            kv.setIntegerForKey(key, value);
        for (const auto& [key, value] : strings)
            kv.setStringForKey(key, value);
    });
}

std::string topCount(const std::string& tree, const char* counter) {
    return textIn(tree, std::string(counter) + " [", "lbl_cnt");
}

TEST_F(GoalsScenarioTest, DailyRewardAndLevelUpAcrossMidnightAndANewWeek) {
    ::setenv("TZ", "UTC", 1);
    fs::path data = freshData("goals", {});
    // Crown level 6 one point short of the next, in the middle of a day already seen and a week begun:
    // "Open the game" and "Watch a video" done today, 35 points today and 190 this week; the merge goal
    // reached.
    store(data,
          {{"cro", 6},
           {"exp", 149},
           {"gol", 100},
           {"dia", 20},
           {"pow", 80},
           {"dac", 35},
           {"wac", 190},
           {"ac0", 1},
           {"ac9", 1},
           {"rc0", 80}},
          {{"walt", std::to_string(START)}, {"ds", MergeGameData::getDayToken(START)}});

    std::string script = launch();
    script += "tap BottomBar/1/btn\nwait 1\n";
    // "Watch a video": 27 diamonds and 15 points, which open pot 2 (40 gold) and the first chest (205).
    script += "tap DailyDlg/scroll/10/btn_claim\nwait 2\ntap DailyDlg/progress_node/2\nwait 1\n";
    script += "tap DailyDlg/bottom_bar/4\nwait 1\nshot " + (shots / "goals-daily.png").string() + "\ntree\n";
    script += "tap DailyDlg/btn_close\nwait 2\n";
    script += "tap BottomBar/2/btn\nwait 1\ntap RewardDlg/scroll/1/btn\nwait 2\nshot " +
              (shots / "goals-reward.png").string() + "\ntree\nback\nwait 1\n";
    // Three seedlings merged: the experience lifts the crown to level 7.
    script += "drag 58 6 57 6\nwait 4\nshot " + (shots / "goals-levelup.png").string() + "\ntree\n";
    script += "tap LevelUpDlg/btn_click\nwait 3\ntree\n";
    Result first = play(data, SCREEN, script);
    ASSERT_EQ(first.status, 0) << first.output;
    std::vector<std::string> seen = trees(first.output);
    ASSERT_EQ(seen.size(), 4u) << first.output;

    const std::string& daily = seen[0];
    EXPECT_EQ(textIn(daily, "progress_node [", "lbl_percent"), "50");
    EXPECT_EQ(textIn(daily, "bottom_bar [", "lbl_cnt"), "205");
    EXPECT_EQ(textIn(daily, "\n      10 [", "lbl_completed"), "Completed");
    EXPECT_EQ(daily.find("\"200\nClaim\""), std::string::npos) << "the first chest is taken";
    EXPECT_NE(daily.find("\"400\nClaim\""), std::string::npos);
    EXPECT_NE(daily.find("bubble [Node]"), std::string::npos) << "the chest's gold waits in the bubble";

    EXPECT_EQ(textIn(seen[1], "RewardDlg [", "lbl_percent"), "80/180");
    EXPECT_EQ(textIn(seen[1], "RewardDlg [", "lbl_diamond_cnt"), "4");

    EXPECT_NE(seen[2].find("LevelUpDlg ["), std::string::npos) << seen[2];
    EXPECT_EQ(textIn(seen[2], "LevelUpDlg [", "lbl_count"), "7");
    EXPECT_EQ(textIn(seen[2], "rewards_2 [", "lbl_cnt1"), "15");
    EXPECT_EQ(textIn(seen[2], "rewards_2 [", "lbl_cnt2"), "10");

    // 100 + 40 (pot) + 15 (level) gold; 20 + 27 (video) + 3 (goal) + 10 (level) diamonds.
    EXPECT_EQ(seen[3].find("LevelUpDlg ["), std::string::npos);
    EXPECT_EQ(topCount(seen[3], "crown"), "7");
    EXPECT_EQ(topCount(seen[3], "gold"), "155");
    EXPECT_EQ(topCount(seen[3], "diamond"), "60");

    // Midnight into Sunday: a new day and a new week. Then Monday's midnight: a new day of the same week.
    std::string later = launch();
    later += "away " + std::to_string(TO_SUNDAY) + "\nwait 2\ntap BottomBar/1/btn\nwait 1\ntree\n";
    later += "tap DailyDlg/scroll/1/btn_claim\nwait 2\nshot " + (shots / "goals-sunday.png").string() + "\ntree\n";
    later += "back\nwait 1\naway " + std::to_string(DAY) + "\nwait 2\ntap BottomBar/1/btn\nwait 1\ntree\n";
    Result second = play(data, SCREEN, later);
    ASSERT_EQ(second.status, 0) << second.output;
    std::vector<std::string> days = trees(second.output);
    ASSERT_EQ(days.size(), 3u) << second.output;

    const std::string& sunday = days[0];
    EXPECT_EQ(textIn(sunday, "progress_node [", "lbl_percent"), "0");
    EXPECT_EQ(textIn(sunday, "bottom_bar [", "lbl_cnt"), "0");
    for (const char* caption : {"\"200\nClaim\"", "\"400\nClaim\"", "\"700\nClaim\""})
        EXPECT_NE(sunday.find(caption), std::string::npos) << caption << " is back for the new week";
    // The new day counts the opening again: its claim starts the week's points.
    EXPECT_EQ(textIn(days[1], "progress_node [", "lbl_percent"), "5");
    EXPECT_EQ(textIn(days[1], "bottom_bar [", "lbl_cnt"), "5");
    EXPECT_EQ(textIn(days[2], "progress_node [", "lbl_percent"), "0");
    EXPECT_EQ(textIn(days[2], "bottom_bar [", "lbl_cnt"), "5") << "Monday is the same week";
    ::unsetenv("TZ");
}

}  // namespace
