/*
 * Fills the task slots, moves their tasks forward as the game reports events, and keeps them as
 * text lines in the key-value store. An event method calls advance, which takes the first slot of
 * the matching id, lets a predicate compare the task's kind, and ends in updateTaskProgress, where
 * the callbacks run and the slots are saved. Daily achievements and reward goals get their events
 * directly, whether or not a slot took them. A new task starts with generateNewId, and a helper
 * then shapes some ids from the running board and MergeGameData. A save before load replaces the
 * stored lines with the slots in memory.
 */
#include "data/TaskManager.h"

#include <algorithm>

#include "board/MergeBoardBase.h"
#include "data/DailyAchievementManager.h"
#include "data/DataHelpers.h"
#include "data/ItemLevelLimits.h"
#include "data/MergeGameData.h"
#include "data/RewardManager.h"
#include "engine/storage/KeyValueStore.h"
#include "pro/Math.h"
#include "scenes/MergeGameSceneBase.h"

// The slots.

TaskManager* TaskManager::_instance = nullptr;

namespace {

engine::KeyValueStore& store() { return *engine::KeyValueStore::getInstance(); }
// Stored keys count from one: slot 0 goes under "ts1", slot 2 under "ts3". save_netdata writes the
// same keys, so the two have to change together.
std::string lineKey(int slot) { return "ts" + std::to_string(slot + 1); }
bool isSlot(int slot) { return slot >= 0 && slot < TASK_SLOTS; }

/// The board of the game scene that runs now; null without one.
MergeBoardBase* runningBoard() {
    MergeGameSceneBase* scene = MergeGameSceneBase::_instance;
    return scene ? scene->getBoard() : nullptr;
}

/// Kinds of the producers standing on active cells.
pro::List<MergeKind> activeResources(MergeBoardBase* board) {
    pro::List<MergeKind> kinds;
    if (!board) return kinds;
    // The predicate does the collecting itself. One entry goes in per producer found, so equal
    // kinds repeat; countSame counts those repeats, and a random pick from the list favours the
    // more frequent kind.
    board->getActiveCellsAndItems(
        [&](MergeCell*, MergeItem* item) {
            if (!item) return false;
            MergeKind kind = board->getItemInfo(item).toKind();
            if (kind.type != ITEM_RESOURCE) return false;
            kinds.add(kind);
            return true;
        },
        nullptr, nullptr);
    return kinds;
}

/// Items of a kind (type, index, level) on unlocked cells.
int countUnlocked(const MergeKind& kind) {
    MergeBoardBase* board = runningBoard();
    // Without a board the count is 0, and topLevelTarget then asks for the full three.
    if (!board) return 0;
    return board->getUnlockedCellsAndItems(
        [&](MergeCell*, MergeItem* item) { return item && sameItem(board->getItemInfo(item).toKind(), kind); }, nullptr,
        nullptr);
}

int countSame(const pro::List<MergeKind>& kinds, const MergeKind& kind) {
    return static_cast<int>(
        std::count_if(kinds.begin(), kinds.end(), [&](const MergeKind& k) { return sameItem(k, kind); }));
}

/// Two uses for a few producers, up to five for more.
int wandTarget(int n) { return n < 3 ? 2 : pro::Math::random(2, std::min(n, 5) + 1); }

/// Enough to reach three of a kind at the top level, counting the ones already there.
int topLevelTarget(const MergeKind& kind) { return std::max(3 - countUnlocked(kind), 1); }

// Prefers a producer of animal t, lowest level first: with two of level 1 and four of level 2 on
// the board, the task names level 1 with a target of 2. If t has none at levels 1 to 3, a random
// producer from the board is named instead.
MergeTask wandTask(int t) {
    pro::List<MergeKind> producers = activeResources(runningBoard());
    if (producers.empty()) return {TASK_USE_WANDS, {ITEM_RESOURCE, t, 1}, 2};
    for (int level = 1; level <= 3; ++level) {
        MergeKind kind{ITEM_RESOURCE, t, level};
        int n = countSame(producers, kind);
        if (n > 0) return {TASK_USE_WANDS, kind, wandTarget(n)};
    }
    MergeKind kind = producers[pro::Math::random(producers.count)];
    return {TASK_USE_WANDS, kind, wandTarget(countSame(producers, kind))};
}

// Picks the first animal whose castle isn't activated; once they all are, it takes animal t, held
// within 1..ANIMAL_COUNT. Animals count from 1 and castleActivated from 0, hence the i - 1.
MergeTask buildingTask(MergeGameData& data, int t) {
    int animal = 0;
    for (int i = 1; i <= ANIMAL_COUNT && !animal; ++i) {
        if (!data.castleActivated[i - 1]) animal = i;
    }
    if (!animal) animal = std::clamp(t, 1, ANIMAL_COUNT);
    int cap = houseMaxLevelOf(animal) - 1;
    int m = data.getMakeBuidling();
    // Successive building tasks climb one level at a time until cap: with cap 5, a stored 0 gives
    // 2, 2 gives 3, 4 gives 5, and 5 stays 5.
    int level = m >= cap ? cap : m == 0 ? 2 : m + 1;
    // Stored when the task is drawn, not when it is finished, so the next draw goes on from this
    // level.
    data.setMakeBuilding(level);
    MergeKind kind{ITEM_HOUSE, animal, level};
    // At cap the target only fills up to three pieces: one already on an unlocked cell leaves 2 to
    // make, and three or more still ask for 1.
    return {TASK_MAKE_BUILDINGS, kind, level < cap ? pro::Math::random(2, 5) : topLevelTarget(kind)};
}

// Aims at the animal after t, so t = 4 gives animal 5, and the clamp stops at ANIMAL_COUNT. The
// level rises by one per draw as in buildingTask, but begins at 1: with cap 3, a stored 0, 1, 2
// and 3 give 1, 2, 3 and 3.
MergeTask magicPropTask(MergeGameData& data, int t) {
    int animal = std::clamp(t + 1, 1, ANIMAL_COUNT);
    int cap = unlockMaxLevelOf(animal) - 1;
    int level = std::min(data.getGetProc() + 1, cap);
    data.setGetProc(level);
    MergeKind kind{ITEM_UNLOCK, animal, level};
    return {TASK_GET_MAGIC_PROPS, kind, level < cap ? pro::Math::random(3, 5) : topLevelTarget(kind)};
}

/// A random animal index 1..t (1 while no animal is freed); the kind's draw comes before the target's.
int randomAnimal(int t) { return pro::Math::random(t) + 1; }

}  // namespace

