// Castles: locked and grey until completed, then fed with houses for up to three stars (each star-up pays
// its magic at once and its bonus when its dialog closes), and a production cycle whose gold, diamonds and
// trees wait in a tip. Every cell answers for the master, and a restart keeps score and cycle.

#include <cmath>
#include <cstdlib>

#include "engine/platform/Platform.h"
#include "engine/scene/ProgressTimer.h"
#include "items/CastleMergeItem.h"
#include "items/ItemsTestSupport.h"
#include "items/panels/ItemResultTipUI.h"

using namespace items_test;

namespace {

constexpr pro::IntVec2 MASTER{1, 2};
/// The three other cells of a castle whose master stands on an odd row.
constexpr pro::IntVec2 SLAVES[] = {{2, 2}, {2, 3}, {3, 2}};

class CastleMergeItemTest : public ItemTest {
protected:
    static constexpr MergeKind castle(int index, bool active) {
        return {ITEM_HOUSE, index, houseMaxLevelOf(index), active ? 1 : 0, 0};
    }
    static Layout layoutWith(const MergeKind& k) { return Layout(6, 6).item(MASTER.x, MASTER.y, k); }
    static CastleMergeItem* at(MergeBoardBase* board, pro::IntVec2 p) {
        return dynamic_cast<CastleMergeItem*>(board->getItem(p));
    }
    static std::vector<float> fills(const CastleMergeItem* c) {
        std::vector<float> out;
        for (const engine::ProgressTimer* fill : c->starTimers)
            out.push_back(fill ? std::round(fill->getPercentage() * 100) / 100 : -1);
        return out;
    }
};

TEST_F(CastleMergeItemTest, EatingRaisesStarsThatPayMagicAtOnceAndABonusWhenTheirDialogCloses) {
    struct Case {
        int index, score, eaten;
        int scoreAfter, stars, magic;
        int gold, diamonds, energy;
        std::vector<float> fills;
    };
    const Case cases[] = {
        {1, 0, 5, 81, 1, 20, 40, 15, 25, {100, 20.67f, 0}},
        {9, 0, 10, 19683, 3, 70, 60, 25, 25, {100, 100, 100}},  // three stars at once: one star-up
        {1, 449, 1, 450, 3, 40, 60, 25, 25, {100, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        MergeBoard1* board = board1(layoutWith(castle(c.index, true)));
        CastleMergeItem* master = at(board, MASTER);
        ASSERT_NE(master, nullptr);
        master->setScore(c.score);
        MergeGameData::getInstance()->magicPercent = 0;
        gameScene->starUps.clear();
        gameScene->gold = gameScene->diamonds = gameScene->energy = 0;

        at(board, SLAVES[2])->onEat(c.eaten);  // any cell feeds the master
        EXPECT_EQ(master->getScore(), c.scoreAfter);
        int rest = -1;
        EXPECT_EQ(master->getStar(&rest), c.stars);
        EXPECT_EQ(at(board, SLAVES[0])->getStar(nullptr), c.stars);
        EXPECT_EQ(fills(master), c.fills);
        EXPECT_EQ(MergeGameData::getInstance()->magicPercent, c.magic);
        ASSERT_EQ(gameScene->starUps.size(), 1u);
        EXPECT_EQ(gameScene->gold, 0);
        gameScene->starUps[0](pro::POPUP_CLOSE_BACK_KEY);
        EXPECT_EQ(gameScene->gold, c.gold);
        EXPECT_EQ(gameScene->diamonds, c.diamonds);
        EXPECT_EQ(gameScene->energy, c.energy);
        EXPECT_EQ(board->castleStarState[c.index - 1], c.stars);

        // A full castle eats for nothing.
        if (c.stars == CastleMergeItem::MAX_STARS) {
            master->onEat(c.eaten);
            EXPECT_EQ(master->getScore(), c.scoreAfter);
            EXPECT_EQ(gameScene->starUps.size(), 1u);
        }
    }
}

TEST_F(CastleMergeItemTest, ALockedCastleIsGreyWithoutStarsAndEveryCellOpensTheUnlockDialogOnce) {
    MergeBoard1* board = board1(layoutWith(castle(2, false)));
    CastleMergeItem* master = at(board, MASTER);
    ASSERT_NE(master, nullptr);
    EXPECT_FALSE(master->isActive());
    EXPECT_FALSE(master->isMergable());
    EXPECT_TRUE(master->image->isGrey());
    ASSERT_NE(master->starsNode, nullptr);
    EXPECT_FALSE(master->starsNode->isVisible());
    EXPECT_EQ(master->starsNode->getParent(), board->itemUILayer);
    for (pro::IntVec2 p : SLAVES) {
        ASSERT_NE(at(board, p), nullptr);
        EXPECT_EQ(at(board, p)->getMaster(), master);
        EXPECT_EQ(at(board, p)->starsNode, nullptr);
        EXPECT_FALSE(at(board, p)->onClick());
    }
    EXPECT_FALSE(master->onClick());
    EXPECT_EQ(gameScene->castleUnlocks, (std::vector<int>(4, 2)));

    // Completed: in colour, stars shown empty, the cycle starts.
    at(board, SLAVES[1])->setActive(true);
    EXPECT_TRUE(master->isActive());
    EXPECT_EQ(master->kind.extra, 1);
    EXPECT_FALSE(master->image->isGrey());
    EXPECT_TRUE(master->starsNode->isVisible());
    EXPECT_EQ(fills(master), (std::vector<float>{0, 0, 0}));
    EXPECT_TRUE(master->onUpdate(1));
    EXPECT_EQ(master->kind.time, 1);
    master->onClick();
    EXPECT_EQ(gameScene->castleUpgrades, 1);
}

TEST_F(CastleMergeItemTest, ACycleWaitsInATipAndPaysItsStepAndTheRestartKeepsScoreAndTime) {
    const Layout layout = layoutWith(castle(6, true));
    MergeBoard1* board = board1(layout);
    CastleMergeItem* master = at(board, MASTER);
    master->setScore(1000);  // one star
    master->refreshStars();
    EXPECT_FALSE(master->onUpdate(0.5f));
    master->onUpdate(86398.5f);
    EXPECT_EQ(master->kind.time, 86399);
    EXPECT_TRUE(master->resultTip == nullptr || !master->resultTip->isVisible());

    // 40000 s of the cycle saved, then 46000 s away: the cycle goes on where it stood.
    master->kind.time = 40000;
    board = restart(board, layout, 46000);
    master = at(board, MASTER);
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->getScore(), 1000);
    EXPECT_EQ(master->getStar(nullptr), 1);
    EXPECT_EQ(master->kind.time, 86000);
    EXPECT_EQ(master->resultTip, nullptr);
    board->updateItems(400);
    ASSERT_NE(master->resultTip, nullptr);
    EXPECT_TRUE(master->resultTip->isVisible());

    gameScene->gold = gameScene->diamonds = 0;
    master->resultTip->clickCallback();
    master->resultTip->clickCallback();  // a second tap in the same frame collects nothing
    play(1);
    EXPECT_EQ(gameScene->gold, 50);
    EXPECT_EQ(gameScene->diamonds, 8);
    EXPECT_EQ(master->kind.time, 0);
    EXPECT_FALSE(master->resultTip->isVisible());
    int trees = 0;
    for (auto& [r, c, k] : itemsOf(board))
        trees += sameItem(k, {ITEM_TREE, 6, 1, 0, 0}) ? 1 : 0;
    EXPECT_EQ(trees, 2);

    // The upgrade dialog's finish-now makes the cycle ready; the next tap collects.
    at(board, SLAVES[0])->forceResult();
    EXPECT_EQ(master->kind.time, 86400);
    EXPECT_TRUE(master->resultTip->isVisible());
    EXPECT_TRUE(at(board, SLAVES[0])->onClick());
    EXPECT_EQ(gameScene->gold, 100);
    EXPECT_EQ(master->kind.time, 0);

    // The stars step aside while the castle is carried, and come back where it lands.
    master->onStartMoving();
    EXPECT_FALSE(master->starsNode->isVisible());
    master->onEndMoving();
    EXPECT_TRUE(master->starsNode->isVisible());
    EXPECT_EQ(master->starsNode->getPosition(), master->getPosition());
}

TEST_F(CastleMergeItemTest, TheTipStandsOverTheCastleOnScreen) {
    MergeBoard1* board = board1(layoutWith(castle(1, true)));
    CastleMergeItem* master = at(board, MASTER);
    master->setScore(120);
    master->refreshStars();
    master->forceResult();
    board->focus(master->getPosition());
    play(1);
    // The tip's button bobs above the castle's centre, inside the screen.
    engine::Size win = director->getWinSize();
    const engine::Vec2 tip = pro::Util::getWorldPosition(master->resultTip->getChildren().front());
    EXPECT_GT(tip.y, pro::Util::getWorldPosition(master).y);
    EXPECT_TRUE(tip.x > 0 && tip.y > 0 && tip.x < win.width && tip.y < win.height) << tip.x << " " << tip.y;
    if (const char* shots = std::getenv("HOOFHAVEN_SHOTS"))
        engine::Platform::saveScreenshot(std::string(shots) + "/castle-tip.png");
}

}  // namespace
