// Every test runs without a display or a sound card; trouble that a test meets unasked (a missing asset,
// frame, node or text that it set no handler of its own for) fails it by name; and after each one the
// objects made during it and kept by nobody are given back, as a frame's end would. And the sources keep
// their layers: includes point down.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace {

struct AroundEachTest : ::testing::EmptyTestEventListener {
    // Before the fixture's set-up, which may install a handler of its own (the play driver does).
    void OnTestStart(const ::testing::TestInfo&) override {
        engine::setFailureHandler([](const std::string& what) { ADD_FAILURE() << "trouble: " << what; });
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        engine::setFailureHandler(nullptr);
        engine::drainAutoreleasePool();
    }
};

const bool registered = [] {
    // Unless the caller chose otherwise: an offscreen GLES surface and a silent sound device.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::UnitTest::GetInstance()->listeners().Append(new AroundEachTest);
    return true;
}();

namespace fs = std::filesystem;

/// The game's folders from the bottom up; folders of one layer may include each other.
const std::map<std::string, int> LAYERS = {
    {"engine", 0}, {"pro", 1},    {"Static", 1},  {"data", 2}, {"board", 3},
    {"items", 3},  {"scenes", 4}, {"dialogs", 4}, {"app", 5},
};

/// The one narrow header of a layer above that a lower folder's source file may include to call up.
const std::set<std::string> CALLS_UP = {"scenes/MergeGameSceneBase.h", "board/MergeBoardBase.h", "app/VellBridge.h"};

/// The libraries that only the engine (and the desktop host) may see.
const std::regex PLATFORM_LIBRARY(R"(^(SDL2?/|SDL[_.]|sqlite3|curl/))");

/// What is wrong with one include of a file in layer `layer` ("" when nothing is).
std::string misplaced(const std::string& include, int layer, bool header) {
    if (std::regex_search(include, PLATFORM_LIBRARY)) return layer > 0 ? "a platform library outside the engine" : "";
    auto folder = LAYERS.find(include.substr(0, include.find('/')));
    if (include.find('/') == std::string::npos || folder == LAYERS.end()) return "";
    if (folder->second <= layer) return "";
    if (layer == 0) return "the engine includes the game";
    if (!CALLS_UP.count(include)) return "an include of a layer above";
    return header ? "a call up from a header" : "";
}

std::string sourceRoot() { return fs::path(HOOFHAVEN_TEST_DATA).parent_path().parent_path().string(); }

TEST(Hygiene, IncludesPointDown) {
    // The rule itself, on a few includes of each kind.
    EXPECT_EQ(misplaced("data/MergeGameData.h", LAYERS.at("board"), true), "");
    EXPECT_EQ(misplaced("board/MergeBoardBase.h", LAYERS.at("data"), false), "");
    EXPECT_NE(misplaced("board/MergeBoardBase.h", LAYERS.at("data"), true), "");
    EXPECT_NE(misplaced("dialogs/GameDialog.h", LAYERS.at("items"), false), "");
    EXPECT_NE(misplaced("pro/Util.h", LAYERS.at("engine"), false), "");
    EXPECT_NE(misplaced("SDL2/SDL.h", LAYERS.at("pro"), false), "");
    EXPECT_EQ(misplaced("SDL2/SDL.h", LAYERS.at("engine"), false), "");

    const std::regex include(R"(^\s*#\s*include\s*[<"]([^">]+)[">])");
    const fs::path root = sourceRoot();
    int files = 0;
    for (const char* top : {"engine", "Classes"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const fs::path& path = entry.path();
            if (path.extension() != ".h" && path.extension() != ".cpp") continue;
            const fs::path relative = fs::relative(path, root / top);
            const std::string folder = std::string(top) == "engine" ? "engine" : relative.begin()->string();
            ASSERT_TRUE(LAYERS.count(folder)) << "a folder of no known layer: " << path;
            ++files;
            std::ifstream in(path);
            int number = 0;
            for (std::string line; std::getline(in, line);) {
                ++number;
                std::smatch m;
                if (!std::regex_search(line, m, include)) continue;
                const std::string why = misplaced(m[1], LAYERS.at(folder), path.extension() == ".h");
                EXPECT_EQ(why, "") << fs::relative(path, root).string() << ":" << number << ": " << m[1];
            }
        }
    }
    EXPECT_GT(files, 100) << "the sources were not found below " << root;
}

}  // namespace
