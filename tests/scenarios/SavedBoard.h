#pragma once
// The main island's saved board of a scenario's data directory, read and written as the game leaves it.

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace scenario {

/// The board state file of the data directory; not an object when there is none.
inline rapidjson::Document readState(const std::filesystem::path& data) {
    std::ifstream in(data / "state1.json");
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document doc;
    doc.Parse(text.str().c_str());
    return doc;
}

inline void writeState(const std::filesystem::path& data, const rapidjson::Document& doc) {
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    doc.Accept(writer);
    std::ofstream(data / "state1.json") << text.GetString();
}

}  // namespace scenario
