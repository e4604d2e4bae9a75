#pragma once
// What the survival checks share: a game started in this process on a data directory, brought to the
// island, and the board it shows held against a saved board file.

#include <rapidjson/document.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>

#include "Driver.h"
#include "board/MergeBoardBase.h"
#include "board/MergeCell.h"
#include "data/MergeGameState.h"
#include "scenarios/ScenarioHelpers.h"
#include "scenes/MergeGameSceneBase.h"

namespace survive {

/// Launches the game in this process and plays to the first frame of the island: offline, as a guest.
/// Empty on success, else what went wrong. The board's timers have had one frame at most.
inline std::string startOnIsland(play::Driver& driver) {
    std::string why;
    if (!driver.start(&why)) return "the game did not start: " + why;
    std::ostringstream out;
    for (const char* line : {"wait 1", "tap btn_guestMode", "wait 1", "wait-loading", "wait 10", "tap btnPlay"}) {
        why = driver.execute(line, out);
        if (!why.empty()) return std::string(line) + ": " + why;
    }
    constexpr int PATIENCE_FRAMES = 600;
    for (int i = 0; i < PATIENCE_FRAMES && !scenario::runningBoard(); ++i)
        driver.frames(1.f / 60);
    return scenario::runningBoard() ? "" : "the island never came";
}

inline bool contains(const rapidjson::Value& list, int value) {
    return std::any_of(list.Begin(), list.End(), [value](const rapidjson::Value& v) { return v.GetInt() == value; });
}

/// The board against a board file written by the game: the unlocked regions and the clouds over the rest,
/// every cell's item (type, index, level and extra; the layout's item where the file says -1 or the region
/// is locked), and the bubbles with their contents. Empty when they agree, else the first difference.
inline std::string differenceFromFile(MergeBoardBase& board, const rapidjson::Document& file) {
    if (!file.IsObject() || !file.HasMember("unlocked") || !file.HasMember("items")) return "the file is damaged";
    MergeGameStateBase* state = board.getState();
    const rapidjson::Value& unlocked = file["unlocked"];
    std::ostringstream why;
    if (static_cast<int>(unlocked.Size()) != state->unlockedRegions.count) {
        why << "the board has " << state->unlockedRegions.count << " regions unlocked, the file " << unlocked.Size();
        return why.str();
    }
    for (int region : state->unlockedRegions) {
        if (!contains(unlocked, region)) return "region " + std::to_string(region) + " is unlocked only on the board";
    }
    const MergeBoardInfo& layout = state->boardInfo;
    for (int r = 0; r < layout.rows; ++r) {
        for (int c = 0; c < layout.cols; ++c) {
            const MergeCellInfo& info = layout.cellInfos[r][c];
            bool open = contains(unlocked, info.region);
            MergeCell* cell = board.getCell(r, c);
            if (info.valid && cell && cell->locked == open) {
                why << "cell " << r << " " << c << " of region " << info.region << " is "
                    << (open ? "still under a cloud" : "uncovered");
                return why.str();
            }
            int saved = file["items"][r][c].GetInt();
            int expected = !open || saved == -1 ? layout.itemInfos[r][c].getNumber() : saved;
            int shown = board.getItemInfo(r, c).getNumber();
            if (shown != expected) {
                why << "cell " << r << " " << c << " shows item " << shown << ", the file has " << expected;
                return why.str();
            }
        }
    }
    std::vector<std::vector<int>> bubbles;
    board.forEachBubble([&](engine::Vec2, const pro::List<MergeKind>& contents) {
        std::vector<int>& numbers = bubbles.emplace_back();
        for (const MergeKind& k : contents)
            numbers.push_back(packItemNumber(k));
    });
    std::vector<std::vector<int>> savedBubbles;
    if (file.HasMember("bubbles")) {
        for (const rapidjson::Value& bubble : file["bubbles"].GetArray()) {
            std::vector<int>& numbers = savedBubbles.emplace_back();
            for (const rapidjson::Value& n : bubble["contents"].GetArray())
                numbers.push_back(n.GetInt());
        }
    }
    if (bubbles != savedBubbles) {
        why << "the board has " << bubbles.size() << " bubbles, the file " << savedBubbles.size()
            << (bubbles.size() == savedBubbles.size() ? ", with other contents" : "");
        return why.str();
    }
    return {};
}

}  // namespace survive
