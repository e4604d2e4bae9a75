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
#include <string>

#include <rapidjson/document.h>

#include "scenarios/ScenarioHelpers.h"
#include "scenarios/autoplay/FreePlayer.h"
#include "scenarios/autoplay/TutorialPlayer.h"
#include "scenarios/saves/PreparedSaves.h"
#include "tools/play/Driver.h"

namespace {

namespace fs = std::filesystem;

using autoplay::FreePlayer;

constexpr int64_t START = 1709985600;  // a noon in March
constexpr double DAY = 86400;
/// What is left of the late save's witch: a few of its magic balls.
constexpr int WEAK_WITCH = 500;

/// The late save's witch guards region 31 with her whole life, which takes hundreds of top magic balls; this
/// player has lately worn her down to a few hits.
void weakenWitch(const fs::path& data, int life) {
    scenario::arrangeState(data, [life](rapidjson::Document& state) {
        ASSERT_TRUE(state.HasMember("wtlife"));
        state["wtlife"].SetInt(life);
    });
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
        std::istringstream lines(script);
        std::ostringstream out, errors;
        const bool ran = driver.run(lines, out, errors);
        *why = errors.str();
        return ran;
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

TEST_F(AutoPlayTest, AFreshInstallPlaysToItsGoals) {
    const fs::path data = root / "fresh";
    fs::create_directories(data);
    const bool whole = scenario::fullSize();
    std::string why;
    play::Driver driver({.dataDir = data.string(), .now = START, .seed = 7});
    ASSERT_TRUE(driver.start(&why)) << why;
    ASSERT_TRUE(autoplay::playTutorial(driver, &why)) << why;
    FreePlayer player(driver);
    const int level = whole ? 9 : 4, animals = whole ? 3 : 2;
    bool reached = player.playUntil(
        [&] {
            return FreePlayer::level() >= level && FreePlayer::freedAnimals() >= animals &&
                   (!whole || FreePlayer::castleFinished());
        },
        (whole ? 60 : 3) * DAY, &why);
    report("fresh install", driver, player);
    ASSERT_TRUE(reached) << why << "\n" << FreePlayer::describe() << player.history();
    if (whole) {
        ASSERT_TRUE(player.visitDragonEvent(&why)) << why << "\n" << player.history();
        report("with the dragon event", driver, player);
    }
    driver.stop();
    // Whatever move met it, and at the exit too.
    for (const std::string& what : driver.troubleSeen())
        ADD_FAILURE() << "the game reported trouble: " << what;
}

TEST_F(AutoPlayTest, ALateSaveFreesTheEleventhAnimalAndOpensRegion31) {
    const fs::path data = root / "late";
    fs::create_directories(data);
    saves::late(data);
    weakenWitch(data, WEAK_WITCH);
    std::string why;
    play::Driver driver({.dataDir = data.string(), .now = saves::SAVED_AT, .seed = 11});
    ASSERT_TRUE(launch(driver, scenario::launch(), &why)) << why;
    ASSERT_EQ(FreePlayer::freedAnimals(), 10) << FreePlayer::describe();
    FreePlayer player(driver);
    bool reached =
        player.playUntil([] { return FreePlayer::freedAnimals() >= 11 && FreePlayer::region() >= 31; }, 10 * DAY, &why);
    report("late save", driver, player);
    ASSERT_TRUE(reached) << why << "\n" << FreePlayer::describe() << player.history();
    driver.stop();
    // Whatever move met it, and at the exit too.
    for (const std::string& what : driver.troubleSeen())
        ADD_FAILURE() << "the game reported trouble: " << what;
}

}  // namespace
