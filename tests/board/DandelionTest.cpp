// Dandelions: a flight of four from left of the board, the drift, a finger holding one still, the catch
// into a sapling or a bubble, the extra-reward one, the animal of the sapling, and nothing of them saved.

#include <set>

#include "board/Dandelion.h"
#include "board/DandelionTestSupport.h"
#include "items/BubbleMergeItem.h"
#include "pro/Math.h"

using namespace floaters_test;

namespace {

// Follows dandelions from their start to their end on a board. They come in flights from
// emitDandelions or singly from launch, drift as time is played, are held and dragged by
// dispatched touches, and are caught by a tap on their picture or by onClick. A catch is judged by
// what it leaves: a shorter dandelionList, a sapling in a cell or in a bubble, or a count in the
// scene. SEED_DROP is how far below the dandelion, in world units, the catch looks for a cell;
// above adds it back to aim a dandelion at a chosen one.
constexpr float SEED_DROP = 1280.0f / 3;

class DandelionTest : public FloaterTest {
protected:
    /// A dandelion of the board, launched from a world point.
    Dandelion* launch(MergeBoardBase* board, engine::Vec2 world, DandelionType type = DANDELION_NORMAL) {
        Dandelion* d = Dandelion::create();
        d->initWithBoard(board, type);
        // The caller gives a world point, while a node's position is in its parent's space, so it
        // is converted for the layer the dandelion is added to below.
        d->setPosition(board->dandelionLayer->convertToNodeSpace(world));
        d->setScale(0.67f);
        d->startMoving();
        board->dandelionLayer->addChild(d);
        // The layer shows the dandelion, but the board finds it through this list, so it has to be
        // in both.
        board->dandelionList.add(d);
        return d;
    }
    /// The world point whose drop falls inside that cell.
    static engine::Vec2 above(MergeBoardBase* board, int row, int col) {
        // The point is moved off the cell's own position, so a catch has to work out the cell from
        // a point merely inside it.
        engine::Vec2 inside =
            board->getCellPos(row, col) + engine::Vec2(0.2f * board->cellSize.width, -0.1f * board->cellSize.height);
        // The drop is added after the conversion because it is measured in world units, whatever
        // the scale of the map layer: 1280 / 3 is about 427 units up.
        return board->mapLayer->convertToWorldSpace(inside) + engine::Vec2(0, SEED_DROP);
    }
};

TEST_F(DandelionTest, AFlightIsFourFromLeftOfTheBoardAndAboutHalfCarryTheExtraRewards) {
    MergeBoard1* board = island(Layout(10, 10));
    // Start heights are measured from this world point's height in the layer, and lie 128 to 512
    // units above it.
    const float base = board->mapLayer->convertToNodeSpace({360, 640}).y;
    int gifts = 0;
    constexpr int FLIGHTS = 200;
    for (int f = 0; f < FLIGHTS; ++f) {
        board->emitDandelions();
        ASSERT_EQ(board->dandelionList.count, 4);
        for (int k = 0; k < 4; ++k) {
            Dandelion* d = board->dandelionList[k];
            SCOPED_TRACE(k);
            EXPECT_EQ(d->getParent(), board->dandelionLayer);
            if (k < 3) {
                EXPECT_EQ(d->type, DANDELION_NORMAL);
            }
            EXPECT_GE(d->getPositionX(), -450);
            EXPECT_LE(d->getPositionX(), -51);
            // Start positions are whole numbers, from -450 to -51.
            EXPECT_EQ(d->getPositionX(), std::floor(d->getPositionX()));
            EXPECT_GE(d->getPositionY() - base, 0.1f * 1280 - 0.01f);
            EXPECT_LE(d->getPositionY() - base, 0.4f * 1280 + 0.01f);
            EXPECT_FLOAT_EQ(d->getScaleX(), 0.67f);
            EXPECT_EQ(d->getNumberOfRunningActions(), 1u) << "it drifts";
        }
        gifts += board->dandelionList[3]->type == DANDELION_EXTRA_REWARD ? 1 : 0;
        // Destroying a dandelion takes it out of the list, so the loop keeps removing the first
        // until none is left. The check for four at the top of the next flight depends on that.
        while (!board->dandelionList.empty())
            board->dandelionList[0]->destroy();
    }
    // The bounds are wide because the choice is random: at even odds 200 flights give about 100
    // extra-reward ones with a deviation of about 7, so a result outside 50 to 150 is practically
    // impossible.
    EXPECT_GT(gifts, FLIGHTS / 4);
    EXPECT_LT(gifts, FLIGHTS * 3 / 4);

    // The island of the dragon event has none.
    MergeBoard2* other = island<MergeBoard2>(Layout(10, 10));
    other->emitDandelions();
    EXPECT_TRUE(other->dandelionList.empty());
}

TEST_F(DandelionTest, ItDriftsTwelveUnitsASecondAcrossTheBoardAndBeyondAndAFingerHoldsItStill) {
    MergeBoard1* board = island(Layout(8, 20));
    // The time to cross the board, worked out further down, depends on this width.
    ASSERT_FLOAT_EQ(board->boardSize.width, 3120);
    Dandelion* d = launch(board, board->getCellWorldPos(3, 10) + engine::Vec2(0, 60));
    const float x0 = d->getPositionX();
    play(5);
    // Five seconds at 12 units a second make 60; the tolerance leaves room for the frame steps.
    EXPECT_NEAR(d->getPositionX() - x0, 60, 0.5);
    // Time away drifts it as far at once, and it drifts on from there.
    board->refresh(100);
    play(1);
    EXPECT_NEAR(d->getPositionX() - x0, 60 + 1200 + 12, 0.5);

    // A finger on it holds it; dragged, it follows; let go, it drifts a whole move again.
    engine::Touch t;
    t.id = 1;
    engine::Node* puff = picture(d, "puff");
    engine::Vec2 at = puff->convertToWorldSpace({puff->getContentSize().width / 2, puff->getContentSize().height / 2});
    // The one touch is kept across calls, so every phase carries the location of the phase before
    // as its previous one. A beginning touch starts afresh, with no movement behind it.
    auto send = [&](engine::EventDispatcher::TouchPhase phase, engine::Vec2 p) {
        t.previous = t.location;
        t.location = p;
        if (phase == engine::EventDispatcher::TouchPhase::BEGAN) t.start = t.previous = p;
        director->getEventDispatcher()->dispatchTouches(phase, {&t});
    };
    send(engine::EventDispatcher::TouchPhase::BEGAN, at);
    EXPECT_EQ(board->drag.touchedComponent.get(), d);
    const engine::Vec2 held = d->getPosition();
    play(2);
    EXPECT_EQ(d->getPosition(), held);
    send(engine::EventDispatcher::TouchPhase::MOVED, at + engine::Vec2(0, -40));
    // The finger moves in world units and the dandelion in layer units. Subtracting two converted
    // points leaves the bare movement, without the layer's own offset.
    engine::Vec2 moved = board->dandelionLayer->convertToNodeSpace(at + engine::Vec2(0, -40)) -
                         board->dandelionLayer->convertToNodeSpace(at);
    EXPECT_NEAR(d->getPositionY(), held.y + moved.y, 0.01);
    send(engine::EventDispatcher::TouchPhase::ENDED, at + engine::Vec2(0, -40));
    EXPECT_EQ(board->dandelionList.count, 1) << "a drag is no tap";
    const float let = d->getPositionX();
    play(1);
    EXPECT_NEAR(d->getPositionX() - let, 12, 0.5);
    // A touch taken away before it moved (a second finger, the system) lets it drift on too.
    at = puff->convertToWorldSpace({puff->getContentSize().width / 2, puff->getContentSize().height / 2});
    send(engine::EventDispatcher::TouchPhase::BEGAN, at);
    EXPECT_EQ(d->getNumberOfRunningActions(), 0u);
    send(engine::EventDispatcher::TouchPhase::CANCELLED, at);
    EXPECT_EQ(d->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(board->drag.touchedComponent.get(), nullptr);

    // A move runs the board's width and 500 more: from the far left it just reaches the right edge, where
    // it goes, after (3120 + 500) / 12 = 301.7 s.
    d->stopMoving();
    // The length of a move counts from where it starts, so the position has to be set between
    // stopping the old drift and starting the new one.
    d->setPositionX(-500);
    d->startMoving();
    frame(301);
    // That is x = 3112, still 8 units short of the right edge at 3120, so the dandelion must still
    // be listed.
    EXPECT_NEAR(d->getPositionX(), -500 + 12 * 301, 0.5);
    EXPECT_EQ(board->dandelionList.count, 1);
    frame(1);
    frame();  // the board's step sees where the drift left it
    EXPECT_TRUE(board->dandelionList.empty());
}

TEST_F(DandelionTest, ACaughtDandelionBecomesASaplingOnAFreeCellUnderIt) {
    MergeBoard1* board = island(Layout(10, 10));
    Dandelion* d = launch(board, above(board, 5, 5));
    engine::WeakRef<Dandelion> watch(d);
    // Read before the tap, because the catch takes the dandelion off the board.
    const engine::Vec2 start = pro::Util::getWorldPosition(d);
    tapNode(picture(d, "puff"));
    EXPECT_TRUE(board->dandelionList.empty());
    // The sapling holds its cell from the moment of the catch, although its picture is still on
    // the way there.
    MergeItem* tree = board->getItem(5, 5);
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(sameItem(tree->kind, MergeKind{ITEM_TREE, 1, 1, 0, 0})) << "no animal freed: the first one's";
    engine::Vec2 flying = pro::Util::getWorldPosition(tree);
    EXPECT_NEAR(flying.x, start.x, 20) << "it starts where the dandelion was";
    EXPECT_GT(board->busyCount, 0) << "nothing picks it up in flight";
    play(0.2f);
    EXPECT_FALSE(watch);
    EXPECT_EQ(board->busyCount, 0);
    EXPECT_EQ(tree->getPosition(), board->getCellPos(5, 5));
    EXPECT_EQ(board->lowEffectLayer->getChildrenCount() > 0, true) << "the sprinkle";

    // The catch was saved; the dandelions are not.
    launch(board, above(board, 2, 2));
    // An uncaught dandelion is in the list at this moment, so the empty list after loading shows
    // that it was left out and not merely absent.
    board->saveState(false);
    MergeBoard1* reloaded = build(Layout(10, 10), true);
    ASSERT_NE(reloaded->getItem(5, 5), nullptr);
    EXPECT_TRUE(sameItem(reloaded->getItem(5, 5)->kind, MergeKind{ITEM_TREE, 1, 1, 0, 0}));
    EXPECT_TRUE(reloaded->dandelionList.empty());
}

TEST_F(DandelionTest, OnAFullBoardTheSaplingComesInABubbleAboveTheDropPoint) {
    Layout layout(4, 4);
    // All 16 cells are taken, which leaves the sapling no free cell.
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c)
            layout.item(r, c, GOLD1);
    }
    MergeBoard1* board = island(layout);
    Dandelion* d = launch(board, above(board, 1, 1));
    // Bubbles live on the moving layer, so the start is converted to that layer's space before the
    // two are compared.
    const engine::Vec2 start = board->movingLayer->convertToNodeSpace(pro::Util::getWorldPosition(d));
    d->onClick();
    EXPECT_TRUE(board->dandelionList.empty());
    ASSERT_EQ(board->bubbleList.count, 1);
    BubbleMergeItem* bubble = board->bubbleList[0];
    ASSERT_EQ(bubble->getContents().count, 1);
    EXPECT_TRUE(sameItem(bubble->getContents()[0], MergeKind{ITEM_TREE, 1, 1, 0, 0}));
    EXPECT_NEAR(bubble->getPositionX(), start.x, 0.01);
    EXPECT_NEAR(bubble->getPositionY(), start.y, 0.01);
    play(0.1f);
    // The drop point lies over the island, so the bubble floats right there.
    EXPECT_EQ(bubble->getPosition(), board->getCellPos(1, 1));
}

