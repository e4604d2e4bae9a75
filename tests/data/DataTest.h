#pragma once
// What the data tests share: a writable directory of their own, a clock they move by hand, fresh data
// singletons and store for every test, and a fake scene with a fake board of items the test places.

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "board/MergeBoardBase.h"
#include "data/DailyAchievementManager.h"
#include "data/MergeGameData.h"
#include "data/RewardManager.h"
#include "data/TaskManager.h"
#include "engine/core/Clock.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "pro/Math.h"
#include "scenes/MergeGameSceneBase.h"

namespace data_test {

/// 2024-03-09 12:00:00 UTC, a Saturday.
constexpr int64_t SATURDAY_NOON = 1709985600;
constexpr int64_t DAY = 86400;

/// A board of items the test places; every cell is valid, unlocked and active unless told otherwise.
class FakeBoard : public MergeBoardBase {
public:
    struct Cell {
        MergeKind kind;
        bool active = true;
        bool unlocked = true;
        int castleScore = 0;
    };

    int rows = 10, cols = 8;
    std::map<std::pair<int, int>, Cell> cells;
    engine::Vec2 view{0, 0};
    float zoom = 1;
    std::vector<std::pair<engine::Vec2, pro::List<MergeKind>>> bubbles;
    bool hasWitch = false;
    int witchLevel = 0, witchLife = 0;

    Cell& at(int r, int c) { return cells[{r, c}]; }
    void put(int r, int c, MergeKind kind) { at(r, c).kind = kind; }

    void initWithInfo(int, const MergeBoardInfo&, MergeGameSceneBase*) override {}
    int getType() const override { return 0; }
    engine::Vec2 getCellPos(const pro::IntVec2& p) override { return {100.0f * p.y, -50.0f * p.x}; }
    int getUnlockedCellsAndItems(const CellItemTest& test, pro::List<MergeCell*>* cellsOut,
                                 pro::List<MergeItem*>* items) override {
        return search(test, cellsOut, items, false);
    }
    int getActiveCellsAndItems(const CellItemTest& test, pro::List<MergeCell*>* cellsOut,
                               pro::List<MergeItem*>* items) override {
        return search(test, cellsOut, items, true);
    }
    bool getCellActive(int r, int c) override { return cells.count({r, c}) ? cells[{r, c}].active : true; }
    MergeItemInfo getItemInfo(int r, int c) override {
        return cells.count({r, c}) ? MergeItemInfo(cells[{r, c}].kind) : MergeItemInfo();
    }
    MergeItemInfo getItemInfo(const MergeItem* item) override {
        return MergeItemInfo(reinterpret_cast<const Cell*>(item)->kind);
    }
    engine::Vec2 getViewPosition() const override { return view; }
    float getViewScale() const override { return zoom; }
    void forEachBubble(const std::function<void(engine::Vec2, const pro::List<MergeKind>&)>& fn) override {
        for (auto& [at, contents] : bubbles)
            fn(at, contents);
    }
    int getCastleScore(int r, int c) override { return cells.count({r, c}) ? cells[{r, c}].castleScore : 0; }
    bool getWitch(int& level, int& life) override {
        level = witchLevel;
        life = witchLife;
        return hasWitch;
    }

private:
    int search(const CellItemTest& test, pro::List<MergeCell*>* cellsOut, pro::List<MergeItem*>* items,
               bool activeOnly) {
        int n = 0;
        for (auto& [pos, cell] : cells) {
            if (!cell.unlocked || (activeOnly && !cell.active)) continue;
            auto* item = cell.kind.type ? reinterpret_cast<MergeItem*>(&cell) : nullptr;
            if (!test(nullptr, item)) continue;
            if (cellsOut) cellsOut->add(nullptr);
            if (items) items->add(item);
            ++n;
        }
        return n;
    }
};

/// A scene that only has a board.
class FakeScene : public MergeGameSceneBase {
public:
    FakeBoard board;
    MergeBoardBase* getBoard() override { return &board; }
    void onLanguageChanged() override {}
    engine::Vec2 getPowerPlusPosition() override { return {}; }
    engine::Vec2 getShopPosition() override { return {}; }
    void showDialog(pro::Popup*, bool) override {}
    void showMagicIslandDlg(int) override {}
    void showItemHintDlg(const MergeKind&) override {}
    void showShopDlg(SHOP_BUTTON_ITEM, bool) override {}
    void showAnimalFeedDlg(int) override {}
    void showAnimalUnlockDlg(int) override {}
    void showAnimalCompletedDlg(int) override {}
    void showCastleUnlockDlg(int) override {}
    void showCastleUpgradeDlg(CastleMergeItem*) override {}
    void showCastleStarUpDlg(CastleMergeItem*, const std::function<void(int)>&) override {}
    void showCastleCompletedDlg(CastleMergeItem*) override {}
    void showExtraWandDlg(bool) override {}
    void showNewTaskDlg(int, const std::function<void(int)>&) override {}
    void addExperienceWithEffect(const engine::Vec2&, int, bool) override {}
    void addGoldWithEffect(const engine::Vec2&, int, bool) override {}
    void addDiamondWithEffect(const engine::Vec2&, int, bool) override {}
    void addEnergyWithEffect(const engine::Vec2&, int, bool) override {}
    void addBonusWithEffect(MergeBonusType, int, const engine::Vec2&, bool) override {}
    void addCollectEffect(const std::string&, int, const engine::Vec2&, const engine::Vec2&,
                          const std::function<void()>&, bool) override {}
    void addEffect(engine::Node*, bool) override {}
    void showTutorial() override {}
    void showTutorialArrow(const engine::Vec2&, pro::Direction, float) override {}
    void hideTutorialArrow() override {}
    void showTutorial_Play() override {}
    void showNewRegionDialogs(int, bool, int, bool, int) override {}
    void refreshSelf() override {}
};

/// Every test gets an empty writable directory and store, UTC, a clock at SATURDAY_NOON and no singletons.
class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir =
            std::filesystem::temp_directory_path() / ("hoofhaven-data-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::FileUtils::getInstance()->setWritablePath(dir.string());
        setenv("TZ", "UTC", 1);
        tzset();
        clock = SATURDAY_NOON;
        engine::setClock([this] { return clock; });
        engine::setFixedSeed(true, 77);
        pro::Math::randomize();
    }
    void TearDown() override {
        MergeGameSceneBase::_instance = nullptr;
        delete TaskManager::_instance;
        delete RewardManager::_instance;
        delete DailyAchievementManager::_instance;
        delete MergeGameData::_instance;
        delete GameData::_instance;
        engine::KeyValueStore::destroyInstance();
        engine::setClock(nullptr);
        engine::setFixedSeed(false);
        unsetenv("TZ");
        tzset();
        std::filesystem::remove_all(dir);
    }

    engine::KeyValueStore& store() { return *engine::KeyValueStore::getInstance(); }
    /// A player past the tutorial: the data as loaded from a store that says so.
    MergeGameData& playerPastTutorial() {
        store().setBoolForKey("fte", true);
        store().flush();
        return *MergeGameData::getInstance();
    }

    std::filesystem::path dir;
    int64_t clock = 0;
};

}  // namespace data_test
