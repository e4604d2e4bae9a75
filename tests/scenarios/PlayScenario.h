#pragma once
// What the scenario tests share: a copy of the build whose assets are links to the real ones, fresh
// player data, and hoofhaven-play runs of a script with their output and exit status.
//
// Layouts still being drawn elsewhere can stand in as plain nodes; once one is built its absence is loud
// again.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>

#include "data/MergeGameData.h"
#include "data/TaskManager.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"

namespace play_scenario {

namespace fs = std::filesystem;

inline fs::path binDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

struct Result {
    int status = -1;
    std::string output;
};

inline Result runCommand(const std::string& command) {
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
inline bool mayStandIn(const std::string& layout) {
    for (const char* folder : {"merge/items/", "merge/additive/", "merge/effects/"}) {
        if (layout.rfind(folder, 0) == 0) return true;
    }
    return false;
}

class PlayScenarioTest : public ::testing::Test {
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

    /// Changes the key-value store of a data directory, as the game would find it at launch.
    static void editStore(const fs::path& data, const std::function<void(engine::KeyValueStore&)>& edit) {
        auto* files = engine::FileUtils::getInstance();
        std::string before = files->getWritablePath();
        files->setWritablePath(data.string());
        edit(*engine::KeyValueStore::getInstance());
        delete TaskManager::_instance;
        delete MergeGameData::_instance;
        engine::KeyValueStore::destroyInstance();
        files->setWritablePath(before);
    }

    /// A player who has ended the tutorial, as the store holds it.
    fs::path freshData(const std::string& name) {
        fs::path data = root / ("data-" + name);
        fs::create_directories(data);
        editStore(data, [](engine::KeyValueStore& store) {
            store.setBoolForKey("fte", true);
            // Two tasks running, as a player past the tutorial has them.
            TaskManager* tasks = TaskManager::getInstance();
            tasks->generateNewTask(MergeTask(TASK_MERGE_OBJECTS, {}, 3));
            tasks->generateNewTask(MergeTask(TASK_COLLECT_GOLD, {}, 20));
            tasks->save();
        });
        return data;
    }

    /// Runs a script on the island's board as its layout starts it, or, when state is given, on that saved
    /// board. Layouts missing from the build where others are still drawing get a stand-in and the run
    /// starts again, so that only real trouble remains.
    Result play(const fs::path& data, const std::string& screen, const std::string& script,
                const std::string& state = "") {
        fs::path file = root / "script.txt";
        std::ofstream(file) << script;
        Result r;
        for (int attempt = 0; attempt < 8; ++attempt) {
            fs::remove_all(data / "state1.json");
            if (!state.empty()) std::ofstream(data / "state1.json") << state;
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

}  // namespace play_scenario
