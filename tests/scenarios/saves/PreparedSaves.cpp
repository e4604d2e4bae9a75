#include "PreparedSaves.h"

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/DailyAchievementManager.h"
#include "data/ItemLevelLimits.h"
#include "data/MergeGameData.h"
#include "data/MergeGameState.h"
#include "data/MergeTask.h"
#include "data/RewardManager.h"
#include "data/TaskManager.h"
#include "engine/core/Clock.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "pro/Util.h"

namespace saves {

namespace {

constexpr const char* ISLAND_LAYOUT = "merge/map/1.txt";

/// The store and the main island's board of a data directory, open for writing while it lives, at a fixed
/// clock; closed as the game leaves them when it goes.
class Writer {
public:
    Writer(const std::filesystem::path& dir, int64_t now)
        : files_(engine::FileUtils::getInstance()), before_(files_->getWritablePath()) {
        std::filesystem::create_directories(dir);
        files_->setWritablePath(dir.string());
        engine::setClock([now] { return now; });
        // Past the tutorial before the player data first loads, or the load starts a clean game.
        store().setBoolForKey("fte", true);
        store().setBoolForKey("user_agree", true);
        store().flush();
        layout_ = std::make_unique<MergeBoardInfo>();
        layout_->init(ISLAND_LAYOUT);
        island = std::make_unique<MergeGameState1>();
        island->initWithInfo(1, *layout_);
        data = MergeGameData::getInstance();
        tasks = TaskManager::getInstance();
        // Loaded as the game loads them, so that what the save keeps is a player's goals and day (the first
        // targets and bonuses, the day's opening counted) and not a manager's empty fields.
        RewardManager::getInstance()->load();
        DailyAchievementManager::getInstance()->load();
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    ~Writer() {
        island->save();
        data->save();
        tasks->save();
        RewardManager::getInstance()->save();
        DailyAchievementManager::getInstance()->save();
        delete TaskManager::_instance;
        delete RewardManager::_instance;
        delete DailyAchievementManager::_instance;
        delete MergeGameData::_instance;
        engine::KeyValueStore::destroyInstance();
        engine::setClock(nullptr);
        files_->setWritablePath(before_);
    }

    static engine::KeyValueStore& store() { return *engine::KeyValueStore::getInstance(); }

    const MergeCellInfo& cell(pro::IntVec2 at) const { return layout_->cellInfos[at.x][at.y]; }
    MergeItemInfo& item(pro::IntVec2 at) const { return island->currentItems[at.x][at.y]; }
    void put(pro::IntVec2 at, const MergeKind& kind) const { item(at) = MergeItemInfo(kind); }
    int rows() const { return layout_->rows; }
    int cols() const { return layout_->cols; }

    /// Regions 1..last open, the witch landed on last + 1 with a full life of her level.
    void openRegions(int last) const {
        island->unlockedRegions.clear();
        for (int r = 1; r <= last; ++r)
            island->unlockedRegions.add(r);
        island->region = last;
        const int level = last;  // she lands on region R at level R - 1
        island->witchLevel = level;
        island->witchLife = -1;  // a fresh witch of that level: her whole capacity
        island->witchPosition = island->getRegionCenterPos(last + 1);
        island->position = island->getRegionCenterPos(last);
        store().setIntegerForKey("witch_level", level);
    }

    /// Every cell of the open regions woken but those of the newest, as play has woken them.
    void wakeAllButTheNewestRegion() const {
        for (pro::IntVec2 at : openCells([&](pro::IntVec2 at) { return cell(at).region < island->region; }))
            island->boardInfo.cellInfos[at.x][at.y].active = true;
    }

    /// Every cell of the open regions for which the filter holds.
    template <class Filter>
    std::vector<pro::IntVec2> openCells(Filter filter) const {
        std::vector<pro::IntVec2> out;
        for (int r = 0; r < rows(); ++r) {
            for (int c = 0; c < cols(); ++c) {
                const MergeCellInfo& info = layout_->cellInfos[r][c];
                if (info.valid && island->isRegionUnlocked(info.region) && filter(pro::IntVec2{r, c}))
                    out.push_back({r, c});
            }
        }
        return out;
    }

    /// An animal freed: its cage turned into the animal, its keys gone, and the player data told.
    void freeAnimal(int index) const {
        for (pro::IntVec2 at : openCells([](pro::IntVec2) { return true; })) {
            MergeItemInfo& it = item(at);
            if (it.index != index) continue;
            if (it.type == ITEM_CAGE) it = MergeItemInfo(ITEM_ANIMAL, index, 0, 0, 0);
            if (it.type == ITEM_UNLOCK) it = MergeItemInfo();
        }
        data->onUnlockAnimal(index);
        data->setItemUnlockState({ITEM_ANIMAL, index, 0, 0, 0}, UNLOCK_SEEN);
    }

    /// Every kind standing on an open region, as the collection book has seen it.
    void discoverOpenItems() const {
        for (pro::IntVec2 at : openCells([](pro::IntVec2) { return true; })) {
            const MergeItemInfo& it = item(at);
            if (it.type != ITEM_NONE) data->setItemUnlockState(it.toKind(), UNLOCK_SEEN);
        }
    }

    MergeGameData* data = nullptr;
    TaskManager* tasks = nullptr;
    std::unique_ptr<MergeGameState1> island;

private:
    engine::FileUtils* files_;
    std::string before_;
    std::unique_ptr<MergeBoardInfo> layout_;
};

bool empty(const Writer& w, pro::IntVec2 at) { return w.item(at).type == ITEM_NONE; }

}  // namespace

void fresh(const std::filesystem::path& dir) { std::filesystem::create_directories(dir); }

void middle(const std::filesystem::path& dir, int64_t now) {
    Writer w(dir, now);
    w.openRegions(MIDDLE_REGIONS);
    w.wakeAllButTheNewestRegion();
    w.freeAnimal(1);
    // Producers of the first two themes and a built house, on free cells of the first region.
    const std::vector<pro::IntVec2> free = w.openCells([&](pro::IntVec2 at) { return empty(w, at); });
    const MergeKind placed[] = {
        {ITEM_RESOURCE, 1, 1, 0, 0}, {ITEM_RESOURCE, 1, 2, 0, 0}, {ITEM_RESOURCE, 2, 1, 0, 0},
        {ITEM_HOUSE, 1, 2, 0, 0},    {ITEM_GOLD, 0, 2, 0, 0},     {ITEM_MAGICBALL, 0, 1, 0, 0},
    };
    for (size_t i = 0; i < std::size(placed) && i < free.size(); ++i)
        w.put(free[i * free.size() / std::size(placed)], placed[i]);
    w.discoverOpenItems();

    MergeGameData& d = *w.data;
    d.crownLevel = 6;
    d.expCount = 120;
    d.powerCount = 60;
    d.goldCount = 340;
    d.diamondCount = 45;
    d.wandNumber = d.wandCount = 2;
    d.foodCounts[0] = 6;
    d.lastSignInTime = now - SIGN_IN_INTERVAL / 2;
    d.signInDays = 3;
    d.setDailyInformation(true);
    w.tasks->generateNewTask(MergeTask(TASK_MERGE_OBJECTS, {}, 10));
    w.tasks->generateNewTask(MergeTask(TASK_GET_CROP, {ITEM_TREE, 1, TREE_RIPE_LEVEL, 0, 0}, 2));
    w.tasks->generateNewTask(MergeTask(TASK_ATTACK_WITCH, {}, 5));
}

void late(const std::filesystem::path& dir, int64_t now) {
    Writer w(dir, now);
    w.openRegions(LATE_REGIONS);
    for (int index = 1; index <= 10; ++index)
        w.freeAnimal(index);
    // The eleventh key merged up to its top level, a few cells from its cage.
    w.put(LATE_KEY, {ITEM_UNLOCK, 11, unlockMaxLevelOf(11), 0, 0});
    // The first castle active, with a score.
    MergeItemInfo& castle = w.item(LATE_CASTLE);
    castle.extra = 1;
    w.island->castleScores[castle.index - 1] = 40;
    w.data->setCastleActivated(castle.index);
    w.wakeAllButTheNewestRegion();

    // Items on most free cells, drawn from a fixed sequence: the chains a late player has around.
    std::mt19937 draw(2024);
    std::vector<MergeKind> kinds;
    for (int index = 1; index <= ANIMAL_COUNT; ++index) {
        for (int level = 1; level <= 3; ++level) {
            kinds.push_back({ITEM_RESOURCE, index, level, 0, 0});
            kinds.push_back({ITEM_TREE, index, level, 0, 0});
            kinds.push_back({ITEM_HOUSE, index, level, 0, 0});
        }
        kinds.push_back({ITEM_FOOD, index, 1, 0, 0});
    }
    for (int level = 1; level <= 4; ++level) {
        kinds.push_back({ITEM_GOLD, 0, level, 0, 0});
        kinds.push_back({ITEM_DIAMOND, 0, level, 0, 0});
        kinds.push_back({ITEM_MAGICBALL, 0, level, 0, 0});
        kinds.push_back({ITEM_BOX, 0, level, 0, 0});
    }
    kinds.push_back({ITEM_WAND, 0, 1, 0, 0});
    for (pro::IntVec2 at : w.openCells([&](pro::IntVec2 at) { return empty(w, at); })) {
        if (draw() % 10 < 7) w.put(at, kinds[draw() % kinds.size()]);
    }
    w.discoverOpenItems();

    MergeGameData& d = *w.data;
    d.crownLevel = 24;
    d.expCount = 1500;
    d.powerCount = 150;
    d.goldCount = 25000;
    d.diamondCount = 900;
    d.wandNumber = d.wandCount = 6;
    for (int i = 0; i < ANIMAL_COUNT; ++i)
        d.foodCounts[i] = 10 + i;
    d.magicPercent = 60;
    d.signInDays = 12;
    d.lastSignInTime = now - SIGN_IN_INTERVAL - 60;
    d.setDailyInformation(true);
    // The dragon event's window opened at this morning's midnight.
    d.resetDragonActivityStartTime(pro::Util::getTodayStartTime(static_cast<long>(now)));
    w.tasks->generateNewTask(MergeTask(TASK_SAVE_ANIMAL, {ITEM_ANIMAL, 11, 0, 0, 0}, 1));
    w.tasks->generateNewTask(MergeTask(TASK_MERGE_FIVE, {}, 3));
    w.tasks->generateNewTask(MergeTask(TASK_COLLECT_GOLD, {}, 50));
}

}  // namespace saves
