#include "dialogs/TaskDialogs.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/MergeGameData.h"
#include "data/TaskManager.h"
#include "engine/action/Actions.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/Text.h"
#include "items/ItemNames.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"
#include "scenes/TaskBar.h"

namespace {

bool isSlot(int slot) { return slot >= 0 && slot < TASK_SLOTS; }

const MergeTask& slotTask(int slot) { return TaskManager::getInstance()->tasks[slot]; }

}  // namespace

std::string taskIconFrame(const MergeTask& task) {
    std::string icon = task.getIconFilename();
    return icon.empty() && task.isValid() ? getItemAtlasUISpriteFrameName(task.kind) : icon;
}

MergeBonusType taskBonusType(const MergeTask& task, int bonus) {
    if (!isTaskId(task.id) || bonus < 0 || bonus > 1) return BONUS_GOLD;
    return static_cast<MergeBonusType>(gTaskBonus[task.id][bonus * 2]);
}

int taskBonusAmount(const MergeTask& task, int bonus) {
    if (!isTaskId(task.id) || bonus < 0 || bonus > 1) return 0;
    bool byLevel = task.id == TASK_MAKE_BUILDINGS || task.id == TASK_GET_MAGIC_PROPS;
    // A level read from a damaged store may be huge: the amount stops at the top of the range.
    int64_t amount = int64_t{gTaskBonus[task.id][bonus * 2 + 1]} * (byLevel ? task.kind.level : 1);
    return static_cast<int>(std::clamp<int64_t>(amount, 0, std::numeric_limits<int32_t>::max()));
}

// The list of running tasks.

bool TaskDialog::initWithDialog(MergeGameSceneBase* scene) {
    build(scene, "merge/scene/TaskDlg.csb");
    text("title").setKey("Task");
    for (int slot = 0; slot < TASK_SLOTS; ++slot) {
        engine::Node* row = node(pro::Util::getString(slot + 1).c_str());
        if (!row) continue;
        const MergeTask& task = slotTask(slot);
        if (!task.isValid()) {
            row->setVisible(false);
            continue;
        }
        textIn(row, "lbl_title").setKey(gTaskNames[task.id]);
        textIn(row, "lbl_rate").setString(pro::Util::formatText("%d/%d", task.progress, task.target));
        setPicture(nodeIn(row, "img_target"), taskIconFrame(task));
        for (int bonus = 0; bonus < 2; ++bonus) {
            std::string suffix = pro::Util::getString(bonus + 1);
            setPicture(nodeIn(row, ("img" + suffix).c_str()), getBonusSpriteFrameNames(taskBonusType(task, bonus)));
            textIn(row, ("lbl" + suffix).c_str()).setNumber(taskBonusAmount(task, bonus));
        }
        engine::Node* find = nodeIn(row, "btn");
        if (find) textIn(find, "label").setKey("Find");
        onPress(dynamic_cast<engine::ui::Widget*>(find), [this, slot] {
            // The task as it is when pressed: it may have moved on since the list was built.
            if (scene_ && slotTask(slot).isValid()) scene_->findTask(slotTask(slot));
            close();
        });
    }
    applyTexts();
    return true;
}

// The finished task and its reward.

bool TaskCompletedDialog::initWithDialog(MergeGameSceneBase* scene, int slot) {
    build(scene, "merge/scene/TaskCompletedDlg.csb", {.openSound = false, .playTimeline = true});
    slot_ = slot;
    if (isSlot(slot)) task_ = slotTask(slot);
    if (engine::Node* hint = node("lbl_click")) {
        hint->setVisible(false);
        hint->runAction(
            engine::Sequence::create({engine::DelayTime::create(CLICK_HINT_DELAY), engine::Show::create()}));
    }
    engine::Node* body = node("body");
    // A tall picture (an animal) would reach over the ribbon at its own size.
    fitPicture(nodeIn(body, "img_target"), taskIconFrame(task_), {PICTURE_BOX, PICTURE_BOX});
    textIn(body, "lbl_count").setString(pro::Util::formatText("%d/%d", task_.progress, task_.target));
    for (int i = 1; i <= 3; ++i) {
        engine::Node* panel = nodeIn(body, ("rewards_" + pro::Util::getString(i)).c_str());
        if (panel) panel->setVisible(i == REWARD_PANEL);
        if (i == REWARD_PANEL) panel_ = panel;
    }
    for (int bonus = 0; bonus < 2; ++bonus) {
        std::string suffix = pro::Util::getString(bonus + 1);
        setPicture(nodeIn(panel_, ("reward" + suffix).c_str()), getBonusSpriteFrameNames(taskBonusType(task_, bonus)));
        textIn(panel_, ("lbl_cnt" + suffix).c_str()).setNumber(taskBonusAmount(task_, bonus));
    }
    text("lbl_title").setKey("Completed!");
    text("lbl_content").setKey("Reward:");
    text("lbl_click").setKey("Click to continue");
    // Acts at once, without the bounce; once the dialog closes no further tap gets through.
    onPress(
        "btn_click", [this] { claim(); }, false);
    applyTexts();
    return true;
}

void TaskCompletedDialog::claim() {
    close();
    if (!scene_ || !isSlot(slot_)) return;
    for (int bonus = 0; bonus < 2; ++bonus) {
        engine::Node* from = panel_ ? panel_->getChildByName("reward" + pro::Util::getString(bonus + 1)) : nullptr;
        scene_->addBonusWithEffect(taskBonusType(task_, bonus), taskBonusAmount(task_, bonus),
                                   from ? pro::Util::getWorldPosition(from) : engine::Vec2{}, true);
    }
    if (MergeGameData::getInstance()->tutorialStep <= TUTORIAL_LAST_STEP) {
        // The tutorial hands out its own next task.
        TaskManager::getInstance()->removeTask(slot_);
        return;
    }
    TaskManager::getInstance()->generateNewTask(slot_);
    scene_->showNewTaskDlg(slot_, nullptr);
}

// The toast of a new task.

bool NewTaskAlarmDialog::initWithDialog(MergeGameSceneBase* scene, int slot) {
    build(scene, "merge/scene/NewTaskAlarmDlg.csb",
          {.mask = false, .openSound = false, .closeOnTouch = true, .autoCloseDelay = SHOW_TIME, .animation = "show"});
    slot_ = slot;
    if (!isSlot(slot)) {
        // Nothing to announce: the toast stays empty and closes as soon as it is shown.
        if (root_) root_->setVisible(false);
        return true;
    }
    const MergeTask& task = slotTask(slot);
    engine::Node* body = node("body");
    fitPicture(nodeIn(body, "img_target"), taskIconFrame(task), {PICTURE_BOX, PICTURE_BOX});
    textIn(body, "lbl_count").setString(pro::Util::formatText("x %d", task.target));
    text("lbl_title").setKey("NewTask");
    if (isTaskId(task.id)) text("lbl_content").setKey(gTaskNames[task.id]);
    // The first close handler, before the opener's: whatever closes the toast, the new task slides in.
    closeHandlers.insert(closeHandlers.begin(), [scene, slot](int) {
        if (MergeGameSceneBase::_instance != scene) return;  // its scene has gone meanwhile
        if (TaskBar* bar = scene->getTaskBar()) bar->startActionNewTask(slot);
    });
    applyTexts();
    return true;
}

void NewTaskAlarmDialog::onShow() {
    GameDialog::onShow();
    if (!isSlot(slot_)) close(engine::Hide::create());
}
