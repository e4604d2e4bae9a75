// The reward goals: the rows of a fresh player, a claim that pays once and raises the goal (kept over a
// restart), and the list brought to its last rows only when they alone wait.

#include "dialogs/goals/GoalsTest.h"
#include "dialogs/goals/RewardDialog.h"
#include "engine/ui/ScrollView.h"

namespace {

using namespace goals_test;

class RewardDialogTest : public GoalsTest {
protected:
    void SetUp() override {
        GoalsTest::SetUp();
        goalsOf()->load();
    }
    static RewardManager* goalsOf() { return RewardManager::getInstance(); }
    RewardDialog* open() {
        auto* dialog = RewardDialog::create();
        dialog->initWithDialog(scene.get());
        return show(dialog);
    }
    engine::Node* row(RewardDialog* d, int goal) { return find(d->getRoot(), "scroll/" + std::to_string(goal + 1)); }
    static engine::Vec2 listAt(RewardDialog* d) {
        auto* list = dynamic_cast<engine::ui::ScrollView*>(engine::LayoutLoader::findNode(d->getRoot(), "scroll"));
        return list ? list->getInnerContainer()->getPosition() : engine::Vec2{};
    }
    /// Taps a row's Claim, scrolling the list to it first as a finger would.
    void claim(RewardDialog* d, int goal, int taps = 1) {
        engine::Node* button = find(row(d, goal), "btn");
        if (auto* list = dynamic_cast<engine::ui::ScrollView*>(find(d->getRoot(), "scroll"))) list->jumpToShow(button);
        frame();
        for (int i = 0; i < taps; ++i)
            tapNode(button);
    }
    void reach(int goal) { goalsOf()->tasks[goal].progress = goalsOf()->tasks[goal].target; }
};

TEST_F(RewardDialogTest, AFreshPlayerSeesTheFirstTargetsAndNoClaim) {
    RewardDialog* dialog = open();
    const char* rates[] = {"0/80", "0/20", "0/30", "0/30", "0/15", "0/1"};
    const char* bonuses[] = {"3", "3", "2", "2", "2", "5"};
    for (int goal = 0; goal < REWARD_GOAL_COUNT; ++goal) {
        engine::Node* r = row(dialog, goal);
        EXPECT_EQ(textOf(r, "lbl_percent"), rates[goal]);
        EXPECT_EQ(textOf(r, "lbl_diamond_cnt"), bonuses[goal]);
        EXPECT_FALSE(find(r, "btn")->isVisible()) << goal;
    }
    EXPECT_EQ(textOf(row(dialog, 5), "lbl_title"), "Defeat the witch");
}

TEST_F(RewardDialogTest, AClaimPaysOnceRaisesTheGoalAndIsKept) {
    struct Case {
        int goal;
        int paid;
        const char* rate;
        const char* bonus;
    } cases[] = {{0, 3, "80/180", "4"}, {0, 4, "180/280", "5"}, {5, 5, "1/2", "6"}};
    RewardDialog* dialog = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        scene->bonuses.clear();
        reach(c.goal);
        dialog->refresh(false);
        engine::Node* r = row(dialog, c.goal);
        claim(dialog, c.goal, 2);
        run(0.3f);
        ASSERT_EQ(scene->bonuses.size(), 1u);
        EXPECT_EQ(scene->bonuses[0].type, BONUS_DIAMOND);
        EXPECT_EQ(scene->bonuses[0].amount, c.paid);
        EXPECT_EQ(textOf(r, "lbl_percent"), c.rate);
        EXPECT_EQ(textOf(r, "lbl_diamond_cnt"), c.bonus);
        EXPECT_FALSE(find(r, "btn")->isVisible());
    }
    EXPECT_GT(scene->bottomRefreshes, 0);
    // A restart reads the raised goals back.
    delete RewardManager::_instance;
    RewardManager::_instance = nullptr;
    goalsOf()->load();
    EXPECT_EQ(goalsOf()->tasks[0].target, 280);
    EXPECT_EQ(goalsOf()->tasks[0].bonus, 5);
    EXPECT_EQ(goalsOf()->tasks[5].target, 2);
    EXPECT_EQ(goalsOf()->tasks[5].bonus, 6);
}

TEST_F(RewardDialogTest, OpeningShowsTheLastRowsOnlyWhenTheyAloneWait) {
    RewardDialog* fresh = open();
    const engine::Vec2 top = listAt(fresh);
    EXPECT_NE(top.y, RewardDialog::LAST_ROWS_Y);
    fresh->close();
    run(0.3f);

    reach(5);
    RewardDialog* last = open();
    EXPECT_EQ(listAt(last), engine::Vec2(0, RewardDialog::LAST_ROWS_Y));
    last->close();
    run(0.3f);

    reach(0);
    RewardDialog* both = open();
    EXPECT_EQ(listAt(both), top);
    // A claim's refresh leaves the list where it is, even when only the last rows wait now.
    tapNode(find(row(both, 0), "btn"));
    run(0.3f);
    EXPECT_EQ(listAt(both), top);
}

}  // namespace
