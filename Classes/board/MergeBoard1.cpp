/*
 * Builds the main island and keeps its per-animal tables in step with what stands on it.
 * initWithInfo resets the tables, sets up the frame, lets createBoard fill the layers, and only
 * then settles wands and the witch's defeat, since both depend on a finished board. The tables are
 * all indexed by animal index minus one, so isAnimalIndex guards each access made with an index
 * from outside. Later, castles report their stars and completion here, which changes the house box
 * weights, the player's data and the open building task.
 */
#include "board/MergeBoard1.h"

#include <algorithm>

#include "board/MergeCell.h"
#include "board/WaterEffectSprite.h"
#include "board/ZonesPortal.h"
#include "data/MergeGameData.h"
#include "data/MergeGameState.h"
#include "data/TaskManager.h"
#include "items/AnimalMergeItem.h"
#include "items/BalanceTables.h"
#include "items/BigMergeItem.h"
#include "items/CastleMergeItem.h"
#include "items/WorkMergeItem.h"
#include "pro/Math.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

constexpr const char* MAP_LAYOUT = "merge/scene/map.csb";
constexpr const char* WATER_PICTURE = "merge/images/bg/black.png";
constexpr int WATER_Z = -1;
constexpr int HOUSE_BOX_WEIGHT = 100;
constexpr int CURRENT_ANIMAL_WEIGHT = 100;
constexpr int OTHER_ANIMAL_WEIGHT = 25;
/// How often a house box gives houses of an animal whose castle has 1, 2 or 3 stars (100 below).
constexpr int HOUSE_BOX_WEIGHT_BY_STARS[] = {HOUSE_BOX_WEIGHT, 70, 30, 0};

/// Water adds its light to what is under it.
constexpr engine::BlendFunc WATER_BLEND{1, 1};  // source one, destination one

/// Whether an item holds one of the player's wands now: a producer collecting, a house building or a tree
/// being removed.
bool holdsWand(MergeItem* item) {
    // Other kinds of item, and null, fail the cast and count as holding none.
    const auto* work = dynamic_cast<const WorkMergeItem*>(item);
    return work && work->holdsWandNow();
}

}  // namespace

MergeBoard1::MergeBoard1() { state = std::make_unique<MergeGameState1>(); }

// The save has to happen in this destructor: virtual calls such as getCastleScore still reach this
// class here, while from the base destructor they would get the base's answer of 0. The cells and
// items are also still in place.
MergeBoard1::~MergeBoard1() { finalSave(); }

// NOLINTNEXTLINE(bugprone-virtual-near-miss): getState, typed
MergeGameState1* MergeBoard1::getState1() const { return static_cast<MergeGameState1*>(state.get()); }

void MergeBoard1::initWithInfo(int number, const MergeBoardInfo& info, MergeGameSceneBase* owner) {
    // The reset comes before createBoard, which fills only the entries of animals it finds; the
    // others keep null and weight 0.
    std::fill(std::begin(animals), std::end(animals), nullptr);
    std::fill(std::begin(castleStarState), std::end(castleStarState), 0);
    std::fill(std::begin(houseBoxWeights), std::end(houseBoxWeights), HOUSE_BOX_WEIGHT);
    std::fill(std::begin(animalWeights), std::end(animalWeights), 0);
    // Until the first tutorial has run, the island always starts from its layout.
    bool loadSaved = MergeGameData::getInstance()->tutorialStep != 0;
    initFrame(number, info, owner, BACKGROUND, loadSaved);
    createBoard();
    finishInit();
    // Counts the items that hold wands, so it must follow createBoard.
    fixWandCount();
    resumeWitchDefeat();
}

