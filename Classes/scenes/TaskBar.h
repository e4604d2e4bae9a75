#pragma once
// The main island's task column: one node per task slot ("1", "2", "3" under the bar's root, each with
// its icon "img", its count "lbl_cnt" as progress/target and its button "btn" that opens the task
// dialog). Progress redraws the slot's count; a finished task hides its node and queues the task-completed
// dialog; when the new-task notice of a slot closes, the slot's new task slides in from the screen's middle.
//
// Held by value in the main island's scene and built from its layout's node "LeftBar". It installs the
// task manager's two callbacks and empties them when it goes (unless a newer bar has installed its own),
// so task events while no main island scene exists change the tasks and reach no bar. Engine thread only.

#include "data/TaskManager.h"
#include "engine/core/Types.h"

namespace engine {
class Node;
}
class MergeGameData;
class MergeGameSceneBase;

class TaskBar {
public:
    /// Where a new task's node starts its slide (in its parent's coordinates), and how long the slide lasts.
    static constexpr engine::Vec2 NEW_TASK_START{360, 640};
    static constexpr float NEW_TASK_SLIDE_TIME = 0.6f;
    /// The box a task's picture fits in, inside its slot: a wide house or tree would reach past the
    /// screen's left edge at its own size.
    static constexpr engine::Size ICON_BOX{100, 96};

    TaskBar() = default;
    TaskBar(const TaskBar&) = delete;
    TaskBar& operator=(const TaskBar&) = delete;
    ~TaskBar();

    bool initWithScene(engine::Node* root, MergeGameSceneBase* scene);
    /// Fills a slot's node from the task manager and wires its button.
    void initTaskNode(int slot);
    /// Redraws a slot's count.
    void updateTaskNode(int slot);
    /// The slot's new task arrives: from the middle of the screen to its place.
    void startActionNewTask(int slot);
    void hideNode(int slot);

    engine::Node* getTaskNode(int slot) const;

private:
    void onTaskDone(int slot);

    MergeGameSceneBase* scene_ = nullptr;
    MergeGameData* data_ = nullptr;
    engine::Node* nodes_[TASK_SLOTS] = {};
    engine::Vec2 homes_[TASK_SLOTS] = {};
    bool installed_ = false;
};
