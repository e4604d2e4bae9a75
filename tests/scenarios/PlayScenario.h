#pragma once
// What the scenarios share: a copy of the play tool with its assets, a store made the way a player past
// the tutorial has it, runs of the tool by script, and reading what its `tree` prints.
//
// The play tool runs from a copy of the build whose assets are links to the real ones, so that layouts
// still being drawn elsewhere can stand in as plain nodes; once one is built its absence is loud again.

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "data/MergeGameData.h"
#include "data/TaskManager.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"

namespace scenario {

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

/// The trees a run printed, in order: each begins with the running scene's own line.
inline std::vector<std::string> trees(const std::string& output, const std::string& scene = "MergeGameScene1") {
    std::vector<std::string> out;
    std::string head = "\n" + scene + " [";
    for (size_t at = output.find(head); at != std::string::npos;) {
        size_t next = output.find(head, at + 1);
        out.push_back(output.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1));
        at = next;
    }
    return out;
}

/// From the login scene to the splash: offline, as a guest.
constexpr const char* LOGIN_OFFLINE = "wait 1\ntap btn_guestMode\nwait 1\n";

/// The text of the first Text node `name` printed after the line holding `after` ("" when there is none).
inline std::string textIn(const std::string& tree, const std::string& after, const std::string& name) {
    size_t from = tree.find(after);
    if (from == std::string::npos) return {};
    std::string head = " " + name + " [Text] \"";
    size_t at = tree.find(head, from);
    if (at == std::string::npos) return {};
    at += head.size();
    return tree.substr(at, tree.find('"', at) - at);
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

    /// A player who has ended the tutorial, as the store holds it, with these tasks running.
    fs::path freshData(const std::string& name, const std::vector<MergeTask>& running) {
        fs::path data = root / ("data-" + name);
        fs::create_directories(data);
        auto* files = engine::FileUtils::getInstance();
        std::string before = files->getWritablePath();
        files->setWritablePath(data.string());
        engine::KeyValueStore::getInstance()->setBoolForKey("fte", true);
        // The privacy notice was accepted on an earlier start.
        engine::KeyValueStore::getInstance()->setBoolForKey("user_agree", true);
        TaskManager* tasks = TaskManager::getInstance();
        for (const MergeTask& task : running)
            tasks->generateNewTask(task);
        tasks->save();
        delete TaskManager::_instance;
        delete MergeGameData::_instance;
        engine::KeyValueStore::destroyInstance();
        files->setWritablePath(before);
        return data;
    }

    /// Runs a script on the data; layouts missing from the build where others are still drawing get a
    /// stand-in and the run starts again from the data as it was, so that only real trouble remains.
    Result play(const fs::path& data, const std::string& screen, const std::string& script) {
        fs::path file = root / "script.txt";
        std::ofstream(file) << script;
        fs::path before = root / "data-before";
        fs::remove_all(before);
        fs::copy(data, before, fs::copy_options::recursive);
        Result r;
        for (int attempt = 0; attempt < 8; ++attempt) {
            if (attempt > 0) {
                fs::remove_all(data);
                fs::copy(before, data, fs::copy_options::recursive);
            }
            // The offscreen drivers leave allocations behind when they unload; leak checks would only
            // see those. Every other check of a sanitized build stays on.
            r = runCommand("ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
                           (root / "bin" / "hoofhaven-play").string() + "' --data '" + data.string() + "' --now " +
                           std::to_string(clock) + " --screen " + screen + " < '" + file.string() + "'");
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
    /// The calendar time each run starts at, in seconds since the epoch; a test moves it on between runs.
    int64_t clock = 1709985600;
};

}  // namespace scenario
