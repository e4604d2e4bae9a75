// The daily dialogs played by touches in the real game: the lucky draw's free draw, its countdown, the
// board reset by the first opening after midnight and a diamond draw refused; the sign-in's first day,
// no claim a few hours later and the next day's claim once a day has passed.

#include <regex>
#include <string>

#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "pro/Util.h"
#include "scenarios/PlayScenario.h"
#include "scenarios/ScenarioHelpers.h"

namespace {

using namespace scenario;

using DailyScenarioTest = PlayScenarioTest;

constexpr const char* SCREEN = "720x1280";
/// The lottery opens at this crown level.
constexpr int LOTTERY_LEVEL = 4;

/// The part of a tree from a dialog's layout on ("" when it isn't open).
std::string dialogIn(const std::string& tree, const std::string& layout) {
    size_t at = tree.find(" " + layout + " [");
    return at == std::string::npos ? std::string() : tree.substr(at);
}

bool shows(const std::string& part, const std::string& name) {
    return part.find(" " + name + " [") != std::string::npos;
}

/// How many nodes of that name a part of a tree shows.
int count(const std::string& part, const std::string& name) {
    int n = 0;
    for (size_t at = part.find(" " + name + " ["); at != std::string::npos; at = part.find(" " + name + " [", at + 1))
        ++n;
    return n;
}

TEST_F(DailyScenarioTest, TheLuckyDrawAndTheSignInAcrossMidnightAndTheNextDay) {
    fs::path data = freshData("daily", {});
    {
        // A player of the lottery's level without a diamond.
        auto* files = engine::FileUtils::getInstance();
        std::string before = files->getWritablePath();
        files->setWritablePath(data.string());
        engine::KeyValueStore::getInstance()->setIntegerForKey("cro", LOTTERY_LEVEL);
        engine::KeyValueStore::getInstance()->setIntegerForKey("dia", 0);
        engine::KeyValueStore::getInstance()->flush();
        engine::KeyValueStore::destroyInstance();
        files->setWritablePath(before);
    }
    // Twenty minutes before a local midnight.
    const long midnight = pro::Util::getTodayStartTime(1709985600) + 86400;
    const int64_t start = midnight - 1200;

    std::string script = launch();
    // The free draw: the highlight runs, a slot is paid, the countdown replaces the free button.
    script += "tap RightBar/btn_luckdraw\nwait 1\ntree\ntap LotteryDlg/btn_free\nwait 4.2\n";
    script += "shot " + (shots / "daily-lottery-spin.png").string() + "\nwait 2\ntree\n";
    script += "shot " + (shots / "daily-lottery-drawn.png").string() + "\n";
    // Without diamonds the diamond draw opens no draw and keeps today's state.
    // The shop opens on its Diamond page above the lottery, which stays.
    script +=
        "tap LotteryDlg/btn_diamond\nwait 1\ntree\ntap ShopDlg/btn_close\nwait 1\ntap LotteryDlg/btn_close\nwait 1\n";
    // Past midnight the board is full again and the free draw is back.
    script += "away 1500\nwait 1\ntap RightBar/btn_luckdraw\nwait 1\ntree\n";
    script += "shot " + (shots / "daily-lottery-reset.png").string() + "\n";
    script += "tap LotteryDlg/btn_free\nwait 6\ntap LotteryDlg/btn_close\nwait 1\n";
    // The sign-in: day 1 is claimed; Back closes it.
    script += "tap RightBar/btn_signin\nwait 1\ntree\n";
    script += "shot " + (shots / "daily-signin.png").string() + "\n";
    script += "tap SignInDlg/btn\nwait 1\ntree\nback\nwait 1\n";
    // Twenty hours on: nothing to claim yet; a day on: day 2 with its box.
    script += "away 72000\nwait 1\ntap RightBar/btn_signin\nwait 1\ntree\nback\nwait 1\n";
    script += "away 14400\nwait 1\ntap RightBar/btn_signin\nwait 1\ntree\ntap SignInDlg/btn\nwait 1\ntree\n";
    script += "shot " + (shots / "daily-signin-day2.png").string() + "\nback\nwait 2\ntree\n";

    clock = start;
    Result r = play(data, SCREEN, script);
    ASSERT_EQ(r.status, 0) << r.output;
    std::vector<std::string> seen = trees(r.output);
    ASSERT_EQ(seen.size(), 10u) << r.output;

    std::string opened = dialogIn(seen[0], "LotteryDlg");
    ASSERT_FALSE(opened.empty()) << seen[0];
    EXPECT_TRUE(shows(opened, "btn_free"));
    EXPECT_FALSE(shows(opened, "lbl_time"));
    EXPECT_EQ(count(opened, "img_luckdraw"), 0);

    std::string drawn = dialogIn(seen[1], "LotteryDlg");
    EXPECT_FALSE(shows(drawn, "btn_free"));
    EXPECT_EQ(count(drawn, "img_luckdraw"), 1);
    // A little less than twenty minutes to midnight.
    EXPECT_TRUE(std::regex_match(textIn(drawn, "LotteryDlg", "lbl_time"), std::regex("Resets in 1\\d:\\d\\d")))
        << drawn;

    std::string refused = dialogIn(seen[2], "LotteryDlg");
    EXPECT_EQ(count(refused, "img_luckdraw"), 1);
    EXPECT_FALSE(shows(refused, "btn_free"));
    EXPECT_FALSE(dialogIn(seen[2], "ShopDlg").empty()) << "short of diamonds, the shop shows where they are earned";

    std::string reset = dialogIn(seen[3], "LotteryDlg");
    ASSERT_FALSE(reset.empty()) << seen[3];
    EXPECT_TRUE(shows(reset, "btn_free")) << "the free draw is back after midnight";
    EXPECT_EQ(count(reset, "img_luckdraw"), 0);

    std::string day1 = dialogIn(seen[4], "SignInDlg");
    ASSERT_FALSE(day1.empty()) << seen[4];
    EXPECT_EQ(count(day1, "btn"), 1);
    EXPECT_EQ(count(day1, "lbl0"), 0);
    std::string claimed = dialogIn(seen[5], "SignInDlg");
    EXPECT_EQ(count(claimed, "btn"), 0);
    EXPECT_EQ(count(claimed, "lbl0"), 1);

    EXPECT_EQ(count(dialogIn(seen[6], "SignInDlg"), "btn"), 0) << "claimable again before a day has passed";
    std::string day2 = dialogIn(seen[7], "SignInDlg");
    EXPECT_EQ(count(day2, "btn"), 1);
    EXPECT_EQ(count(dialogIn(seen[8], "SignInDlg"), "lbl0"), 2);
    EXPECT_TRUE(dialogIn(seen[9], "SignInDlg").empty());
}

}  // namespace
