// Tasks: task lines, loading, choosing and drawing new tasks against a fake board, progress and the
// game events that feed tasks, reward goals and daily achievements.

#include <set>
#include <string>

#include "DataTest.h"
#include "items/ItemNames.h"

namespace {

using data_test::DataTest;
using data_test::FakeScene;

// Checks how tasks are read from their saved lines, drawn, advanced and stored, with a fake scene
// whose board the tests fill by hand. Tests write slots and player data directly, then call the
// task manager and look at the slots and the store. Slot 0 is saved under "ts1", slot 1 under
// "ts2" and slot 2 under "ts3". Draws follow an order: a building task if no slot holds one, then
// a magic props task, then a random id, so tests that want the random part first fill slots with
// those two. Game events move the matching slots, the reward goals and the daily achievements
// together.
class TaskTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        data = &playerPastTutorial();
        // Set anew for each test: the scene is a member that dies with the fixture, and one test
        // sets the pointer to null.
        MergeGameSceneBase::_instance = &scene;
        tasks = TaskManager::getInstance();
        DailyAchievementManager::getInstance()->load();
        RewardManager::getInstance()->load();
    }
    /// Draws a new task into slot 0 from an empty slot list.
    MergeTask drawInto0() {
        // With no slot holding an id, the building rule comes first, so the draw gives a building
        // task.
        for (auto& t : tasks->tasks)
            t.clear();
        tasks->generateNewTask(0);
        return tasks->tasks[0];
    }

    FakeScene scene;
    MergeGameData* data = nullptr;
    TaskManager* tasks = nullptr;
};

TEST(MergeTaskTest, TaskLinesAreCheckedWhenRead) {
    MergeTask task;
    // The fields are id, type, index, level, target and progress: here id 3, type 7, index 2,
    // level 0, target 5, progress 2.
    ASSERT_TRUE(task.parse("3 7 2 0 5 2"));
    EXPECT_EQ(task.id, TASK_COLLECT_FOOD);
    EXPECT_EQ(task.kind.type, ITEM_FOOD);
    EXPECT_EQ(task.kind.index, 2);
    EXPECT_EQ(task.target, 5);
    EXPECT_EQ(task.progress, 2);
    EXPECT_EQ(task.serialize(), "3 7 2 0 5 2");
    ASSERT_TRUE(task.parse("8 0 0 0 5 9"));
    EXPECT_EQ(task.progress, 5);  // never beyond the target
    EXPECT_TRUE(task.isDone());
    // The rules broken, in order: an index too high for food, a zero target, a missing field, an
    // id above and below the range, an unknown type, a negative level, a negative progress, a
    // target too large for an int, and text without numbers.
    for (const char* bad : {"3 7 12 0 5 2", "3 7 2 0 0 0", "3 7 2 0 5", "14 0 0 0 1 0", "-1 0 0 0 1 0", "3 25 2 0 5 2",
                            "3 7 2 -1 5 2", "3 7 2 0 5 -1", "3 7 2 0 99999999999 0", "", "abc"}) {
        EXPECT_FALSE(task.parse(bad)) << bad;
    }
    EXPECT_FALSE(task.parse(nullptr));
    EXPECT_FALSE(MergeTask(TASK_MERGE_OBJECTS, {}, 0).isValid());
    // Progress 0 has reached target 0, yet an invalid task must not count as done.
    EXPECT_FALSE(MergeTask(TASK_MERGE_OBJECTS, {}, 0).isDone());
    EXPECT_EQ(MergeTask(TASK_MERGE_FIVE, {}, 1).getIconFilename(), "merge/images/ui/UI_icon_merge2.png");
    EXPECT_EQ(MergeTask(TASK_COLLECT_FOOD, {}, 1).getIconFilename(), "");
    // The bonuses are in the item pictures' bonus types, which stand beside the task headers.
    for (const auto& bonus : gTaskBonus) {
        EXPECT_EQ(bonus[0], BONUS_GOLD);
        EXPECT_EQ(bonus[2], BONUS_EXP);
    }
}

