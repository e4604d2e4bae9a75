// Each prepared save launches in the real game, played in-process, and the island it opens on is the one
// the save describes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "Driver.h"
#include "PreparedSaves.h"
#include "board/MergeBoardBase.h"
#include "data/DailyAchievementManager.h"
#include "data/MergeGameData.h"
#include "data/MergeGameState.h"
#include "data/RewardManager.h"
#include "data/TaskManager.h"
#include "items/MergeItem.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

namespace fs = std::filesystem;

// Each test writes a save into its own directory, launches the game on it and then reads the live
// singletons. The save functions close their own managers and store before they return, so what
// the checks see is what the launched game loaded from disk. The checks have to run before
// TearDown stops the driver.
class PreparedSavesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart; tests within one process
        // share the name, so leftovers are cleared before and after each.
        dir = fs::temp_directory_path() / ("hoofhaven-saves-" + std::to_string(::getpid()));
        fs::remove_all(dir);
    }
    void TearDown() override {
        // The game stops before its data directory is removed from under it. The driver is null
        // when a test ended before launch created it.
        if (driver) driver->stop();
        driver.reset();
        fs::remove_all(dir);
    }

    /// Launches on the directory and plays the lines; each must succeed.
    void launch(const std::string& script) {
        // The clock starts a minute after the time of the save, 12:01 UTC, because a save may not
        // be launched before the moment it was made.
        driver = std::make_unique<play::Driver>(
            play::Settings{.dataDir = dir.string(), .now = saves::SAVED_AT + 60, .seed = 7, .java = false});
        std::string why;
        // A fatal assertion leaves only this function, not the calling test, which is why the
        // tests check board() for null straight afterwards.
        ASSERT_TRUE(driver->start(&why)) << why;
        std::istringstream lines(script);
        std::ostringstream out, errors;
        ASSERT_TRUE(driver->run(lines, out, errors)) << errors.str();
    }

    static MergeBoardBase* board() {
        return MergeGameSceneBase::_instance ? MergeGameSceneBase::_instance->getBoard() : nullptr;
    }
    // Needs a board: callers assert that board() is not null first. An empty cell gives a default
    // kind, so a missing item shows up as a failed comparison and not a crash.
    static MergeKind kindAt(pro::IntVec2 at) {
        MergeItem* item = board()->getItem(at);
        return item ? item->kind : MergeKind{};
    }

    /// The long-term goals and the day's achievements read back as a player's who opened the game today.
    static void expectGoalsAndDayOfAPlayer() {
        const RewardManager& goals = *RewardManager::getInstance();
        for (int i = 0; i < REWARD_GOAL_COUNT; ++i) {
            EXPECT_EQ(goals.tasks[i].target, gRewardTargetCounts[i]) << "goal " << i;
            EXPECT_EQ(goals.tasks[i].bonus, gRewardBonusDiamonds[i]) << "goal " << i;
        }
        const DailyAchievement& opened = DailyAchievementManager::getInstance()->achievements[DAILY_OPEN_GAME];
        // Opening the game has completed this achievement, but its reward is still there to be
        // claimed.
        EXPECT_EQ(opened.progress, opened.target);
        EXPECT_FALSE(opened.claimed);
    }

    fs::path dir;
    std::unique_ptr<play::Driver> driver;
};

// Goes in as a guest, lets loading finish and presses play. The waits give each screen time to
// appear before the next tap.
constexpr const char* TO_ISLAND = "wait 1\ntap btn_guestMode\nwait 1\nwait-loading\nwait 10\ntap btnPlay\nwait 4\n";

TEST_F(PreparedSavesTest, FreshOpensOnTheStoryOfANewGame) {
    saves::fresh(dir);
    // Only the empty directory needs the extra btn_ok tap; for the other two saves the Writer has
    // stored user_agree.
    launch(std::string("wait 1\ntap btn_ok\n") + TO_ISLAND);
    ASSERT_NE(board(), nullptr);
    EXPECT_EQ(MergeGameData::getInstance()->tutorialStep, 0);
    EXPECT_EQ(board()->getState()->region, 1);
    EXPECT_EQ(kindAt({55, 7}).type, ITEM_CAGE) << "the first animal waits in its cage";
    std::ostringstream tree;
    driver->execute("tree", tree);
    EXPECT_NE(tree.str().find("MergeStoryLayer"), std::string::npos) << tree.str();
}

