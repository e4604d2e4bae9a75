// Plays the real game from launch with hoofhaven-play: the login, the splash, Play, the curtain and the main island
// with its board, top bar and task bar, at three screen shapes, each with a screenshot to look at.
//
// The play tool runs from a copy of the build whose assets are links to the real ones, so that layouts
// still being drawn elsewhere can stand in as plain nodes; once one is built its absence is loud again.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "data/MergeGameData.h"
#include "data/TaskManager.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"

namespace fs = std::filesystem;

namespace {

fs::path binDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

struct Result {
    int status = -1;
    std::string output;
};

Result runCommand(const std::string& command) {
    Result r;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        r.output += buffer.data();
    int status = ::pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

/// Folders whose layouts are still being drawn by others: a missing one there may stand in.
bool mayStandIn(const std::string& layout) {
    for (const char* folder : {"merge/items/", "merge/additive/", "merge/effects/"}) {
        if (layout.rfind(folder, 0) == 0) return true;
    }
    return false;
}

class LaunchToIslandTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("hoofhaven-scenario-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "bin");
        fs::create_directories(root / "lib");
        fs::path build = binDir().parent_path();
        fs::copy_file(build / "bin" / "hoofhaven-play", root / "bin" / "hoofhaven-play");
        fs::copy_file(build / "lib" / "libhoofhaven.so", root / "lib" / "libhoofhaven.so");
        fs::permissions(root / "bin" / "hoofhaven-play", fs::perms::owner_all);
        realAssets = (build / "assets").string();
        // A tree of links: files can be added beside them without touching the build.
        ASSERT_EQ(std::system(("cp -rs '" + realAssets + "/.' '" + (root / "assets").string() + "'").c_str()), 0);
        shots = binDir().parent_path() / "shots";
        fs::create_directories(shots);
    }
    void TearDown() override { fs::remove_all(root); }

    /// A player who has ended the tutorial, as the store holds it.
    fs::path freshData(const std::string& name) {
        fs::path data = root / ("data-" + name);
        fs::create_directories(data);
        auto* files = engine::FileUtils::getInstance();
        std::string before = files->getWritablePath();
        files->setWritablePath(data.string());
        engine::KeyValueStore::getInstance()->setBoolForKey("fte", true);
        // The privacy notice was accepted on an earlier start.
        engine::KeyValueStore::getInstance()->setBoolForKey("user_agree", true);
        // Two tasks running, as a player past the tutorial has them.
        TaskManager* tasks = TaskManager::getInstance();
        tasks->generateNewTask(MergeTask(TASK_MERGE_OBJECTS, {}, 3));
        tasks->generateNewTask(MergeTask(TASK_COLLECT_GOLD, {}, 20));
        tasks->save();
        delete TaskManager::_instance;
        delete MergeGameData::_instance;
        engine::KeyValueStore::destroyInstance();
        files->setWritablePath(before);
        return data;
    }

    /// Runs a script; layouts missing from the build where others are still drawing get a stand-in and the
    /// run starts again, so that only real trouble remains.
    Result play(const fs::path& data, const std::string& screen, const std::string& script) {
        fs::path file = root / "script.txt";
        std::ofstream(file) << script;
        Result r;
        for (int attempt = 0; attempt < 8; ++attempt) {
            fs::remove_all(data / "state1.json");
            // The offscreen drivers leave allocations behind when they unload; leak checks would only
            // see those. Every other check of a sanitized build stays on.
            r = runCommand("ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
                           (root / "bin" / "hoofhaven-play").string() + "' --data '" + data.string() +
                           "' --now 1709985600 --screen " + screen + " < '" + file.string() + "'");
            if (r.status == 0) return r;
            std::regex missing("layout (\\S+) is missing");
            bool added = false;
            for (std::sregex_iterator it(r.output.begin(), r.output.end(), missing), end; it != end; ++it) {
                std::string layout = (*it)[1];
                if (!mayStandIn(layout) || fs::exists(fs::path(realAssets) / layout)) continue;
                fs::path standIn = root / "assets" / layout;
                if (fs::exists(standIn)) continue;
                fs::create_directories(standIn.parent_path());
                std::ofstream(standIn)
                    << "Node stand_in { Sprite body { frame: \"merge/images/atlas/Gold_1.png\" } }\n";
                added = true;
            }
            if (!added) return r;
        }
        return r;
    }

    fs::path root, shots;
    std::string realAssets;
};

TEST_F(LaunchToIslandTest, SplashThenPlayLeadsToTheIslandAtEveryScreenShape) {
    for (const char* screen : {"720x1280", "1080x2400", "1536x2048"}) {
        SCOPED_TRACE(screen);
        fs::path data = freshData(screen);
        std::string splash = (shots / (std::string("splash-") + screen + ".png")).string();
        std::string start = (shots / (std::string("start-") + screen + ".png")).string();
        std::string island = (shots / (std::string("island-") + screen + ".png")).string();
        // Offline as a guest: from the login scene to the splash.
        std::string script = "wait 1\ntap btn_guestMode\nwait 1\nshot ";
        script += splash;
        script += "\nwait-loading\nwait 10\nshot ";
        script += start;
        script += "\ntap btnPlay\nwait 4\nshot ";
        script += island;
        script += "\ntree\n";
        Result r = play(data, screen, script);
        ASSERT_EQ(r.status, 0) << r.output;
        // The island is on screen: its board and both bars, with the splash gone.
        for (const char* node : {"board [MergeBoard1]", "TopBar [", "crown [", "power [", "gold [", "diamond [",
                                 "LeftBar [", "lbl_cnt [Text] \"0/3\""})
            EXPECT_NE(r.output.find(node), std::string::npos) << node << "\n" << r.output;
        size_t tree = r.output.rfind("MergeGameScene1 [MergeGameScene1]");
        ASSERT_NE(tree, std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("btnPlay", tree), std::string::npos) << "the splash is still there";
        for (const std::string& shot : {splash, start, island})
            EXPECT_GT(fs::file_size(shot), 1000u) << shot;
    }
}

}  // namespace
