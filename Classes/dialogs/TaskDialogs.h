#pragma once
// The three dialogs of the player's tasks (the task manager's three slots, shown by the task bar):
// - TaskDialog lists the running tasks with their progress, their two bonuses and "Find", which makes the
//   board show an item serving the task;
// - TaskCompletedDialog congratulates on a finished task, pays its two bonuses (flying to the top bar) and
//   brings the slot's next task; its claim pays once, however fast it is tapped;
// - NewTaskAlarmDialog is the toast announcing the task now in a slot; when it goes (a touch, Back or
//   its 3.5 s), the task bar slides the new task in. For a slot that isn't one it shows nothing and
//   closes at once, so whoever waits for it closing still hears of it.

#include "data/MergeTask.h"
#include "dialogs/GameDialog.h"

/// The picture of a task: its own icon, else the picture of the kind it is about.
std::string taskIconFrame(const MergeTask& task);
/// The amount shown and paid for bonus 0 or 1 of a task: buildings and magic props pay by their level.
int taskBonusAmount(const MergeTask& task, int bonus);
MergeBonusType taskBonusType(const MergeTask& task, int bonus);

class TaskDialog : public GameDialog {
public:
    static TaskDialog* create() { return createDialog<TaskDialog>(); }
    virtual bool initWithDialog(MergeGameSceneBase* scene);
};

class TaskCompletedDialog : public GameDialog {
public:
    static TaskCompletedDialog* create() { return createDialog<TaskCompletedDialog>(); }
    /// Copies the slot's task as it is now; the claim pays that copy's bonuses.
    virtual bool initWithDialog(MergeGameSceneBase* scene, int slot);
    /// Seconds before "Click to continue" shows.
    static constexpr float CLICK_HINT_DELAY = 0.75f;
    /// Of the three reward panels, the one for two bonuses.
    static constexpr int REWARD_PANEL = 2;
    /// The square the task's picture fits in, over its slot and clear of the title's ribbon.
    static constexpr float PICTURE_BOX = 170;

private:
    void claim();

    int slot_ = -1;
    MergeTask task_;
    engine::Node* panel_ = nullptr;
};

class NewTaskAlarmDialog : public GameDialog {
public:
    static constexpr float SHOW_TIME = 3.5f;
    /// The square the task's picture fits in: its slot, inside the toast's board.
    static constexpr float PICTURE_BOX = 140;

    static NewTaskAlarmDialog* create() { return createDialog<NewTaskAlarmDialog>(); }
    virtual bool initWithDialog(MergeGameSceneBase* scene, int slot);
    void onShow() override;

private:
    int slot_ = -1;
};
