/*
 * Shows the task manager's slots as nodes and reacts to its events. initWithScene() collects the
 * nodes, fills those with a valid task and installs two callbacks: progress redraws a count,
 * completion hides the node and queues a dialog. startActionNewTask() later refills the slot and
 * slides it back to the position recorded at set-up. Task data is read from the manager on each
 * redraw, so the bar keeps no copy that could go stale.
 */
#include "scenes/TaskBar.h"

#include "data/MergeGameData.h"
#include "dialogs/GameDialog.h"
#include "dialogs/TaskDialogs.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "pro/Popup.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"
#include "scenes/TopBarCore.h"

namespace {

bool validSlot(int slot) { return slot >= 0 && slot < TASK_SLOTS; }

}  // namespace

TaskBar::~TaskBar() {
    // Without a task manager, or if set-up never finished, there is no handler to take back.
    TaskManager* tasks = TaskManager::_instance;
    if (!installed_ || !tasks) return;
    dropBarHandlerOf<TaskManager::SlotCallback, int>(tasks->progressCallback, this);
    dropBarHandlerOf<TaskManager::SlotCallback, int>(tasks->doneCallback, this);
}

bool TaskBar::initWithScene(engine::Node* root, MergeGameSceneBase* scene) {
    scene_ = scene;
    data_ = MergeGameData::getInstance();
    TaskManager* tasks = TaskManager::getInstance();
    for (int slot = 0; slot < TASK_SLOTS; ++slot) {
        // Slots count from 0 but the nodes are named from 1, so slot 0 uses the child "1".
        engine::Node* node = root ? root->getChildByName(pro::Util::getString(slot + 1)) : nullptr;
        if (!node) engine::fail("task bar: no node {}", slot + 1);
        nodes_[slot] = node;
        if (!node) continue;
        // The resting place is recorded before any slide moves the node, since
        // startActionNewTask() needs it as the destination.
        homes_[slot] = node->getPosition();
        // An empty slot stays hidden with its button unwired until startActionNewTask() fills it.
        if (tasks->tasks[slot].isValid())
            initTaskNode(slot);
        else
            node->setVisible(false);
    }
    tasks->progressCallback = BarHandler<int>{this, [this](int slot) { updateTaskNode(slot); }};
    tasks->doneCallback = BarHandler<int>{this, [this](int slot) { onTaskDone(slot); }};
    installed_ = true;
    return true;
}

// Null covers both a slot out of range and a missing node. The other slot methods test this result
// before they index the task array.
engine::Node* TaskBar::getTaskNode(int slot) const { return validSlot(slot) ? nodes_[slot] : nullptr; }

void TaskBar::initTaskNode(int slot) {
    engine::Node* node = getTaskNode(slot);
    if (!node) return;
    const MergeTask& task = TaskManager::getInstance()->tasks[slot];
    if (auto* icon = node->getChildByName<engine::Sprite>("img"))
        GameDialog::fitPictureIn(icon, taskIconFrame(task), ICON_BOX);
    updateTaskNode(slot);
    if (auto* button = node->getChildByName<engine::ui::Widget>("btn")) {
        // At once, without the press bounce or a sound: the dialog has its own opening sound.
        button->setTouchEnabled(true);
        button->addClickEventListener([this](engine::ui::Widget*) {
            if (!scene_) return;
            if (TaskDialog* dialog = TaskDialog::create()) {
                dialog->initWithDialog(scene_);
                scene_->showDialog(dialog, false);
            }
        });
    }
}

void TaskBar::updateTaskNode(int slot) {
    engine::Node* node = getTaskNode(slot);
    if (!node) return;
    const MergeTask& task = TaskManager::getInstance()->tasks[slot];
    if (auto* count = node->getChildByName<engine::ui::Text>("lbl_cnt"))
        count->setString(pro::Util::formatText("%d/%d", task.progress, task.target));
}

void TaskBar::hideNode(int slot) {
    if (engine::Node* node = getTaskNode(slot)) node->setVisible(false);
}

void TaskBar::onTaskDone(int slot) {
    hideNode(slot);
    // hideNode() tolerates a bad slot by itself, but the dialog is handed the number, so it is
    // checked here too.
    if (!scene_ || !validSlot(slot)) return;
    engine::Ref<TaskCompletedDialog> dialog = TaskCompletedDialog::create();
    if (!dialog) return;
    dialog->initWithDialog(scene_, slot);
    if (pro::PopupFrame* frame = scene_->getPopupFrame()) frame->registerPopupToShow(dialog.get(), -1);
}

void TaskBar::startActionNewTask(int slot) {
    engine::Node* node = getTaskNode(slot);
    if (!node) return;
    // Filled while the node is still hidden after the finished task, so the old picture and count
    // don't reappear.
    initTaskNode(slot);
    // A slide still running would compete with the new one for the node's position.
    node->stopAllActions();
    node->setPosition(NEW_TASK_START);
    node->setVisible(true);
    node->runAction(engine::EaseSineOut::create(engine::MoveTo::create(NEW_TASK_SLIDE_TIME, homes_[slot])));
}
