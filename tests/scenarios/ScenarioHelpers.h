#pragma once
// What several scenarios do beside playing: the launch to the island, reading and writing a state file and
// the saved board's cells, and finding a node's screen box in what `tree` printed.

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "data/MergeKind.h"
#include "engine/core/Types.h"
#include "scenarios/PlayScenario.h"
#include "scenes/MergeGameSceneBase.h"

namespace scenario {

/// Whether the big checks run at full size (HOOFHAVEN_FULL=1) rather than short.
inline bool fullSize() {
    const char* value = std::getenv("HOOFHAVEN_FULL");
    return value && std::string(value) == "1";
}

/// The board of the game scene running in this process, once its scene is built; null before.
inline MergeBoardBase* runningBoard() {
    MergeGameSceneBase* scene = MergeGameSceneBase::_instance;
    return scene ? scene->getBoard() : nullptr;
}

/// Reads or changes the key-value store of a data directory, as the game finds it at launch.
inline void editStore(const fs::path& data, const std::function<void(engine::KeyValueStore&)>& edit) {
    auto* files = engine::FileUtils::getInstance();
    std::string before = files->getWritablePath();
    files->setWritablePath(data.string());
    edit(*engine::KeyValueStore::getInstance());
    engine::KeyValueStore::destroyInstance();
    files->setWritablePath(before);
}

/// An integer of the key-value store of a data directory; -1 when it holds none.
inline int storedInteger(const fs::path& data, const char* key) {
    int value = -1;
    editStore(data, [&](engine::KeyValueStore& store) { value = store.getIntegerForKey(key, -1); });
    return value;
}

/// "ROW COL", as the play tool's cell commands take them.
inline std::string cellArgs(int row, int col) { return std::to_string(row) + " " + std::to_string(col); }

/// From the login to the island, offline, with the curtain open.
inline std::string launch() { return std::string(LOGIN_OFFLINE) + "wait-loading\nwait 10\ntap btnPlay\nwait 4\n"; }

inline std::string readText(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline rapidjson::Document readJson(const fs::path& file) {
    std::string text = readText(file);
    rapidjson::Document doc;
    doc.Parse(text.c_str());
    return doc;
}

inline void writeJson(const fs::path& file, const rapidjson::Document& doc) {
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> writer(out);
    doc.Accept(writer);
    std::ofstream(file) << out.GetString();
}

/// The main island's saved board of a data directory (not an object when it is missing or broken), and the
/// same written back, as a test changes it between two runs.
inline rapidjson::Document readState(const fs::path& data) { return readJson(data / "state1.json"); }
inline void writeState(const fs::path& data, const rapidjson::Document& doc) { writeJson(data / "state1.json", doc); }

/// The saved kind of a cell (type, index, level, extra, and its saved time); the layout's own item (-1)
/// reads as none.
inline MergeKind savedKind(const rapidjson::Document& state, int row, int col) {
    int n = state["items"][row][col].GetInt();
    if (n == -1) return {};
    auto u = static_cast<uint32_t>(n);
    MergeKind k{static_cast<int32_t>(u & 0xFF), static_cast<int32_t>(u >> 8 & 0xFF),
                static_cast<int32_t>(u >> 16 & 0xFF), static_cast<int32_t>(u >> 24), 0};
    if (state.HasMember("times2")) {
        const auto& times = state["times2"];
        for (unsigned i = 0; i + 2 < times.Size(); i += 3) {
            if (times[i].GetInt() == row && times[i + 1].GetInt() == col) k.time = times[i + 2].GetInt();
        }
    }
    return k;
}

/// Puts a kind with its time on a cell of a saved board.
inline void setSavedKind(rapidjson::Document& state, int row, int col, const MergeKind& k) {
    state["items"][row][col].SetInt(packItemNumber(k));
    if (!state.HasMember("times2"))
        state.AddMember("times2", rapidjson::Value(rapidjson::kArrayType), state.GetAllocator());
    auto& times = state["times2"];
    for (unsigned i = 0; i + 2 < times.Size(); i += 3) {
        if (times[i].GetInt() == row && times[i + 1].GetInt() == col) {
            times[i + 2].SetInt(k.time);
            return;
        }
    }
    for (int v : {row, col, static_cast<int>(k.time)})
        times.PushBack(v, state.GetAllocator());
}

/// The top bar's counters in the order of the bar, and the number one of them shows in a tree dump.
enum TopBarCounter { COUNTER_LEVEL, COUNTER_ENERGY, COUNTER_GOLD, COUNTER_DIAMONDS };
inline std::string topBarCounter(const std::string& tree, TopBarCounter which) {
    size_t at = tree.find("TopBar [");
    for (int i = 0; i <= which && at != std::string::npos; ++i)
        at = tree.find(" lbl_cnt [Text] \"", at + 1);
    if (at == std::string::npos) return {};
    at = tree.find('"', at) + 1;
    return tree.substr(at, tree.find('"', at) - at);
}

/// Changes the main island's saved board of a data directory, which a first run has left there.
inline void arrangeState(const fs::path& data, const std::function<void(rapidjson::Document&)>& edit) {
    rapidjson::Document state = readState(data);
    const bool saved = state.IsObject() && state.HasMember("items");
    EXPECT_TRUE(saved) << "no saved board in " << data;
    if (!saved) return;
    edit(state);
    writeState(data, state);
}

/// The screen box of the first node of that name in a tree dump, after the line holding `after` when it is
/// given; none when it isn't there.
inline std::optional<engine::Rect> boxOf(const std::string& tree, const std::string& name,
                                         const std::string& after = "") {
    size_t from = after.empty() ? 0 : tree.find(after);
    if (from == std::string::npos) return std::nullopt;
    std::regex line("\\n\\s*" + name + " \\[[^\\]]+\\][^\\n(]*\\((-?\\d+), (-?\\d+), (\\d+) x (\\d+)\\)");
    std::smatch m;
    const std::string rest = tree.substr(from);
    if (!std::regex_search(rest, m, line)) return std::nullopt;
    return engine::Rect(std::stof(m[1]), std::stof(m[2]), std::stof(m[3]), std::stof(m[4]));
}

}  // namespace scenario
