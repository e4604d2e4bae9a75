#pragma once
// The three task slots of the main island: new tasks drawn from the player's progress and the board, the
// game events that advance them, and the same events handed on to the daily achievements and reward goals.

#include <functional>
#include <string>

#include "data/MergeTask.h"

constexpr int TASK_SLOTS = 3;

class TaskManager {
public:
    using SlotCallback = std::function<void(int slot)>;

    static TaskManager* getInstance();
    static TaskManager* _instance;
    ~TaskManager();

    /// Once the tutorial has ended: reads the three task lines; a line that can't be used leaves its slot
    /// empty. During the tutorial the slots stay as they are.
    void load();
    /// Writes the three task lines, then flushes once.
    void save();
    /// Deletes the stored task lines; the slots in memory stay.
    void clear();
    void clearHandlers();
    /// The cloud-save section: each slot's task line followed by "," (also written to the log).
    std::string make_netdata() const;
    /// Restores field j of the section as the task line "ts" + (j + 1), unchecked. No flush.
    static void save_netdata(int j, const char* field);
    void load_netData(const char*) {}
    /// Replaces every done task with a new one.
    void checkError();
    /// Draws a new task into a slot and saves. Needs the running game scene's board.
    void generateNewTask(int slot);
    /// A new task in the first slot that isn't valid; that slot, or -1 when all three are.
    int generateNewTask();
    /// Copies a task into the first slot that isn't valid, without saving; that slot or -1.
    int generateNewTask(const MergeTask& task);
    /// Empties a slot, without saving.
    void removeTask(int slot);
    int getValidTaskCount() const;
    /// The first slot of that id, done or not (copied to out when given); -1 when none.
    int findTask(TASK_ID id, MergeTask* out) const;
    /// Some slot holds an unfinished task of that id (for TASK_NONE: some slot is empty).
    bool existTask(TASK_ID id) const;
    /// The id for a new task.
    TASK_ID generateNewId();
    /// Advances a slot's task unless it is done; calls back and saves.
    void updateTaskProgress(int slot, int n);

    // Game events, reported where they happen.

    void onUseWand(const MergeKind& kind);
    void onCollectItem(const MergeKind& kind);
    void onCreateItem(const MergeKind& kind);
    void onActivateItem(const MergeKind& kind);
    void onCreateItem1(const MergeKind& kind);
    void onMergeItems(int n);
    void onAttackWitch();
    void onDefeatWitch();
    void onFoodCrop(const MergeKind& kind);
    void onSaveAnimal(int index);
    void onFeedAnimal(int index);
    void onCollectGold(int amount);
    void onOpenBox(int level);
    void onDiscoverNewItem();
    void onBuyEnergy(int amount);
    void onWatchAds();
    void onSpendDiamonds(int amount);

    MergeTask tasks[TASK_SLOTS];
    SlotCallback progressCallback;  // after every change of a slot's progress
    SlotCallback doneCallback;      // when a slot's task becomes done

private:
    TaskManager() = default;
    /// The first slot whose id is that id, in any state; -1 when none.
    int firstSlotOf(TASK_ID id) const;
    bool hasUnfinished(TASK_ID id) const;
    /// Advances the first slot of an id by n when accept says so.
    void advance(TASK_ID id, int n, const std::function<bool(const MergeTask&)>& accept = nullptr);
    void rewardGoal(TASK_ID id, int n);
};
