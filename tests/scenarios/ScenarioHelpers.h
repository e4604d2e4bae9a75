#pragma once
// What several scenarios do beside playing: the launch to the island, reading and writing a state file,
// and finding a node's screen box in what `tree` printed.

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>

#include "engine/core/Types.h"
#include "scenarios/PlayScenario.h"

namespace scenario {

/// From the login to the island, offline, with the curtain open.
inline std::string launch() { return std::string(LOGIN_OFFLINE) + "wait-loading\nwait 10\ntap btnPlay\nwait 4\n"; }

inline rapidjson::Document readJson(const fs::path& file) {
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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