TEST_F(PreparedSavesTest, MiddleOpensPastTheTutorialWithItsRegionsAndItems) {
    saves::middle(dir);
    launch(TO_ISLAND);
    ASSERT_NE(board(), nullptr);
    const MergeGameData& data = *MergeGameData::getInstance();
    // The save never sets the step itself: it follows from the fte key, stored before the player
    // data first loads.
    EXPECT_EQ(data.tutorialStep, TUTORIAL_ENDED);
    EXPECT_EQ(data.crownLevel, 6);
    EXPECT_EQ(data.topUnlockedAnimal, 1);
    // The cast holds only on the main island's board, which is where TO_ISLAND leads.
    auto* state = static_cast<MergeGameState1*>(board()->getState());
    EXPECT_EQ(state->region, saves::MIDDLE_REGIONS);
    EXPECT_TRUE(state->isRegionUnlocked(saves::MIDDLE_REGIONS));
    EXPECT_FALSE(state->isRegionUnlocked(saves::MIDDLE_REGIONS + 1));
    EXPECT_TRUE(board()->hasWitch());
    int level = 0, life = 0;
    ASSERT_TRUE(board()->getWitch(level, life));
    // The witch stands one region ahead at a level one below that region's number: with regions 1
    // to 4 open she is on region 5 at level 4.
    EXPECT_EQ(level, saves::MIDDLE_REGIONS);
    // The cell that holds the cage in a fresh game: freeing turns the cage into its animal in
    // place.
    EXPECT_EQ(kindAt({55, 7}).type, ITEM_ANIMAL);
    EXPECT_EQ(kindAt(saves::MIDDLE_CAGE).type, ITEM_CAGE);
    int producers = 0, houses = 0;
    board()->getUnlockedCellsAndItems(
        [&](MergeCell*, MergeItem* item) {
            // The item can be null, so it is tested before its kind is read; each match adds 1.
            producers += item && item->kind.type == ITEM_RESOURCE;
            houses += item && item->kind.type == ITEM_HOUSE;
            return false;
        },
        nullptr, nullptr);
    // Lower bounds, as the island has items of its own. The save places three producers but one
    // house, so the second house must already stand there.
    EXPECT_GE(producers, 3);
    EXPECT_GE(houses, 2);
    EXPECT_EQ(TaskManager::getInstance()->getValidTaskCount(), 3);
    expectGoalsAndDayOfAPlayer();
}

TEST_F(PreparedSavesTest, LateOpensWithTenAnimalsFreedAndTheEleventhAtHand) {
    saves::late(dir);
    launch(TO_ISLAND);
    ASSERT_NE(board(), nullptr);
    const MergeGameData& data = *MergeGameData::getInstance();
    EXPECT_EQ(data.tutorialStep, TUTORIAL_ENDED);
    EXPECT_EQ(data.topUnlockedAnimal, 10);
    auto* state = static_cast<MergeGameState1*>(board()->getState());
    EXPECT_EQ(state->region, saves::LATE_REGIONS);
    EXPECT_FALSE(state->isRegionUnlocked(31));
    EXPECT_TRUE(board()->hasWitch()) << "she guards region 31";
    int animals = 0, items = 0;
    board()->getUnlockedCellsAndItems(
        [&](MergeCell*, MergeItem* item) {
            animals += item && item->kind.type == ITEM_ANIMAL;
            items += item != nullptr;
            return false;
        },
        nullptr, nullptr);
    EXPECT_EQ(animals, 10);
    // The save fills about seven in ten empty cells from a fixed seed, so the count does not vary
    // from run to run.
    EXPECT_GT(items, 600);
    EXPECT_EQ(kindAt(saves::LATE_CAGE).type, ITEM_CAGE);
    EXPECT_EQ(kindAt(saves::LATE_CAGE).index, 11);
    EXPECT_EQ(kindAt(saves::LATE_KEY).type, ITEM_UNLOCK);
    EXPECT_EQ(kindAt(saves::LATE_KEY).level, unlockMaxLevelOf(11));
    // The save stores the score under the castle's index less one; here it is looked up by the
    // castle's cell.
    EXPECT_EQ(board()->getCastleScore(saves::LATE_CASTLE.x, saves::LATE_CASTLE.y), 40);
    expectGoalsAndDayOfAPlayer();
    std::ostringstream tree;
    driver->execute("tree", tree);
    EXPECT_NE(tree.str().find("btn_draon"), std::string::npos) << "the dragon event is open";

    // The key flies to the cage, which opens into the eleventh animal.
    std::ostringstream out;
    // Row then column, so LATE_KEY gives "tap-cell 18 16". The checks on the key's cell come
    // before this, since the tap uses the key up.
    ASSERT_EQ(
        driver->execute("tap-cell " + std::to_string(saves::LATE_KEY.x) + " " + std::to_string(saves::LATE_KEY.y), out),
        "");
    // The flight and the opening of the cage take game time, so the result is read only after a
    // wait.
    driver->execute("wait 5", out);
    EXPECT_EQ(kindAt(saves::LATE_CAGE).type, ITEM_ANIMAL);
    EXPECT_EQ(MergeGameData::getInstance()->topUnlockedAnimal, 11);
}

}  // namespace
