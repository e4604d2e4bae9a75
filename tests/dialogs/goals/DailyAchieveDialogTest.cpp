// The daily achievements: what a claim pays and when its points count, the pots the points open, one
// bubble for every prize of an opening, the week's chests, and rows in the manager's order.

#include "dialogs/goals/DailyAchieveDialog.h"
#include "dialogs/goals/GoalsTest.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

namespace {

using namespace goals_test;

// Drives the daily achievements dialog with taps and reads the outcome from the player's data, the
// manager and the fake scene's records. Tests set points, progress and taken flags before open(),
// as the dialog shows that state when it is built, and some move the clock to start a new day or
// week. A claim pays its currency at once, but its points stay in the scene until land() runs the
// arrivals, which then raise the counters and open pots and chests. Item prizes gather in a bubble
// that is handed over only when the dialog closes.
class DailyAchieveDialogTest : public GoalsTest {
protected:
    void SetUp() override {
        GoalsTest::SetUp();
        manager = DailyAchievementManager::getInstance();
        // Today has been seen: the day's points stay as the test sets them.
        data->setDailyInformation(true);
    }
    DailyAchieveDialog* open() {
        auto* dialog = DailyAchieveDialog::create();
        dialog->initWithDialog(scene.get());
        return show(dialog);
    }
    // Meets the goal without claiming it. The tests call it before open(), so the row is built
    // with its claim ready.
    void reach(DailyAchievementId id) { manager->achievements[id].progress = manager->achievements[id].target; }
    engine::Node* row(DailyAchieveDialog* d, DailyAchievementId id) {
        // Rows are named by achievement id from 1, not by their place in the list, so this finds
        // the same achievement after sorting.
        return find(d->getRoot(), "scroll/" + std::to_string(id + 1));
    }
    engine::Node* pot(DailyAchieveDialog* d, int i) { return find(d->getRoot(), "progress_node/" + std::to_string(i)); }
    engine::Node* chest(DailyAchieveDialog* d, int j) {
        // Chests count from 1 but their nodes start at 4, because the same bar uses the names 1 to
        // 3 for the point labels: chest 2 is node 5, its label node 2.
        return find(d->getRoot(), "bottom_bar/" + std::to_string(j + 3));
    }
    /// Taps a row's button, scrolling the list to it first as a finger would.
    void tapRow(DailyAchieveDialog* d, DailyAchievementId id, const char* button) {
        engine::Node* b = find(row(d, id), button);
        if (auto* list = dynamic_cast<engine::ui::ScrollView*>(find(d->getRoot(), "scroll"))) list->jumpToShow(b);
        frame();
        tapNode(b);
    }
    // A null node, or one that is not a Widget, counts as not enabled.
    static bool enabled(engine::Node* n) {
        auto* w = dynamic_cast<engine::ui::Widget*>(n);
        return w && w->isEnabled();
    }
    // The singleton, not owned here; the base SetUp has already loaded it when the pointer is
    // taken.
    DailyAchievementManager* manager = nullptr;
};

TEST_F(DailyAchieveDialogTest, AClaimPaysItsCurrencyOnceAndItsPointsWhenTheIconsLand) {
    struct Case {
        DailyAchievementId id;
        MergeBonusType type;
        int amount, points;
    } cases[] = {{DAILY_WATCH_ADS, BONUS_DIAMOND, 27, 15},
                 {DAILY_OPEN_GAME, BONUS_GOLD, 5, 5},
                 {DAILY_COLLECT_GOLDS, BONUS_DIAMOND, 1, 15},
                 {DAILY_OPEN_CHESTS, BONUS_GOLD, 9, 10}};
    // The week starts ahead of the day, so the two totals never match and a label showing the
    // wrong one is noticed. The day goes 15, 20, 35, 45 and the week 65, 70, 85, 95, so the day's
    // limit of 100 plays no part.
    data->addWeeklyActCount(50);
    int daily = 0, weekly = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(gDailyAchieveNames[c.id]);
        // The scene lives through all the cases, so the last payment has to go before this one can
        // be counted.
        scene->bonuses.clear();
        reach(c.id);
        DailyAchieveDialog* dialog = open();
        engine::Node* r = row(dialog, c.id);
        EXPECT_EQ(textOf(r, "lbl_gold"), std::to_string(c.amount));
        EXPECT_EQ(textOf(r, "lbl_act"), std::to_string(c.points));
        // Both taps fall in one frame, before the button can be seen to hide; the second must add
        // neither a bonus nor a flight of icons.
        doubleTap(find(r, "btn_claim"));
        run(0.3f);
        ASSERT_EQ(scene->bonuses.size(), 1u);
        EXPECT_EQ(scene->bonuses[0].type, c.type);
        EXPECT_EQ(scene->bonuses[0].amount, c.amount);
        EXPECT_TRUE(manager->achievements[c.id].claimed);
        EXPECT_FALSE(find(r, "btn_claim")->isVisible());
        EXPECT_TRUE(find(r, "lbl_completed")->isVisible());
        // The claim is stored at once.
        EXPECT_TRUE(engine::KeyValueStore::getInstance()->getBoolForKey("af" + std::to_string(c.id), false));
        ASSERT_EQ(goals().collects.size(), 1u);
        EXPECT_EQ(goals().collects[0].count, c.points);
        EXPECT_EQ(data->dailyActCount, daily) << "points count only when they arrive";
        // Runs the arrival callback, the step that adds the points to both the day and the week
        // and refreshes the labels.
        goals().land();
        daily += c.points;
        weekly += c.points;
        EXPECT_EQ(data->dailyActCount, daily);
        EXPECT_EQ(data->getWeeklyActCount(), weekly);
        EXPECT_EQ(textOf(dialog->getRoot(), "progress_node/lbl_percent"), std::to_string(daily));
        EXPECT_EQ(textOf(dialog->getRoot(), "bottom_bar/lbl_cnt"), std::to_string(weekly));
        dialog->close();
        run(0.3f);
    }
}