TEST_F(TaskTest, TaskLinesLoadOnlyOnceTheTutorialHasEnded) {
    tasks->tasks[0] = MergeTask(TASK_ATTACK_WITCH, {}, 2);
    tasks->save();
    // Index 12 is refused, so slot 1 stays empty, but the bad line must not keep the next slot
    // from loading.
    store().setStringForKey("ts2", "3 7 12 0 5 2");
    store().setStringForKey("ts3", "6 11 0 2 4 1");
    // Clearing the task empties only the slot in memory; its saved line stays for the loads below.
    tasks->tasks[0].clear();
    data->tutorialStep = 5;
    tasks->load();
    EXPECT_FALSE(tasks->tasks[0].isValid());
    data->tutorialStep = TUTORIAL_ENDED;
    tasks->load();
    EXPECT_EQ(tasks->tasks[0].id, TASK_ATTACK_WITCH);
    EXPECT_EQ(tasks->tasks[1].id, TASK_NONE);
    EXPECT_EQ(tasks->tasks[2].kind.level, 2);
    EXPECT_EQ(tasks->getValidTaskCount(), 2);
    // Unlike clearing a single task, clearing the manager removes the saved lines too.
    tasks->clear();
    EXPECT_FALSE(store().hasKey("ts1"));
}

TEST_F(TaskTest, TheNextIdFollowsTheRules) {
    EXPECT_EQ(tasks->generateNewId(), TASK_MAKE_BUILDINGS);
    tasks->tasks[0] = MergeTask(TASK_MAKE_BUILDINGS, {ITEM_HOUSE, 1, 3}, 2);
    EXPECT_EQ(tasks->generateNewId(), TASK_GET_MAGIC_PROPS);
    tasks->tasks[1] = MergeTask(TASK_GET_MAGIC_PROPS, {ITEM_UNLOCK, 1, 1}, 2);
    tasks->tasks[2] = MergeTask(TASK_MERGE_OBJECTS, {}, 5);
    tasks->tasks[2].progress = 5;  // done: it doesn't keep its id from being drawn again

    // Many draws make a missing id a matter of rules, not luck: if ten ids were equally likely,
    // one would be missed 400 times with a chance of 0.9^400, below 1e-18.
    auto drawn = [&] {
        std::set<int> ids;
        for (int i = 0; i < 400; ++i)
            ids.insert(tasks->generateNewId());
        return ids;
    };
    std::set<int> ids = drawn();
    EXPECT_TRUE(ids.count(TASK_MERGE_OBJECTS));
    for (int never : {TASK_MAKE_BUILDINGS, TASK_GET_MAGIC_PROPS, TASK_SAVE_ANIMAL, TASK_USE_WANDS}) {
        EXPECT_FALSE(ids.count(never)) << never;  // no producer on the board: no wand task
    }
    scene.board.put(3, 3, {ITEM_RESOURCE, 1, 2});
    EXPECT_TRUE(drawn().count(TASK_USE_WANDS));
    // The producer still stands on the board, but an inactive one doesn't allow a wand task.
    scene.board.at(3, 3).active = false;
    EXPECT_FALSE(drawn().count(TASK_USE_WANDS));

    data->topUnlockedAnimal = ANIMAL_COUNT;
    // Slot 1 is emptied so that the unlocked count alone keeps magic props out, not a task that
    // already holds the id. Slot 0 keeps its building task, so the draws still get past the
    // building rule.
    tasks->tasks[1].clear();
    ids = drawn();
    for (int never : {TASK_GET_MAGIC_PROPS, TASK_ATTACK_WITCH, TASK_DEFEAT_WITCH, TASK_SAVE_ANIMAL}) {
        EXPECT_FALSE(ids.count(never)) << never;
    }
}

TEST_F(TaskTest, BuildingTasksClimbToTheCastle) {
    // The level climbs from draw to draw although drawInto0 empties the slots, so this step is
    // remembered outside them.
    for (int level : {3, 4, 5, 5}) {
        MergeTask task = drawInto0();
        ASSERT_EQ(task.id, TASK_MAKE_BUILDINGS);
        EXPECT_EQ(task.kind.index, 1);
        EXPECT_EQ(task.kind.level, level);
        if (level < 5) {
            EXPECT_GE(task.target, 2);
            EXPECT_LE(task.target, 4);
        } else {
            EXPECT_EQ(task.target, 3);  // the top level below the castle: three to merge into it
        }
    }
    scene.board.put(0, 0, {ITEM_HOUSE, 1, 5});
    scene.board.put(0, 1, {ITEM_HOUSE, 1, 5});
    scene.board.put(0, 2, {ITEM_HOUSE, 1, 5});
    // Two unlocked houses of the three needed leave 3 - 2 = 1 to make. The locked one must not
    // bring the target down to 0, which would make the task invalid.
    scene.board.at(0, 2).unlocked = false;
    EXPECT_EQ(drawInto0().target, 1);
    data->setMakeBuilding(0);  // the castle is done
    data->setCastleActivated(1);
    MergeTask next = drawInto0();
    EXPECT_EQ(next.kind.index, 2);
    EXPECT_EQ(next.kind.level, 2);
    // A drawn task is saved at once, without a separate call to save.
    EXPECT_EQ(store().getStringForKey("ts1"), next.serialize());
}

