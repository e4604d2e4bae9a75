// With the disk full, the last good save stays and the game goes on; once there is room again, the next
// save works. A file size limit (RLIMIT_FSIZE, with SIGXFSZ ignored) makes every write of this process
// fail part way through, the board file's and the store's alike, as a full disk would.

#include <signal.h>
#include <sys/resource.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "data/MergeGameData.h"
#include "engine/storage/KeyValueStore.h"
#include "items/MergeItem.h"
#include "scenarios/ScenarioHelpers.h"
#include "scenarios/survive/SavedBoard.h"

namespace {

using scenario::fs::path;

/// Limits the size of every file this process writes until it goes out of scope.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        ::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
    sighandler_t previousHandler_ = SIG_DFL;
};

/// A movable item on a living cell and the nearest empty living cell to drag it to.
std::pair<pro::IntVec2, pro::IntVec2> moveOn(MergeBoardBase& board) {
    auto living = [&](int r, int c) { return board.getCell(r, c) && board.getCell(r, c)->isLiving(); };
    pro::IntVec2 from = pro::IntVec2::MINUS_ONE, to = pro::IntVec2::MINUS_ONE;
    for (int r = 0; r < MERGE_MAX_ROWS && from == pro::IntVec2::MINUS_ONE; ++r) {
        for (int c = 0; c < MERGE_MAX_COLS && from == pro::IntVec2::MINUS_ONE; ++c) {
            MergeItem* item = board.getItem(r, c);
            if (living(r, c) && item && item->isMovable()) from = {r, c};
        }
    }
    int nearest = INT_MAX;
    for (int r = 0; r < MERGE_MAX_ROWS; ++r) {
        for (int c = 0; c < MERGE_MAX_COLS; ++c) {
            int distance = std::abs(r - from.x) + 2 * std::abs(c - from.y);
            if (living(r, c) && !board.getItem(r, c) && distance < nearest) {
                nearest = distance;
                to = {r, c};
            }
        }
    }
    return {from, to};
}

std::string dragLine(const std::pair<pro::IntVec2, pro::IntVec2>& move) {
    return "drag " + scenario::cellArgs(move.first.x, move.first.y) + " " +
           scenario::cellArgs(move.second.x, move.second.y);
}

class DiskFullTest : public scenario::PlayScenarioTest {};

TEST_F(DiskFullTest, TheLastGoodSaveStaysAndTheNextSaveAfterRoomReturnsWorks) {
    path data = freshData("full", {});
    path file = data / "state1.json";
    std::ostringstream out;
    {
        play::Driver driver(play::Settings{.dataDir = data.string(), .now = clock, .seed = 3, .java = false});
        ASSERT_EQ(survive::startOnIsland(driver), "");
        ASSERT_EQ(driver.execute("wait 4", out), "");
        MergeBoardBase& board = *scenario::runningBoard();
        const std::string good = scenario::readText(file);
        ASSERT_FALSE(good.empty());
        std::ofstream(data / "good.json") << good;

        auto move = moveOn(board);
        ASSERT_NE(move.first, pro::IntVec2::MINUS_ONE);
        ASSERT_NE(move.second, pro::IntVec2::MINUS_ONE);
        int moved = board.getItemInfo(move.first.x, move.first.y).getNumber();
        {
            FileSizeLimit full(good.size() / 2);
            // A move and a pan: each saves the board, and every save fails half way.
            ASSERT_EQ(driver.execute(dragLine(move), out), "");
            ASSERT_EQ(driver.execute("touch down 360 700", out), "");
            ASSERT_EQ(driver.execute("touch move 200 500", out), "");
            ASSERT_EQ(driver.execute("touch up", out), "");
            // Energy comes back every two minutes, and each point is written to the store.
            ASSERT_EQ(driver.execute("wait 130", out), "");
        }
        // The game went on: the item stands where it was dragged to ...
        EXPECT_EQ(board.getItemInfo(move.second.x, move.second.y).getNumber(), moved);
        EXPECT_EQ(board.getItem(move.first), nullptr);
        // ... and the disk still holds the last good save, whole, with nothing left beside it.
        EXPECT_EQ(scenario::readText(file), good);
        EXPECT_FALSE(scenario::fs::exists(data / "state1.json.new"));

        // Room again: the next save, that of a pan, holds the move made while the disk was full.
        ASSERT_EQ(driver.execute("touch down 200 500", out), "");
        ASSERT_EQ(driver.execute("touch move 360 700", out), "");
        ASSERT_EQ(driver.execute("touch up", out), "");
        ASSERT_EQ(driver.execute("wait 1", out), "");
        EXPECT_EQ(survive::differenceFromFile(board, scenario::readState(data)), "");
        EXPECT_NE(survive::differenceFromFile(board, scenario::readJson(data / "good.json")), "");
        // The store, whose commits failed meanwhile, takes the next value that comes.
        int energy = MergeGameData::getInstance()->powerCount;
        ASSERT_EQ(driver.execute("wait 130", out), "");
        ASSERT_GT(MergeGameData::getInstance()->powerCount, energy);
        EXPECT_EQ(engine::KeyValueStore::getInstance()->getIntegerForKey("pow", -1),
                  MergeGameData::getInstance()->powerCount);
        driver.stop();
    }
    // And a new start finds the board as it was last saved, and a sound store.
    rapidjson::Document saved = scenario::readState(data);
    play::Driver driver(
        play::Settings{.dataDir = data.string(), .now = saved["lasttime"].GetInt64() - 60, .seed = 3, .java = false});
    ASSERT_EQ(survive::startOnIsland(driver), "");
    EXPECT_EQ(survive::differenceFromFile(*scenario::runningBoard(), saved), "");
    driver.stop();
    for (const auto& entry : scenario::fs::directory_iterator(data))
        EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
}

}  // namespace
