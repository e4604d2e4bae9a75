// The main island's answers to the task dialogs, to freed animals and to the boxes: where to look, what
// the current animal is, and which animal the trees and houses of a box belong to.

#include <algorithm>
#include <map>

#include "board/BoardGuidance.h"
#include "board/MergeBoard1.h"
#include "board/MergeBoard2.h"
#include "board/MergeCell.h"
#include "data/MergeGameData.h"
#include "data/MergeGameState.h"
#include "data/TaskManager.h"
#include "engine/scene/Sprite.h"
#include "items/AnimalMergeItem.h"
#include "items/GlassMergeItem.h"
#include "items/ItemNames.h"
#include "pro/Math.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

/// The task whose focus serves each daily achievement; TASK_NONE has none on the board.
constexpr TASK_ID gDailyTaskIds[DAILY_ACHIEVEMENT_COUNT] = {
    TASK_NONE,        TASK_MERGE_OBJECTS, TASK_MERGE_FIVE, TASK_USE_WANDS, TASK_COLLECT_FOOD, TASK_FEED_ANIMALS,
    TASK_OPEN_CHESTS, TASK_COLLECT_GOLD,  TASK_NONE,       TASK_NONE,      TASK_NONE,
};

constexpr float FOCUS_SECONDS = 0.5f;
/// Seconds the scene's arrow points at the energy or shop button.
constexpr float BUTTON_ARROW_SECONDS = 2;
/// Trees bear food at this level, whatever their animal.
constexpr int TREE_FRUIT_LEVEL = 4;
/// Merge groups the two merge tasks look for.
constexpr int MERGE_GROUP = 3;
constexpr int MERGE_FIVE_GROUP = 5;

constexpr int CURRENT_ANIMAL_WEIGHT = 100;
constexpr int OTHER_ANIMAL_WEIGHT = 25;
/// A castle with all its stars: its animal's houses are no longer wanted from boxes.
constexpr int FULL_CASTLE_STARS = 3;
/// Producer levels whose discovery lets the old house rule give the top animal.
constexpr int EARLY_PRODUCER_LEVELS = 3;

bool isFruitingTree(const MergeItem* item) {
    return item->kind.type == ITEM_TREE && item->kind.level == TREE_FRUIT_LEVEL;
}

/// The kind inside a glass, read from the item it shows as its child (GlassMergeItem::content); empty for
/// anything else, and for a glass that shows nothing.
MergeKind glassContent(const MergeItem* item) {
    if (item->kind.type != ITEM_GLASS) return {};
    for (engine::Node* child : item->getChildren()) {
        if (const auto* content = dynamic_cast<const MergeItem*>(child)) return content->kind;
    }
    return {};
}

}  // namespace

// ---- Task focus ----

namespace {

/// The items on uncovered (all: active) cells that pass the test, in grid order.
pro::List<MergeItem*> itemsWhere(MergeBoardBase& board, bool activeOnly, const std::function<bool(MergeItem*)>& test) {
    pro::List<MergeItem*> out;
    auto accept = [&](MergeCell*, MergeItem* item) { return item && test(item); };
    if (activeOnly) {
        board.getActiveCellsAndItems(accept, nullptr, &out);
    } else {
        board.getUnlockedCellsAndItems(accept, nullptr, &out);
    }
    return out;
}

pro::List<MergeItem*> itemsOfType(MergeBoardBase& board, int type, bool activeOnly = false) {
    return itemsWhere(board, activeOnly, [type](MergeItem* item) { return item->kind.type == type; });
}

/// Mergeable items on active cells whose item number is shared by at least group of them.
pro::List<MergeItem*> mergeGroups(MergeBoardBase& board, int group) {
    pro::List<MergeItem*> mergeable = itemsWhere(board, true, [](MergeItem* item) { return item->isMergable(); });
    std::map<int32_t, int> counts;
    for (MergeItem* item : mergeable)
        ++counts[packItemNumber(item->kind)];
    pro::List<MergeItem*> out;
    for (MergeItem* item : mergeable) {
        if (counts[packItemNumber(item->kind)] >= group) out.add(item);
    }
    return out;
}

/// A cage, or an item whose kind (inactive) or next level (mergeable, with a picture) is still unknown.
bool leadsToDiscovery(MergeItem* item) {
    if (item->kind.type == ITEM_CAGE) return true;
    if (item->kind.type == ITEM_GLASS) return false;
    const MergeGameData* data = MergeGameData::getInstance();
    MergeCell* cell = item->getCell();
    if (cell && !cell->active && !data->isItemUnlocked(item->kind)) return true;
    if (!item->isMergable()) return false;
    MergeKind next = item->kind;
    ++next.level;
    return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(getItemUISpriteFrameName(next)) &&
           !data->isItemUnlocked(next);
}

/// Slides the view to a random one of the items; nothing for none. True when it moved.
bool focusOnOneOf(MergeBoardBase& board, const pro::List<MergeItem*>& items) {
    if (items.empty()) return false;
    MergeItem* item = items[pro::Math::random(items.count)];
    board.focus(board.getCellPos(item->row, item->col), FOCUS_SECONDS);
    return true;
}

}  // namespace

