// The glass's offer: its price by what the glass holds, the purchase (once, however fast it is tapped) or
// the shop when diamonds are short, the video that holds the glass past its time, and how every way of
// closing lets the glass open a new offer.

#include "OffersTestSupport.h"
#include "items/GlassMergeItem.h"

using namespace offers_test;

namespace {

constexpr MergeKind GLASS{ITEM_GLASS, 0, 0, 0, 0};
constexpr MergeKind HOUSE6{ITEM_HOUSE, 4, 6, 0, 0};
constexpr MergeKind FOOD{ITEM_FOOD, 2, 1, 0, 0};

class ExtraOfferDialogTest : public OfferTest {
protected:
    /// A glass holding content at (1, 1), its offer open and shown.
    ExtraOfferDialog* offerFor(const MergeKind& content) {
        board = board1(Layout(4, 4));
        glass = dynamic_cast<GlassMergeItem*>(board->addNewItem(1, 1, GLASS));
        EXPECT_NE(glass.get(), nullptr);
        if (!glass) return nullptr;
        glass->setContentKind(content);
        glass->onClick();
        settle();
        return lastDialog<ExtraOfferDialog>();
    }
    MergeKind cell() const {
        MergeItem* item = board->getItem(1, 1);
        return item ? item->kind : MergeKind{};
    }

    int countOf(const MergeKind& k) const {
        int n = 0;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                if (MergeItem* item = board->getItem(r, c);
                    item && item->kind.type == k.type && item->kind.index == k.index && item->kind.level == k.level)
                    ++n;
        return n;
    }

    MergeBoard1* board = nullptr;
    engine::WeakRef<GlassMergeItem> glass;
};

TEST_F(ExtraOfferDialogTest, HousesAndKeysCostDiamondsByLevelAndAnythingElseAVideo) {
    struct Case {
        MergeKind kind;
        int price;
    } cases[] = {
        {{ITEM_HOUSE, 4, 5, 0, 0}, 50},
        {{ITEM_HOUSE, 4, 6, 0, 0}, 125},
        {{ITEM_HOUSE, 4, 7, 0, 0}, 300},
        {{ITEM_UNLOCK, 4, 5, 0, 0}, 100},
        {{ITEM_UNLOCK, 4, 6, 0, 0}, 250},
        {{ITEM_UNLOCK, 4, 7, 0, 0}, 625},
        // Levels a merge never puts in a glass take the nearest priced level.
        {{ITEM_HOUSE, 4, 8, 0, 0}, 300},
        {{ITEM_UNLOCK, 4, 2, 0, 0}, 100},
        {FOOD, 0},
        {{ITEM_GOLD, 0, 3, 0, 0}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(extraOfferPrice(c.kind), c.price) << c.kind.type << "/" << c.kind.level;

    // What the layout shows is what is charged.
    ExtraOfferDialog* offer = offerFor(HOUSE6);
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(nodeOf(offer, "btn_diam")->isVisible());
    EXPECT_TRUE(nodeOf(offer, "mark")->isVisible());
    EXPECT_FALSE(nodeOf(offer, "btn_ad")->isVisible());
    EXPECT_EQ(textOf(offer, "btn_diam/label"), "125");
    EXPECT_EQ(textOf(offer, "title"), "Extra Rewards");
}

TEST_F(ExtraOfferDialogTest, ShortOfDiamondsTheShopOpensThenAFastDoubleTapBuysOnce) {
    ExtraOfferDialog* offer = offerFor(HOUSE6);
    ASSERT_NE(offer, nullptr);
    haveDiamonds(124);
    tapNode(nodeOf(offer, "btn_diam"));
    EXPECT_EQ(gameScene->shopTabs, std::vector<int>{4});
    EXPECT_EQ(data().diamondCount, 124);
    EXPECT_FALSE(offer->isClosing());
    EXPECT_EQ(cell().type, ITEM_GLASS);

    haveDiamonds(300);
    tapNode(nodeOf(offer, "btn_diam"));
    tapNode(nodeOf(offer, "btn_diam"));
    EXPECT_EQ(data().diamondCount, 175) << "paid once";
    EXPECT_TRUE(offer->isClosing());
    play(0.5f);
    EXPECT_EQ(cell().type, ITEM_HOUSE);
    EXPECT_EQ(cell().level, 6);
    EXPECT_FALSE(glass) << "the glass has gone for its content";
}

TEST_F(ExtraOfferDialogTest, AVideoHoldsTheGlassPastItsTimeAndItsResultReleasesTheItemOnce) {
    ExtraOfferDialog* offer = offerFor(FOOD);
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(nodeOf(offer, "btn_diam")->isVisible());
    EXPECT_TRUE(nodeOf(offer, "btn_ad")->isVisible());
    EXPECT_EQ(textOf(offer, "btn_ad/label"), "Claim");

    // No video ready: the notice, and the glass isn't held.
    videoReady = false;
    tapNode(nodeOf(offer, "btn_ad"));
    EXPECT_TRUE(videosAsked.empty());
    play(0.2f);
    EXPECT_GT(nodeOf(offer, "label_ads")->getOpacity(), 0);
    EXPECT_FALSE(glass->videoPending);

    videoReady = true;
    tapNode(nodeOf(offer, "btn_ad"));
    EXPECT_EQ(videosAsked, std::vector<int>{REWARD_VIDEO_EXTRA_OFFER});
    EXPECT_TRUE(glass->videoPending);
    glass->onUpdate(GlassMergeItem::LIFE_SECONDS + 5);
    ASSERT_TRUE(glass) << "held while the video plays";
    EXPECT_EQ(textOf(offer, "time"), "00:00") << "never a negative time";
    EXPECT_TRUE(offer->isExpired());

    deliverVideo();
    EXPECT_TRUE(offer->isClosing());
    deliverVideo();  // a second report of the same video
    play(0.5f);
    EXPECT_EQ(cell().type, ITEM_FOOD);
    EXPECT_EQ(countOf(FOOD), 1) << "released once";
}

TEST_F(ExtraOfferDialogTest, EveryCloseLetsTheGlassOfferAgainAndOnlyTheCloseButtonEndsTheHold) {
    ExtraOfferDialog* offer = offerFor(FOOD);
    ASSERT_NE(offer, nullptr);
    tapNode(nodeOf(offer, "btn_ad"));
    ASSERT_TRUE(glass->videoPending);
    glass->onUpdate(GlassMergeItem::LIFE_SECONDS + 5);
    ASSERT_TRUE(glass);
    // Back after asking for the video keeps the glass waiting for it.
    engine::WeakRef<ExtraOfferDialog> first(offer);
    director->getEventDispatcher()->dispatchKey(engine::KeyCode::BACK, false);
    play(0.5f);
    EXPECT_EQ(glass->offerDialog, nullptr);
    EXPECT_TRUE(glass->videoPending);
    deliverVideo();  // the offer has gone: nothing is released
    play(0.5f);
    EXPECT_EQ(cell().type, ITEM_GLASS);

    glass->onClick();
    settle();
    ExtraOfferDialog* again = lastDialog<ExtraOfferDialog>();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(first) << "a new offer, the first has gone";
    tapNode(nodeOf(again, "btn_close"));
    play(0.5f);
    EXPECT_FALSE(glass) << "no longer held, the glass past its time breaks";
    EXPECT_EQ(board->getItem(1, 1), nullptr);
}

}  // namespace
