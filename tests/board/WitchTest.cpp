// The witch: her capacities by level, hits that thin the clouds and show a line, the defeat that opens
// the region she guards and her landing a level higher, one region for one defeat however many balls
// land, a game ended between her defeat and her landing, a restart, and taps only on herself.

#include "Static/Spine.h"
#include "board/RegionTestSupport.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

using namespace region_test;

namespace {

using WitchTest = RegionTest;

std::string progressOf(const Witch* w) { return w->progressText->getString(); }

std::string animationOf(const Witch* w) {
    engine::TrackEntry* entry = w->spine->getState()->getCurrent(0);
    return entry ? entry->getAnimation().name : "";
}

/// The slot a touch must hit, in world space.
engine::Rect touchBoxOf(const Witch* w) {
    engine::Rect box = w->spine->getSkeletonAnimation()->getBoundingBox(Witch::TOUCH_SLOT);
    engine::Vec2 low = w->spine->convertToWorldSpace(box.origin);
    engine::Vec2 high = w->spine->convertToWorldSpace(box.origin + engine::Vec2(box.size.width, box.size.height));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

engine::Rect worldBoxOf(const engine::Node* node) {
    engine::Size s = node->getContentSize();
    engine::Vec2 low = node->convertToWorldSpace({0, 0});
    engine::Vec2 high = node->convertToWorldSpace({s.width, s.height});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

int progressOfTask(TASK_ID id) {
    MergeTask task;
    return TaskManager::getInstance()->findTask(id, &task) >= 0 ? task.progress : -1;
}

void openWitchTasks() {
    TaskManager::getInstance()->generateNewTask(MergeTask(TASK_ATTACK_WITCH, {}, 20));
    TaskManager::getInstance()->generateNewTask(MergeTask(TASK_DEFEAT_WITCH, {}, 20));
    TaskManager::getInstance()->generateNewTask(MergeTask(TASK_MERGE_OBJECTS, {}, 20));
}

TEST_F(WitchTest, HerLevelGivesHerCapacityAndASavedLifeReplacesIt) {
    MergeBoard1* board = island(threeRegions());
    struct Case {
        int level, savedLife, capacity, life;
        const char* progress;
        float percent;
    };
    const Case cases[] = {
        {0, -1, 0, 0, "0/0", 0},            // a fresh game
        {1, -1, 10, 10, "10/10", 100},      // after the tutorial's flight
        {5, -1, 200, 200, "200/200", 100},  // a saved life of -1: a fresh witch of that level
        {5, 120, 200, 120, "120/200", 60},  // a saved life replaces the full one
        {27, -1, 145000, 145000, "145000/145000", 100},
        {28, -1, 1650000, 1650000, "1650000/1650000", 100},  // entry 28 as the game has it
        {31, 0, 300000, 0, "0/300000", 0},
        {40, -1, 300000, 300000, "300000/300000", 100},  // above 31: entry 31
    };
    for (const Case& c : cases) {
        Witch* w = Witch::create();
        w->initWithBoard(board, c.level, c.savedLife);
        EXPECT_EQ(w->level, c.level);
        EXPECT_EQ(w->capacity, c.capacity) << c.level;
        EXPECT_EQ(w->life, c.life) << c.level;
        EXPECT_EQ(progressOf(w), c.progress);
        EXPECT_FLOAT_EQ(w->bar->getPercent(), c.percent);
        EXPECT_EQ(w->levelText->getString(), std::to_string(c.level));
        EXPECT_FALSE(w->tip->isVisible());
        EXPECT_EQ(engine::KeyValueStore::getInstance()->getIntegerForKey("witch_level"), c.level);
    }
}

TEST_F(WitchTest, HitsThinTheCloudsUntilTheDefeatOpensHerRegionAndSheLandsHigher) {
    openWitchTasks();
    MergeBoard1* board = islandWithWitch(threeRegions());
    setWitch(board, 3);
    ASSERT_EQ(board->witch->life, 40);
    EXPECT_EQ(cloudOpacity(board, 4, 0), 255);
    EXPECT_EQ(cloudOpacity(board, 8, 0), 255);  // not hers to guard

    board->hitWitch(25);
    Witch* w = board->witch;
    EXPECT_EQ(w->life, 15);
    EXPECT_EQ(progressOf(w), "15/40");
    EXPECT_FLOAT_EQ(w->bar->getPercent(), 37.5f);
    EXPECT_EQ(cloudOpacity(board, 4, 0), 127 + 1920 / 40);
    EXPECT_EQ(cloudOpacity(board, 7, 2), 175);
    EXPECT_EQ(cloudOpacity(board, 8, 0), 255);
    EXPECT_EQ(animationOf(w), "Hit");
    EXPECT_TRUE(w->hitPlaying);
    EXPECT_EQ(progressOfTask(TASK_ATTACK_WITCH), 1);
    // The hit plays out, then she says a line for 3.5 s.
    play(1.3f);
    EXPECT_FALSE(w->hitPlaying);
    EXPECT_EQ(animationOf(w), "idle");
    EXPECT_TRUE(w->tip->isVisible());
    auto* line = pro::Util::getChildByName<engine::ui::Text>(w->tip, "label");
    EXPECT_EQ(line->getString().rfind("witch_dialog_", 0), std::string::npos) << "the line is a text, not its key";
    EXPECT_FALSE(line->getString().empty());
    play(3.6f);
    EXPECT_FALSE(w->tip->isVisible());
    EXPECT_TRUE(board->getCell(4, 0)->locked);

    // The defeat: no life shown, the thinnest clouds; when the hit has played the region opens and she
    // flies on to region 3, where she lands a level higher with the excess taken from her new life.
    board->hitWitch(50);
    EXPECT_EQ(w->life, -35);
    EXPECT_EQ(progressOf(w), "0/40");
    EXPECT_FLOAT_EQ(w->bar->getPercent(), 0);
    EXPECT_EQ(cloudOpacity(board, 4, 0), 127);
    EXPECT_TRUE(board->getCell(4, 0)->locked);
    EXPECT_EQ(progressOfTask(TASK_DEFEAT_WITCH), 0);
    play(1.3f);
    EXPECT_FALSE(board->getCell(4, 0)->locked);
    EXPECT_EQ(board->getState()->region, 2);
    EXPECT_EQ(progressOfTask(TASK_DEFEAT_WITCH), 1);
    EXPECT_FALSE(w->tip->isVisible());
    EXPECT_EQ(board->busyCount, 1);  // in flight
    play(1.1f);
    EXPECT_EQ(board->busyCount, 0);
    EXPECT_EQ(w->getPosition(), board->getState()->getRegionCenterPos(3));
    EXPECT_EQ(w->level, 4);
    EXPECT_EQ(w->capacity, 80);
    EXPECT_EQ(w->life, 45);
    EXPECT_EQ(progressOf(w), "45/80");
    EXPECT_EQ(board->getState1()->witchDefeat, 0);
    EXPECT_EQ(progressOfTask(TASK_ATTACK_WITCH), 2);
}

TEST_F(WitchTest, OneDefeatOpensOneRegionHoweverManyBallsLandBeforeSheRises) {
    openWitchTasks();
    MergeBoard1* board = islandWithWitch(threeRegions());  // level 1: 10 of life, and 10 more at level 2
    Witch* w = board->witch;
    board->hitWitch(30);  // the defeat
    play(0.5f);
    board->hitWitch(30);  // a second ball while the defeat plays
    play(1.3f);
    ASSERT_EQ(board->busyCount, 1);  // she has taken off
    board->hitWitch(30);             // a third that was already flying
    play(1.5f);
    // She has landed, still with no life: the excess of three balls is more than her new capacity. Only
    // the region her defeat won is open.
    EXPECT_EQ(board->busyCount, 0);
    EXPECT_EQ(w->level, 2);
    EXPECT_EQ(w->life, 10 - 90 + 10);
    EXPECT_EQ(board->getState()->region, 2);
    EXPECT_TRUE(board->getCell(8, 0)->locked);
    EXPECT_EQ(board->getState()->unlockedRegions.count, 2);
    EXPECT_EQ(progressOfTask(TASK_DEFEAT_WITCH), 1);
    EXPECT_EQ(progressOfTask(TASK_ATTACK_WITCH), 3);
    EXPECT_EQ(w->getPosition(), board->getState()->getRegionCenterPos(3));

    // The next ball is a defeat of its own and opens the next region.
    board->hitWitch(1);
    play(1.3f);
    EXPECT_FALSE(board->getCell(8, 0)->locked);
    EXPECT_EQ(board->getState()->region, 3);
    EXPECT_EQ(progressOfTask(TASK_DEFEAT_WITCH), 2);
    play(1);
}

TEST_F(WitchTest, AGameEndedBetweenHerDefeatAndHerLandingResumesWithTheRegionOpen) {
    // Ended while the defeating hit plays, and during her flight.
    for (float before : {0.5f, 1.6f}) {
        SCOPED_TRACE(before);
        TaskManager::getInstance()->clear();
        delete TaskManager::_instance;
        openWitchTasks();
        Layout layout = threeRegions();
        MergeBoard1* board = islandWithWitch(layout);
        setWitch(board, 3);
        board->hitWitch(50);
        board->saveState(false);  // as the ball does
        play(before);
        boards.clear();
        board->removeFromParent();  // the game ends

        MergeBoard1* again = island(layout, true);
        play(1.1f);
        EXPECT_FALSE(again->getCell(4, 0)->locked);
        EXPECT_EQ(again->getState()->region, 2);
        EXPECT_EQ(again->getState()->unlockedRegions.count, 2);
        EXPECT_EQ(again->witch->getPosition(), again->getState()->getRegionCenterPos(3));
        EXPECT_EQ(again->witch->level, 4);
        EXPECT_EQ(again->witch->life, 40 - 50 + 80);
        EXPECT_EQ(again->busyCount, 0);
        EXPECT_EQ(progressOfTask(TASK_DEFEAT_WITCH), 1);

        // And a restart after that is plain: nothing more opens, she stays where she is.
        boards.clear();
        again->removeFromParent();
        MergeBoard1* third = island(layout, true);
        play(1.1f);
        EXPECT_TRUE(third->getCell(8, 0)->locked);
        EXPECT_EQ(third->witch->level, 4);
        EXPECT_EQ(third->witch->life, 70);
        boards.clear();
        third->removeFromParent();
    }
}

TEST_F(WitchTest, ARestartKeepsHerLevelLifePlaceAndClouds) {
    Layout layout = threeRegions();
    MergeBoard1* board = islandWithWitch(layout);
    setWitch(board, 3);
    board->hitWitch(25);
    board->saveState(false);
    engine::Vec2 at = board->witch->getPosition();
    boards.clear();
    board->removeFromParent();

    MergeBoard1* again = island(layout, true);
    EXPECT_EQ(again->witch->level, 3);
    EXPECT_EQ(again->witch->life, 15);
    EXPECT_NEAR(again->witch->getPositionX(), at.x, 0.01f);  // saved to two decimals
    EXPECT_NEAR(again->witch->getPositionY(), at.y, 0.01f);
    EXPECT_TRUE(again->hasWitch());
    EXPECT_EQ(cloudOpacity(again, 4, 0), 175);
    EXPECT_EQ(again->busyCount, 0);
}

TEST_F(WitchTest, ATapOnHerMakesHerTauntAndNotOnHerPanelOrWhileAHitPlays) {
    MergeBoard1* board = islandWithWitch(threeRegions());
    board->focus(board->witch->getPosition());
    play(0.5f);
    Witch* w = board->witch;
    engine::Rect body = touchBoxOf(w);
    ASSERT_GT(body.size.width, 0);
    engine::Rect panel = worldBoxOf(pro::Util::getChildByName(w->frame, "back"));
    // The life panel stands over her, clear of the slot a touch must hit, and on the screen.
    EXPECT_GT(panel.minY(), body.minY() + body.size.height / 2);
    EXPECT_NEAR(panel.midX(), body.midX(), body.size.width);
    EXPECT_GE(panel.minX(), 0);
    EXPECT_LE(panel.maxX(), 720);
    EXPECT_LE(panel.maxY(), 1280);

    tap({panel.midX(), panel.maxY() - 2});
    EXPECT_EQ(animationOf(w), "idle");
    board->hitWitch(1);
    tap({body.midX(), body.midY()});
    EXPECT_EQ(animationOf(w), "Hit");
    play(1.3f);
    w->showTip(false);

    tap({body.midX(), body.midY()});
    EXPECT_EQ(animationOf(w), "run");
    EXPECT_FALSE(w->tip->isVisible());
    play(1.8f);
    EXPECT_EQ(animationOf(w), "idle");
    EXPECT_TRUE(w->tip->isVisible());
    // The bubble speaks from beside her, on the screen.
    engine::Rect bubble = worldBoxOf(pro::Util::getChildByName(w->tip, "bubble"));
    EXPECT_GT(bubble.maxY(), body.midY());
    EXPECT_LE(bubble.maxX(), 720);
}

}  // namespace