TEST_F(DailyAchieveDialogTest, PointsOpenTheNextPotAndStopAtAHundred) {
    data->setDailyActCount(35);
    // Flags count from 0 and pots from 1, so flag 0 is pot 1.
    data->setActivityChecked(0, true);
    reach(DAILY_MERGE_FIVE_OBJECTS);
    reach(DAILY_BUY_ENERGY);
    reach(DAILY_SPEND_DIAMOND);
    reach(DAILY_WATCH_ADS);
    reach(DAILY_COLLECT_GOLDS);
    DailyAchieveDialog* dialog = open();
    EXPECT_FALSE(pot(dialog, 1)->isVisible()) << "a pot taken today stays hidden";
    EXPECT_FALSE(enabled(pot(dialog, 2)));
    // This claim is worth 10 points: 35 becomes 45, which reaches pot 2 but not pot 3.
    tapNode(find(row(dialog, DAILY_MERGE_FIVE_OBJECTS), "btn_claim"));
    run(0.3f);
    goals().land();
    EXPECT_EQ(data->dailyActCount, 45);
    EXPECT_TRUE(enabled(pot(dialog, 2)));
    EXPECT_FALSE(pot(dialog, 2)->isGrey());
    EXPECT_FALSE(enabled(pot(dialog, 3)));
    EXPECT_FALSE(pot(dialog, 1)->isVisible());
    // 20 + 20 + 15 + 15 more would make 110: the day stops at 100.
    for (DailyAchievementId id : {DAILY_BUY_ENERGY, DAILY_SPEND_DIAMOND, DAILY_WATCH_ADS, DAILY_COLLECT_GOLDS}) {
        tapRow(dialog, id, "btn_claim");
        run(0.3f);
    }
    // Four flights are in the air together and land one after another, so the limit has to hold
    // against the running total, not just for a single claim.
    goals().land();
    EXPECT_EQ(data->dailyActCount, MAX_DAILY_ACT);
    EXPECT_EQ(textOf(dialog->getRoot(), "progress_node/lbl_percent"), "100");
    // Pot 1 is left out because it was taken before the dialog opened.
    for (int i = 2; i <= 5; ++i)
        EXPECT_TRUE(enabled(pot(dialog, i))) << i;
}

