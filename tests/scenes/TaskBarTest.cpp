// The task column: what each slot shows, progress on the reported slot only, a finished task hidden at once
// with its dialog queued, the new task's slide, pictures of any shape kept inside their slots, and the task
// callbacks that leave with the bar.

#include <algorithm>

#include "dialogs/TaskDialogs.h"
#include "engine/ui/Text.h"
#include "scenes/BarsTest.h"
#include "scenes/TaskBar.h"

namespace {

using namespace bars_test;

class TaskBarTest : public BarsTest {
protected:
    void SetUp() override {
        BarsTest::SetUp();
        player().tutorialStep = TUTORIAL_ENDED;
        tasks = TaskManager::getInstance();
        tasks->tasks[0] = MergeTask(TASK_MERGE_OBJECTS, {}, 5);
        tasks->tasks[1] = MergeTask(TASK_USE_WANDS, {}, 0);  // no target: not a task
        tasks->tasks[2] = MergeTask(TASK_DISCOVER_ITEMS, {}, 2);
        column = engine::LayoutLoader::createNode("merge/scene/LeftBar.csb");
        root->addChild(column);
    }
    std::string count(int slot) {
        return bar->getTaskNode(slot)->getChildByName<engine::ui::Text>("lbl_cnt")->getString();
    }
    TaskManager* tasks = nullptr;
    engine::Node* column = nullptr;
    std::unique_ptr<TaskBar> bar = std::make_unique<TaskBar>();
};

TEST_F(TaskBarTest, ShowsRunningTasksAndHidesAFinishedOneAtOnce) {
    bar->initWithScene(column, scene.get());
    scene->taskBar = bar.get();
    EXPECT_TRUE(bar->getTaskNode(0)->isVisible());
    EXPECT_FALSE(bar->getTaskNode(1)->isVisible());
    EXPECT_EQ(count(0), "0/5");
    EXPECT_EQ(count(2), "0/2");
    tasks->updateTaskProgress(0, 2);
    EXPECT_EQ(count(0), "2/5");
    EXPECT_EQ(count(2), "0/2");
    // Two tasks done in one frame: both hidden at once, two dialogs queued one after the other.
    tasks->updateTaskProgress(0, 3);
    tasks->updateTaskProgress(2, 2);
    EXPECT_FALSE(bar->getTaskNode(0)->isVisible());
    EXPECT_FALSE(bar->getTaskNode(2)->isVisible());
    EXPECT_EQ(scene->frame.getRegisteredPopupCount(), 2);
    // Its button opens the task list, queued behind the open popups.
    tasks->tasks[1] = MergeTask(TASK_MERGE_FIVE, {}, 3);
    bar->startActionNewTask(1);
    run(0.7f);
    tapNode(bar->getTaskNode(1)->getChildByName("btn"));
    EXPECT_EQ(scene->frame.getRegisteredPopupCount(), 2);  // the popup on screen swallowed the tap
}

TEST_F(TaskBarTest, APictureOfAnyShapeStaysInsideItsSlot) {
    // A wide castle, a tall animal and a small icon: each fills its slot's room and none reaches past the
    // slot's edges, so none is cut at the screen's edge.
    const engine::Size shapes[] = {{320, 200}, {160, 300}, {20, 20}};
    for (int slot = 0; slot < TASK_SLOTS; ++slot) {
        tasks->tasks[slot] = MergeTask(TASK_MAKE_BUILDINGS, {ITEM_HOUSE, 1, slot + 1, 0, 0}, 1);
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create(engine::Texture2D::createEmpty(static_cast<int>(shapes[slot].width),
                                                                       static_cast<int>(shapes[slot].height)),
                                        {0, 0, shapes[slot].width, shapes[slot].height}),
            taskIconFrame(tasks->tasks[slot]));
    }
    bar->initWithScene(column, scene.get());
    for (int slot = 0; slot < TASK_SLOTS; ++slot) {
        SCOPED_TRACE(slot);
        engine::Node* node = bar->getTaskNode(slot);
        engine::Rect picture = node->getChildByName("img")->getBoundingBox();
        engine::Rect button = node->getChildByName("btn")->getBoundingBox();
        EXPECT_GE(picture.minX(), button.minX());
        EXPECT_LE(picture.maxX(), button.maxX());
        EXPECT_GE(std::max(picture.size.width, picture.size.height), TaskBar::ICON_BOX.height);
    }
}

TEST_F(TaskBarTest, ANewTaskSlidesFromTheMiddleToItsPlace) {
    bar->initWithScene(column, scene.get());
    engine::Vec2 home = bar->getTaskNode(1)->getPosition();
    tasks->tasks[1] = MergeTask(TASK_MERGE_FIVE, {}, 3);
    bar->startActionNewTask(1);
    EXPECT_TRUE(bar->getTaskNode(1)->isVisible());
    EXPECT_EQ(bar->getTaskNode(1)->getPosition(), TaskBar::NEW_TASK_START);
    EXPECT_EQ(count(1), "0/3");
    run(0.3f);
    EXPECT_GT(glm::distance(bar->getTaskNode(1)->getPosition(), home), 1);
    run(0.35f);
    EXPECT_NEAR(glm::distance(bar->getTaskNode(1)->getPosition(), home), 0, 0.01f);
    tapNode(bar->getTaskNode(1)->getChildByName("btn"));
    EXPECT_EQ(scene->frame.getRegisteredPopupCount(), 1);  // the task list
}

TEST_F(TaskBarTest, TaskEventsWithoutABarChangeOnlyTheTasks) {
    bar->initWithScene(column, scene.get());
    bar.reset();
    EXPECT_FALSE(tasks->progressCallback);
    EXPECT_FALSE(tasks->doneCallback);
    tasks->updateTaskProgress(0, 5);
    EXPECT_TRUE(tasks->tasks[0].isDone());
    EXPECT_EQ(scene->frame.getRegisteredPopupCount(), 0);
    // A newer bar's callbacks stay when an older one goes.
    TaskBar newer;
    newer.initWithScene(column, scene.get());
    {
        TaskBar older;
        older.initWithScene(column, scene.get());
        newer.initWithScene(column, scene.get());
    }
    EXPECT_TRUE(tasks->progressCallback);
    EXPECT_TRUE(tasks->doneCallback);
}

}  // namespace
