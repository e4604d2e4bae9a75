// Houses and fountains: built from the start below level 3, else grey with a mark until a tap's offer
// starts the countdown (a house holds a wand meanwhile); a finish puts them in colour, once, and a restart
// in the middle of building loses nothing. Fountains cost nothing and tell the board what they open.

#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "items/FountainMergeItem.h"
#include "items/HouseMergeItem.h"
#include "items/ItemsTestSupport.h"
#include "items/panels/HouseBuildUI.h"

using namespace items_test;

namespace {

/// The dragon event's board, listening for the fountains.
class FountainBoard : public MergeBoard2 {
public:
    void onFountainActivated(int level) override { fountains.push_back(level); }
    std::vector<int> fountains;
};

class HouseMergeItemTest : public ItemTest {
protected:
    static constexpr MergeKind house(int level, int time = 0) { return {ITEM_HOUSE, 1, level, 0, time}; }

    HouseMergeItem* houseAt(MergeBoardBase* board, int row, int col) {
        return dynamic_cast<HouseMergeItem*>(board->getItem(row, col));
    }
    void giveWands(int n) {
        MergeGameData* data = MergeGameData::getInstance();
        data->wandNumber = data->wandCount = n;
    }
    int wands() const { return MergeGameData::getInstance()->wandCount; }
    static bool grey(const MergeItem* item) { return item->image && item->image->isGrey(); }
    static std::string shown(engine::Node* panel, const char* text) {
        auto* label = layoutNode<engine::ui::Text>(panel, text);
        return label ? label->getString() : "";
    }

    FountainBoard* fountainBoard(const Layout& layout) {
        auto* board = new FountainBoard();
        board->init();
        board->autorelease();
        scene->addChild(board);
        board->initWithInfo(2, layout.info(), nullptr);
        boards.emplace_back(board);
        gameScene->board = board;
        return board;
    }
};

TEST_F(HouseMergeItemTest, LowLevelsAreBuiltFromTheStartAndATapShowsTheHint) {
    MergeBoard1* board = board1(Layout(3, 3).item(1, 1, house(2)));
    HouseMergeItem* h = houseAt(board, 1, 1);
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->isActive());
    EXPECT_TRUE(h->isMergable());
    EXPECT_TRUE(h->isMovable());
    EXPECT_EQ(h->buildMark, nullptr);
    EXPECT_FALSE(grey(h));
    EXPECT_FALSE(h->onClick());
    ASSERT_EQ(gameScene->hints.size(), 1u);
    EXPECT_TRUE(sameItem(gameScene->hints[0], house(2)));
    EXPECT_EQ(board->currentItemUI.get(), nullptr);
}

TEST_F(HouseMergeItemTest, AHouseIsBuiltForAWandThatComesBackOnce) {
    Layout layout(4, 4);
    layout.item(1, 1, house(3));
    MergeBoard1* board = board1(layout);
    giveWands(2);
    HouseMergeItem* h = houseAt(board, 1, 1);
    ASSERT_NE(h, nullptr);
    EXPECT_FALSE(h->isActive());
    EXPECT_FALSE(h->isMergable());
    EXPECT_TRUE(grey(h));
    ASSERT_NE(h->buildMark, nullptr);
    EXPECT_TRUE(h->buildMark->isVisible());
    EXPECT_EQ(h->buildMark->getParent(), h->image);

    h->onClick();
    auto* offer = dynamic_cast<HouseBuildUI*>(h->getOfferUI());
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(board->currentItemUI.get(), offer);
    EXPECT_EQ(shown(offer, "time"), "0:30");
    h->acceptOffer();
    EXPECT_EQ(h->getOfferUI(), nullptr);
    EXPECT_EQ(board->currentItemUI.get(), nullptr);
    EXPECT_TRUE(h->isBuildingNow());
    EXPECT_EQ(wands(), 1);
    ItemCollectingUI* panel = h->getCollectingUI();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->timeLabel->getString(), "0:30");
    EXPECT_TRUE(panel->diamondButton->isVisible());  // the free finish of the last half minute
    EXPECT_EQ(h->getRemainTime(), 30);
    // A tap while building goes to the countdown: free now, so it finishes.
    h->onUpdate(29.5f);
    EXPECT_EQ(panel->timeLabel->getString(), "0:01");
    EXPECT_TRUE(h->onUpdate(0.5f));
    EXPECT_TRUE(h->isActive());
    EXPECT_TRUE(h->isMergable());
    EXPECT_FALSE(grey(h));
    EXPECT_FALSE(h->buildMark->isVisible());
    EXPECT_FALSE(panel->Node::isVisible());
    EXPECT_EQ(wands(), 2);
    panel->onFinish(ItemCollectingUI::FINISH_BY_VIDEO);  // a late report from a dialog
    EXPECT_EQ(wands(), 2);
    // Built, a tap shows the hint.
    h->onClick();
    EXPECT_EQ(gameScene->hints.size(), 1u);
}

