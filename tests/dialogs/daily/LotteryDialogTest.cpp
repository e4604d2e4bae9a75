// The lucky draw: what each slot pays, a highlight that never lands on a drawn slot nor stays put, the
// free draw's countdown and the reset on the next opening after midnight, the refused diamond draw that
// keeps the free one, presses and Back ignored during a draw, the rewarded video end to end, and a draw
// paid once however it is interrupted: the application leaving, a video reward or midnight arriving.

#include <algorithm>
#include <vector>

#include "app/VellBridge.h"
#include "dialogs/daily/DailyTest.h"

namespace {

using namespace daily_test;

constexpr int64_t MIDNIGHT = NOON + 12 * 3600;  // the next local midnight (the tests run in UTC)
/// Longer than any draw: ten highlight steps and the prize's effect.
constexpr float WHOLE_DRAW = 6;

class LotteryDialogTest : public DailyFixture<BarsTest> {
protected:
    void SetUp() override {
        DailyFixture::SetUp();
        countFromNow();
    }
    /// A case of a table starts afresh: no reset time, nothing paid yet, the purse counted from here.
    void countFromNow() {
        data->setLastLotteryResetTime(0);
        scene->bonuses.clear();
        scene->bubbleContents.clear();
        gold = data->goldCount;
        diamonds = data->diamondCount;
        power = data->powerCount;
    }
    LotteryDialog* openLottery() { return dialog = open<LotteryDialog>(); }
    void press(const char* name) {
        tapNode(find(dialog->getRoot(), name));
        run(0.2f);
    }
    void markDrawn(const std::vector<int>& slots) {
        for (int s : slots)
            data->setLotteryLastElected(s, true);
    }
    std::vector<int> drawn() const {
        std::vector<int> out;
        for (int s = 0; s < LOTTERY_SLOTS; ++s)
            if (data->lotteryLastElected[s]) out.push_back(s);
        return out;
    }
    /// How often a slot's prize has been paid: through the scene's fly effects, straight into the data, or
    /// into the reward bubble.
    int timesPaid(int slot) const {
        const RewardEntry& prize = gLotteryPrizes[slot];
        RewardPayment payment = rewardPayment(prize);
        if (payment == RewardPayment::ITEM) {
            int n = 0;
            for (const MergeKind& k : scene->bubbleContents)
                n += sameItem(k, prize.kind);
            return n;
        }
        MergeBonusType type = payment == RewardPayment::GOLD       ? BONUS_GOLD
                              : payment == RewardPayment::DIAMONDS ? BONUS_DIAMOND
                                                                   : BONUS_ENERGY;
        int n = 0;
        for (const FakeScene::Bonus& b : scene->bonuses)
            n += b.type == type && b.amount == prize.count;
        int delta = type == BONUS_GOLD      ? data->goldCount - gold
                    : type == BONUS_DIAMOND ? data->diamondCount - diamonds
                                            : data->powerCount - power;
        return n + delta / prize.count;
    }
    int totalPaid() const {
        int n = 0;
        for (int s = 0; s < LOTTERY_SLOTS; ++s)
            n += timesPaid(s);
        return n;
    }
    /// Every drawn slot paid exactly once, and nothing else paid.
    void expectEachDrawnSlotPaidOnce(const std::vector<int>& before = {}) {
        std::vector<int> now = drawn();
        int fresh = 0;
        for (int s : now) {
            if (std::find(before.begin(), before.end(), s) != before.end()) continue;
            ++fresh;
            EXPECT_EQ(timesPaid(s), 1) << "slot " << s + 1;
        }
        EXPECT_EQ(totalPaid(), fresh);
    }

