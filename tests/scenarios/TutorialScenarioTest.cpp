// Plays the first tutorial of a fresh install by touches alone, from the login screen through the opening
// story and the eighteen steps into free play, on a phone's screen, a tall one and a wide one; again with
// stray touches, drags and Back presses thrown in at every step; and once restarted in the middle, which
// starts the board afresh.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Driver.h"
#include "board/MergeBoard1.h"
#include "board/MergeCell.h"
#include "data/MergeGameData.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "items/MergeItem.h"
#include "scenarios/ScenarioHelpers.h"
#include "scenarios/autoplay/TutorialPlayer.h"
#include "scenes/MergeGameScene1.h"
#include "scenes/tutorial/HelpDialog.h"
#include "scenes/tutorial/MergeStoryLayer.h"
#include "scenes/tutorial/TutorialStep.h"

namespace {

namespace fs = std::filesystem;

constexpr int64_t LAUNCH_TIME = 1709985600;

struct Screen {
    int width, height;
};

std::string nameOf(const Screen& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

class TutorialScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("hoofhaven-tutorial-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        shots = scenario::binDir().parent_path() / "shots";
        fs::create_directories(shots);
    }
    void TearDown() override { fs::remove_all(root); }

    play::Settings settings(const std::string& name, const Screen& screen) const {
        return {.dataDir = (root / name).string(),
                .now = LAUNCH_TIME,
                .seed = 7,
                .width = screen.width,
                .height = screen.height};
    }

    fs::path root, shots;
};

/// The steps from 0 to the last, each once, as a frame shows them: one tap gathers every pumpkin, so the
/// step between the first pumpkin and the last (10) begins and ends inside that tap.
std::vector<int> everyStep() {
    std::vector<int> steps;
    for (int s = TUTORIAL_STORY; s <= TUTORIAL_OVER; ++s) {
        if (s != TUTORIAL_COLLECT + 1) steps.push_back(s);
    }
    return steps;
}

/// Free play: the step the game keeps, and nothing of the tutorial left on the island.
void expectFreePlay() {
    MergeGameData* data = MergeGameData::getInstance();
    EXPECT_EQ(data->tutorialStep, TUTORIAL_OVER);
    EXPECT_TRUE(data->firstTutorialEnded);
    EXPECT_TRUE(engine::KeyValueStore::getInstance()->getBoolForKey("fte")) << "the end is stored";
    auto* scene = dynamic_cast<MergeGameScene1*>(MergeGameSceneBase::_instance);
    ASSERT_NE(scene, nullptr);
    for (engine::Node* child : scene->getChildren())
        EXPECT_EQ(dynamic_cast<MergeStoryLayer*>(child), nullptr) << "the story is gone";
    EXPECT_TRUE(!scene->getTutorialArrow() || !scene->getTutorialArrow()->isVisible());
    auto* board = dynamic_cast<MergeBoard1*>(scene->getBoard());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(HelpDialog::_instance, nullptr);
    EXPECT_TRUE(!board->tutorialHand.get() || !board->tutorialHand.get()->isVisible());
    EXPECT_TRUE(!board->tutorialArrow.get() || !board->tutorialArrow.get()->isVisible());
    EXPECT_TRUE(board->guidance.allowedPositions.empty());
    EXPECT_EQ(board->guidance.designatedItem.get(), nullptr);
    EXPECT_EQ(scene->getRegisteredPopupCount(), 0);
}

/// In free play the play tool's drag carries a plant onto the very cell it aims at, a few columns away as a
/// player drags across the island, whatever the screen's shape.
void expectDragLandsOnItsCell(play::Driver& driver) {
    auto* scene = dynamic_cast<MergeGameScene1*>(MergeGameSceneBase::_instance);
    ASSERT_NE(scene, nullptr);
    MergeBoardBase* board = scene->getBoard();
    MergeItem* item = nullptr;
    pro::IntVec2 to{-1, -1};
    board->getUnlockedCellsAndItems(
        [&](MergeCell* cell, MergeItem* candidate) {
            const bool plant = candidate && (candidate->kind.type == ITEM_FLOWER || candidate->kind.type == ITEM_TREE);
            if (to.x >= 0 || !plant || !cell->isLiving()) return false;
            for (int dr : {0, 2, -2}) {
                for (int dc : {2, -2, 3, -3}) {
                    MergeCell* target = board->getCell(cell->row + dr, cell->col + dc);
                    if (to.x < 0 && target && target->isLiving() && !target->getItem()) {
                        item = candidate;
                        to = {target->row, target->col};
                    }
                }
            }
            return false;
        },
        nullptr, nullptr);
    ASSERT_NE(item, nullptr) << "no plant with a free cell a few columns away";
    std::ostringstream out;
    const std::string line = "drag " + scenario::cellArgs(item->row, item->col) + " " + scenario::cellArgs(to.x, to.y);
    EXPECT_EQ(driver.execute(line, out), "") << line;
    driver.frames(1);
    EXPECT_EQ(board->getItem(to), item) << line << " type " << item->kind.type << " now at " << item->row << " "
                                        << item->col << "\n"
                                        << out.str();
}

TEST_F(TutorialScenarioTest, AFreshInstallPlaysByTouchesThroughEveryStepIntoFreePlay) {
    for (Screen screen : {Screen{720, 1280}, Screen{720, 1560}, Screen{1280, 720}}) {
        SCOPED_TRACE(nameOf(screen));
        fs::path dir = shots / ("tutorial-" + nameOf(screen));
        fs::create_directories(dir);
        std::vector<int> steps;
        play::Driver driver(settings(nameOf(screen), screen));
        std::string why;
        ASSERT_TRUE(driver.start(&why)) << why;
        autoplay::TutorialPlay how;
        how.onStep = [&steps](int step) { steps.push_back(step); };
        how.shotDir = dir.string();
        std::ofstream log(dir / "moves.txt");
        how.log = &log;
        ASSERT_TRUE(autoplay::playTutorial(driver, &why, how)) << why;
        EXPECT_EQ(steps, everyStep());
        expectFreePlay();
        expectDragLandsOnItsCell(driver);
        driver.stop();
    }
}

TEST_F(TutorialScenarioTest, StrayTouchesDragsAndBackAtEveryStepDoNotStrandTheTutorial) {
    const Screen screen{720, 1280};
    fs::path dir = shots / "tutorial-strays";
    fs::create_directories(dir);
    std::vector<int> steps;
    play::Driver driver(settings("strays", screen));
    std::string why;
    ASSERT_TRUE(driver.start(&why)) << why;
    autoplay::TutorialPlay how;
    how.onStep = [&steps](int step) { steps.push_back(step); };
    how.straySeed = 2026;
    std::ofstream log(dir / "moves.txt");
    how.log = &log;
    ASSERT_TRUE(autoplay::playTutorial(driver, &why, how)) << why;
    EXPECT_EQ(steps, everyStep());
    expectFreePlay();
    driver.stop();
}

/// The alpaca of the tutorial still in its cage on the island.
bool alpacaCaged() {
    auto* scene = dynamic_cast<MergeGameScene1*>(MergeGameSceneBase::_instance);
    MergeBoardBase* board = scene ? scene->getBoard() : nullptr;
    if (!board) return false;
    return board->getUnlockedCellsAndItems(
               [](MergeCell*, MergeItem* item) {
                   return item && item->kind.type == ITEM_CAGE && item->kind.index == 1;
               },
               nullptr, nullptr) > 0;
}

TEST_F(TutorialScenarioTest, ARestartInTheMiddleStartsTheBoardAfreshAndPlaysOnToFreePlay) {
    const Screen screen{720, 1280};
    std::string why;
    {
        // Away in the middle: the alpaca freed and the first merges under way.
        play::Driver driver(settings("restart", screen));
        ASSERT_TRUE(driver.start(&why)) << why;
        autoplay::TutorialPlay how;
        how.stopAt = TUTORIAL_MERGE_TREES + 1;
        ASSERT_TRUE(autoplay::playTutorial(driver, &why, how)) << why;
        EXPECT_FALSE(alpacaCaged());
        driver.stop();
    }
    // Back again: the tutorial begins anew with the story, on the layout's board, the alpaca caged again.
    play::Driver driver(settings("restart", screen));
    ASSERT_TRUE(driver.start(&why)) << why;
    std::vector<int> steps;
    bool cagedAtFirstCard = false;
    autoplay::TutorialPlay how;
    how.onStep = [&](int step) {
        steps.push_back(step);
        if (step == TUTORIAL_HELP_MERGE) cagedAtFirstCard = alpacaCaged();
    };
    ASSERT_TRUE(autoplay::playTutorial(driver, &why, how)) << why;
    EXPECT_TRUE(cagedAtFirstCard);
    EXPECT_EQ(steps, everyStep());
    expectFreePlay();
    driver.stop();
}

}  // namespace
