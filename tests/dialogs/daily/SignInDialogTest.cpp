// The daily sign-in: the day that can be claimed and when, what a claim pays (currencies to the top bar,
// items into one bubble that reaches the board however the dialog closes), a claim tapped twice that
// pays once, and a complete calendar.

#include <string>

#include "dialogs/daily/DailyTest.h"
#include "engine/ui/ScrollView.h"

namespace {

using namespace daily_test;

constexpr int64_t DAY = 86400;

class SignInDialogTest : public DailyFixture<BarsTest> {
protected:
    SignInDialog* openSignIn() { return dialog = open<SignInDialog>(); }
    engine::Node* row(int day) { return find(dialog->getRoot(), ("scroll/" + std::to_string(day)).c_str()); }
    engine::Node* button(int day) { return find(row(day), "btn"); }
    /// The days (1 to 15) showing a claim button, and those showing "Completed".
    std::string offered() {
        std::string out;
        for (int d = 1; d <= SIGN_IN_DAYS; ++d)
            if (button(d)->isVisible()) out += std::to_string(d) + " ";
        return out;
    }
    int completed() {
        int n = 0;
        for (int d = 1; d <= SIGN_IN_DAYS; ++d)
            n += find(row(d), "lbl0")->isVisible();
        return n;
    }
    void close() {
        dialog->close();
        run(0.3f);
    }
    SignInDialog* dialog = nullptr;
};

TEST_F(SignInDialogTest, TheFirstClaimPaysOnceHoweverFastItIsTapped) {
    openSignIn();
    EXPECT_EQ(offered(), "1 ");
    EXPECT_EQ(completed(), 0);
    EXPECT_EQ(textOf(row(1), "lbl_day"), "Day 1");
    EXPECT_EQ(textOf(row(1), "num1"), "50");
    tapNode(button(1));
    tapNode(button(1));
    run(0.3f);
    tapNode(button(1));
    run(0.3f);
    EXPECT_EQ(data->signInDays, 1);
    EXPECT_EQ(data->lastSignInTime, NOON);
    ASSERT_EQ(scene->bonuses.size(), 1u);
    EXPECT_EQ(scene->bonuses[0].type, BONUS_GOLD);
    EXPECT_EQ(scene->bonuses[0].amount, 50);
    EXPECT_EQ(offered(), "");
    EXPECT_TRUE(find(row(1), "lbl0")->isVisible());
    EXPECT_EQ(textOf(row(1), "lbl0"), "Completed");
}

TEST_F(SignInDialogTest, EachDayPaysItsRewards) {
    struct Case {
        int day;
        int gold, diamonds;
        std::vector<MergeKind> items;
    } cases[] = {
        {3, 150, 1, {}},
        {7, 0, 0, {{ITEM_GOLD, 0, 6, 0, 0}, {ITEM_DIAMOND, 0, 5, 0, 0}, {ITEM_BOX, 0, 4, 0, 0}}},
        {8, 350, 0, {}},
        {15, 0, 100, {{ITEM_DIAMOND, 0, 5, 0, 0}, {ITEM_BOX, 0, 4, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        data->signInDays = c.day - 1;
        data->lastSignInTime = clock - DAY;
        scene->bonuses.clear();
        scene->bubbleContents.clear();
        int made = scene->bubblesMade, located = scene->bubblesLocated;
        openSignIn();
        ASSERT_EQ(offered(), std::to_string(c.day) + " ");
        // The rewards the row shows: one picture for each, the amount under a currency.
        for (int k = 1; k <= SIGN_IN_REWARDS; ++k) {
            std::string img = "img" + std::to_string(k);
            bool shown = k <= static_cast<int>(c.items.size()) + (c.gold > 0) + (c.diamonds > 0);
            EXPECT_EQ(find(row(c.day), img.c_str())->isVisible(), shown) << img;
        }
        // The amounts shown are the amounts paid.
        int shownAmounts = 0;
        for (const char* num : {"num1", "num2", "num3"})
            if (find(row(c.day), num)->isVisible() && !textOf(row(c.day), num).empty())
                shownAmounts += std::stoi(textOf(row(c.day), num));
        EXPECT_EQ(shownAmounts, c.gold + c.diamonds);
        tapNode(button(c.day));
        run(0.3f);
        int gold = 0, diamonds = 0;
        for (const FakeScene::Bonus& b : scene->bonuses)
            (b.type == BONUS_GOLD ? gold : diamonds) += b.amount;
        EXPECT_EQ(gold, c.gold);
        EXPECT_EQ(diamonds, c.diamonds);
        ASSERT_EQ(scene->bubbleContents.size(), c.items.size());
        for (size_t i = 0; i < c.items.size(); ++i)
            EXPECT_TRUE(sameItem(scene->bubbleContents[i], c.items[i])) << i;
        EXPECT_EQ(scene->bubblesMade - made, c.items.empty() ? 0 : 1);
        // Back closes it, and the bubble reaches the board.
        key(engine::KeyCode::BACK);
        EXPECT_TRUE(dialog->isClosing());
        run(0.3f);
        EXPECT_EQ(scene->bubblesLocated - located, c.items.empty() ? 0 : 1);
    }
}

TEST_F(SignInDialogTest, TheNextDayComesTwentyFourHoursAfterTheClaim) {
    openSignIn();
    tapNode(button(1));
    run(0.3f);
    close();
    clock = NOON + 23 * 3600;
    openSignIn();
    EXPECT_EQ(offered(), "");
    EXPECT_EQ(completed(), 1);
    close();
    clock = NOON + DAY;
    openSignIn();
    EXPECT_EQ(offered(), "2 ");
    close();

    // Whichever day is due, it is brought into view: near the top the list stays at its top, further down
    // the day stands a little above the list's lower edge.
    for (int signedIn = 0; signedIn < SIGN_IN_DAYS; ++signedIn) {
        SCOPED_TRACE(signedIn + 1);
        data->signInDays = signedIn;
        data->lastSignInTime = clock - DAY;
        openSignIn();
        auto* scroll = dynamic_cast<engine::ui::ScrollView*>(find(dialog->getRoot(), "scroll"));
        ASSERT_NE(scroll, nullptr);
        engine::Node* day = button(signedIn + 1);
        ASSERT_TRUE(day->isVisible());
        engine::Vec2 at = scroll->convertToNodeSpace(day->convertToWorldSpace({0, 0}));
        EXPECT_GT(at.y, 0);
        EXPECT_LT(at.y + day->getContentSize().height, scroll->getContentSize().height);
        engine::Vec2 rowAt = scroll->convertToNodeSpace(row(signedIn + 1)->convertToWorldSpace({0, 0}));
        float inner = scroll->getInnerContainerPosition().y;
        bool top = inner == scroll->getContentSize().height - scroll->getInnerContainerSize().height;
        EXPECT_TRUE(top || rowAt.y == SignInDialog::CLAIM_ROW_LIFT) << rowAt.y;
        close();
    }
}

TEST_F(SignInDialogTest, ACompleteCalendarOffersNothing) {
    data->signInDays = SIGN_IN_DAYS;
    data->lastSignInTime = clock - 3 * DAY;
    openSignIn();
    EXPECT_EQ(offered(), "");
    EXPECT_EQ(completed(), SIGN_IN_DAYS);
    EXPECT_EQ(dialog->getClaimableRow(), -1);
}

}  // namespace