void MergeBoard1::findTask(const MergeTask& task) {
    if (!isTaskId(task.id)) return;
    if (task.id >= TASK_COLLECT_GOLD && task.id <= TASK_DISCOVER_ITEMS) {
        findTask(task.id);
        return;
    }
    MergeKind wanted = task.kind;
    if (task.id == TASK_MAKE_BUILDINGS || task.id == TASK_GET_MAGIC_PROPS) --wanted.level;  // what merges into it
    if (task.id == TASK_SAVE_ANIMAL) wanted.type = ITEM_CAGE;
    if (focusOnOneOf(*this, itemsWhere(*this, false, [&](MergeItem* item) { return sameItem(item->kind, wanted); })))
        return;
    if (task.id == TASK_COLLECT_FOOD) {
        focusOnOneOf(*this, itemsWhere(*this, false, [&](MergeItem* item) {
            return isFruitingTree(item) && item->kind.index == task.kind.index;
        }));
    }
}

void MergeBoard1::findTask(TASK_ID id) {
    auto fruitingTrees = [this] { return itemsWhere(*this, false, isFruitingTree); };
    switch (id) {
        case TASK_USE_WANDS:
            focusOnOneOf(*this, itemsOfType(*this, ITEM_RESOURCE));
            break;
        case TASK_COLLECT_FOOD:
            if (!focusOnOneOf(*this, itemsOfType(*this, ITEM_FOOD))) focusOnOneOf(*this, fruitingTrees());
            break;
        case TASK_GET_CROP:
            focusOnOneOf(*this, fruitingTrees());
            break;
        case TASK_FEED_ANIMALS:
            focusOnOneOf(*this, itemsOfType(*this, ITEM_ANIMAL, true));
            break;
        case TASK_OPEN_CHESTS:
            focusOnOneOf(*this, itemsOfType(*this, ITEM_BOX));
            break;
        case TASK_COLLECT_GOLD:
            if (!focusOnOneOf(*this, itemsOfType(*this, ITEM_GOLD))) focusOnOneOf(*this, itemsOfType(*this, ITEM_BOX));
            break;
        case TASK_MERGE_OBJECTS:
            focusOnOneOf(*this, mergeGroups(*this, MERGE_GROUP));
            break;
        case TASK_MERGE_FIVE:
            focusOnOneOf(*this, mergeGroups(*this, MERGE_FIVE_GROUP));
            break;
        case TASK_ATTACK_WITCH:
        case TASK_DEFEAT_WITCH:
            if (!focusOnOneOf(*this, itemsOfType(*this, ITEM_MAGICBALL))) focus(getWitchPosition());
            break;
        case TASK_DISCOVER_ITEMS:
            focusOnOneOf(*this, itemsWhere(*this, false, leadsToDiscovery));
            break;
        case TASK_SAVE_ANIMAL:
            focusOnOneOf(*this, itemsOfType(*this, ITEM_CAGE));
            break;
        default:  // the building and magic-prop tasks are found by their kind only
            break;
    }
}

void MergeBoard1::findTask(DailyAchievementId id) {
    if (id < 0 || id >= DAILY_ACHIEVEMENT_COUNT) return;
    if (gDailyTaskIds[id] != TASK_NONE) {
        findTask(gDailyTaskIds[id]);
        return;
    }
    if (!scene) return;
    if (id == DAILY_BUY_ENERGY) {
        scene->showTutorialArrow(scene->getPowerPlusPosition(), pro::DIRECTION_DOWN, BUTTON_ARROW_SECONDS);
    } else if (id == DAILY_WATCH_ADS || id == DAILY_SPEND_DIAMOND) {
        scene->showTutorialArrow(scene->getShopPosition(), pro::DIRECTION_UP, BUTTON_ARROW_SECONDS);
    }
}

