// The game played by the automatic player, by touches alone with the clock moved: from a fresh install
// through the login, the story and the tutorial to the goals of a new player; and from a late save to the
// eleventh animal and the region after it. No step may meet a missing asset, node or text.
//
// Short by default; HOOFHAVEN_FULL=1 plays to the whole goal.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/ItemLevelLimits.h"
#include "data/MergeBoardInfo.h"
#include "data/MergeGameData.h"
#include "data/MergeGameState.h"
#include "data/TaskManager.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "scenarios/autoplay/FreePlayer.h"
#include "tools/play/Driver.h"

#if __has_include("scenarios/autoplay/TutorialPlayer.h")
#include "scenarios/autoplay/TutorialPlayer.h"
#define HOOFHAVEN_TUTORIAL_PLAYER 1
#endif

namespace {

namespace fs = std::filesystem;

using autoplay::FreePlayer;

constexpr int64_t START = 1709985600;  // a noon in March
constexpr double DAY = 86400;

bool full() {
    const char* value = std::getenv("HOOFHAVEN_FULL");
    return value && std::string(value) == "1";
}

/// Writes keys into the store of a data directory, as the game will find it at launch.
void editStore(const fs::path& data, const std::function<void(engine::KeyValueStore&)>& edit) {
    auto* files = engine::FileUtils::getInstance();
    std::string before = files->getWritablePath();
    files->setWritablePath(data.string());
    edit(*engine::KeyValueStore::getInstance());
    engine::KeyValueStore::destroyInstance();
    files->setWritablePath(before);
}

/// A late game: ten animals freed where their cages stood, their keys used, every region up to 30 open and
/// awake, the witch guarding region 31 with little life left; the eleventh animal's keys lie in regions 27
/// to 29 as the map has them, its cage in region 29.
void writeLateSave(const fs::path& data, const fs::path& assets) {
    constexpr int LAST_OPEN = 30, FREED = 10, LEVEL = 20, WITCH_LIFE = 400;
    auto* files = engine::FileUtils::getInstance();
    std::string before = files->getWritablePath();
    files->setWritablePath(data.string());
    {
        std::ifstream in(assets / "merge/map/1.txt");
        MergeBoardInfo layout;
        layout.initWithText({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
        MergeGameState1 state;
        state.initWithInfo(1, layout);
        state.unlockedRegions.clear();
        for (int r = 1; r <= LAST_OPEN; ++r)
            state.unlockedRegions.add(r);
        state.region = LAST_OPEN;
        for (int r = 0; r < layout.rows; ++r) {
            for (int c = 0; c < layout.cols; ++c) {
                MergeCellInfo& cell = state.boardInfo.cellInfos[r][c];
                if (!cell.valid || cell.region > LAST_OPEN) continue;
                cell.active = true;
                MergeItemInfo& item = state.currentItems[r][c];
                if (item.type == ITEM_CAGE && item.index <= FREED) item = {ITEM_ANIMAL, item.index, 0, 0, 0};
                if (item.type == ITEM_UNLOCK && item.index <= FREED) item = {};
            }
        }
        state.animal = FREED;
        state.witchLevel = LAST_OPEN;
        state.witchLife = WITCH_LIFE;
        state.witchPosition = state.getRegionCenterPos(LAST_OPEN + 1);
        state.position = state.getRegionCenterPos(LAST_OPEN);
        ASSERT_TRUE(state.save());
    }
    auto* store = engine::KeyValueStore::getInstance();
    store->setBoolForKey("user_agree", true);
    store->setBoolForKey("fte", true);
    MergeGameData* d = MergeGameData::getInstance();
    d->setGameCrownLevel(LEVEL);
    d->setPowerCount(START_POWER);
    d->setGameGoldCount(2000);
    d->setGameDiamondCount(100);
    for (int i = 0; i < WANDS_WITH_TEMPORAL - 1; ++i)
        d->addStaticWand();
    for (int a = 1; a <= FREED; ++a) {
        d->onUnlockAnimal(a);
        d->setItemUnlockState({ITEM_ANIMAL, a, 0, 0, 0}, UNLOCK_SEEN);
        d->setItemUnlockState({ITEM_FOOD, a, 0, 0, 0}, UNLOCK_SEEN);
    }
    d->save();
    delete MergeGameData::_instance;
    engine::KeyValueStore::destroyInstance();
    files->setWritablePath(before);
}

class AutoPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("hoofhaven-autoplay-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        started = std::chrono::steady_clock::now();
    }
    void TearDown() override { fs::remove_all(root); }

    /// Launches the game on data and runs the script of a player's first touches.
    bool launch(play::Driver& driver, const std::string& script, std::string* why) {
        if (!driver.start(why)) return false;
        std::ostringstream out;
        for (std::istringstream lines(script); std::getline(lines, *why);) {
            std::string error = driver.execute(*why, out);
            if (!error.empty()) {
                *why += ": " + error;
                return false;
            }
        }
        why->clear();
        return true;
    }

    /// The figures of a run, for the report.
    void report(const char* what, const play::Driver& driver, const FreePlayer& player) const {
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("%s: %.0f s of game time (%.1f days), %d inputs, %.1f s wall time\n", what, driver.gameSeconds(),
                    driver.gameSeconds() / DAY, player.inputs(), wall);
        for (const std::string& line : player.trouble())
            std::printf("  %s\n", line.c_str());
    }

    fs::path root;
    std::chrono::steady_clock::time_point started;
};

constexpr const char* TO_ISLAND = "wait 1\ntap btn_guestMode\nwait 1\nwait-loading\nwait 10\ntap btnPlay\nwait 4\n";

TEST_F(AutoPlayTest, AFreshInstallPlaysToItsGoals) {
    const fs::path data = root / "fresh";
    fs::create_directories(data);
    const bool whole = full();
    std::string why;
#ifdef HOOFHAVEN_TUTORIAL_PLAYER
    play::Driver driver({.dataDir = data.string(), .now = START, .seed = 7});
    ASSERT_TRUE(driver.start(&why)) << why;
    ASSERT_TRUE(autoplay::playTutorial(driver, &why)) << why;
#else
    // A player past the tutorial: the game's own end of a skipped tutorial brings the witch in and stores
    // the tutorial as ended; the next launch is the first of free play.
    editStore(data, [](engine::KeyValueStore& store) {
        store.setBoolForKey("user_agree", true);
        store.setBoolForKey("tutorialskip1", true);
        store.setBoolForKey("tutorialskip", true);
    });
    {
        play::Driver first({.dataDir = data.string(), .now = START, .seed = 7});
        ASSERT_TRUE(launch(first, TO_ISLAND, &why)) << why;
        first.stop();
    }
    play::Driver driver({.dataDir = data.string(), .now = START + 60, .seed = 7});
    ASSERT_TRUE(launch(driver, TO_ISLAND, &why)) << why;
#endif
    FreePlayer player(driver);
    const int level = whole ? 9 : 3, animals = whole ? 3 : 1;
    bool reached = player.playUntil(
        [&] {
            return FreePlayer::level() >= level && FreePlayer::freedAnimals() >= animals &&
                   (!whole || FreePlayer::castleFinished());
        },
        (whole ? 60 : 3) * DAY, &why);
    report("fresh install", driver, player);
    if (!reached && std::getenv("FP_DEBUG")) {
        std::ostringstream out;
        driver.execute("tap-cell 34 8", out);
        driver.execute("wait 1", out);
        driver.execute("shot /tmp/fp_fail.png", out);
        driver.execute("tree", out);
        std::ofstream("/tmp/fp_tree.txt") << out.str();
    }
    ASSERT_TRUE(reached) << why << "\n" << FreePlayer::describe() << player.history();
    if (whole) {
        ASSERT_TRUE(player.visitDragonEvent(&why)) << why << "\n" << player.history();
        report("with the dragon event", driver, player);
    }
    for (const std::string& line : player.trouble())
        EXPECT_EQ(line.find("trouble:"), std::string::npos) << line;
    driver.stop();
}

TEST_F(AutoPlayTest, ALateSaveFreesTheEleventhAnimalAndOpensRegion31) {
    const fs::path data = root / "late";
    fs::create_directories(data);
    writeLateSave(data, fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets");
    std::string why;
    play::Driver driver({.dataDir = data.string(), .now = START, .seed = 11});
    ASSERT_TRUE(launch(driver, TO_ISLAND, &why)) << why;
    ASSERT_EQ(FreePlayer::freedAnimals(), 10) << FreePlayer::describe();
    FreePlayer player(driver);
    bool reached = player.playUntil([] { return FreePlayer::freedAnimals() >= 11 && FreePlayer::region() >= 31; },
                                    10 * DAY, &why);
    report("late save", driver, player);
    ASSERT_TRUE(reached) << why << "\n" << FreePlayer::describe() << player.history();
    for (const std::string& line : player.trouble())
        EXPECT_EQ(line.find("trouble:"), std::string::npos) << line;
    driver.stop();
}

}  // namespace