TaskManager* TaskManager::getInstance() {
    if (!_instance) _instance = new TaskManager();
    return _instance;
}

TaskManager::~TaskManager() {
    // After this, getInstance builds a fresh object instead of returning the deleted one.
    if (_instance == this) _instance = nullptr;
}

void TaskManager::load() {
    if (MergeGameData::getInstance()->tutorialStep < TUTORIAL_ENDED) return;
    for (int slot = 0; slot < TASK_SLOTS; ++slot) {
        std::string line = store().getStringForKey(lineKey(slot), "");
        if (!tasks[slot].parse(line.c_str())) tasks[slot].clear();
    }
}

void TaskManager::save() {
    for (int slot = 0; slot < TASK_SLOTS; ++slot)
        store().setStringForKey(lineKey(slot), tasks[slot].serialize());
    store().flush();
}

void TaskManager::clear() {
    for (int slot = 0; slot < TASK_SLOTS; ++slot)
        store().deleteValueForKey(lineKey(slot));
    store().flush();
}

void TaskManager::clearHandlers() {
    progressCallback = nullptr;
    doneCallback = nullptr;
}

void TaskManager::checkError() {
    for (int slot = 0; slot < TASK_SLOTS; ++slot) {
        // A done task doesn't count as unfinished, so its own id may be drawn again for the slot.
        if (tasks[slot].isDone()) generateNewTask(slot);
    }
}

bool TaskManager::hasUnfinished(TASK_ID id) const {
    return std::any_of(std::begin(tasks), std::end(tasks),
                       [id](const MergeTask& t) { return t.id == id && !t.isDone(); });
}

// Two ids go first: a building task if none is unfinished, then, while t is at most 10, a
// magic-prop task. Chance decides only after these two have been passed over.
TASK_ID TaskManager::generateNewId() {
    int t = MergeGameData::getInstance()->topUnlockedAnimal;
    if (!hasUnfinished(TASK_MAKE_BUILDINGS)) return TASK_MAKE_BUILDINGS;
    if (t <= 10 && !hasUnfinished(TASK_GET_MAGIC_PROPS)) return TASK_GET_MAGIC_PROPS;
    auto acceptable = [&](TASK_ID id) {
        if (id == TASK_SAVE_ANIMAL) return false;
        // Once every animal is free there are no keys to make and no witch left.
        if (t == ANIMAL_COUNT && (id == TASK_GET_MAGIC_PROPS || id == TASK_ATTACK_WITCH || id == TASK_DEFEAT_WITCH)) {
            return false;
        }
        // wandTask has to name a producer standing on an active cell, so without a board or a
        // producer the draw goes on.
        if (id == TASK_USE_WANDS && activeResources(runningBoard()).empty()) return false;
        return !hasUnfinished(id);
    };
    // Draws until an id passes. Three slots can block three ids at most, while more than three,
    // the food, crop, feeding, chest and gold tasks among them, are blocked by nothing else, so an
    // acceptable id remains.
    for (;;) {
        auto id = static_cast<TASK_ID>(pro::Math::random(TASK_ID_COUNT));
        if (acceptable(id)) return id;
    }
}