TEST_F(DailyAchieveDialogTest, PrizesOfOneOpeningGoIntoOneBubbleHandedOverOnClose) {
    // Exactly the points of pot 3, so pots 1 to 3 can be taken and pot 4 can't.
    data->setDailyActCount(60);
    DailyAchieveDialog* dialog = open();
    doubleTap(pot(dialog, 1));
    run(0.3f);
    doubleTap(pot(dialog, 3));
    run(0.3f);
    // Pot 2 pays gold, which goes out as a bonus; it is tapped last to show that it adds nothing
    // to the bubble pots 1 and 3 share.
    tapNode(pot(dialog, 2));
    run(0.3f);
    EXPECT_EQ(scene->bubblesMade, 1);
    // Two items after four taps: the second tap of each pair added nothing.
    ASSERT_EQ(scene->bubbleContents.size(), 2u);
    EXPECT_TRUE(sameItem(scene->bubbleContents[0], {ITEM_BOX, 0, 1}));
    EXPECT_TRUE(sameItem(scene->bubbleContents[1], {ITEM_BOX, 0, 2}));
    ASSERT_EQ(scene->bonuses.size(), 1u);
    EXPECT_EQ(scene->bonuses[0].type, BONUS_GOLD);
    EXPECT_EQ(scene->bonuses[0].amount, 40);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(data->activityChecked[i]) << i;
    EXPECT_FALSE(pot(dialog, 1)->isVisible());
    // The bubble is still held by the open dialog; closing is what sends it to the board.
    EXPECT_EQ(scene->bubblesLocated, 0);
    key(engine::KeyCode::BACK);
    run(0.3f);
    EXPECT_EQ(scene->bubblesLocated, 1);
    // The player's data outlives the dialog, so a callback left there would still point at a
    // dialog that is gone.
    EXPECT_FALSE(data->dailyActCallback) << "the dialog stops listening when it closes";

    // Opened again the same day: the taken pots stay taken, pot 4 is still to take.
    DailyAchieveDialog* again = open();
    EXPECT_FALSE(pot(again, 3)->isVisible());
    EXPECT_TRUE(pot(again, 4)->isVisible());
    EXPECT_FALSE(enabled(pot(again, 4)));
    EXPECT_TRUE(pot(again, 4)->isGrey());
}

TEST_F(DailyAchieveDialogTest, ANewDayStartsThePotsAgain) {
    data->setDailyActCount(80);
    data->setActivityChecked(0, true);
    // One day in seconds. The points and the taken pot above belong to the day before, and it is
    // opening the dialog that has to clear them.
    clock += 86400;
    DailyAchieveDialog* dialog = open();
    EXPECT_EQ(data->dailyActCount, 0);
    EXPECT_EQ(textOf(dialog->getRoot(), "progress_node/lbl_percent"), "0");
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(pot(dialog, i)->isVisible()) << i;
        EXPECT_FALSE(enabled(pot(dialog, i))) << i;
        // Pot i is kept in flag i - 1.
        EXPECT_FALSE(data->activityChecked[i - 1]) << i;
    }
}