TEST_F(TaskTest, MagicPropsWandsAndTheOtherDraws) {
    // Holds the building id in another slot, so that draws into slot 0 go on to the magic props
    // rule.
    tasks->tasks[1] = MergeTask(TASK_MAKE_BUILDINGS, {ITEM_HOUSE, 1, 3}, 2);
    auto draw = [&] {
        tasks->tasks[0].clear();
        tasks->generateNewTask(0);
        return tasks->tasks[0];
    };
    // No animal freed yet: the first animal's keys have one level below the top, so it is the cap.
    MergeTask keys = draw();
    EXPECT_EQ(keys.id, TASK_GET_MAGIC_PROPS);
    EXPECT_EQ(keys.kind.index, 1);
    EXPECT_EQ(keys.kind.level, 1);
    EXPECT_EQ(keys.target, 3);
    // Keys already on the board count towards the three: 3 - 2 = 1.
    scene.board.put(1, 1, {ITEM_UNLOCK, 1, 1});
    scene.board.put(1, 2, {ITEM_UNLOCK, 1, 1});
    EXPECT_EQ(draw().target, 1);
    // With animals freed up to 3, the keys asked for are those of index 4. The two keys of index 1
    // still on the board don't lower this target.
    data->onUnlockAnimal(3);
    data->setGetProc(0);
    keys = draw();
    EXPECT_EQ(keys.kind.index, 4);
    EXPECT_EQ(keys.kind.level, 1);
    EXPECT_GE(keys.target, 3);
    EXPECT_LE(keys.target, 4);
    EXPECT_EQ(data->getGetProc(), 1);

    // Every other draw, for many seeds: kinds and targets stay in their ranges.
    tasks->tasks[2] = MergeTask(TASK_GET_MAGIC_PROPS, {ITEM_UNLOCK, 4, 1}, 3);
    scene.board.put(4, 4, {ITEM_RESOURCE, 3, 2});
    for (int i = 0; i < 300; ++i) {
        MergeTask task = draw();
        switch (task.id) {
            case TASK_USE_WANDS:
                EXPECT_EQ(task.kind.level, 2);
                EXPECT_EQ(task.target, 2);
                break;
            case TASK_COLLECT_FOOD:
            case TASK_FEED_ANIMALS:
            case TASK_GET_CROP:
                EXPECT_GE(task.kind.index, 1);
                // The kinds end at 3 because animals are freed only up to there.
                EXPECT_LE(task.kind.index, 3);
                EXPECT_LE(task.target, task.id == TASK_COLLECT_FOOD ? 7 : task.id == TASK_FEED_ANIMALS ? 4 : 2);
                break;
            case TASK_OPEN_CHESTS:
                EXPECT_GE(task.kind.level, 1);
                EXPECT_LE(task.kind.level, 3);
                break;
            case TASK_COLLECT_GOLD:
                EXPECT_EQ(task.target, 100);
                break;
            default:
                EXPECT_TRUE(task.isValid());
                EXPECT_NE(task.id, TASK_SAVE_ANIMAL);
        }
    }
}