    LotteryDialog* dialog = nullptr;
    int gold = 0, diamonds = 0, power = 0;
};

TEST_F(LotteryDialogTest, EachSlotPaysItsPrize) {
    struct Case {
        int slot;
        MergeBonusType currency;  // for a currency prize
        int amount;
        MergeKind item;  // for an item prize (type 0 otherwise)
    } cases[] = {
        {0, BONUS_GOLD, 0, {ITEM_BOX, 0, 3, 0, 0}},
        {1, BONUS_GOLD, 0, {ITEM_GOLD, 0, 5, 0, 0}},
        {2, BONUS_GOLD, 150, {}},
        {3, BONUS_GOLD, 200, {}},
        {4, BONUS_GOLD, 0, {ITEM_BOX, 0, 4, 0, 0}},
        {5, BONUS_ENERGY, 70, {}},
        {6, BONUS_GOLD, 0, {ITEM_DIAMOND, 0, 4, 0, 0}},
        {7, BONUS_GOLD, 250, {}},
        {8, BONUS_GOLD, 0, {ITEM_MAGICBALL, 0, 3, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot + 1);
        scene->bonuses.clear();
        scene->bubbleContents.clear();
        int located = scene->bubblesLocated;
        data->setLastLotteryResetTime(0);
        for (int s = 0; s < LOTTERY_SLOTS; ++s)
            data->setLotteryLastElected(s, s != c.slot);
        openLottery();
        // The amount the slot shows is the amount it pays.
        EXPECT_EQ(textOf(find(dialog->getRoot(), std::to_string(c.slot + 1).c_str()), "lbl_num"),
                  c.item.type ? "" : std::to_string(c.amount));
        // With one slot left, the draw pays it at once.
        press("btn_free");
        EXPECT_TRUE(data->lotteryLastElected[c.slot]);
        EXPECT_TRUE(dialog->isBusy());
        run(WHOLE_DRAW);
        EXPECT_FALSE(dialog->isBusy());
        if (c.item.type) {
            EXPECT_TRUE(scene->bonuses.empty());
            ASSERT_EQ(scene->bubbleContents.size(), 1u);
            EXPECT_TRUE(sameItem(scene->bubbleContents[0], c.item));
        } else {
            ASSERT_EQ(scene->bonuses.size(), 1u);
            EXPECT_EQ(scene->bonuses[0].type, c.currency);
            EXPECT_EQ(scene->bonuses[0].amount, c.amount);
            EXPECT_TRUE(scene->bubbleContents.empty());
        }
        EXPECT_EQ(drawn().size(), 9u);
        // A full board offers neither the video nor the diamond draw.
        EXPECT_FALSE(find(dialog->getRoot(), "btn_claim")->isVisible());
        EXPECT_FALSE(find(dialog->getRoot(), "btn_diamond")->isVisible());
        press("btn_close");
        run(0.3f);
        // The item reaches the board as the dialog closes.
        EXPECT_EQ(scene->bubblesLocated - located, c.item.type ? 1 : 0);
    }
}

TEST_F(LotteryDialogTest, TheHighlightSkipsDrawnSlotsAndNeverStaysPut) {
    markDrawn({0, 4, 8});
    openLottery();
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        std::vector<int> before = drawn();
        if (round == 0)
            press("btn_free");
        else
            dialog->doLottery();
        int last = -1, moves = 0;
        while (dialog->isBusy()) {
            run(FRAME);
            int now = dialog->getHighlightedSlot();
            if (now != last && now >= 0) {
                ++moves;
                EXPECT_FALSE(std::find(before.begin(), before.end(), now) != before.end()) << "on a drawn slot";
                last = now;
            }
        }
        // Every step moved to another slot.
        EXPECT_EQ(moves, LotteryDialog::HIGHLIGHT_STEPS);
        EXPECT_EQ(drawn().size(), before.size() + 1);
        EXPECT_TRUE(data->lotteryLastElected[last]) << "the draw pays the slot it stopped on";
        EXPECT_EQ(timesPaid(last), 1);
        run(1);
    }
    // Eight drawn: the last slot is paid at once, without highlight steps.
    EXPECT_EQ(drawn().size(), 8u);
    dialog->onLottery();
    EXPECT_EQ(drawn().size(), 9u);
    for (int frame = 0; frame < static_cast<int>(WHOLE_DRAW / FRAME); ++frame) {
        run(FRAME);
        for (int s = 1; s <= LOTTERY_SLOTS; ++s)
            ASSERT_FALSE(find(find(dialog->getRoot(), std::to_string(s).c_str()), "img_lucky")->isVisible());
    }
    EXPECT_EQ(drawn().size(), 9u);
    expectEachDrawnSlotPaidOnce({0, 4, 8});
}

TEST_F(LotteryDialogTest, TheFreeDrawComesBackOnTheFirstFrameAfterMidnight) {
    openLottery();
    engine::Node* layout = dialog->getRoot();
    EXPECT_TRUE(find(layout, "btn_free")->isVisible());
    EXPECT_FALSE(find(layout, "lbl_time")->isVisible());
    press("btn_free");
    EXPECT_EQ(data->lastLotteryResetTime, MIDNIGHT);
    EXPECT_FALSE(find(layout, "btn_free")->isVisible());
    EXPECT_TRUE(find(layout, "lbl_time")->isVisible());
    run(WHOLE_DRAW);
    clock += 6;
    run(FRAME);
    EXPECT_EQ(textOf(layout, "lbl_time"), "Resets in 11:59:54");
    press("btn_close");
    run(0.3f);

    clock = MIDNIGHT + 600;
    openLottery();
    EXPECT_TRUE(drawn().empty());
    EXPECT_EQ(data->lastLotteryResetTime, 0);
    EXPECT_TRUE(find(dialog->getRoot(), "btn_free")->isVisible());
}

TEST_F(LotteryDialogTest, ADiamondDrawRefusedChangesNothing) {
    data->setGameDiamondCount(14);
    diamonds = 14;
    openLottery();
    press("btn_diamond");
    ASSERT_EQ(scene->shopTabs.size(), 1u);
    EXPECT_EQ(scene->shopTabs[0], 4);
    EXPECT_TRUE(scene->shopSwitches[0]);
    EXPECT_FALSE(dialog->isBusy());
    EXPECT_EQ(data->diamondCount, 14);
    EXPECT_TRUE(drawn().empty());
    // The free draw is still there.
    EXPECT_EQ(data->lastLotteryResetTime, 0);
    EXPECT_TRUE(find(dialog->getRoot(), "btn_free")->isVisible());

    // With enough, two taps in one frame buy one draw, at the price the button shows.
    int price = std::stoi(textOf(dialog->getRoot(), "btn_diamond/lbl_cn_0_0"));
    data->setGameDiamondCount(40);
    diamonds = 40 - price;
    engine::Node* button = find(dialog->getRoot(), "btn_diamond");
    tapNode(button);
    tapNode(button);
    run(0.2f);
    EXPECT_TRUE(dialog->isBusy());
    EXPECT_EQ(data->diamondCount, diamonds);
    EXPECT_EQ(data->lastLotteryResetTime, MIDNIGHT);
    run(WHOLE_DRAW);
    EXPECT_EQ(drawn().size(), 1u);
    expectEachDrawnSlotPaidOnce();
}

TEST_F(LotteryDialogTest, DuringADrawPressesAndBackAreIgnored) {
    data->setGameDiamondCount(100);
    diamonds = 100;
    openLottery();
    press("btn_free");
    ASSERT_TRUE(dialog->isBusy());
    press("btn_diamond");
    press("btn_close");
    key(engine::KeyCode::BACK);
    run(0.3f);
    EXPECT_FALSE(dialog->isClosing());
    EXPECT_EQ(data->diamondCount, 100);
    run(WHOLE_DRAW);
    EXPECT_EQ(drawn().size(), 1u);
    // Once paid, Back closes it.
    key(engine::KeyCode::BACK);
    EXPECT_TRUE(dialog->isClosing());
}

TEST_F(LotteryDialogTest, AVideoDrawsThroughTheBridge) {
    openLottery();
    // No video ready: only the notice.
    press("btn_claim");
    run(0.4f);
    EXPECT_GT(find(dialog->getRoot(), "label_ads")->getOpacity(), 0);
    EXPECT_FALSE(dialog->isBusy());

    std::vector<int> asked;
    GameDialog::rewardVideos = {.isReady = [] { return true; }, .show = [&](int code) { asked.push_back(code); }};
    press("btn_claim");
    ASSERT_EQ(asked, std::vector<int>{REWARD_VIDEO_LOTTERY});
    EXPECT_FALSE(dialog->isBusy());
    VellBridge::dispatchRewardVideo(REWARD_VIDEO_LOTTERY);
    EXPECT_TRUE(dialog->isBusy());
    run(WHOLE_DRAW);
    EXPECT_EQ(drawn().size(), 1u);
    expectEachDrawnSlotPaidOnce();
    // A video draw leaves the free draw for today.
    EXPECT_EQ(data->lastLotteryResetTime, 0);
}

TEST_F(LotteryDialogTest, AVideoRewardDuringADrawIsAnotherDraw) {
    struct Case {
        std::vector<int> drawnBefore;
        float rewardAfter;  // seconds into the free draw
        size_t drawnAfter;
    } cases[] = {
        {{}, 1.0f, 2},                        // while the highlight runs
        {{}, 4.3f, 2},                        // while the prize's effect plays
        {{0, 1, 2, 3, 4, 5, 6}, 0.5f, 9},     // the free draw runs, the video takes the last slot
        {{0, 1, 2, 3, 4, 5, 6, 7}, 0.1f, 9},  // the free draw pays the last slot: nothing is left to draw
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawnBefore.size());
        for (int s = 0; s < LOTTERY_SLOTS; ++s)
            data->setLotteryLastElected(s, false);
        markDrawn(c.drawnBefore);
        countFromNow();
        openLottery();
        press("btn_free");
        run(c.rewardAfter);
        VellBridge::dispatchRewardVideo(REWARD_VIDEO_LOTTERY);
        run(2 * WHOLE_DRAW);
        EXPECT_FALSE(dialog->isBusy());
        EXPECT_EQ(drawn().size(), c.drawnAfter);
        expectEachDrawnSlotPaidOnce(c.drawnBefore);
        press("btn_close");
        run(0.3f);
    }
}

