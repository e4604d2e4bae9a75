// The two gift dialogs: the extra rewards (one gift for the first video watched, in a bubble that reaches
// the board) and the Halloween gift (due on two days from level 4, paid once, ever).

#include <string>

#include "OffersTestSupport.h"
#include "engine/core/Clock.h"
#include "engine/storage/KeyValueStore.h"

using namespace offers_test;

namespace {

/// The kinds in the board's bubbles, as "type/index/level" words.
std::vector<std::string> bubbleContents(MergeBoardBase* board) {
    std::vector<std::string> out;
    board->forEachBubble([&out](engine::Vec2, const pro::List<MergeKind>& kinds) {
        for (const MergeKind& k : kinds)
            out.push_back(std::to_string(k.type) + "/" + std::to_string(k.index) + "/" + std::to_string(k.level));
    });
    return out;
}

using GiftDialogsTest = OfferTest;

TEST_F(GiftDialogsTest, TheFirstWatchedVideoPaysItsRowsGiftOnceAndLateResultsNothing) {
    // A result code and a row number name the same gift; anything else pays nothing.
    for (int result : {513, 1}) {
        SCOPED_TRACE(result);
        MergeBoard1* board = board1(Layout(4, 4));
        gameScene->showExtraRewardDlg();
        settle();
        ExtraRewardsDialog* dialog = lastDialog<ExtraRewardsDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(textOf(dialog, "2/label"), "Shiny Diamond");
        EXPECT_EQ(textOf(dialog, "2/count"), "x1");
        EXPECT_EQ(textOf(dialog, "2/btn/label"), "Claim");
        tapNode(nodeOf(dialog, "2/btn"));
        play(0.5f);
        EXPECT_EQ(videosAsked.back(), REWARD_VIDEO_EXTRA_REWARDS + 1);

        dialog->onRewardVideoFinish(EXTRA_REWARD_ROWS + REWARD_VIDEO_EXTRA_REWARDS);  // no such row
        EXPECT_FALSE(dialog->isClosing());
        EXPECT_TRUE(bubbleContents(board).empty());
        if (result == 513)
            VellBridge::dispatchRewardVideo(result);
        else
            dialog->onRewardVideoFinish(result);
        VellBridge::dispatchRewardVideo(REWARD_VIDEO_EXTRA_REWARDS);  // a second video, while it closes
        play(0.5f);
        EXPECT_EQ(bubbleContents(board), std::vector<std::string>{"8/0/3"}) << "one level-3 diamond, on the board";
        VellBridge::dispatchRewardVideo(REWARD_VIDEO_EXTRA_REWARDS);  // after it has gone
        play(0.5f);
        EXPECT_EQ(bubbleContents(board).size(), 1u);
        board->removeFromParent();
    }
}

TEST_F(GiftDialogsTest, TheHalloweenGiftIsDueOnTwoDaysFromLevelFourUntilClaimed) {
    struct Case {
        const char* day;
        int64_t noon;
        int level;
        bool due;
    } cases[] = {
        {"30 Oct", 1761825600, 4, false}, {"31 Oct", 1761912000, 3, false}, {"31 Oct", 1761912000, 4, true},
        {"1 Nov", 1761998400, 9, true},   {"2 Nov", 1762084800, 9, false},
    };
    for (const Case& c : cases) {
        engine::setClock([&c] { return c.noon; });
        data().crownLevel = c.level;
        EXPECT_EQ(HalloweenDialog::isDue(), c.due) << c.day << " at level " << c.level;
    }
    engine::KeyValueStore::getInstance()->setBoolForKey("Haloweenday", true);
    EXPECT_FALSE(HalloweenDialog::isDue()) << "claimed in an earlier year";
    engine::setClock(nullptr);
}

TEST_F(GiftDialogsTest, ClaimingPaysEverythingOnceAndClosingLeavesItForNextTime) {
    MergeBoard1* board = board1(Layout(4, 4));
    engine::setClock([] { return int64_t{1761912000}; });  // 31 October, noon
    data().crownLevel = 5;
    data().setGameGoldCount(10);
    haveDiamonds(10);
    const int power = data().powerCount;

    // Closed unclaimed: nothing paid, due again.
    HalloweenDialog* dialog = HalloweenDialog::openIfDue(gameScene.get());
    ASSERT_NE(dialog, nullptr);
    settle();
    EXPECT_EQ(textOf(dialog, "title"), "Happy Halloween!");
    EXPECT_EQ(textOf(dialog, "btn/lbl_cn_0_0"), "Claim");
    EXPECT_EQ(textOf(dialog, "gold/count"), "100") << "the layout shows what is paid";
    tapNode(nodeOf(dialog, "btn_close"));
    play(0.5f);
    EXPECT_EQ(data().diamondCount, 10);
    EXPECT_TRUE(HalloweenDialog::isDue());

    dialog = HalloweenDialog::openIfDue(gameScene.get());
    ASSERT_NE(dialog, nullptr);
    settle();
    tapNode(nodeOf(dialog, "btn"));
    tapNode(nodeOf(dialog, "btn"));
    EXPECT_EQ(data().powerCount, power + 50);
    EXPECT_EQ(data().goldCount, 110);
    EXPECT_EQ(data().diamondCount, 60);
    // The board makes the bubble at the claim and saves it, before the dialog has gone.
    EXPECT_EQ(bubbleContents(board), (std::vector<std::string>{"10/0/1", "11/0/4"}));
    EXPECT_EQ(board->getState()->bubbles.count, 1);
    EXPECT_EQ(dialog->getBubble(), nullptr);
    play(0.5f);
    EXPECT_EQ(bubbleContents(board), (std::vector<std::string>{"10/0/1", "11/0/4"}));
    EXPECT_FALSE(HalloweenDialog::isDue());
    EXPECT_EQ(HalloweenDialog::openIfDue(gameScene.get()), nullptr) << "the same day, after the claim";
    engine::setClock(nullptr);
}

}  // namespace
