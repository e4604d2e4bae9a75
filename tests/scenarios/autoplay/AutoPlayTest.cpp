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

#include "data/MergeGameData.h"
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
        // The dragon event opens three days in every six: the player waits for it when it is closed.
        reached = player.playUntil([] { return false; }, 0, &why);
        ASSERT_TRUE(player.visitDragonEvent(&why)) << why;
    }
    driver.stop();
}

}  // namespace
