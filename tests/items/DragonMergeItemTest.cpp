// The gift items of the dragon event: a ready gift shows its tip from the start and flies out as its
// record says (a food line of one freed animal), then the next counts for the interval, through a restart
// too; a tap on a counting item shows or hides the countdown, and a touch elsewhere closes it.

#include <cstdlib>
#include <map>

#include "Static/Spine.h"
#include "engine/platform/Platform.h"
#include "engine/skeleton/Animation.h"
#include "engine/ui/Text.h"
#include "items/DragonMergeItem.h"
#include "items/FountainMaxMergeItem.h"
#include "items/ItemsTestSupport.h"
#include "items/panels/DragonCollectingUI.h"
#include "items/panels/ItemStatusTipUI.h"

using namespace items_test;

namespace {

constexpr MergeKind DRAGON5{ITEM_DRAGON, 0, 5, 0, 0};
constexpr MergeKind TOP_FOUNTAIN{ITEM_FOUNTAIN_MAX, 0, 1, 0, 0};

class DragonMergeItemTest : public ItemTest {
protected:
    MergeBoard2* board2(const Layout& layout) {
        MergeBoard2* board = build<MergeBoard2>(layout);
        gameScene->board = board;
        return board;
    }
    static std::string playing(const DragonMergeItem* dragon) {
        engine::TrackEntry* entry = dragon->spine ? dragon->spine->getState()->getCurrent(0) : nullptr;
        return entry ? entry->getAnimation().name : "";
    }
    static bool tipShown(const GiftMergeItem* item) { return item->statusTip && item->statusTip->isVisible(); }
    /// How many items of each kind stand on the board, the givers left out.
    static std::map<std::tuple<int, int, int>, int> gifts(MergeBoardBase* board) {
        std::map<std::tuple<int, int, int>, int> out;
        for (auto& [r, c, k] : itemsOf(board)) {
            if (k.type != ITEM_DRAGON && k.type != ITEM_FOUNTAIN_MAX) ++out[{k.type, k.index, k.level}];
        }
        return out;
    }
};

TEST_F(DragonMergeItemTest, AReadyGiftShowsItsTipAndFliesOutAsItsRecordSays) {
    struct Case {
        MergeKind giver;
        int balls, diamonds;
    };
    for (const Case& c : {Case{DRAGON5, 2, 2}, Case{TOP_FOUNTAIN, 1, 3}}) {
        SCOPED_TRACE(c.giver.type);
        MergeGameData::getInstance()->topUnlockedAnimal = 0;  // no animal freed: the first animal's food
        gameScene->experience = 0;
        MergeBoard2* board = board2(Layout(8, 6).item(0, 0, c.giver));
        auto* giver = dynamic_cast<GiftMergeItem*>(board->getItem(0, 0));
        ASSERT_NE(giver, nullptr);
        EXPECT_FALSE(giver->isMergable());
        EXPECT_EQ(giver->getState(), 0);
        EXPECT_TRUE(tipShown(giver));
        if (auto* dragon = dynamic_cast<DragonMergeItem*>(giver)) {
            EXPECT_EQ(playing(dragon), "idle");
        }

        EXPECT_TRUE(giver->onClick());
        play(1);
        const std::map<std::tuple<int, int, int>, int> expected = {
            {{ITEM_FOOD, 1, 1}, 3},
            {{ITEM_MAGICBALL, 0, 2}, c.balls},
            {{ITEM_DIAMOND, 0, 1}, c.diamonds},
            {{ITEM_GOLD, 0, 1}, 4},
            {{ITEM_GOLD, 0, 2}, 2},
        };
        EXPECT_EQ(gifts(board), expected);
        EXPECT_EQ(gameScene->experience, 10);
        EXPECT_EQ(giver->kind.extra, 1);
        EXPECT_EQ(giver->kind.time, 0);
        EXPECT_FALSE(tipShown(giver));
        if (auto* dragon = dynamic_cast<DragonMergeItem*>(giver)) {
            EXPECT_EQ(playing(dragon), "weiqu");
        }
        EXPECT_FALSE(giver->onClick());  // counting: no second gift

        // The next gift is ready after the interval, without a countdown open.
        giver->kind.time = 0;
        giver->elapsed = 0;
        EXPECT_FALSE(giver->onUpdate(0.5f));
        giver->onUpdate(718.5f);
        EXPECT_EQ(giver->getState(), 1);
        giver->showCollectingUI(false);
        EXPECT_TRUE(giver->onUpdate(1));
        EXPECT_EQ(giver->getState(), 0);
        EXPECT_TRUE(tipShown(giver));
        // The tip gives the gift as the tap does; the foods are of one freed animal.
        MergeGameData::getInstance()->topUnlockedAnimal = 3;
        giver->statusTip->clickCallback();
        play(1);
        int foods = 0;
        for (auto& [r, c2, k] : itemsOf(board)) {
            if (k.type == ITEM_FOOD && k.index != 1) {
                ++foods;
                EXPECT_LE(k.index, 3);
            }
        }
        EXPECT_TRUE(foods == 0 || foods == 3) << foods;
    }
}

TEST_F(DragonMergeItemTest, YoungDragonsNeverCountAndShowTheHint) {
    Layout layout(4, 4);
    for (int level = 1; level <= 4; ++level)
        layout.item(level - 1, 0, {ITEM_DRAGON, 0, level, 0, 0});
    MergeBoard2* board = board2(layout);
    for (int level = 1; level <= 4; ++level) {
        auto* dragon = dynamic_cast<DragonMergeItem*>(board->getItem(level - 1, 0));
        ASSERT_NE(dragon, nullptr);
        EXPECT_TRUE(dragon->isMergable());
        EXPECT_EQ(dragon->spine != nullptr, level >= 2);
        EXPECT_EQ(dragon->image != nullptr, level == 1);
        EXPECT_FALSE(tipShown(dragon));
        EXPECT_FALSE(dragon->onClick());
        EXPECT_FALSE(dragon->onUpdate(1000));
        EXPECT_EQ(dragon->kind.time, 0);
    }
    EXPECT_EQ(gameScene->hints.size(), 4u);
}

TEST_F(DragonMergeItemTest, TapsShowAndHideTheCountdownATouchElsewhereClosesItAndARestartCatchesUp) {
    const Layout layout = Layout(6, 6).item(2, 2, {ITEM_DRAGON, 0, 5, 1, 0});
    MergeBoard2* board = board2(layout);
    auto* dragon = dynamic_cast<DragonMergeItem*>(board->getItem(2, 2));
    ASSERT_NE(dragon, nullptr);
    EXPECT_EQ(dragon->getState(), 1);
    EXPECT_FALSE(tipShown(dragon));
    board->updateItems(100);
    EXPECT_EQ(dragon->getRemainTime(), 620);

    frame();
    tap(board->getCellWorldPos(2, 2));
    ASSERT_NE(dragon->collectingUI, nullptr);
    EXPECT_EQ(board->currentItemUI.get(), dragon->collectingUI);
    EXPECT_EQ(dragon->collectingUI->timeLabel->getString(), "10:20");
    frame();
    tap(board->getCellWorldPos(2, 2));  // the second tap hides it
    EXPECT_EQ(dragon->collectingUI, nullptr);
    frame();
    tap(board->getCellWorldPos(2, 2));
    ASSERT_NE(dragon->collectingUI, nullptr);
    frame();
    tap(board->getCellWorldPos(4, 4));  // elsewhere
    EXPECT_EQ(dragon->collectingUI, nullptr);
    frame();
    board->updateItems(20);
    EXPECT_EQ(dragon->getRemainTime(), 600);

    // The board goes 300 s later and comes back 300 s after that: counted on, then ready.
    clock += 300;
    board->saveState(false);
    board->removeFromParent();
    boards.clear();
    clock += 300;
    board = build<MergeBoard2>(layout, true);
    gameScene->board = board;
    dragon = dynamic_cast<DragonMergeItem*>(board->getItem(2, 2));
    ASSERT_NE(dragon, nullptr);
    EXPECT_EQ(dragon->getState(), 1);
    EXPECT_EQ(dragon->getRemainTime(), 300);
    board->updateItems(300);
    EXPECT_EQ(dragon->getState(), 0);
    EXPECT_TRUE(tipShown(dragon));
    EXPECT_EQ(playing(dragon), "idle");
}

TEST_F(DragonMergeItemTest, TheTipAndTheCountdownStandOverTheirItemsOnScreen) {
    MergeBoard2* board = board2(Layout(8, 6).item(3, 2, DRAGON5).item(3, 4, {ITEM_FOUNTAIN_MAX, 0, 1, 1, 0}));
    auto* dragon = dynamic_cast<DragonMergeItem*>(board->getItem(3, 2));
    auto* fountain = dynamic_cast<FountainMaxMergeItem*>(board->getItem(3, 4));
    ASSERT_TRUE(dragon && fountain);
    fountain->showCollectingUI(true);
    board->focus(board->getCellPos(3, 3));
    play(1);
    // The tip's button and the countdown's clock stand above their items' centres, inside the screen.
    engine::Size win = director->getWinSize();
    const std::pair<MergeItem*, engine::Node*> shown[] = {{dragon, dragon->statusTip},
                                                          {fountain, fountain->collectingUI}};
    for (const auto& [item, panel] : shown) {
        ASSERT_NE(panel, nullptr);
        ASSERT_FALSE(panel->getChildren().empty());
        const engine::Vec2 p = pro::Util::getWorldPosition(panel->getChildren().front());
        EXPECT_GT(p.y, pro::Util::getWorldPosition(item).y);
        EXPECT_TRUE(p.x > 0 && p.y > 0 && p.x < win.width && p.y < win.height) << p.x << " " << p.y;
    }
    if (const char* shots = std::getenv("HOOFHAVEN_SHOTS"))
        engine::Platform::saveScreenshot(std::string(shots) + "/dragon-tip.png");
}

}  // namespace