// ---- Animals ----

void MergeBoard1::onAnimalUnlocked(AnimalMergeItem* animal) { freeAnimal(animal); }

void MergeBoard1::freeAnimal(MergeItem* animal) {
    if (!animal || !isAnimalIndex(animal->kind.index)) return;
    const int index = animal->kind.index;
    animals[index - 1] = animal;
    MergeGameState1* s = getState1();
    if (isAnimalIndex(s->animal)) animalWeights[s->animal - 1] = OTHER_ANIMAL_WEIGHT;
    s->animal = index;
    animalWeights[index - 1] = CURRENT_ANIMAL_WEIGHT;

    // The keys meant for this animal have nothing left to open.
    pro::List<MergeItem*> keys = itemsWhere(*this, false, [index](MergeItem* item) {
        auto isKey = [index](const MergeKind& k) { return k.type == ITEM_UNLOCK && k.index == index; };
        return isKey(item->kind) || isKey(glassContent(item));
    });
    for (MergeItem* key : keys) {
        if (isInside(key->row, key->col) && itemGrid[key->row][key->col] == key) itemGrid[key->row][key->col] = nullptr;
        key->destroy();
    }

    TaskManager* tasks = TaskManager::getInstance();
    MergeTask task;
    const int slot = tasks->findTask(TASK_GET_MAGIC_PROPS, &task);
    if (slot < 0 || task.isDone()) return;
    tasks->tasks[slot].clear();
    tasks->generateNewTask(slot);
    if (scene) scene->showNewTaskDlg(slot, nullptr);
}

void MergeBoard1::getActiveAnimals(AnimalMergeItem** out) const {
    if (!out) return;
    for (int i = 0; i < ANIMAL_COUNT; ++i)
        out[i] = dynamic_cast<AnimalMergeItem*>(animals[i]);
}

void MergeBoard1::getActiveAnimals(MergeItem** out) const {
    if (out) std::copy(std::begin(animals), std::end(animals), out);
}

int MergeBoard1::getTreeAnimalForBox() const {
    const int n = std::clamp(MergeGameData::getInstance()->topUnlockedAnimal, 0, ANIMAL_COUNT);
    const int k = pro::Math::random(n, animalWeights, -1);
    if (k >= 0) return k + 1;
    // Before any animal is freed there is no current one: the first animal's trees.
    const int current = getState1()->animal;
    return isAnimalIndex(current) ? current : 1;
}

int MergeBoard1::getHouseAnimalForBox() const {
    const int n = std::clamp(MergeGameData::getInstance()->topUnlockedAnimal, 0, ANIMAL_COUNT);
    // The next animal, not yet freed, joins in once the top animal's castle is full.
    const int count = n + (n >= 1 && n < ANIMAL_COUNT && castleStarState[n - 1] == FULL_CASTLE_STARS ? 1 : 0);
    int k = pro::Math::random(count, houseBoxWeights, -1);
    if (k < 0) k = pro::Math::random(ANIMAL_COUNT);
    for (int i = 1; i <= count; ++i) {
        if (castleStarState[i - 1] != FULL_CASTLE_STARS) return i;
    }
    return k + 1;
}

int MergeBoard1::getHouseAnimalForBox1() const {
    const MergeGameData* data = MergeGameData::getInstance();
    const int n = data->topUnlockedAnimal;
    if (n > 9) return n;
    for (int level = 1; level <= EARLY_PRODUCER_LEVELS; ++level) {
        if (data->getItemUnlockState(MergeKind{ITEM_RESOURCE, n, level, 0, 0}) > 0) return n;
    }
    return n - 1;
}

// ---- Hints on both boards ----

void MergeBoard1::notifyGlassDestroy(GlassMergeItem* glass) { board_guidance::endGlassDrag(*this, glass); }
void MergeBoard1::onNoExtraWand() { board_guidance::pointAtFirstWork(*this); }
void MergeBoard2::notifyGlassDestroy(GlassMergeItem* glass) { board_guidance::endGlassDrag(*this, glass); }
void MergeBoard2::onNoExtraWand() { board_guidance::pointAtFirstWork(*this); }
void MergeBoard2::showArrow(const pro::IntVec2& pos, float seconds) { board_guidance::showArrow(*this, pos, seconds); }