void MergeBoard1::createBoard() {
    // Copied before any castle exists, because the loop below hands the scores out from this
    // array.
    std::copy(std::begin(getState1()->castleScores), std::end(getState1()->castleScores), std::begin(castleScores));
    createLayersAndCells();
    addBackground(pro::Util::loadCsb(MAP_LAYOUT));
    addWater();
    createItems(true);
    // Castles keep their feeding score from the state file.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            auto* castle = dynamic_cast<CastleMergeItem*>(itemGrid[r][c]);
            // A castle spans several cells, and only its master part takes the score. The index
            // check protects the array: the castle of index 3 reads castleScores[2].
            if (castle && castle->isMaster() && isAnimalIndex(castle->kind.index))
                castle->setScore(castleScores[castle->kind.index - 1]);
        }
    }
    createClouds(true);
    startItems();
    int current = getState1()->animal;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            MergeItem* item = itemGrid[r][c];
            // Runs over the finished grid, so an animal is noted wherever it stands. If two items
            // share an index, the later one in row order takes the slot.
            if (!item || item->kind.type != ITEM_ANIMAL || !isAnimalIndex(item->kind.index)) continue;
            int i = item->kind.index - 1;
            animals[i] = item;
            animalWeights[i] = item->kind.index == current ? CURRENT_ANIMAL_WEIGHT : OTHER_ANIMAL_WEIGHT;
        }
    }
    createBubbles();
    createWitch();
    createMarkers();
    createZonesPortal();
}

void MergeBoard1::addWater() {
    // The extra tile covers the remainder that the cast cuts off: a width of 1500 gives 3 tiles,
    // 2160 units. An exact multiple such as 1440 also gives 3, one more than needed.
    int nx = static_cast<int>(boardSize.width / WATER_TILE + 1);
    int ny = static_cast<int>(boardSize.height / WATER_TILE + 1);
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < ny; ++j) {
            WaterEffectSprite* tile = WaterEffectSprite::create(WATER_PICTURE);
            if (!tile) return;
            // Half a tile is added because the position is the tile's centre: the first stands at
            // 360, the next at 1080.
            tile->setPosition(WATER_TILE * static_cast<float>(i) + WATER_TILE / 2,
                              WATER_TILE * static_cast<float>(j) + WATER_TILE / 2);
            tile->setBlendFunc(WATER_BLEND);
            mapLayer->addChild(tile, WATER_Z);
        }
    }
}

int MergeBoard1::getCastleScore(int row, int col) {
    // Any cell of a castle gives the same answer, since the part found there leads to its master.
    // An empty cell or another kind of item ends up as 0.
    auto* part = dynamic_cast<BigMergeItem*>(getItem(row, col));
    auto* castle = dynamic_cast<CastleMergeItem*>(part ? part->getMaster() : nullptr);
    if (!castle || !isCastle(castle->kind)) return 0;
    return castle->getScore();
}

void MergeBoard1::notifyCastleStar(int index, int stars) {
    if (!isAnimalIndex(index) || castleStarState[index - 1] == stars) return;
    castleStarState[index - 1] = stars;
    // One star gives 70. A count of 0, or one beyond MAX_STARS, falls back to the full 100 and
    // never reaches the table.
    houseBoxWeights[index - 1] =
        stars >= 1 && stars <= CastleMergeItem::MAX_STARS ? HOUSE_BOX_WEIGHT_BY_STARS[stars] : HOUSE_BOX_WEIGHT;
}

void MergeBoard1::onCastleActivated(CastleMergeItem* castle) {
    if (!castle) return;
    const int index = castle->kind.index;
    MergeGameData* data = MergeGameData::getInstance();
    data->setCastleActivated(index);
    if (const CastleStepParam* step = castle->getCastleStepParam()) data->addMagicPercent(step->magicPercent);
    data->setItemUnlockState(castle->kind, 1);
    // A task to build the castle that now stands is replaced.
    TaskManager* tasks = TaskManager::getInstance();
    MergeTask task;
    const int slot = tasks->findTask(TASK_MAKE_BUILDINGS, &task);
    // Only an unfinished building task for this same index is replaced; a finished one stays as it
    // is.
    if (slot < 0 || task.isDone() || task.kind.index != index) return;
    // The slot is emptied and refilled in place, so the other tasks keep their positions.
    tasks->tasks[slot].clear();
    tasks->generateNewTask(slot);
    if (MergeGameSceneBase* s = MergeGameSceneBase::_instance) s->showNewTaskDlg(slot, nullptr);
}

void MergeBoard1::fixWandCount() {
    int holding =
        getActiveCellsAndItems([](MergeCell*, MergeItem* item) { return item && holdsWand(item); }, nullptr, nullptr);
    MergeGameData* data = MergeGameData::getInstance();
    // With 5 wands owned, 2 free and 1 held, i runs over 3 and 4 and two wands go back. The start
    // is computed once, so a count that changes during the loop does not shorten it. If free and
    // held already reach the total, nothing happens.
    for (int i = data->wandCount + holding; i < data->wandNumber; ++i)
        data->returnWand();
}
