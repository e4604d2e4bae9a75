// Magic balls: the damage by level and magic percent, the flight to the witch with its trail, a ball used
// up when nobody can be hit, and the tutorial's first throw.

#include "engine/scene/effects/MotionStreak.h"
#include "items/ItemsTestSupport.h"
#include "items/MagicballMergeItem.h"

using namespace items_test;

namespace {

/// The main island's board with a witch the test places and whose hits it records.
class WitchBoard : public MergeBoard1 {
public:
    bool hasWitch() override { return present; }
    // Level and life are written even when no witch is present, so the return value alone tells
    // whether they count. Life stays at 100 because hitWitch only records: a hit of 112 changes
    // nothing here.
    bool getWitch(int& level, int& life) override {
        level = witchLevel;
        life = 100;
        return present;
    }
    engine::Vec2 getWitchPosition() override { return witchAt; }
    void hitWitch(int damage) override { hits.push_back(damage); }
    void hideTutorialArrow() override { ++arrowsHidden; }
    void clearTutorial() override { ++tutorialsCleared; }

    bool present = true;
    int witchLevel = 3;
    // Tests set this relative to the ball's getPosition(), since the distance between the two
    // decides the flight time.
    engine::Vec2 witchAt{0, 0};
    std::vector<int> hits;
    int arrowsHidden = 0, tutorialsCleared = 0;
};

class MagicballMergeItemTest : public ItemTest {
protected:
    WitchBoard* witchBoard(const Layout& layout) {
        auto* board = build<WitchBoard>(layout);
        // The recording scene must point at this board, as its getBoard() answers with whatever
        // was set last.
        gameScene->board = board;
        return board;
    }
    static MagicballMergeItem* ballAt(MergeBoardBase* board, int r, int c) {
        // Null for an empty cell as well as for an item of another kind.
        return dynamic_cast<MagicballMergeItem*>(board->getItem(r, c));
    }
    static int streaks(MergeBoardBase* board) {
        int n = 0;
        // The thrown ball itself also sits on movingLayer, so children are counted by type.
        for (engine::Node* child : board->movingLayer->getChildren())
            n += dynamic_cast<engine::MotionStreak*>(child) != nullptr;
        return n;
    }
};

TEST_F(MagicballMergeItemTest, DamageGrowsWithLevelAndMagicPercent) {
    struct Case {
        int level, percent, damage;
    };
    // The base is 10 at level 1 and triples with each level up to 5; the percent is added on top
    // and the fraction dropped: level 3 at 25 gives 90 * 1.25 = 112.5, so 112. Levels 0 and 6 lie
    // outside the range and give 0.
    for (Case c : {Case{1, 0, 10}, Case{2, 0, 30}, Case{3, 25, 112}, Case{4, 10, 297}, Case{5, 100, 1620},
                   Case{0, 50, 0}, Case{6, 50, 0}})
        EXPECT_EQ(MagicballMergeItem::damageOf(c.level, c.percent), c.damage) << c.level << " " << c.percent;
    EXPECT_FLOAT_EQ(MagicballMergeItem::flightTime(2 * 514.2857f), 2.0f);
    // At 514.2857 units a second this would take about 2.33 seconds, but a long flight is held to
    // 2.1.
    EXPECT_FLOAT_EQ(MagicballMergeItem::flightTime(1200), 2.1f);
    EXPECT_FLOAT_EQ(MagicballMergeItem::flightTime(0), 0.0f);
}

TEST_F(MagicballMergeItemTest, AThrownBallFliesToTheWitchAndHitsOnce) {
    MergeGameData::getInstance()->magicPercent = 25;
    WitchBoard* board = witchBoard(Layout(5, 5).item(2, 2, {ITEM_MAGICBALL, 0, 3, 0, 0}));
    engine::Ref<MagicballMergeItem> ball(ballAt(board, 2, 2));  // kept to look at after it goes
    ASSERT_NE(ball, nullptr);
    EXPECT_TRUE(ball->isMergable());
    board->witchAt = ball->getPosition() + engine::Vec2(0, 514.2857f);  // a second's flight

    EXPECT_FALSE(ball->onClick());
    EXPECT_FALSE(ball->onClick());  // in flight: nothing more
    EXPECT_TRUE(ball->launched);
    EXPECT_EQ(ball->getParent(), board->movingLayer);
    EXPECT_EQ(board->getItem(2, 2), ball.get());  // its cell stays its own until the hit
    EXPECT_GT(board->busyCount, 0);
    EXPECT_EQ(streaks(board), 1);

    // Half of the one-second flight, so no hit yet; the next 0.7 seconds carry it past the
    // landing.
    play(0.5f);
    EXPECT_TRUE(board->hits.empty());
    play(0.7f);
    EXPECT_EQ(board->hits, std::vector<int>{112});
    EXPECT_EQ(board->getItem(2, 2), nullptr);
    EXPECT_EQ(ball->getParent(), nullptr);
    EXPECT_EQ(board->busyCount, 0);
    play(1.5f);
    EXPECT_EQ(streaks(board), 0) << "the trail goes when it arrives";
}

TEST_F(MagicballMergeItemTest, WithNobodyToHitTheBallIsUsedUp) {
    struct Case {
        const char* what;
        bool witch;
        int level;
    };
    // Level 31 is refused just as a missing witch is, even for a ball of the top level.
    for (Case c : {Case{"no witch", false, 3}, Case{"a witch too strong", true, 31}}) {
        SCOPED_TRACE(c.what);
        WitchBoard* board = witchBoard(Layout(3, 3).item(1, 1, {ITEM_MAGICBALL, 0, 5, 0, 0}));
        board->present = c.witch;
        board->witchLevel = c.level;
        MagicballMergeItem* ball = ballAt(board, 1, 1);
        EXPECT_FALSE(ball->isMergable());
        // True means the ball went within the call, where a throw returns false; the raw pointer
        // must not be used after this.
        EXPECT_TRUE(ball->onClick());
        EXPECT_EQ(board->getItem(1, 1), nullptr);
        EXPECT_EQ(board->busyCount, 0);
        play(0.2f);
        EXPECT_TRUE(board->hits.empty());
        board->removeFromParent();
    }
}

TEST_F(MagicballMergeItemTest, TheTutorialsThrowHidesTheArrowAndASkippedTutorialEnds) {
    // The unskipped round has to run first, because nothing in the loop takes the skip back.
    for (bool skipped : {false, true}) {
        SCOPED_TRACE(skipped);
        MergeGameData* data = MergeGameData::getInstance();
        data->tutorialStep = 13;
        if (skipped) data->setTutorialSkip();
        WitchBoard* board = witchBoard(Layout(3, 3).item(1, 1, {ITEM_MAGICBALL, 0, 1, 0, 0}));
        // With no distance to cover the flight takes no time, so 0.1 seconds of frames are enough
        // for the hit.
        board->witchAt = ballAt(board, 1, 1)->getPosition();
        ballAt(board, 1, 1)->onClick();
        play(0.1f);
        // Exactly 10 needs a magicPercent of 0: the 25 set in an earlier test would make it 12, so
        // game data must start fresh for each test.
        EXPECT_EQ(board->hits, std::vector<int>{10});
        EXPECT_EQ(board->arrowsHidden, 1);
        EXPECT_EQ(board->tutorialsCleared, skipped ? 1 : 0);
        EXPECT_EQ(data->tutorialStep, skipped ? TUTORIAL_ENDED : 13);
        board->removeFromParent();
    }
}

}  // namespace
