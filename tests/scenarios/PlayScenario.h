#pragma once
// What the scenarios share: a store made the way a player past the tutorial has it, runs of the build's
// own play tool by script, and reading what its `tree` prints.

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
        fs::create_directories(root);
        realAssets = (binDir().parent_path() / "assets").string();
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

    /// Runs a script on the data with the build's play tool.
    Result play(const fs::path& data, const std::string& screen, const std::string& script) {
        fs::path file = root / "script.txt";
        std::ofstream(file) << script;
        // The offscreen drivers leave allocations behind when they unload; leak checks would only see those.
        // Every other check of a sanitized build stays on.
        return runCommand("ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
                          (binDir() / "hoofhaven-play").string() + "' --data '" + data.string() + "' --now " +
                          std::to_string(clock) + " --screen " + screen + (java ? "" : " --no-java") + " < '" +
                          file.string() + "'");
    }

    fs::path root, shots;
    std::string realAssets;
    /// The calendar time each run starts at, in seconds since the epoch; a test moves it on between runs.
    int64_t clock = 1709985600;
    /// Whether the game runs with its Java side, whose rewarded videos pay a moment after they are asked for.
    bool java = false;
};

}  // namespace scenario