TEST_F(TaskTest, WandTasksFollowTheProducersOnTheBoard) {
    for (auto& t : tasks->tasks)
        t = MergeTask(TASK_MERGE_OBJECTS, {}, 5);
    auto wandTask = [&] {
        tasks->tasks[0] = MergeTask(TASK_MAKE_BUILDINGS, {ITEM_HOUSE, 1, 3}, 2);
        tasks->tasks[1] = MergeTask(TASK_GET_MAGIC_PROPS, {ITEM_UNLOCK, 1, 1}, 2);
        // The id is random, so the draw is repeated until a wand task comes up; slots 0 and 1 keep
        // the two fixed rules out of the way.
        for (int i = 0; i < 500; ++i) {
            tasks->tasks[2].clear();
            tasks->generateNewTask(2);
            if (tasks->tasks[2].id == TASK_USE_WANDS) return tasks->tasks[2];
        }
        // ADD_FAILURE rather than FAIL, which returns without a value and so can't stand in a
        // lambda that returns a task.
        ADD_FAILURE() << "no wand task drawn";
        return MergeTask();
    };
    data->onUnlockAnimal(2);
    for (int c = 0; c < 4; ++c)
        scene.board.put(2, c, {ITEM_RESOURCE, 2, 3});
    // A producer of another animal, which must lose to those of the last freed one.
    scene.board.put(3, 0, {ITEM_RESOURCE, 1, 1});
    MergeTask task = wandTask();
    EXPECT_EQ(task.kind.index, 2);
    EXPECT_EQ(task.kind.level, 3);
    EXPECT_GE(task.target, 2);
    EXPECT_LE(task.target, 4);
    // No producer of the last animal: a random producer's own kind.
    for (int c = 0; c < 4; ++c)
        scene.board.put(2, c, {});
    // The extra value 2 and time 7 must show up in the task, which takes over the producer's kind
    // with them.
    scene.board.put(3, 0, {ITEM_RESOURCE, 1, 1, 2, 7});
    task = wandTask();
    EXPECT_EQ(task.kind.index, 1);
    EXPECT_EQ(task.kind.extra, 2);
    EXPECT_EQ(task.kind.time, 7);
    EXPECT_EQ(task.target, 2);
}

TEST_F(TaskTest, ProgressCallsBackUntilDone) {
    std::vector<std::string> calls;
    tasks->progressCallback = [&](int slot) { calls.push_back("progress " + std::to_string(slot)); };
    tasks->doneCallback = [&](int slot) {
        calls.push_back("done " + std::to_string(slot));
        // The slot is emptied while the progress call is still running, so its task may be gone
        // once the callback returns.
        tasks->removeTask(slot);  // the dialog empties the slot
    };
    tasks->tasks[1] = MergeTask(TASK_COLLECT_GOLD, {ITEM_GOLD, 0, 1}, 100);
    tasks->onCollectGold(60);
    EXPECT_EQ(store().getStringForKey("ts2"), "7 9 0 1 100 60");
    // 60 + 60 passes the target of 100: progress is reported first, then done, once each.
    tasks->onCollectGold(60);
    EXPECT_EQ(calls, (std::vector<std::string>{"progress 1", "progress 1", "done 1"}));
    EXPECT_EQ(tasks->findTask(TASK_COLLECT_GOLD, nullptr), -1);

    tasks->tasks[2] = MergeTask(TASK_DEFEAT_WITCH, {}, 1);
    tasks->tasks[2].progress = 1;
    std::string saved = store().getStringForKey("ts3");
    tasks->updateTaskProgress(2, 1);  // done already: no callback, no save
    // A slot number outside the list is ignored.
    tasks->updateTaskProgress(7, 1);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(store().getStringForKey("ts3"), saved);
    // A done task left in its slot is replaced. No slot holds a building task, so that rule comes
    // first and the new id can't be the old one by chance.
    tasks->checkError();
    EXPECT_NE(tasks->tasks[2].id, TASK_DEFEAT_WITCH);
    EXPECT_TRUE(tasks->tasks[2].isValid());

    // The first empty slot is taken and its number returned, so 0 and then 1 also show that
    // checkError left the empty slots alone. Once all are full the answer is -1, for a given task
    // as for a drawn one.
    EXPECT_EQ(tasks->generateNewTask(MergeTask(TASK_SAVE_ANIMAL, {ITEM_ANIMAL, 1, 0}, 1)), 0);
    EXPECT_EQ(tasks->generateNewTask(), 1);
    EXPECT_EQ(tasks->generateNewTask(), -1);
    EXPECT_EQ(tasks->generateNewTask(MergeTask(TASK_ATTACK_WITCH, {}, 2)), -1);
}