TEST_F(LotteryDialogTest, MidnightDuringADrawWaitsForItsPrize) {
    clock = MIDNIGHT - 2;
    openLottery();
    press("btn_free");
    EXPECT_EQ(data->lastLotteryResetTime, MIDNIGHT);
    clock = MIDNIGHT + 1;
    run(1);
    // The board it was drawn from stays until the prize is paid.
    EXPECT_TRUE(dialog->isBusy());
    EXPECT_FALSE(find(dialog->getRoot(), "btn_free")->isVisible());
    while (dialog->isBusy())
        run(FRAME);
    std::vector<int> won = drawn();
    ASSERT_EQ(won.size(), 1u);
    int slot = won[0];
    run(FRAME);
    // Then the new day's board: full, with its free draw.
    EXPECT_TRUE(drawn().empty());
    EXPECT_EQ(data->lastLotteryResetTime, 0);
    EXPECT_TRUE(find(dialog->getRoot(), "btn_free")->isVisible());
    EXPECT_EQ(timesPaid(slot), 1);
    EXPECT_EQ(totalPaid(), 1);
}

TEST_F(LotteryDialogTest, ADrawIsPaidWhenTheApplicationLeavesDuringIt) {
    enum class Leave { BACKGROUND, EXIT };
    struct Case {
        float after;  // seconds into the draw
        Leave leave;
        int drawnBefore;
    } cases[] = {
        {1.0f, Leave::EXIT, 0},        // the highlight runs: its slot is chosen now
        {4.3f, Leave::EXIT, 0},        // the prize's effect plays
        {0.2f, Leave::EXIT, 8},        // the last slot, paid at once
        {1.0f, Leave::BACKGROUND, 0},  // settled with the scene's flights, the dialog stays
        {4.3f, Leave::BACKGROUND, 0},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(i++);
        for (int s = 0; s < LOTTERY_SLOTS; ++s)
            data->setLotteryLastElected(s, s < c.drawnBefore);
        std::vector<int> before = drawn();
        countFromNow();
        openLottery();
        press("btn_free");
        run(c.after - 0.2f);
        ASSERT_TRUE(dialog->isBusy());
        engine::Ref<LotteryDialog> held(dialog);
        if (c.leave == Leave::EXIT)
            root->removeAllChildren();
        else
            scene->getRewardFly().settle();
        EXPECT_EQ(drawn().size(), before.size() + 1);
        expectEachDrawnSlotPaidOnce(before);
        // Nothing more comes later, and what was paid into the bubble reached the board.
        run(WHOLE_DRAW);
        scene->getRewardFly().settle();
        expectEachDrawnSlotPaidOnce(before);
        EXPECT_FALSE(held->isBusy());
        if (c.leave == Leave::EXIT) {
            EXPECT_TRUE(held->getBubble() == nullptr);
        } else {
            press("btn_close");
            run(0.3f);
        }
    }
}

}  // namespace
