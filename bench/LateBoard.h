#pragma once
// A late game to measure: a data directory holding a player far into the game and the main island filled
// as late play fills it, on a layout of any size up to the full 80 x 40.
//
// The shipped island is smaller than the largest board, so the layout is generated: every position is a
// cell, the plates and clouds vary as on the shipped map, and the regions are blocks of ten rows by ten
// columns (1 at the top left, counting along the rows of blocks, 31 the last). Regions 1 to 28 are open,
// the rest lie under clouds. Open cells carry what a late player keeps: producers, houses, trees in
// every stage, food, gold, diamonds, magic balls, boxes and unlock items, with running timers, and one
// cell in seven left empty; the store holds a level-30 player with ten animals freed. The same recipe
// fills a smaller layout with what stands on the same cells of the full one, so two sizes show the same
// view.

#include <filesystem>
#include <string>

namespace bench {

struct LateGame {
    std::filesystem::path assets;  // the game's assets, with the generated layout as the main island's map
    std::filesystem::path data;    // the writable directory: the store and the saved island
};

/// Makes both below `root` (emptied first) for a layout of rows x cols; `built` is the build's own asset
/// folder. The view is saved at scale 1; the bench moves it itself.
LateGame makeLateGame(const std::filesystem::path& root, const std::filesystem::path& built, int rows, int cols,
                      long long now);

}  // namespace bench