TEST_F(TaskTest, EventsFeedTasksGoalsAndDailyAchievements) {
    data->setGameCrownLevel(6);
    auto* daily = DailyAchievementManager::getInstance();
    auto* goals = RewardManager::getInstance();
    tasks->tasks[0] = MergeTask(TASK_MERGE_FIVE, {}, 5);
    tasks->tasks[1] = MergeTask(TASK_MERGE_OBJECTS, {}, 5);
    tasks->tasks[2] = MergeTask(TASK_FEED_ANIMALS, {ITEM_ANIMAL, 2, 0}, 3);
    tasks->onMergeItems(5);
    // Merges are counted, not items: the two calls add 2 to the any-merge task, and only the merge
    // of five moves the other.
    tasks->onMergeItems(4);
    EXPECT_EQ(tasks->tasks[0].progress, 1);
    EXPECT_EQ(tasks->tasks[1].progress, 2);
    EXPECT_EQ(goals->tasks[0].progress, 2);
    EXPECT_EQ(daily->achievements[DAILY_MERGE_FIVE_OBJECTS].progress, 1);
    EXPECT_EQ(daily->achievements[DAILY_MAKE_ANY_MERGES].progress, 2);

    // The task wants animal 2 and passes over this feeding, while the goal and the daily
    // achievement count both.
    tasks->onFeedAnimal(1);
    tasks->onFeedAnimal(2);
    EXPECT_EQ(tasks->tasks[2].progress, 1);
    EXPECT_EQ(goals->tasks[2].progress, 2);
    EXPECT_EQ(daily->achievements[DAILY_COMPLETE_ORDER].progress, 2);

    // Kind matches: type, index and level.
    tasks->tasks[0] = MergeTask(TASK_USE_WANDS, {ITEM_RESOURCE, 2, 1}, 3);
    tasks->tasks[1] = MergeTask(TASK_OPEN_CHESTS, {ITEM_BOX, 0, 2}, 3);
    tasks->tasks[2] = MergeTask(TASK_GET_MAGIC_PROPS, {ITEM_UNLOCK, 2, 3}, 3);
    tasks->onUseWand({ITEM_RESOURCE, 2, 2});
    // Extra and time differ from the task's kind but don't matter for the match; the wand before
    // it failed on its level.
    tasks->onUseWand({ITEM_RESOURCE, 2, 1, 5, 9});
    tasks->onOpenBox(3);  // any level of box
    tasks->onCreateItem({ITEM_UNLOCK, 2, 3});
    // Same index and level as the keys but another type, so the task doesn't move.
    tasks->onCreateItem({ITEM_HOUSE, 2, 3});
    EXPECT_EQ(tasks->tasks[0].progress, 1);
    EXPECT_EQ(goals->tasks[1].progress, 2);
    EXPECT_EQ(daily->achievements[DAILY_USE_MAGIC_STICK].progress, 2);
    EXPECT_EQ(tasks->tasks[1].progress, 1);
    EXPECT_EQ(goals->tasks[3].progress, 1);
    EXPECT_EQ(tasks->tasks[2].progress, 1);

    tasks->onCollectItem({ITEM_FOOD, 1, 0});
    // Gold goes through the same call but must not count as food.
    tasks->onCollectItem({ITEM_GOLD, 0, 1});
    // The achievement grows by the amount bought, 4, not by one for each call.
    tasks->onBuyEnergy(4);
    tasks->onWatchAds();
    tasks->onDiscoverNewItem();
    tasks->onDefeatWitch();
    EXPECT_EQ(daily->achievements[DAILY_COLLECT_FOODS].progress, 1);
    EXPECT_EQ(daily->achievements[DAILY_BUY_ENERGY].progress, 4);
    EXPECT_EQ(daily->achievements[DAILY_WATCH_ADS].progress, 1);
    EXPECT_EQ(goals->tasks[4].progress, 1);
    EXPECT_EQ(goals->tasks[5].progress, 1);
}

TEST_F(TaskTest, WithoutAScenesBoardNoTaskNeedsIt) {
    // Building targets are lowered by houses on the board; with no scene there are none to count,
    // and the draw must still give a valid task.
    MergeGameSceneBase::_instance = nullptr;
    for (int i = 0; i < 50; ++i) {
        MergeTask task = drawInto0();
        EXPECT_NE(task.id, TASK_USE_WANDS);
        EXPECT_TRUE(task.isValid());
    }
}

}  // namespace
