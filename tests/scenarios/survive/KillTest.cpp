// Killed at any moment, the game starts again on the board as it was last saved. The real play tool plays
// a random script on a data directory of its own and is killed (SIGKILL) at a random moment; the game is
// then started again in this process, and the board it shows must be the board file that the kill left:
// a complete file, no region lost, no item missing or twice. Short: 10 kills; HOOFHAVEN_FULL=1: 500.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "scenarios/ScenarioHelpers.h"
#include "scenarios/survive/SavedBoard.h"

extern char** environ;

namespace {

using scenario::fs::path;
using Clock = std::chrono::steady_clock;

int killsWanted() { return scenario::fullSize() ? 500 : 10; }

constexpr int64_t START_TIME = 1709985600;
constexpr int RANDOM_COMMANDS = 60;

/// Cells a player can reach: valid, in an unlocked region of the saved board, with or without an item.
struct Reach {
    std::vector<pro::IntVec2> cells, items;
};

Reach reachOf(const rapidjson::Document& saved, const MergeBoardInfo& layout) {
    Reach reach;
    if (!saved.IsObject()) return reach;
    for (int r = 0; r < layout.rows; ++r) {
        for (int c = 0; c < layout.cols; ++c) {
            const MergeCellInfo& cell = layout.cellInfos[r][c];
            if (!cell.valid || !survive::contains(saved["unlocked"], cell.region)) continue;
            reach.cells.push_back({r, c});
            int item = saved["items"][r][c].GetInt();
            if (item == -1 ? layout.itemInfos[r][c].type != ITEM_NONE : item != 0) reach.items.push_back({r, c});
        }
    }
    return reach;
}

/// A random stretch of play after the launch: drags and taps on items, pans of the view, the Back key,
/// touches anywhere, waits and absences.
std::string randomPlay(std::mt19937& random, const Reach& reach) {
    auto pick = [&](const std::vector<pro::IntVec2>& from) { return from[random() % from.size()]; };
    auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::ostringstream script;
    for (int i = 0; i < RANDOM_COMMANDS; ++i) {
        int roll = between(0, 99);
        if (roll < 35 && !reach.items.empty()) {
            pro::IntVec2 from = pick(reach.items), to = pick(reach.cells);
            script << "drag " << scenario::cellArgs(from.x, from.y) << " " << scenario::cellArgs(to.x, to.y) << "\n";
        } else if (roll < 55 && !reach.items.empty()) {
            pro::IntVec2 at = pick(reach.items);
            script << "tap-cell " << scenario::cellArgs(at.x, at.y) << "\n";
        } else if (roll < 75) {
            // A pan saves the board on every frame that moves it.
            script << "touch down " << between(100, 620) << " " << between(300, 1000) << "\n"
                   << "touch move " << between(100, 620) << " " << between(300, 1000) << "\n"
                   << "touch up\n";
        } else if (roll < 85) {
            script << "wait " << between(1, 30) / 10.0 << "\n";
        } else if (roll < 90) {
            script << "back\n";
        } else if (roll < 95) {
            script << "away " << between(5, 900) << "\n";
        } else {
            script << "touch " << between(0, 720) << " " << between(0, 1280) << "\n";
        }
    }
    return script.str();
}

class KillTest : public scenario::PlayScenarioTest {
protected:
    /// Starts the play tool on the data with the script; its output goes to a file.
    pid_t spawnPlay(const path& data, int64_t now, const std::string& script) {
        path scriptFile = root / "kill-script.txt", log = root / "kill-output.txt";
        std::ofstream(scriptFile) << script;
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 0, scriptFile.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        std::string tool = (scenario::binDir() / "hoofhaven-play").string(), dir = data.string(),
                    clock = std::to_string(now);
        std::vector<char*> args = {tool.data(),  const_cast<char*>("--data"),    dir.data(), const_cast<char*>("--now"),
                                   clock.data(), const_cast<char*>("--no-java"), nullptr};
        pid_t pid = -1;
        int error = posix_spawn(&pid, tool.c_str(), &files, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        return error == 0 ? pid : -1;
    }

    std::string output() { return scenario::readText(root / "kill-output.txt"); }

    /// Starts the game here on the data and holds the board it shows against the file the last run left.
    /// The clock is set before the file's save, so that no time passes for the board's timers.
    void expectBoardAsSaved(const path& data, int round) {
        rapidjson::Document saved = scenario::readState(data);
        ASSERT_TRUE(saved.IsObject()) << "round " << round << ": the board file is damaged or missing";
        int64_t savedAt = saved["lasttime"].GetInt64();
        play::Driver driver(play::Settings{.dataDir = data.string(), .now = savedAt - 60, .seed = 7, .java = false});
        std::string why = survive::startOnIsland(driver);
        ASSERT_EQ(why, "") << "round " << round;
        EXPECT_EQ(survive::differenceFromFile(*scenario::runningBoard(), saved), "") << "round " << round;
        driver.stop();
        for (const auto& entry : scenario::fs::directory_iterator(data)) {
            EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos)
                << "round " << round << ": " << entry.path().filename() << " was set aside";
        }
    }
};

TEST_F(KillTest, EveryRestartLoadsTheBoardAsLastSaved) {
    // The offscreen drivers leave allocations behind when they unload (the children only).
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    path data = freshData("kills", {});
    MergeBoardInfo layout;
    layout.init("merge/map/1.txt");
    ASSERT_GT(layout.rows, 0);
    std::mt19937 random(20261230);
    int64_t clock = START_TIME;
    const std::string launch = scenario::launch();

    // Two runs that end in order tell how long a launch and a whole script take here.
    auto timed = [&](const std::string& script) {
        auto begin = Clock::now();
        pid_t pid = spawnPlay(data, clock, script);
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output();
        clock += 3600;
        return std::chrono::duration<double>(Clock::now() - begin).count();
    };
    double launchSeconds = timed(launch);
    double wholeSeconds = timed(launch + randomPlay(random, reachOf(scenario::readState(data), layout)));
    ASSERT_NO_FATAL_FAILURE(expectBoardAsSaved(data, 0));
    std::printf("a launch takes %.1f s here, a whole run %.1f s\n", launchSeconds, wholeSeconds);

    const int wanted = killsWanted();
    int kills = 0, round = 0, ended = 0, insideSave = 0;
    while (kills < wanted && round < wanted * 3) {
        ++round;
        rapidjson::Document saved = scenario::readState(data);
        clock = std::max(clock, saved["lasttime"].GetInt64()) + 60;
        pid_t pid = spawnPlay(data, clock, launch + randomPlay(random, reachOf(saved, layout)));
        ASSERT_GT(pid, 0);
        // Mostly while it plays; now and then during the launch.
        double from = random() % 5 == 0 ? 0 : launchSeconds * 0.8;
        double at = std::uniform_real_distribution<double>(from, wholeSeconds)(random);
        std::this_thread::sleep_for(std::chrono::duration<double>(at));
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == 0) {
            ::kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            ++kills;
            // A save under way leaves its new file beside the old one, which the next save replaces.
            insideSave += scenario::fs::exists(data / "state1.json.new") ? 1 : 0;
        } else {
            // This machine plays faster now than when it was timed: the kills come sooner from here on.
            ++ended;
            wholeSeconds *= 0.8;
            launchSeconds = std::min(launchSeconds, wholeSeconds * 0.5);
        }
        std::string out = output();
        ASSERT_FALSE(WIFSIGNALED(status) && WTERMSIG(status) != SIGKILL) << "round " << round << " crashed:\n" << out;
        ASSERT_EQ(out.find("Sanitizer"), std::string::npos) << out;
        ASSERT_EQ(out.find("runtime error:"), std::string::npos) << out;
        ASSERT_NO_FATAL_FAILURE(expectBoardAsSaved(data, round));
    }
    EXPECT_EQ(kills, wanted) << ended << " of " << round << " runs ended before their kill";
    std::printf("%d kills in %d runs, %d of them inside a save\n", kills, round, insideSave);
}

}  // namespace