TEST_F(DandelionTest, TheExtraRewardDandelionOpensTheExtraRewardsAndLeavesNothingOnTheBoard) {
    MergeBoard1* board = island(Layout(10, 10));
    Dandelion* d = launch(board, above(board, 5, 5), DANDELION_EXTRA_REWARD);
    tapNode(picture(d, "puff"));
    EXPECT_EQ(floaterScene->extraRewards, 1);
    EXPECT_TRUE(board->dandelionList.empty());
    EXPECT_TRUE(itemsOf(board).empty());
    EXPECT_TRUE(board->bubbleList.empty());
}

TEST_F(DandelionTest, TheSaplingsAnimalIsAWeightedPickAmongTheFreedOnes) {
    MergeBoard1* board = island(Layout(10, 10));
    MergeGameData* data = MergeGameData::getInstance();
    // Weights are stored from 0 and animals counted from 1, so in the third case the 100 in the
    // second place belongs to animal 2. The set holds exactly the animals that must turn up in 200
    // picks.
    struct Case {
        const char* what;
        int freed, current;
        std::vector<int> weights;
        std::set<int> expected;
    } cases[] = {
        {"none freed, none current", 0, 0, {}, {1}},
        {"none freed, a current one", 0, 3, {}, {3}},
        {"only the weighted one", 3, 1, {0, 100, 0}, {2}},
        {"weights of nobody: the current", 2, 2, {0, 0}, {2}},
        {"current and others", 3, 3, {25, 25, 100}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        data->topUnlockedAnimal = c.freed;
        board->getState1()->animal = c.current;
        // Weights are cleared first because a case lists only those of its freed animals, and
        // leftovers of the case before would still count.
        std::fill(std::begin(board->animalWeights), std::end(board->animalWeights), 0);
        std::copy(c.weights.begin(), c.weights.end(), std::begin(board->animalWeights));
        std::set<int> seen;
        // In the last case the weights add up to 150, so animals 1 and 2 should each come up about
        // one time in six; missing either in 200 picks is practically impossible.
        for (int i = 0; i < 200; ++i)
            seen.insert(board->getTreeAnimalForBox());
        EXPECT_EQ(seen, c.expected) << c.what;
    }
    // The catch uses it.
    data->topUnlockedAnimal = 3;
    std::fill(std::begin(board->animalWeights), std::end(board->animalWeights), 0);
    board->animalWeights[1] = 100;
    launch(board, above(board, 5, 5))->onClick();
    ASSERT_NE(board->getItem(5, 5), nullptr);
    EXPECT_EQ(board->getItem(5, 5)->kind.index, 2);
}

}  // namespace
