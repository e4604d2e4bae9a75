#pragma once
// What the fuzz targets share: a writable directory of their own, the main island's real layout, and every
// key of the store that the game reads, so that each input starts from an empty store.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/DailyAchievementManager.h"
#include "data/MergeBoardInfo.h"
#include "data/MergeGameData.h"
#include "data/RewardManager.h"
#include "data/TaskManager.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"

namespace fuzz {

namespace fs = std::filesystem;

/// A fresh directory for this process, made the game's writable directory; removed at exit.
inline const fs::path& workDir() {
    static const fs::path dir = [] {
        std::string pattern = (fs::temp_directory_path() / "hoofhaven-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        engine::FileUtils::getInstance()->setWritablePath(pattern);
        // Registered before the store is first opened, so this runs after the store has closed.
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(engine::FileUtils::getInstance()->getWritablePath(), ignored);
        });
        return fs::path(pattern);
    }();
    return dir;
}

/// The main island's layout, as the game ships it.
inline const MergeBoardInfo& islandLayout() {
    static const auto* layout = [] {
        auto* info = new MergeBoardInfo;
        info->initWithText(engine::FileUtils::readFile(HOOFHAVEN_SOURCE_DIR "/assets/maps/1.txt"));
        if (info->rows == 0) std::abort();
        return info;
    }();
    return *layout;
}

/// Every key the game reads from the store.
inline const std::vector<std::string>& storeKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all = {
            "ds",         "gc",        "fte",          "ewcct",         "eact",          "mb",        "mp",
            "cro",        "exp",       "pow",          "gol",           "dia",           "cr2",       "ex2",
            "wn",         "wc",        "dac",          "wac",           "csd",           "wt",        "lbst",
            "lseft",      "llrt",      "walt",         "lpbt",          "luagt",         "lst",       "dst",
            "ituns",      "ituns2",    "tua",          "agf",           "pts",           "dgp",       "witch_level",
            "Duplicated", "USERTYPE",  "tutorialskip", "tutorialskip1", "Haloweenday",   "time_rate", "rateok",
            "username",   "play_mode", "user_agree",   "cloud_hint",    "cur_lang_index"};
        struct Indexed {
            const char* prefix;
            int first, last;
        };
        for (Indexed k : {Indexed{"dgc", 0, 19},
                          {"foo", 1, 11},
                          {"ca", 1, 11},
                          {"lle", 0, 8},
                          {"acd", 0, 4},
                          {"wacd", 0, 2},
                          {"ac", 0, 10},
                          {"af", 0, 10},
                          {"ts", 1, 3},
                          {"rt", 0, 5},
                          {"rc", 0, 5},
                          {"rb", 0, 5}}) {
            for (int i = k.first; i <= k.last; ++i)
                all.push_back(k.prefix + std::to_string(i));
        }
        return all;
    }();
    return keys;
}

/// Deletes every key the game reads and commits.
inline void clearStore() {
    auto* store = engine::KeyValueStore::getInstance();
    for (const std::string& key : storeKeys())
        store->deleteValueForKey(key);
    store->flush();
}

/// Takes bytes off the front of an input.
class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool empty() const { return size_ == 0; }
    uint8_t byte() {
        if (size_ == 0) return 0;
        --size_;
        return *data_++;
    }
    std::string bytes(size_t n) {
        n = n < size_ ? n : size_;
        std::string out(reinterpret_cast<const char*>(data_), n);
        data_ += n;
        size_ -= n;
        return out;
    }
    int64_t int64() {
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i)
            v = v << 8 | byte();
        return static_cast<int64_t>(v);
    }

private:
    const uint8_t* data_;
    size_t size_;
};

/// Lets the player data and its managers go, so that the next input loads them afresh.
inline void dropData() {
    delete TaskManager::_instance;
    delete DailyAchievementManager::_instance;
    delete RewardManager::_instance;
    delete MergeGameData::_instance;
}

}  // namespace fuzz
