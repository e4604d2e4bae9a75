#pragma once
// What every test of the game's data stands in: a writable directory of its own, UTC, a calendar clock
// the test moves by hand and a random seed it fixes; on leaving, the data singletons and the store go.
// And a game scene that answers the scene interface with nothing, for the tests to record what they need.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "data/DailyAchievementManager.h"
#include "data/MergeGameData.h"
#include "data/RewardManager.h"
#include "data/TaskManager.h"
#include "engine/core/Clock.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "pro/Math.h"
#include "scenes/MergeGameSceneBase.h"

namespace testing_support {

/// 2024-03-09 12:00:00 UTC, a Saturday.
constexpr int64_t SATURDAY_NOON = 1709985600;
constexpr int64_t DAY = 86400;

class Sandbox {
protected:
    /// An empty "hoofhaven-<kind>-<pid>-<test>" in the temporary directory as the writable directory, UTC,
    /// the clock at SATURDAY_NOON, and with a seed the random numbers of a repeatable game.
    void enterSandbox(const std::string& kind, std::optional<unsigned> seed = std::nullopt) {
        dir =
            std::filesystem::temp_directory_path() / ("hoofhaven-" + kind + "-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::FileUtils::getInstance()->setWritablePath(dir.string());
        setenv("TZ", "UTC", 1);
        tzset();
        clock = SATURDAY_NOON;
        engine::setClock([this] { return clock; });
        if (seed) {
            engine::setFixedSeed(true, *seed);
            pro::Math::randomize();
        }
    }
    /// Forgets the data singletons and closes the store, as a restart of the game would.
    static void forgetData() {
        delete TaskManager::_instance;
        delete RewardManager::_instance;
        delete DailyAchievementManager::_instance;
        delete MergeGameData::_instance;
        delete GameData::_instance;
        engine::KeyValueStore::destroyInstance();
    }
    /// Gives back the data singletons and the store, the clock, the seed and the directory.
    void leaveSandbox() {
        forgetData();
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

/// A game scene that has no board and answers each call of the scene interface with nothing.
class IdleScene : public MergeGameSceneBase {
public:
    MergeBoardBase* getBoard() override { return nullptr; }
    void onLanguageChanged() override {}
    engine::Vec2 getPowerPlusPosition() override { return {}; }
    engine::Vec2 getShopPosition() override { return {}; }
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
    void showTutorial() override {}
    void showNewRegionDialogs(int, bool, int, bool, int) override {}
    void refreshSelf() override {}
};

}  // namespace testing_support
