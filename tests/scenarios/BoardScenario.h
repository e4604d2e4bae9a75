#pragma once
// What the scenarios that play board items share: the saved board of a data directory (read, changed and
// written back as the game will find it) and the screen boxes of the nodes a `tree` printed.

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "data/MergeKind.h"
#include "engine/core/Types.h"

namespace scenario {

/// The main island's saved board of a data directory; not an object when there is none.
inline rapidjson::Document readState(const std::filesystem::path& data) {
    std::ifstream in(data / "state1.json");
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document doc;
    doc.Parse(text.str().c_str());
    return doc;
}

inline void writeState(const std::filesystem::path& data, const rapidjson::Document& state) {
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    state.Accept(writer);
    std::ofstream(data / "state1.json") << text.GetString();
}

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

/// The screen box of the first node of that name (after the line holding `after`, when given) in a tree
/// dump; none when it isn't there.
inline std::optional<engine::Rect> boxOf(const std::string& tree, const std::string& name,
                                         const std::string& after = "") {
    size_t from = after.empty() ? 0 : tree.find(after);
    if (from == std::string::npos) return std::nullopt;
    std::regex line("\\n\\s*" + name + " \\[[^\\]]+\\][^\\n(]*\\((-?\\d+), (-?\\d+), (\\d+) x (\\d+)\\)");
    std::smatch m;
    std::string rest = tree.substr(from == 0 ? 0 : from - 1);
    if (!std::regex_search(rest, m, line)) return std::nullopt;
    return engine::Rect(std::stof(m[1]), std::stof(m[2]), std::stof(m[3]), std::stof(m[4]));
}

}  // namespace scenario
