#pragma once
// Saved games at three stages, written by the game's own data classes into a data directory: the store's
// keys through the player data and the managers, the main island's board through its state. A test copies
// one into a fresh directory and launches the game on it.

#include <cstdint>
#include <filesystem>

#include "pro/IntVec2.h"

namespace saves {

/// The calendar time the saves are made at (Saturday 9 March 2024, 12:00 UTC); launch at or after it.
constexpr int64_t SAVED_AT = 1709985600;

// Places on the main island that the saves arrange.
/// middle: the second animal's cage, on an open region, with its keys still to be merged.
constexpr pro::IntVec2 MIDDLE_CAGE{49, 5};
/// late: the eleventh animal's cage, and its top-level key a few cells away.
constexpr pro::IntVec2 LATE_CAGE{20, 18};
constexpr pro::IntVec2 LATE_KEY{18, 16};
/// late: the first animal's castle (its master cell), active and fed.
constexpr pro::IntVec2 LATE_CASTLE{44, 9};

/// The regions each save has open, 1 to this; the witch guards the next one.
constexpr int MIDDLE_REGIONS = 4;
constexpr int LATE_REGIONS = 30;

/// A new install: the directory and nothing in it.
void fresh(const std::filesystem::path& dir);
/// Past the tutorial at crown level 6: regions 1 to 4 open and the witch on region 5, the first animal freed
/// and the second still in its cage, three producers and a built house on the first region, three tasks.
void middle(const std::filesystem::path& dir, int64_t now = SAVED_AT);
/// Crown level 24: regions 1 to 30 open and the witch on region 31; animals 1 to 10 freed, the eleventh's
/// cage open to its key; the first castle active with a score; most free cells of the open regions hold
/// items (producers, trees, houses, currencies, boxes, magic balls); wands, food, and the dragon event's
/// window open since this morning.
void late(const std::filesystem::path& dir, int64_t now = SAVED_AT);

}  // namespace saves