void TaskManager::generateNewTask(int slot) {
    if (!isSlot(slot)) return;
    // The slot still holds its old task while the id is drawn. If that task is unfinished, it
    // keeps its own id from being drawn again.
    TASK_ID id = generateNewId();
    MergeGameData& data = *MergeGameData::getInstance();
    int t = data.topUnlockedAnimal;
    MergeTask task;
    switch (id) {
        case TASK_USE_WANDS:
            task = wandTask(t);
            break;
        case TASK_MAKE_BUILDINGS:
            task = buildingTask(data, t);
            break;
        case TASK_GET_MAGIC_PROPS:
            task = magicPropTask(data, t);
            break;
        case TASK_COLLECT_FOOD: {
            MergeKind kind{ITEM_FOOD, randomAnimal(t), 0};
            task = {id, kind, pro::Math::random(4, 8)};
            break;
        }
        case TASK_GET_CROP: {
            // The level is part of the match: onFoodCrop compares the whole kind, so a tree of
            // another level doesn't advance this task.
            MergeKind kind{ITEM_TREE, randomAnimal(t), 4};
            task = {id, kind, pro::Math::random(1, 3)};
            break;
        }
        case TASK_FEED_ANIMALS: {
            MergeKind kind{ITEM_ANIMAL, randomAnimal(t), 0};
            task = {id, kind, pro::Math::random(2, 5)};
            break;
        }
        case TASK_OPEN_CHESTS: {
            MergeKind kind{ITEM_BOX, 0, pro::Math::random(1, 4)};
            task = {id, kind, pro::Math::random(3, 6)};
            break;
        }
        case TASK_COLLECT_GOLD:
            // The target is an amount, not a number of pickups: onCollectGold adds what was
            // collected, so three pickups of 40 are enough.
            task = {id, {ITEM_GOLD, 0, 1}, 100};
            break;
        case TASK_MERGE_OBJECTS:
        case TASK_MERGE_FIVE:
            task = {id, {}, pro::Math::random(5, 9)};
            break;
        case TASK_ATTACK_WITCH:
            task = {id, {}, pro::Math::random(2, 4)};
            break;
        case TASK_DEFEAT_WITCH:
        case TASK_DISCOVER_ITEMS:
            task = {id, {}, 1};
            break;
        case TASK_SAVE_ANIMAL:
            task = {id, {ITEM_ANIMAL, t + 1, 0}, 1};
            break;
        case TASK_NONE:
            break;
    }
    tasks[slot] = task;
    save();
}

int TaskManager::generateNewTask() {
    for (int slot = 0; slot < TASK_SLOTS; ++slot) {
        if (!tasks[slot].isValid()) {
            generateNewTask(slot);
            return slot;
        }
    }
    return -1;
}

int TaskManager::generateNewTask(const MergeTask& task) {
    for (int slot = 0; slot < TASK_SLOTS; ++slot) {
        if (!tasks[slot].isValid()) {
            tasks[slot] = task;
            return slot;
        }
    }
    return -1;
}

void TaskManager::removeTask(int slot) {
    if (isSlot(slot)) tasks[slot].clear();
}

int TaskManager::getValidTaskCount() const {
    return static_cast<int>(
        std::count_if(std::begin(tasks), std::end(tasks), [](const MergeTask& t) { return t.isValid(); }));
}

int TaskManager::findTask(TASK_ID id, MergeTask* out) const {
    int slot = firstSlotOf(id);
    if (slot >= 0 && out) *out = tasks[slot];
    return slot;
}

bool TaskManager::existTask(TASK_ID id) const {
    if (id == TASK_NONE) {
        return std::any_of(std::begin(tasks), std::end(tasks), [](const MergeTask& t) { return t.id == TASK_NONE; });
    }
    return hasUnfinished(id);
}

int TaskManager::firstSlotOf(TASK_ID id) const {
    for (int slot = 0; slot < TASK_SLOTS; ++slot) {
        if (tasks[slot].id == id) return slot;
    }
    return -1;
}

void TaskManager::updateTaskProgress(int slot, int n) {
    // A done task takes no further progress, so the done callback runs once per task, on the step
    // that completes it.
    if (!isSlot(slot) || tasks[slot].isDone()) return;
    tasks[slot].proceed(n);
    // Decided before the callbacks, which may replace the slot's task.
    bool done = tasks[slot].isDone();
    notify(progressCallback, slot);
    if (done) notify(doneCallback, slot);
    // Comes last so that a task the callbacks put into the slot is stored as well.
    save();
}

