#pragma once
// The player data's place in the key-value store, shared by the files of MergeGameData: the store, its
// indexed keys and its stored times.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/DataHelpers.h"
#include "engine/storage/KeyValueStore.h"

namespace game_data {

inline engine::KeyValueStore& store() { return *engine::KeyValueStore::getInstance(); }

/// An indexed key: the prefix followed by the decimal index ("foo" and 3 give "foo3").
inline std::string key(const char* prefix, int i) { return prefix + std::to_string(i); }

/// Times are decimal text; absent or unreadable text reads 0.
inline int64_t readTime(const std::string& name) {
    std::string text = store().getStringForKey(name, "0");
    return clampStoredTime(std::strtoll(text.c_str(), nullptr, 10));
}
inline void writeTime(const std::string& name, int64_t t) { store().setStringForKey(name, std::to_string(t)); }

inline bool inRange(int i, int count) { return i >= 0 && i < count; }

/// The day history: every day's token, the later ones without their leading ';'.
constexpr const char* DAY_HISTORY_KEY = "ds";

}  // namespace game_data