TEST_F(DailyAchieveDialogTest, TheWeekChestsOpenAtTheirPointsAndStartAgainNextWeek) {
    // 420 lies between the second chest's 400 and the third's 700, so one chest is taken, one
    // ready and one still out of reach.
    data->addWeeklyActCount(420);
    data->setWeeklyActivityChecked(0, true);
    DailyAchieveDialog* dialog = open();
    engine::Node* weekly = find(dialog->getRoot(), "bottom_bar");
    EXPECT_EQ(textOf(weekly, "2"), "400\nClaim");
    EXPECT_EQ(textOf(weekly, "3"), "700\nClaim");
    EXPECT_FALSE(chest(dialog, 1)->isVisible());
    EXPECT_TRUE(enabled(chest(dialog, 2)));
    EXPECT_FALSE(enabled(chest(dialog, 3)));
    EXPECT_TRUE(chest(dialog, 3)->isGrey());
    doubleTap(chest(dialog, 2));
    run(0.1f);
    EXPECT_TRUE(data->weeklyActivityChecked[1]);
    EXPECT_FALSE(chest(dialog, 2)->isVisible());
    // The label goes with its chest, so no Claim text is left over an empty place.
    EXPECT_FALSE(find(weekly, "2")->isVisible());
    ASSERT_EQ(scene->bubbleContents.size(), 1u);
    EXPECT_TRUE(sameItem(scene->bubbleContents[0], {ITEM_DIAMOND, 0, 4}));
    dialog->close();
    run(0.3f);

    // Seven whole days always end in another week, whatever weekday the test clock starts on.
    clock += 7 * 86400;
    DailyAchieveDialog* next = open();
    EXPECT_EQ(textOf(next->getRoot(), "bottom_bar/lbl_cnt"), "0");
    for (int j = 1; j <= 3; ++j) {
        EXPECT_TRUE(chest(next, j)->isVisible()) << j;
        EXPECT_FALSE(enabled(chest(next, j))) << j;
        EXPECT_TRUE(chest(next, j)->isGrey()) << j;
        EXPECT_FALSE(data->weeklyActivityChecked[j - 1]) << j;
    }
}

TEST_F(DailyAchieveDialogTest, RowsStandInTheManagersOrderAndFindCloses) {
    // Set before open(), which puts the rows in order.
    manager->achievements[DAILY_OPEN_GAME].claimed = true;
    reach(DAILY_WATCH_ADS);
    DailyAchieveDialog* dialog = open();
    engine::Node* first = row(dialog, DAILY_WATCH_ADS);
    EXPECT_TRUE(find(first, "btn_claim")->isVisible());
    EXPECT_FALSE(find(first, "btn_find")->isVisible());
    // Y grows upwards, so the greater value is the row nearer the top.
    EXPECT_GT(first->getPositionY(), row(dialog, DAILY_MAKE_ANY_MERGES)->getPositionY());
    EXPECT_LT(row(dialog, DAILY_OPEN_GAME)->getPositionY(), row(dialog, DAILY_SPEND_DIAMOND)->getPositionY())
        << "claimed rows go last";
    EXPECT_TRUE(find(row(dialog, DAILY_OPEN_GAME), "lbl_completed")->isVisible());
    EXPECT_EQ(textOf(row(dialog, DAILY_MAKE_ANY_MERGES), "lbl_rate"), "0/20");
    // A claim whose icons land after the dialog has closed still counts.
    tapNode(find(first, "btn_claim"));
    run(0.3f);
    int closed = 0;
    // Counts the closings, so Find has to close the dialog exactly once.
    dialog->closeHandlers.push_back([&](int) { ++closed; });
    tapRow(dialog, DAILY_MAKE_ANY_MERGES, "btn_find");
    run(0.5f);
    EXPECT_EQ(closed, 1);
    // The dialog has already closed, so the arrival has to add its 15 points without relying on
    // it.
    goals().land();
    EXPECT_EQ(data->dailyActCount, 15);
}

// The result is the index, from 0, of the lowest pot whose points lie above the old count and at
// or below the new one, or -1 for none. 19 to 20 just reaches pot 0; 10 to 65 passes three pots
// and still gives 0; 100 to 100 is no rise and gives -1.
TEST(DailyPots, TheFirstPotARiseReaches) {
    struct Case {
        int old, now, pot;
    } cases[] = {{0, 19, -1}, {19, 20, 0}, {35, 45, 1}, {10, 65, 0}, {59, 60, 2}, {95, 100, 4}, {100, 100, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(potReachedBy(c.old, c.now), c.pot) << c.old << " -> " << c.now;
}

}  // namespace
