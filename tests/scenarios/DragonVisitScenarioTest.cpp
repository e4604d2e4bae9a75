// Visits to the dragon event played whole in this process, reading the board as a player reads the screen:
// produce, merge to a fountain, open a region, level up, shop, book and gifts, and home to the dragon in a
// bubble; gifts sent home land apart in view; nothing played while the curtain closes reaches the board that
// is leaving; the gifts open the shop when diamonds run short; and the portal leads there too.

#include <optional>
#include <sstream>

#include "Driver.h"
#include "board/MergeBoard1.h"
#include "board/MergeBoard2.h"
#include "board/MergeCell.h"
#include "board/ZonesPortal.h"
#include "data/MergeGameData.h"
#include "data/MergeGameState.h"
#include "engine/scene/Director.h"
#include "items/BalanceTables.h"
#include "items/BubbleMergeItem.h"
#include "items/MergeItem.h"
#include "items/ResourceMergeItem2.h"
#include "scenarios/DragonEventScenario.h"
#include "scenes/MergeGameScene2.h"

namespace {

using namespace dragon_event;

/// The game in this process: touches and keys through the play driver; the board read to choose cells.
class Visit {
public:
    /// The platform's Java side stays out of this process (the scripts' runs have it).
    Visit(const fs::path& data, int64_t now)
        : driver_({.dataDir = data.string(), .now = now, .seed = 7, .java = false}) {}
    ~Visit() { driver_.stop(); }

    /// Starts the game, brings it to the island as the scripts' runs do, and plays then: the first failure,
    /// with its line, or empty.
    std::string start(const std::string& then = "") {
        std::string why;
        if (!driver_.start(&why)) return "start: " + why;
        return play(launch() + then);
    }
    /// Runs script lines; the first failure, with its line, or empty.
    std::string play(const std::string& script) {
        std::istringstream lines(script);
        std::ostringstream errors;
        driver_.run(lines, out_, errors);
        return errors.str();
    }
    bool shows(const std::string& path) {
        std::string why;
        return driver_.findTarget(play::Driver::pathNames(path), &why) != nullptr;
    }
    std::string output() const { return out_.str(); }

    /// Living cells holding an item of that type (and level, when given), top row first.
    static std::vector<pro::IntVec2> cellsOf(int type, int level = 0) {
        std::vector<pro::IntVec2> found;
        MergeBoardBase* b = runningBoard();
        for (int r = 0; b && r < b->rows; ++r) {
            for (int c = 0; c < b->cols; ++c) {
                MergeItem* item = b->getItem(r, c);
                MergeCell* cell = b->getCell(r, c);
                if (item && cell && cell->isLiving() && item->kind.type == type &&
                    (level == 0 || item->kind.level == level))
                    found.push_back({r, c});
            }
        }
        return found;
    }
    /// A living empty cell touching p.
    static std::optional<pro::IntVec2> emptyNeighbour(pro::IntVec2 p) {
        MergeBoardBase* b = runningBoard();
        const int odd = p.x % 2;
        for (pro::IntVec2 n : {pro::IntVec2{p.x - 1, p.y - 1 + odd}, pro::IntVec2{p.x - 1, p.y + odd},
                               pro::IntVec2{p.x + 1, p.y + odd}, pro::IntVec2{p.x + 1, p.y - 1 + odd}}) {
            MergeCell* cell = b ? b->getCell(n) : nullptr;
            if (cell && cell->isLiving() && !b->getItem(n)) return n;
        }
        return std::nullopt;
    }
    /// Gathers three items of a kind: one is dragged beside the first, the third onto it. Empty, or why not.
    std::string mergeThree(int type, int level) {
        std::vector<pro::IntVec2> items = cellsOf(type, level);
        if (items.size() < 3) return "fewer than three of " + std::to_string(type) + "/" + std::to_string(level);
        const pro::IntVec2 target = items[0];
        std::optional<pro::IntVec2> beside = emptyNeighbour(target);
        if (!beside) return "no room beside the target";
        return play("drag " + cellArgs(items[1].x, items[1].y) + " " + cellArgs(beside->x, beside->y) +
                    "\nwait 1\ndrag " + cellArgs(items[2].x, items[2].y) + " " + cellArgs(target.x, target.y) +
                    "\nwait 1\n");
    }

