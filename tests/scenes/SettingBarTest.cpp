// The right-hand column: what each button asks of the scene and when it works, what shows by tutorial,
// level, wands and sign-in, the dragon event's window and its reset of the last event, and the wand
// callback that leaves with the bar.

#include <filesystem>
#include <fstream>

#include "data/MergeGameState.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "scenes/SettingBar.h"
#include "scenes/SideBarsTest.h"

namespace {

using namespace bars_test;

// Checks a SettingBar attached to its real layout: the tests change the player data or the
// fixture's clock, call refresh() and read the state of the nodes, or tap a button and compare
// what the recording scene was asked. The dragon event's date arithmetic is tested apart from the
// nodes, through the static dragonWindow(), and then once more through refresh(), which stores the
// new start and clears the old progress. The wand count is the exception to the refresh pattern,
// as it follows the data through a callback.
constexpr const char* LAYOUT = "merge/scene/RightBar.csb";
constexpr int64_t DAY = 86400;
constexpr int64_t MIDNIGHT = NOON - DAY / 2;  // 2024-03-09 00:00 UTC, the fixture's zone

class SettingBarTest : public SideBarsTest {
protected:
    /// A player past the tutorial at a crown level.
    MergeGameData& playerAt(int level) {
        MergeGameData& data = player();
        data.tutorialStep = TUTORIAL_LAST_STEP + 1;
        data.setGameCrownLevel(level);
        return data;
    }
    // Reads the node's own flag, not whether its parents are visible: at 15 sign-ins img_tip is
    // expected to be shown although btn_signin around it is hidden.
    static bool shown(engine::Node* bar, const char* path) { return at(bar, path)->isVisible(); }
    // The path has to name a Widget, since the cast gives null for any other node.
    static bool enabled(engine::Node* bar, const char* path) {
        return dynamic_cast<engine::ui::Widget*>(at(bar, path))->isEnabled();
    }
    static std::string text(engine::Node* bar, const char* path) {
        return dynamic_cast<engine::ui::Text*>(at(bar, path))->getString();
    }
};

TEST_F(SettingBarTest, EachButtonAsksTheSceneAndTheLockedOnesWaitForLevelFour) {
    MergeGameData& data = playerAt(3);
    // Two wands at level 4 leave btn_magic enabled with its btn_add showing; with three, both are
    // off, and the taps below would reach nothing.
    data.addStaticWand();
    data.addStaticWand();
    engine::Node* bar = place(LAYOUT);
    SettingBar right;
    right.initWithScene(bar, scene.get());
    using Calls = std::vector<std::string>;
    EXPECT_EQ(press(bar, "btn_setting"), Calls{"setting"});
    EXPECT_EQ(press(bar, "btn_signin"), Calls{"signin"});
    EXPECT_EQ(press(bar, "btn_magic"), Calls{});  // below level 4
    EXPECT_EQ(press(bar, "btn_luckdraw"), Calls{});

    // The bar applies a new level to its buttons in refresh(), so each level change is followed by
    // one before the next tap.
    data.setGameCrownLevel(4);
    right.refresh();
    EXPECT_EQ(press(bar, "btn_magic"), Calls{"wand"});
    EXPECT_EQ(press(bar, "btn_magic/btn_add"), Calls{"wand"});
    EXPECT_EQ(press(bar, "btn_luckdraw"), Calls{"lottery"});

    data.setGameCrownLevel(9);
    right.refresh();
    EXPECT_EQ(press(bar, "btn_draon"), Calls{"board2"});
}

TEST_F(SettingBarTest, ShowsByTutorialLevelWandsAndSignIns) {
    MergeGameData& data = playerAt(3);
    engine::Node* bar = place(LAYOUT);
    SettingBar right;
    right.initWithScene(bar, scene.get());
    // The sign-in rows mark two limits. A sign-in 86399 s before noon still keeps the hint off,
    // although midnight lies in between. The button is there at 14 sign-ins and gone at 15. For
    // the lottery, a reset time of 0 shows the hint, while one at noon or five seconds later does
    // not.
    struct Case {
        int step, level, wands, signIns;
        int64_t lastSignIn, lotteryReset;
        bool shown, wandOn, plus, lotteryOn, lotteryHint, signIn, signInHint;
    } cases[] = {
        {16, 9, 2, 0, 0, 0, false, false, false, false, false, false, false},  // the tutorial hides it all
        {17, 3, 2, 0, 0, 0, true, false, false, false, false, true, true},     // below level 4, as set up
        {17, 4, 2, 0, 0, 0, true, true, true, true, true, true, true},         // another wand can be had
        {17, 4, 3, 0, 0, NOON, true, false, false, true, false, true, true},   // the extra wand is held
        {17, 4, 2, 14, NOON - DAY + 1, NOON + 5, true, true, true, true, false, true, false},  // signed in today
        {17, 4, 2, 15, 0, 0, true, true, true, true, true, false, true},                       // all days taken
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " level " << c.level << " wands " << c.wands
                                        << " sign-ins " << c.signIns);
        data.tutorialStep = c.step;
        data.setGameCrownLevel(c.level);
        data.wandNumber = c.wands;
        data.signInDays = c.signIns;
        data.lastSignInTime = c.lastSignIn;
        data.setLastLotteryResetTime(c.lotteryReset);
        right.refresh();
        EXPECT_EQ(bar->isVisible(), c.shown);
        // A hidden bar makes the state of its children irrelevant, so the remaining flags of that
        // row are not compared.
        if (!c.shown) continue;
        EXPECT_EQ(enabled(bar, "btn_magic"), c.wandOn);
        EXPECT_EQ(shown(bar, "btn_magic/btn_add"), c.plus);
        EXPECT_EQ(enabled(bar, "btn_luckdraw"), c.lotteryOn);
        if (c.lotteryOn) {
            EXPECT_EQ(shown(bar, "btn_luckdraw/img_tip"), c.lotteryHint);
        }
        EXPECT_EQ(shown(bar, "btn_signin"), c.signIn);
        EXPECT_EQ(shown(bar, "btn_signin/img_tip"), c.signInHint);
    }
}