TEST_F(HouseMergeItemTest, WithoutAWandTheOfferClosesAndTheExtraWandDialogOpens) {
    MergeBoard1* board = board1(Layout(3, 3).item(1, 1, house(4)));
    giveWands(0);
    HouseMergeItem* h = houseAt(board, 1, 1);
    h->onClick();
    h->acceptOffer();
    EXPECT_EQ(gameScene->extraWandDialogs, 1);
    EXPECT_EQ(h->getOfferUI(), nullptr);
    EXPECT_EQ(h->kind.time, 0);
    EXPECT_EQ(h->getCollectingUI(), nullptr);
}

TEST_F(HouseMergeItemTest, ARestartInTheMiddleOfBuildingLosesNothing) {
    Layout layout(4, 4);
    layout.item(1, 1, house(4)).item(2, 2, house(5)).item(3, 3, house(4));
    MergeBoard1* board = board1(layout);
    giveWands(2);
    HouseMergeItem* timed = houseAt(board, 1, 1);   // 60 s, left to run
    HouseMergeItem* bought = houseAt(board, 2, 2);  // 180 s, finished with diamonds
    timed->acceptOffer();
    bought->acceptOffer();
    board->updateItems(20);
    bought->getCollectingUI()->onFinish(ItemCollectingUI::FINISH_BY_DIAMONDS);
    EXPECT_EQ(wands(), 1);

    // 30 s away: the countdown goes on from where it stood, its wand still out; the bought house stays built.
    board = restart(board, layout, 30);
    timed = houseAt(board, 1, 1);
    bought = houseAt(board, 2, 2);
    ASSERT_TRUE(timed && bought);
    EXPECT_TRUE(bought->isActive());
    EXPECT_TRUE(timed->isBuildingNow());
    ASSERT_NE(timed->getCollectingUI(), nullptr);
    EXPECT_EQ(timed->getCollectingUI()->timeLabel->getString(), "0:10");
    EXPECT_EQ(wands(), 1);
    board->updateItems(10);
    EXPECT_TRUE(timed->isActive());
    EXPECT_EQ(wands(), 2);

    // Stopped, a house is unbuilt again with its wand back, after a restart too.
    HouseMergeItem* stopped = houseAt(board, 3, 3);
    stopped->acceptOffer();
    board->updateItems(5);
    stopped->getCollectingUI()->onStop();
    EXPECT_EQ(wands(), 2);
    board = restart(board, layout, 5);
    stopped = houseAt(board, 3, 3);
    ASSERT_NE(stopped, nullptr);
    EXPECT_EQ(stopped->kind.time, 0);
    EXPECT_EQ(stopped->getCollectingUI(), nullptr);
    EXPECT_TRUE(grey(stopped));
    EXPECT_EQ(wands(), 2);
}

TEST_F(HouseMergeItemTest, AHouseSentOutBuiltLandsBuilt) {
    MergeBoard1* board = board1(Layout(4, 4).item(0, 0, GOLD1));
    pro::List<MergeKind> kinds;
    kinds.add({ITEM_HOUSE, 1, 5, 1, 0});
    kinds.add(house(4));
    board->getItem(0, 0)->emitNewItems(kinds, false, nullptr);
    play(1);
    std::vector<HouseMergeItem*> landed;
    for (auto& [r, c, k] : itemsOf(board)) {
        if (auto* h = houseAt(board, r, c)) landed.push_back(h);
    }
    ASSERT_EQ(landed.size(), 2u);
    for (HouseMergeItem* h : landed) {
        EXPECT_EQ(h->kind.extra, 0);
        EXPECT_EQ(h->isActive(), h->kind.level == 5) << h->kind.level;
        EXPECT_EQ(grey(h), h->kind.level == 4) << h->kind.level;
    }
}

TEST_F(HouseMergeItemTest, FountainsBuildForNothingAndTellTheBoardWhatOpens) {
    FountainBoard* board = fountainBoard(Layout(4, 4));
    giveWands(1);
    auto fountain = [board](int row, int level, int time) {
        auto* f = dynamic_cast<FountainMergeItem*>(board->addNewItem(row, row, {ITEM_FOUNTAIN, 0, level, 0, time}));
        if (f) f->onStartLife();
        return f;
    };
    FountainMergeItem* nine = fountain(0, 9, 3601);
    FountainMergeItem* eight = fountain(1, 8, 1801);
    FountainMergeItem* three = fountain(2, 3, 0);
    ASSERT_TRUE(nine && eight && three);
    // The built ones say so as they start; the top one never merges and ignores taps.
    EXPECT_EQ(board->fountains, (std::vector<int>{9, 8}));
    EXPECT_FALSE(nine->isMergable());
    EXPECT_TRUE(eight->isMergable());
    EXPECT_FALSE(three->isMergable());
    nine->onClick();
    EXPECT_TRUE(gameScene->hints.empty());
    eight->onClick();
    EXPECT_EQ(gameScene->hints.size(), 1u);

    three->onClick();
    ASSERT_NE(three->getOfferUI(), nullptr);
    three->acceptOffer();
    EXPECT_EQ(wands(), 1);
    EXPECT_TRUE(three->isBuildingNow());
    board->updateItems(30);
    EXPECT_TRUE(three->isActive());
    EXPECT_EQ(board->fountains, (std::vector<int>{9, 8, 3}));
}

}  // namespace
