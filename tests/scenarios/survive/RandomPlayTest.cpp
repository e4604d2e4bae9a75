// Random play from a new install, a middle and a late game: taps on visible buttons and anywhere, drags
// between cells and anywhere, a second finger during a drag, Back, absences from a second to days, the
// clock set forward and back (across midnight and into a new week), and now and then a new launch on what
// was saved. Inputs follow each other after a short pause, as a player taps on while the board still moves.
// After every input the board's grid and item nodes agree and its wands add up; every few inputs, and at
// the end, the board also comes to rest within the settle time; and no launch meets a missing asset, node
// or text. Now and then the screen is drawn, so that the drawing runs under the sanitizers too. A failure
// names the save, the seed and the input, so that HOOFHAVEN_SURVIVE="save seed" plays that run alone, up
// to the input that broke.
//
// Short by default, a few thousand inputs a save; HOOFHAVEN_FULL=1 plays 1,000,000 in all.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "scenarios/ScenarioHelpers.h"
#include "scenarios/survive/RandomPlayer.h"
#include "scenarios/survive/Watchdog.h"

namespace {

namespace fs = std::filesystem;
using survive::RandomPlayer;

constexpr long SHORT_INPUTS = 2000;
constexpr long FULL_INPUTS = 1000000;

const std::vector<std::string> SAVES = {"fresh", "middle", "late"};

/// The parts of the inputs: the full size splits each save's share into parts with their own seeds, so
/// that shards of the test program can play them side by side (GTEST_TOTAL_SHARDS, GTEST_SHARD_INDEX).
constexpr int FULL_PARTS = 8;
int parts() { return scenario::fullSize() ? FULL_PARTS : 1; }

class RandomPlayTest : public ::testing::TestWithParam<std::tuple<std::string, int>> {};

/// A part of one save's share: HOOFHAVEN_SURVIVE="save seed [inputs]" plays that run alone.
TEST_P(RandomPlayTest, StaysWholeThroughRandomInput) {
    const auto& [save, part] = GetParam();
    const long share = scenario::fullSize() ? FULL_INPUTS / static_cast<long>(SAVES.size()) : SHORT_INPUTS;
    long inputs = share / parts() + (part < share % parts() ? 1 : 0);
    // Seeds 1, 2, 3 for the three saves, then on by the part.
    auto seed = static_cast<uint32_t>(1 + (std::find(SAVES.begin(), SAVES.end(), save) - SAVES.begin()) + 10 * part);
    if (const char* only = std::getenv("HOOFHAVEN_SURVIVE")) {
        std::istringstream words(only);
        std::string which;
        uint32_t wanted = 0;
        long count = 0;
        words >> which >> wanted >> count;
        if (which != save || part != 0) GTEST_SKIP() << "HOOFHAVEN_SURVIVE plays " << only;
        seed = wanted;
        if (count > 0) inputs = count;
    }
    fs::path dir = fs::temp_directory_path() /
                   ("hoofhaven-survive-" + save + "-" + std::to_string(part) + "-" + std::to_string(::getpid()));
    survive::Watchdog watchdog;
    const auto start = std::chrono::steady_clock::now();
    RandomPlayer player(save, seed, dir);
    // HOOFHAVEN_SURVIVE_BUDGET=S: each part plays for at most S seconds (a long run on a slow machine).
    if (const char* budget = std::getenv("HOOFHAVEN_SURVIVE_BUDGET")) player.budget = std::atol(budget);
    std::string broke = player.play(inputs, watchdog);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fs::remove_all(dir);
    std::printf(
        "random play on the %s save, seed %u: %ld inputs in %ld launches, %ld boards checked (%ld of the dragon "
        "event, %ld at rest), %ld merges, crown level %d with %d experience at the end, %.0f s\n",
        save.c_str(), seed, player.played, player.launches, player.boardChecks, player.dragonChecks, player.restChecks,
        player.merges, player.crownLevel, player.experience, seconds);
    EXPECT_EQ(broke, "");
    for (const std::string& what : player.trouble)
        ADD_FAILURE() << "the game reported trouble, " << what;
    EXPECT_GT(player.boardChecks, player.played / 4) << "the play hardly reached a board";
    EXPECT_GT(player.restChecks, player.played / RandomPlayer::REST_EVERY / 4)
        << "the play hardly saw the board at rest";
}

INSTANTIATE_TEST_SUITE_P(Saves, RandomPlayTest,
                         ::testing::Combine(::testing::ValuesIn(SAVES), ::testing::Range(0, parts())),
                         [](const ::testing::TestParamInfo<RandomPlayTest::ParamType>& info) {
                             return std::get<0>(info.param) + "_" + std::to_string(std::get<1>(info.param));
                         });

}  // namespace