TEST_F(SettingBarTest, TheDragonWindowOpensThreeDaysOfSixAndMovesOnWhenANewOneBegins) {
    constexpr int64_t CYCLE = SettingBar::DRAGON_CYCLE;
    constexpr int64_t OPEN = SettingBar::DRAGON_OPEN;
    // A start of 0 means no event yet, and the window then begins at the midnight of the current
    // day: at 10:00, 72 - 10 = 62 hours are left. Seven days after a start, one six-day cycle has
    // passed and the new window is a day old, leaving two days. With the clock before the start,
    // the start moves back only if the earlier window would be open; five days into that cycle it
    // is closed, so start stays and reset is false.
    struct Case {
        const char* what;
        int64_t start, now;
        DragonWindow expected;
    } cases[] = {
        {"first look at 10:00", 0, MIDNIGHT + 10 * 3600, {MIDNIGHT, true, true, 62 * 3600}},
        {"last second open", MIDNIGHT, MIDNIGHT + OPEN - 1, {MIDNIGHT, false, true, 1}},
        {"closed half", MIDNIGHT, MIDNIGHT + OPEN, {MIDNIGHT, false, false, 0}},
        {"end of the closed half", MIDNIGHT, MIDNIGHT + CYCLE - 1, {MIDNIGHT, false, false, 0}},
        {"a week later", MIDNIGHT, MIDNIGHT + 7 * DAY, {MIDNIGHT + CYCLE, true, true, static_cast<int>(2 * DAY)}},
        {"clock before the start, open", MIDNIGHT, MIDNIGHT - CYCLE + DAY, {MIDNIGHT - CYCLE, true, true, 2 * DAY}},
        {"clock before the start, closed", MIDNIGHT, MIDNIGHT - DAY, {MIDNIGHT, false, false, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DragonWindow w = SettingBar::dragonWindow(c.start, c.now);
        EXPECT_EQ(w.start, c.expected.start);
        EXPECT_EQ(w.reset, c.expected.reset);
        EXPECT_EQ(w.open, c.expected.open);
        // The remaining time has a meaning only while the window is open.
        if (w.open) {
            EXPECT_EQ(w.secondsLeft, c.expected.secondsLeft);
        }
    }
}

TEST_F(SettingBarTest, ANewEventWipesTheLastOnesProgressAndBoard) {
    MergeGameData& data = playerAt(8);
    engine::Node* bar = place(LAYOUT);
    SettingBar right;
    right.initWithScene(bar, scene.get());
    EXPECT_FALSE(shown(bar, "btn_draon"));  // below level 9 there is no event
    EXPECT_EQ(data.dragonActivityStartTime, 0);

    // An old event, long past, with its progress and board.
    data.resetDragonActivityStartTime(MIDNIGHT - 7 * DAY);
    data.setDragonLevel(4);
    std::string board = MergeGameState2::getPath(2);
    // The temporary stream closes at the end of this statement, so the file is on disk before
    // refresh() has to remove it.
    std::ofstream(board) << "{}";
    // The old start is now 7 days 10 hours back. One cycle of 6 days moves it to a day before
    // MIDNIGHT, which puts the clock 1 day 10 hours into the new window: 3 days less that is the
    // "1d 14h" expected below.
    clock = MIDNIGHT + 10 * 3600;
    data.setGameCrownLevel(9);
    right.refresh();
    EXPECT_TRUE(shown(bar, "btn_draon"));
    EXPECT_EQ(data.dragonActivityStartTime, MIDNIGHT - 7 * DAY + SettingBar::DRAGON_CYCLE);
    EXPECT_EQ(data.dragonLevel, 0);
    EXPECT_FALSE(std::filesystem::exists(board));
    EXPECT_EQ(text(bar, "btn_draon/panel/lbl_time"), "1d 14h");

    // Inside the same window nothing is wiped again.
    data.setDragonLevel(2);
    // An hour later the start has not moved, so the new level survives and only the countdown
    // drops.
    clock += 3600;
    right.refresh();
    EXPECT_EQ(data.dragonLevel, 2);
    EXPECT_EQ(text(bar, "btn_draon/panel/lbl_time"), "1d 13h");
}

TEST_F(SettingBarTest, TheWandCountFollowsTheDataUntilTheBarGoes) {
    MergeGameData& data = playerAt(4);
    engine::Node* bar = place(LAYOUT);
    auto right = std::make_unique<SettingBar>();
    right->initWithScene(bar, scene.get());
    EXPECT_EQ(text(bar, "btn_magic/text"), "0/0");
    data.addStaticWand();
    data.addStaticWand();
    // No refresh() is called here: the label changes from the data's callback alone, and shows the
    // wands left before the total held.
    ASSERT_TRUE(data.useWand());
    EXPECT_EQ(text(bar, "btn_magic/text"), "1/2");
    EXPECT_EQ(right->getWandPosition(), pro::Util::getWorldPosition(at(bar, "btn_magic/text")));

    // Gone: its callback leaves with it, but not a newer bar's.
    right.reset();
    EXPECT_FALSE(data.wandCallback);
    // The newer bar takes over the single callback slot while the older one is alive, so the older
    // one's destructor must leave a callback that is no longer its own. Clearing it regardless
    // would freeze the newer label at "1/2" when the wand comes back.
    auto older = std::make_unique<SettingBar>();
    older->initWithScene(place(LAYOUT), scene.get());
    SettingBar newer;
    engine::Node* newerBar = place(LAYOUT);
    newer.initWithScene(newerBar, scene.get());
    older.reset();
    data.returnWand();
    EXPECT_EQ(text(newerBar, "btn_magic/text"), "2/2");
}

}  // namespace