    /// Brings a point of the board near the middle of the screen as a player scrolls there: by a tap on an
    /// empty cell a little way off, which the driver brings into view first.
    std::string lookAt(engine::Vec2 point) {
        MergeBoardBase* b = runningBoard();
        constexpr float NEAR = 120, FAR = 300;  // clear of what stands at the point, yet close
        std::optional<pro::IntVec2> best;
        float bestDistance = FAR;
        for (int r = 0; b && r < b->rows; ++r) {
            for (int c = 0; c < b->cols; ++c) {
                MergeCell* cell = b->getCell(r, c);
                float d = glm::distance(b->getCellPos(r, c), point);
                if (cell && cell->valid && !b->getItem(r, c) && d >= NEAR && d < bestDistance) {
                    best = pro::IntVec2{r, c};
                    bestDistance = d;
                }
            }
        }
        if (!best) return "no empty cell near the point";
        return play("tap-cell " + cellArgs(best->x, best->y) + "\nwait 1\n");
    }

private:
    play::Driver driver_;
    std::ostringstream out_;
};

bool onBoard2() { return dynamic_cast<MergeGameScene2*>(MergeGameSceneBase::_instance) != nullptr; }

TEST_F(DragonEventScenarioTest, AWholeVisitFromTheDragonButtonEndsWithTheDragonInABubbleAtHome) {
    fs::path data = levelNine("visit", 1);
    withStore(data, [] {
        auto* store = engine::KeyValueStore::getInstance();
        store->setIntegerForKey("pow", 80);
        store->setIntegerForKey("dia", 600);
        // One point short of dragon level 2: the first experience earned here levels up.
        store->setIntegerForKey("ex2", gDragonExpLevelSteps[1] - 1);
    });
    Visit visit(data, clock);
    ASSERT_EQ(visit.start(ENTER), "");
    ASSERT_TRUE(onBoard2());
    MergeGameData* game = MergeGameData::getInstance();

    // Produce: the wish maker's offer, its countdown, then the harvest.
    std::vector<pro::IntVec2> makers = Visit::cellsOf(ITEM_DRAGON_RESOURCE1);
    ASSERT_FALSE(makers.empty());
    const pro::IntVec2 maker = makers[0];
    auto* producer = dynamic_cast<ResourceMergeItem2*>(runningBoard()->getItem(maker));
    ASSERT_NE(producer, nullptr);
    const int steps = producer->kind.extra, cost = producer->getStepParam()->cost;
    const int seconds = producer->getStepParam()->time;
    const size_t wishesBefore = Visit::cellsOf(ITEM_WISH).size();
    ASSERT_EQ(visit.play("tap-cell " + cellArgs(maker.x, maker.y) + "\ntap box/btn\n"), "");
    EXPECT_EQ(game->powerCount, 80 - cost);
    ASSERT_EQ(
        visit.play("wait " + std::to_string(seconds + 2) + "\ntap-cell " + cellArgs(maker.x, maker.y) + "\nwait 3\n"),
        "");
    EXPECT_GT(Visit::cellsOf(ITEM_WISH).size(), wishesBefore) << "the harvest threw wishes onto the board";
    if (runningBoard()->getItem(maker) == producer) {
        EXPECT_EQ(producer->kind.extra, steps + 1) << "the next step waits";
    }

    // Its experience raised the dragon a level, and the gifts opened by themselves.
    EXPECT_EQ(game->dragonLevel, 2);
    ASSERT_EQ(visit.play("wait 2\n"), "");
    ASSERT_TRUE(visit.shows("DragonGiftDlg/2/claim1"));
    // A free gift (20 energy) and the dragon of row 2 for the main island; then the premium track and its
    // first gift.
    const int energy = game->powerCount;
    ASSERT_EQ(visit.play("tap DragonGiftDlg/1/claim1\nwait 2\ntap DragonGiftDlg/2/claim1\nwait 1\n"
                         "tap DragonGiftDlg/btn_buy\nwait 1\ntap DragonGiftDlg/1/claim2\nwait 2\n"),
              "");
    EXPECT_EQ(game->powerCount, energy + 20 + 60);
    EXPECT_TRUE(game->dragonGiftPurchased);
    EXPECT_EQ(game->diamondCount, 100);
    ASSERT_EQ(visit.play("tap DragonGiftDlg/btn_close\nwait 1\n"), "");

    // Three wishes give a wish of the next level and a puddle; three puddles a fountain of level 2, which
    // lights the mark on region 2; its tap opens the region.
    const size_t puddles = Visit::cellsOf(ITEM_FOUNTAIN, 1).size();
    ASSERT_EQ(visit.mergeThree(ITEM_WISH, 1), "");
    EXPECT_EQ(Visit::cellsOf(ITEM_FOUNTAIN, 1).size(), puddles + 1);
    EXPECT_FALSE(Visit::cellsOf(ITEM_WISH, 2).empty());
    ASSERT_EQ(visit.mergeThree(ITEM_FOUNTAIN, 1), "");
    ASSERT_FALSE(Visit::cellsOf(ITEM_FOUNTAIN, 2).empty());
    auto* board2 = dynamic_cast<MergeBoard2*>(runningBoard());
    ASSERT_NE(board2, nullptr);
    EXPECT_EQ(board2->getState()->region, 1);
    ASSERT_NE(board2->locationMark, nullptr);
    ASSERT_EQ(visit.lookAt(board2->locationMark->getPosition()), "");
    ASSERT_EQ(visit.play("tap location_mark2/btn\nwait 2\n"), "");
    EXPECT_EQ(board2->getState()->region, 2);

    // The shop: a puddle for 5 diamonds, in a bubble that reaches the board when the shop closes.
    const int bubbles = runningBoard()->bubbleList.count;
    ASSERT_EQ(visit.play("tap node_shop/btn\nwait 1\ntap ShopDlg2/1/4/btn\nwait 1\n"
                         "tap ShopDlg2/btn_close\nwait 1\n"),
              "");
    EXPECT_EQ(game->diamondCount, 95);
    EXPECT_EQ(runningBoard()->bubbleList.count, bubbles + 1);

    // The book: the first waiting reward pays 10 gold.
    const int gold = game->goldCount;
    ASSERT_EQ(visit.play("tap btn_archive\nwait 1\ntap ArchiveDlg2/btn\nwait 2\ntap ArchiveDlg2/btn_close\n"
                         "wait 1\n"),
              "");
    EXPECT_EQ(game->goldCount, gold + 10);

    // Home: the dragon waits in a bubble on the main island.
    ASSERT_EQ(visit.play(HOME), "");
    ASSERT_FALSE(onBoard2());
    int dragons = 0;
    runningBoard()->forEachBubble([&](engine::Vec2, const pro::List<MergeKind>& contents) {
        for (const MergeKind& k : contents)
            dragons += sameItem(k, MergeKind{ITEM_DRAGON, 0, 1, 0, 0}) ? 1 : 0;
    });
    EXPECT_EQ(dragons, 1) << visit.output();

    // Three days on the event has closed; six days on a new one has begun from nothing.
    ASSERT_EQ(visit.play("away 259200\nwait 2\n"), "");
    EXPECT_FALSE(visit.shows("RightBar/btn_draon"));
    ASSERT_EQ(visit.play("away 259200\nwait 2\n"), "");
    EXPECT_TRUE(visit.shows("RightBar/btn_draon"));
    EXPECT_EQ(game->dragonLevel, 0);
    EXPECT_FALSE(game->dragonGiftPurchased);
}

TEST_F(DragonEventScenarioTest, GiftsSentHomeLandApartOnOpenLandInTheViewThePlayerLeft) {
    fs::path data = levelNine("apart", 4);
    Visit visit(data, clock);
    ASSERT_EQ(visit.start(), "");
    const int before = runningBoard()->bubbleList.count;
    ASSERT_EQ(visit.play(ENTER), "");
    auto* scene = dynamic_cast<MergeGameScene2*>(MergeGameSceneBase::_instance);
    ASSERT_NE(scene, nullptr);
    constexpr int GIFTS = 5;
    for (int i = 0; i < GIFTS; ++i)
        ASSERT_TRUE(scene->prepareMainGameBubble({ITEM_DRAGON, 0, 1 + i % 2, 0, 0}, 1 + i % 2));
    ASSERT_EQ(visit.play(HOME), "");
    ASSERT_FALSE(onBoard2());

    MergeBoardBase* island = runningBoard();
    ASSERT_EQ(island->bubbleList.count, before + GIFTS);
    const engine::Vec2 lift(0, island->cellSize.height / 2);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    std::vector<engine::Vec2> gifts;
    for (int i = before; i < island->bubbleList.count; ++i) {
        BubbleMergeItem* bubble = island->bubbleList[i];
        const engine::Vec2 at = bubble->getPosition();
        gifts.push_back(at);
        // It floats above a cell of the island that is out of the clouds.
        MergeCell* under = nullptr;
        for (int r = 0; r < island->rows && !under; ++r) {
            for (int c = 0; c < island->cols && !under; ++c) {
                if (glm::distance(island->getCellPos(r, c) + lift, at) < 1) under = island->getCell(r, c);
            }
        }
        ASSERT_NE(under, nullptr) << "gift " << i << " at " << at.x << " " << at.y;
        EXPECT_TRUE(under->valid && !under->locked) << "gift " << i;
        const engine::Vec2 shown = bubble->getParent()->convertToWorldSpace(at);
        EXPECT_TRUE(shown.x > 0 && shown.y > 0 && shown.x < win.width && shown.y < win.height)
            << "gift " << i << " is off the view at " << shown.x << " " << shown.y;
    }
    for (size_t i = 0; i < gifts.size(); ++i) {
        for (size_t j = i + 1; j < gifts.size(); ++j)
            EXPECT_GE(glm::distance(gifts[i], gifts[j]), island->cellSize.width * 0.99f) << i << " and " << j;
    }
    ASSERT_EQ(visit.play("shot " + (shots / "dragon-gifts-apart.png").string() + "\n"), "");
}

TEST_F(DragonEventScenarioTest, NothingPlayedWhileTheCurtainClosesReachesTheBoardThatIsLeaving) {
    fs::path data = levelNine("leaving", 1);
    withStore(data, [] { engine::KeyValueStore::getInstance()->setIntegerForKey("pow", 80); });
    Visit visit(data, clock);
    ASSERT_EQ(visit.start(ENTER), "");
    // Wishes from the wish maker; two of them side by side, the third one drag from the merge.
    std::vector<pro::IntVec2> makers = Visit::cellsOf(ITEM_DRAGON_RESOURCE1);
    ASSERT_FALSE(makers.empty());
    auto* producer = dynamic_cast<ResourceMergeItem2*>(runningBoard()->getItem(makers[0]));
    ASSERT_NE(producer, nullptr);
    const std::string maker = cellArgs(makers[0].x, makers[0].y);
    ASSERT_EQ(visit.play("tap-cell " + maker + "\ntap box/btn\nwait " +
                         std::to_string(producer->getStepParam()->time + 2) + "\ntap-cell " + maker + "\nwait 3\n"),
              "");
    std::vector<pro::IntVec2> wishes = Visit::cellsOf(ITEM_WISH, 1);
    ASSERT_GE(wishes.size(), 3u);
    std::optional<pro::IntVec2> beside = Visit::emptyNeighbour(wishes[0]);
    ASSERT_TRUE(beside);
    ASSERT_EQ(
        visit.play("drag " + cellArgs(wishes[1].x, wishes[1].y) + " " + cellArgs(beside->x, beside->y) + "\nwait 1\n"),
        "");
    MergeGameData* game = MergeGameData::getInstance();
    const MergeKind nextWish{ITEM_WISH, 0, 2, 0, 0};
    ASSERT_EQ(game->getItemUnlockState(nextWish), 0) << "no wish of level 2 yet";
    const int energy = game->powerCount, experience = game->dragonExpCount;
    size_t wishesLeft = 0;  // on every cell, as the file holds them
    for (int r = 0; r < runningBoard()->rows; ++r) {
        for (int c = 0; c < runningBoard()->cols; ++c) {
            MergeItem* item = runningBoard()->getItem(r, c);
            if (item && item->kind.type == ITEM_WISH && item->kind.level == 1) ++wishesLeft;
        }
    }

    // The way home is tapped, and the merge is tried while the clouds gather: it doesn't happen, so the
    // board saved as the player left holds everything the game data says was played.
    ASSERT_EQ(visit.play("tap node_return/btn\ndrag " + cellArgs(wishes[2].x, wishes[2].y) + " " +
                         cellArgs(wishes[0].x, wishes[0].y) + "\nwait 4\n"),
              "");
    ASSERT_FALSE(onBoard2());
    EXPECT_EQ(game->getItemUnlockState(nextWish), 0);
    EXPECT_EQ(game->powerCount, energy);
    EXPECT_EQ(game->dragonExpCount, experience);
    MergeGameState2 board;
    board.gameNumber = 2;
    board.boardInfo.init(MergeGameScene2::MAP_FILE);
    ASSERT_TRUE(board.load());
    size_t saved = 0;
    for (int r = 0; r < board.boardInfo.rows; ++r) {
        for (int c = 0; c < board.boardInfo.cols; ++c) {
            const MergeItemInfo& item = board.currentItems[r][c];
            if (item.type == ITEM_WISH && item.level == 1) ++saved;
        }
    }
    EXPECT_EQ(saved, wishesLeft);
}

TEST_F(DragonEventScenarioTest, ShortOfDiamondsTheGiftsOpenTheShopAboveThemselves) {
    fs::path data = levelNine("short", 1);
    Visit visit(data, clock);
    // The shop comes up on its Diamond page where the player can touch it; the gifts wait beneath.
    ASSERT_EQ(visit.start(std::string(ENTER) +
                          "tap crown/btn\nwait 1\ntap DragonGiftDlg/btn_buy\nwait 1\ntap shopbuttons/1/btn\nwait 1\n"
                          "tap ShopDlg2/btn_close\nwait 1\ntap DragonGiftDlg/btn_close\nwait 1\n"),
              "");
    EXPECT_FALSE(MergeGameData::getInstance()->dragonGiftPurchased);
}

TEST_F(DragonEventScenarioTest, ThePortalLeadsThereToo) {
    fs::path data = levelNine("portal", 0);
    Visit visit(data, clock);
    ASSERT_EQ(visit.start(), "");
    auto* island = dynamic_cast<MergeBoard1*>(runningBoard());
    ASSERT_NE(island, nullptr);
    ASSERT_NE(island->zonesPortal, nullptr);
    ASSERT_EQ(visit.play("tap-cell " + cellArgs(ZonesPortal::ROW, ZonesPortal::COL) + "\nwait 1\ntap btn_go\nwait 4\n"),
              "");
    EXPECT_TRUE(onBoard2());
    ASSERT_EQ(visit.play(HOME), "");
    EXPECT_FALSE(onBoard2());
}

}  // namespace