void TaskManager::advance(TASK_ID id, int n, const std::function<bool(const MergeTask&)>& accept) {
    int slot = firstSlotOf(id);
    // With an empty accept, the event counts whatever kind the task names.
    if (slot >= 0 && (!accept || accept(tasks[slot]))) updateTaskProgress(slot, n);
}

void TaskManager::rewardGoal(TASK_ID id, int n) {
    // A negative index marks an id that has no reward goal.
    int goal = gRewardTaskIndices[id];
    if (goal >= 0) RewardManager::getInstance()->updateRewardProgress(goal, n);
}

namespace {

void daily(DailyAchievementId id, int n) { DailyAchievementManager::getInstance()->updateDailyAchieve(id, n); }

/// The task's kind is that kind (type, index and level).
auto about(const MergeKind& kind) {
    // Captures a copy of the kind, so the predicate doesn't depend on the caller's object.
    return [kind](const MergeTask& task) { return sameItem(task.kind, kind); };
}

}  // namespace

void TaskManager::onUseWand(const MergeKind& kind) {
    advance(TASK_USE_WANDS, 1, about(kind));
    rewardGoal(TASK_USE_WANDS, 1);
    daily(DAILY_USE_MAGIC_STICK, 1);
}

void TaskManager::onCollectItem(const MergeKind& kind) {
    advance(TASK_COLLECT_FOOD, 1, about(kind));
    // The task wants one exact food, while the daily achievement counts food of whatever kind.
    if (kind.type == ITEM_FOOD) daily(DAILY_COLLECT_FOODS, 1);
}

void TaskManager::onCreateItem(const MergeKind& kind) {
    if (kind.type == ITEM_UNLOCK) advance(TASK_GET_MAGIC_PROPS, 1, about(kind));
}

void TaskManager::onActivateItem(const MergeKind& kind) {
    if (kind.type == ITEM_HOUSE) advance(TASK_MAKE_BUILDINGS, 1, about(kind));
}

void TaskManager::onCreateItem1(const MergeKind& kind) { onActivateItem(kind); }

void TaskManager::onMergeItems(int n) {
    // n is the size of the merge, but progress counts merges: a merge of six adds 1 to the
    // five-merge task and 1 to the general one, a merge of three adds 1 to the general one alone.
    if (n >= 5) advance(TASK_MERGE_FIVE, 1);
    advance(TASK_MERGE_OBJECTS, 1);
    rewardGoal(TASK_MERGE_OBJECTS, 1);
    if (n >= 5) daily(DAILY_MERGE_FIVE_OBJECTS, 1);
    daily(DAILY_MAKE_ANY_MERGES, 1);
}

void TaskManager::onAttackWitch() { advance(TASK_ATTACK_WITCH, 1); }

void TaskManager::onDefeatWitch() {
    advance(TASK_DEFEAT_WITCH, 1);
    rewardGoal(TASK_DEFEAT_WITCH, 1);
}

void TaskManager::onFoodCrop(const MergeKind& kind) { advance(TASK_GET_CROP, 1, about(kind)); }

void TaskManager::onSaveAnimal(int index) {
    // Compares the index alone; the type and level in the task's kind play no part.
    advance(TASK_SAVE_ANIMAL, 1, [index](const MergeTask& task) { return task.kind.index == index; });
}

void TaskManager::onFeedAnimal(int index) {
    advance(TASK_FEED_ANIMALS, 1, [index](const MergeTask& task) { return task.kind.index == index; });
    rewardGoal(TASK_FEED_ANIMALS, 1);
    daily(DAILY_COMPLETE_ORDER, 1);
}

void TaskManager::onCollectGold(int amount) {
    advance(TASK_COLLECT_GOLD, amount);
    daily(DAILY_COLLECT_GOLDS, amount);
}

void TaskManager::onOpenBox(int) {
    // The opened box's level is ignored, so the level drawn into the task's kind doesn't restrict
    // which boxes count.
    advance(TASK_OPEN_CHESTS, 1, [](const MergeTask& task) { return task.kind.type == ITEM_BOX; });
    rewardGoal(TASK_OPEN_CHESTS, 1);
    daily(DAILY_OPEN_CHESTS, 1);
}

void TaskManager::onDiscoverNewItem() {
    advance(TASK_DISCOVER_ITEMS, 1);
    rewardGoal(TASK_DISCOVER_ITEMS, 1);
}

void TaskManager::onBuyEnergy(int amount) { daily(DAILY_BUY_ENERGY, amount); }

void TaskManager::onWatchAds() { daily(DAILY_WATCH_ADS, 1); }

void TaskManager::onSpendDiamonds(int amount) { daily(DAILY_SPEND_DIAMOND, amount); }
