// The game started a second time in the same process (an activity made again while the library stays
// loaded) takes touches on the island as the first start did: what the first start kept of its GL context
// (sprite sheets, glyph pages, skeletons, the hit tests' target) went with it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "Driver.h"
#include "board/MergeBoardBase.h"
#include "items/MergeItem.h"
#include "scenarios/saves/PreparedSaves.h"
#include "scenarios/survive/InProcessPlay.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

namespace fs = std::filesystem;

/// Launches on the data, goes to the island and merges the three saplings of the first region; the
/// number of items the merge took away (three saplings give one plant: 2).
int launchAndMerge(const fs::path& dir) {
    play::Driver driver(play::Settings{.dataDir = dir.string(), .now = saves::SAVED_AT + 60, .java = false});
    std::string why;
    EXPECT_TRUE(driver.start(&why)) << why;
    std::ostringstream out;
    for (const char* line :
         {"wait 1", "tap btn_guestMode", "wait 1", "wait-loading", "wait 10", "tap btnPlay", "wait 4"}) {
        EXPECT_EQ(driver.execute(line, out), "") << line;
    }
    MergeBoardBase* board = MergeGameSceneBase::_instance ? MergeGameSceneBase::_instance->getBoard() : nullptr;
    if (!board) return -1;
    auto items = [board] {
        int n = 0;
        for (int r = 0; r < board->rows; ++r) {
            for (int c = 0; c < board->cols; ++c)
                n += board->itemGrid[r][c] != nullptr;
        }
        return n;
    };
    const int before = items();
    EXPECT_EQ(driver.execute("drag 58 6 57 6", out), "");
    driver.execute("wait 2", out);
    const int merged = before - items();
    driver.stop();
    return merged;
}

TEST(RelaunchTest, ASecondStartInTheSameProcessTakesTouchesOnTheIsland) {
    survive::keepGraphicsDriversLoaded();
    const fs::path root = fs::temp_directory_path() / ("hoofhaven-relaunch-" + std::to_string(::getpid()));
    fs::remove_all(root);
    // The first start plays a later game, so the second makes its GL objects in another order.
    saves::late(root / "first");
    saves::middle(root / "second");
    EXPECT_GE(launchAndMerge(root / "first"), 0);
    EXPECT_EQ(launchAndMerge(root / "second"), 2) << "the second start's touches missed what it drew";
    fs::remove_all(root);
}

}  // namespace
