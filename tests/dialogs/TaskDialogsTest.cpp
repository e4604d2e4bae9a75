// The task dialogs: the bonuses each task shows and pays, the list with its empty slot and "Find", a claim
// that pays once however fast it is tapped, the tutorial's claim, and the toast that slides the new task
// in however it closes (and for no slot shows nothing but still closes); a tall picture keeps to its slot.

#include "dialogs/TaskDialogs.h"
#include "engine/ui/Text.h"
#include "scenes/BarsTest.h"
#include "scenes/TaskBar.h"

namespace {

using namespace bars_test;

// The fixture joins the three parts a task passes through: the task manager holds the slots, the
// bar draws them, and the recording scene writes down what the dialogs hand back, such as bonuses,
// found tasks and slots to refill. Slot 0 holds a building task with a count of 1 and slot 1 a
// props task with a count of 2; the tests rely on these numbers. Slots count from 0, while the
// list's rows are named from "1".
class TaskDialogsTest : public BarsTest {
protected:
    void SetUp() override {
        BarsTest::SetUp();
        data = &player();
        data->tutorialStep = TUTORIAL_ENDED;
        tasks = TaskManager::getInstance();
        tasks->tasks[0] = MergeTask(TASK_MAKE_BUILDINGS, {5, 1, 3, 0, 0}, 1);
        tasks->tasks[1] = MergeTask(TASK_GET_MAGIC_PROPS, {10, 0, 2, 0, 0}, 2);
        // Runs over every slot, before the bar is built, so that each task's icon name already has
        // a frame when something asks for it.
        for (const MergeTask& t : tasks->tasks)
            standIn(taskIconFrame(t));
        column = engine::LayoutLoader::createNode("merge/scene/LeftBar.csb");
        root->addChild(column);
        bar.initWithScene(column, scene.get());
        // A plain pointer to a member of the fixture, set once the bar has its layout, so that
        // dialogs can reach the bar through the scene.
        scene->taskBar = &bar;
    }
    template <class D>
    D* show(D* dialog) {
        dialog->show(root, 100);
        run(0.3f);
        return dialog;
    }
    MergeGameData* data = nullptr;
    TaskManager* tasks = nullptr;
    engine::Node* column = nullptr;
    TaskBar bar;
};

// Bonus 0 is gold and bonus 1 is experience for every task here. The first case is the same task
// as the fixture's slot 0, so its 15 and 30 come back in the list and claim tests, and a change to
// these amounts has to be made there too.
TEST_F(TaskDialogsTest, BonusesByTask) {
    struct Case {
        MergeTask task;
        int gold, exp;
    } cases[] = {
        {MergeTask(TASK_MAKE_BUILDINGS, {5, 1, 3, 0, 0}, 1), 15, 30},
        {MergeTask(TASK_GET_MAGIC_PROPS, {10, 0, 2, 0, 0}, 1), 4, 20},
        {MergeTask(TASK_USE_WANDS, {4, 0, 6, 0, 0}, 3), 10, 5},
        {MergeTask(TASK_SAVE_ANIMAL, {}, 1), 100, 20},
        // A level from a damaged store: the amounts stop at the top of the range.
        {MergeTask(TASK_MAKE_BUILDINGS, {5, 1, INT32_MAX, 0, 0}, 1), INT32_MAX, INT32_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(taskBonusType(c.task, 0), BONUS_GOLD);
        EXPECT_EQ(taskBonusAmount(c.task, 0), c.gold) << c.task.id;
        EXPECT_EQ(taskBonusType(c.task, 1), BONUS_EXP);
        EXPECT_EQ(taskBonusAmount(c.task, 1), c.exp) << c.task.id;
    }
}

TEST_F(TaskDialogsTest, TheListHidesAnEmptySlotAndFindHandsTheTaskToTheBoard) {
    TaskDialog* list = TaskDialog::create();
    list->initWithDialog(scene.get());
    show(list);
    engine::Node* layout = list->getRoot();
    EXPECT_TRUE(layout->getChildByName("1")->isVisible());
    EXPECT_TRUE(layout->getChildByName("2")->isVisible());
    // The fixture gives slot 2 no task, so the third row has nothing to show.
    EXPECT_FALSE(layout->getChildByName("3")->isVisible());
    auto textOf = [&](const char* row, const char* name) {
        return layout->getChildByName(row)->getChildByName<engine::ui::Text>(name)->getString();
    };
    EXPECT_EQ(textOf("1", "lbl_title"), "Make new buildings");
    EXPECT_EQ(textOf("1", "lbl1"), "15");
    EXPECT_EQ(textOf("1", "lbl2"), "30");
    // No progress yet, out of the count of 2 that the fixture gave slot 1.
    EXPECT_EQ(textOf("2", "lbl_rate"), "0/2");
    // Row "2" is slot 1, whose task isn't done, so its button looks for the task instead of
    // claiming it.
    tapNode(layout->getChildByName("2")->getChildByName("btn"));
    run(0.2f);
    ASSERT_EQ(scene->found.size(), 1u);
    EXPECT_EQ(scene->found[0].id, TASK_GET_MAGIC_PROPS);
    EXPECT_TRUE(list->isClosing());
}

TEST_F(TaskDialogsTest, AClaimPaysOnceAndBringsTheNextTaskOnce) {
    // The claim pays the same in both passes. After the tutorial a new task then fills the slot,
    // while at the tutorial's last step the slot is left without a valid task.
    for (int step : {TUTORIAL_ENDED, TUTORIAL_LAST_STEP}) {
        SCOPED_TRACE(step);
        data->tutorialStep = step;
        // Both passes share one scene, so its records are emptied or the second pass would count
        // the first one's bonuses.
        scene->bonuses.clear();
        scene->newTaskSlots.clear();
        // The first pass leaves a new task in this slot; putting the known one back keeps the
        // amounts at 15 and 30.
        tasks->tasks[0] = MergeTask(TASK_MAKE_BUILDINGS, {5, 1, 3, 0, 0}, 1);
        tasks->updateTaskProgress(0, 1);  // done: the bar queues the dialog, which shows at once
        // In the second pass this also shows that the first pass's dialog has left the queue.
        ASSERT_EQ(scene->frame.getRegisteredPopupCount(), 1);
        run(0.8f);
        auto* done = dynamic_cast<TaskCompletedDialog*>(scene->frame.registeredPopups[0].get());
        ASSERT_NE(done, nullptr);
        EXPECT_TRUE(done->getRoot()->getChildByName("lbl_click")->isVisible());
        engine::Node* claim = done->getRoot()->getChildByName("btn_click");
        // Three taps with no time run between them, the fastest a player could manage.
        tapNode(claim);
        tapNode(claim);
        tapNode(claim);
        run(0.3f);
        // One payment is two records, gold and experience; a payment for every tap would leave
        // six.
        ASSERT_EQ(scene->bonuses.size(), 2u);
        EXPECT_EQ(scene->bonuses[0].type, BONUS_GOLD);
        EXPECT_EQ(scene->bonuses[0].amount, 15);
        EXPECT_EQ(scene->bonuses[1].type, BONUS_EXP);
        EXPECT_EQ(scene->bonuses[1].amount, 30);
        if (step == TUTORIAL_ENDED) {
            EXPECT_EQ(scene->newTaskSlots, std::vector<int>{0});
            EXPECT_TRUE(tasks->tasks[0].isValid());
            EXPECT_FALSE(tasks->tasks[0].isDone());
        } else {
            EXPECT_TRUE(scene->newTaskSlots.empty());
            EXPECT_FALSE(tasks->tasks[0].isValid());
        }
    }
}

TEST_F(TaskDialogsTest, TheToastSlidesTheNewTaskInHoweverItCloses) {
    for (const char* how : {"timer", "touch", "back"}) {
        SCOPED_TRACE(how);
        // Hidden by hand, so that the visible node checked below must be the work of the closing
        // toast.
        bar.hideNode(1);
        std::vector<int> reasons;
        auto* toast = NewTaskAlarmDialog::create();
        toast->initWithDialog(scene.get(), 1);
        // Added before the toast is shown, so that even an early close is recorded.
        toast->closeHandlers.push_back([&](int reason) { reasons.push_back(reason); });
        show(toast);
        EXPECT_EQ(toast->getRoot()->getChildByName("body")->getChildByName<engine::ui::Text>("lbl_count")->getString(),
                  "x 2");
        std::string h = how;
        // Only this round waits for the toast's own timer; the other two close it well before
        // that.
        if (h == "timer") run(3.5f);
        if (h == "touch") tap({20, 20});
        if (h == "back") key(engine::KeyCode::BACK);
        run(0.3f);
        // Exactly one report for each way of closing; two would make whoever waits for the toast
        // go on twice.
        ASSERT_EQ(reasons.size(), 1u);
        EXPECT_TRUE(bar.getTaskNode(1)->isVisible());
        // Gives the closing toast time to go before the next round hides the node again.
        run(0.7f);
    }
    // No slot: nothing shows, and the close still reaches whoever waits for it.
    std::vector<int> reasons;
    auto* empty = NewTaskAlarmDialog::create();
    empty->initWithDialog(scene.get(), -1);
    empty->closeHandlers.push_back([&](int reason) { reasons.push_back(reason); });
    // Shown directly and not through the helper, which would run 0.3 seconds before the visibility
    // could be checked.
    empty->show(root, 100);
    EXPECT_FALSE(empty->getRoot()->isVisible());
    run(0.3f);
    EXPECT_EQ(reasons.size(), 1u);
}

TEST_F(TaskDialogsTest, ATallPictureKeepsToItsSlotBelowTheRibbon) {
    // An animal's picture stands far taller than the slot; every picture keeps to the slot's room.
    const MergeTask& task = tasks->tasks[0];
    // Registers a 200 by 320 picture under the icon name of slot 0's task. It has to be there
    // before the dialogs are initialised, since they are handed only the slot and find the picture
    // by name.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::create(engine::Texture2D::createEmpty(200, 320), {0, 0, 200, 320}), taskIconFrame(task));
    auto* done = TaskCompletedDialog::create();
    done->initWithDialog(scene.get(), 0);
    auto* toast = NewTaskAlarmDialog::create();
    toast->initWithDialog(scene.get(), 0);
    for (GameDialog* dialog : {static_cast<GameDialog*>(done), static_cast<GameDialog*>(toast)}) {
        engine::Node* body = dialog->getRoot()->getChildByName("body");
        engine::Rect picture = body->getChildByName("img_target")->getBoundingBox();
        // All three boxes are in the coordinates of body, their common parent, so they can be
        // compared directly.
        engine::Rect ribbon = body->getChildByName("ribbon")->getBoundingBox();
        engine::Rect board = body->getChildByName("board")->getBoundingBox();
        // The y axis points up: the top edge of the picture may touch the ribbon's bottom edge but
        // not pass it.
        EXPECT_LE(picture.maxY(), ribbon.minY()) << "the picture reaches over the title's ribbon";
        EXPECT_GE(picture.minX(), board.minX());
        // Shrinking the picture to almost nothing would satisfy the checks above, so a least
        // height is asked for as well.
        EXPECT_GT(picture.size.height, 100) << "the picture still fills its slot";
    }
}

}  // namespace
