// The daily dialogs played by touches in the real game: the lucky draw's free draw, its countdown, the
// board reset by the first opening after midnight and a diamond draw refused; the sign-in's first day,
// no claim a few hours later and the next day's claim once a day has passed. An item drawn in the lottery
// is on the saved board once the game has gone to the background, where it may be killed.

#include <regex>
#include <sstream>
#include <string>

#include "Driver.h"
#include "dialogs/daily/DailyRewards.h"
#include "engine/platform/Application.h"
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
    // A player of the lottery's level without a diamond.
    editStore(data, [](engine::KeyValueStore& store) {
        store.setIntegerForKey("cro", LOTTERY_LEVEL);
        store.setIntegerForKey("dia", 0);
    });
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

/// How many items of a kind the bubbles of a saved board hold.
int savedInBubbles(const rapidjson::Document& state, const MergeKind& kind) {
    int n = 0;
    if (!state.IsObject() || !state.HasMember("bubbles")) return n;
    for (const auto& bubble : state["bubbles"].GetArray()) {
        for (const auto& item : bubble["contents"].GetArray())
            n += item.GetInt() == packItemNumber(kind);
    }
    return n;
}

TEST_F(DailyScenarioTest, ADrawnItemIsOnTheSavedBoardOnceTheGameGoesToTheBackground) {
    // The last slot left is the treasure box: the draw pays it at once, into the dialog's bubble.
    constexpr int BOX_SLOT = 0;
    const MergeKind box = gLotteryPrizes[BOX_SLOT].kind;
    struct Case {
        const char* name;
        float after;  // seconds after the tap on the free draw
    } cases[] = {
        {"drawing", 0.2f},  // the prize's effect still plays
        {"waiting", 6},     // the box waits in the bubble for the dialog to close
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path data = freshData(std::string("lottery-") + c.name, {});
        editStore(data, [](engine::KeyValueStore& store) {
            store.setIntegerForKey("cro", LOTTERY_LEVEL);
            for (int s = 0; s < LOTTERY_SLOTS; ++s)
                store.setBoolForKey("lle" + std::to_string(s), s != BOX_SLOT);
            store.flush();
        });
        play::Driver game({.dataDir = data.string(), .now = clock, .seed = 1, .java = false});
        std::string why;
        ASSERT_TRUE(game.start(&why)) << why;
        std::ostringstream out;
        auto playLines = [&](const std::string& script) {
            std::istringstream lines(script);
            for (std::string line; std::getline(lines, line);)
                ASSERT_EQ(game.execute(line, out), "") << line;
        };
        playLines(launch() + "tap RightBar/btn_luckdraw\nwait 1\ntap LotteryDlg/btn_free\n");
        playLines("wait " + std::to_string(c.after) + "\n");
        ASSERT_EQ(savedInBubbles(readState(data), box), 0);

        // In the background the process may be killed: the board file then is all that is left.
        engine::Application::getInstance()->enterBackground();
        EXPECT_EQ(savedInBubbles(readState(data), box), 1);
        engine::Application::getInstance()->enterForeground();

        // Back again, closing the lottery hands over nothing more.
        playLines("wait 6\ntap LotteryDlg/btn_close\nwait 2\n");
        EXPECT_EQ(savedInBubbles(readState(data), box), 1);
        game.stop();
        EXPECT_EQ(savedInBubbles(readState(data), box), 1);
    }
}

}  // namespace
