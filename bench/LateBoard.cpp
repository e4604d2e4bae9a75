/*
 * Builds the two directories of a late game: links to the built assets around a generated map, and
 * the saved island beside its key-value store. What stands on a cell comes from hashes of its row
 * and column, so runs repeat whatever the layout's size. makeLateGame walks the cells once,
 * growing the JSON text of map and island side by side, and fills the store last.
 */
#include "LateBoard.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "data/ItemLevelLimits.h"
#include "data/MergeKind.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "items/ItemNames.h"

namespace fs = std::filesystem;

namespace bench {

namespace {

constexpr int REGION_BLOCK = 10;  // rows and columns of one region
constexpr int LAST_REGION = 31;
constexpr int LAST_OPEN_REGION = 28;
constexpr int PLATE_TAGS = 7;       // plate pictures of the shipped map
constexpr int CLOUD_VARIANTS = 16;  // cloud pictures of the shipped map
constexpr int FREED_ANIMALS = 10;

// Blocks are counted four to a row whatever the layout's width. Row 25, column 37 gives 1 + 2 * 4
// + 3 = 12; the last block would be 32 and is folded into 31.
int regionOf(int row, int col) {
    return std::min(LAST_REGION, 1 + row / REGION_BLOCK * (40 / REGION_BLOCK) + col / REGION_BLOCK);
}

/// A small, repeatable hash of a cell, so that any layout size puts the same item on the same cell.
unsigned mix(int row, int col) {
    unsigned h = static_cast<unsigned>(row) * 73856093u ^ static_cast<unsigned>(col) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

int packedCell(int row, int col) {
    int region = regionOf(row, col);
    int cloud = static_cast<int>(mix(col, row) % CLOUD_VARIANTS);
    int tag = static_cast<int>(mix(row + 7, col) % PLATE_TAGS);
    // Region (at most 31), cloud (at most 15) and tag (at most 6) each fit in their byte, so the
    // fields can't overlap: region 12, cloud 5 and tag 3 give 1 + 3072 + 327680 + 50331648 =
    // 50662401.
    return 1 | region << 8 | cloud << 16 | tag << 24;
}

/// What a late player keeps on an open cell; none for an empty one. Time is a running timer in seconds.
MergeKind lateKind(int row, int col) {
    unsigned h = mix(row, col);
    int index = 1 + static_cast<int>(h / 7 % ANIMAL_COUNT);
    int pick = static_cast<int>(h % 100);
    auto level = [&](int type) {
        // Runs only for the type chosen below, whose top level must be at least 1, or this divides
        // by zero.
        return 1 + static_cast<int>(h / 101 % static_cast<unsigned>(itemTopLevel(type, index)));
    };
    MergeKind k;
    if (pick < 14) return k;  // one cell in seven stays free for merging
    if (pick < 30) {
        // The timer is never 0 here, nor for houses and trees: 300, 900 and 200 are multiples of
        // 100, so it keeps pick as its last two digits, such as 20, 120 or 220 for a pick of 20.
        k = {ITEM_RESOURCE, index, level(ITEM_RESOURCE), 0, static_cast<int>(h % 300)};
    } else if (pick < 44) {
        // Stops one short of the top level: a maximum of 10 gives levels 1 to 9.
        k = {ITEM_HOUSE, index, 1 + static_cast<int>(h / 101 % static_cast<unsigned>(houseMaxLevelOf(index) - 1)), 0,
             static_cast<int>(h % 900)};
    } else if (pick < 60) {
        k = {ITEM_TREE, index, level(ITEM_TREE), 0, static_cast<int>(h % 200)};
    } else if (pick < 70) {
        k = {ITEM_FOOD, index, 1, 0, 0};
    } else if (pick < 78) {
        k = {ITEM_GOLD, 0, 1 + static_cast<int>(h / 101 % 7), 0, 0};
    } else if (pick < 83) {
        k = {ITEM_DIAMOND, 0, 1 + static_cast<int>(h / 101 % 7), 0, 0};
    } else if (pick < 88) {
        k = {ITEM_MAGICBALL, 0, 1 + static_cast<int>(h / 101 % 5), 0, 0};
    } else if (pick < 94) {
        k = {ITEM_BOX, 0, 1 + static_cast<int>(h / 101 % 4), 0, 0};
    } else {
        k = {ITEM_UNLOCK, index, level(ITEM_UNLOCK), 0, 0};
    }
    if (!isKnownKind(k)) return {};
    return k;
}

// The writable path is switched before the store is fetched and put back only after its instance
// is destroyed, so the new path holds while the values are set. Pointers to the store taken
// earlier must not be used afterwards.
void writeStore(const fs::path& data) {
    auto* files = engine::FileUtils::getInstance();
    std::string before = files->getWritablePath();
    files->setWritablePath(data.string());
    auto* kv = engine::KeyValueStore::getInstance();
    kv->setBoolForKey("fte", true);
    kv->setBoolForKey("user_agree", true);
    kv->setIntegerForKey("cro", 30);
    kv->setIntegerForKey("gol", 250000);
    kv->setIntegerForKey("dia", 2000);
    kv->setIntegerForKey("pow", 80);
    kv->setIntegerForKey("tua", FREED_ANIMALS);
    kv->setIntegerForKey("witch_level", LAST_OPEN_REGION - 1);
    for (int i = 1; i <= ANIMAL_COUNT; ++i)
        kv->setIntegerForKey(fmt::format("foo{}", i), 40);
    engine::KeyValueStore::destroyInstance();
    files->setWritablePath(before);
}

}  // namespace

// `built` must be absolute, since cp -s can't make links in another directory from a relative
// source. If the copy fails, both returned paths are empty.
LateGame makeLateGame(const fs::path& root, const fs::path& built, int rows, int cols, long long now) {
    LateGame game{root / "assets", root / "data"};
    fs::remove_all(root);
    fs::create_directories(game.data);
    // The build's assets as links, with the generated map in place of the shipped one.
    if (std::system(fmt::format("cp -rs '{}/.' '{}'", built.string(), game.assets.string()).c_str()) != 0) return {};
    fs::path map = game.assets / "merge" / "map" / "1.txt";
    // The map is still a link into the build; without this the write below would follow it and
    // overwrite the shipped file.
    fs::remove(map);

    std::string cells, layout, items, times, active;
    for (int r = 0; r < rows; ++r) {
        cells += r ? ",[" : "[";
        layout += r ? ",[" : "[";
        items += r ? ",[" : "[";
        for (int c = 0; c < cols; ++c) {
            const char* sep = c ? "," : "";
            cells += fmt::format("{}{}", sep, packedCell(r, c));
            layout += fmt::format("{}0", sep);
            bool open = regionOf(r, c) <= LAST_OPEN_REGION;
            MergeKind k = open ? lateKind(r, c) : MergeKind{};
            items += fmt::format("{}{}", sep, packItemNumber(k));
            // A flat list of row, column and seconds, for running timers only: 14 seconds at row
            // 0, column 3 adds 0,3,14.
            if (k.time) times += fmt::format("{}{},{},{}", times.empty() ? "" : ",", r, c, k.time);
            active += '1';
        }
        cells += ']';
        layout += ']';
        items += ']';
    }
    std::ofstream(map) << fmt::format(R"({{"rows":{},"cols":{},"map":[{}],"layout":[{}]}})", rows, cols, cells, layout);

    std::string unlocked, animals, scores;
    // A 40 x 12 layout ends at region 1 + 3 * 4 + 1 = 14; 80 x 40 ends at 31, cut to 28.
    for (int region = 1; region <= std::min(LAST_OPEN_REGION, regionOf(rows - 1, cols - 1)); ++region)
        unlocked += fmt::format("{}{}", region > 1 ? "," : "", region);
    for (int i = 0; i < ANIMAL_COUNT; ++i)
        scores += fmt::format("{}{}", i ? "," : "", i < FREED_ANIMALS ? 120 : 0);
    std::ofstream(game.data / "state1.json") << fmt::format(
        R"({{"region":{},"unlocked":[{}],"scale":1,"posx":0,"posy":0,"active":"{}","items":[{}],"times2":[{}],)"
        R"("bubbles":[],"lasttime":{},"animal":{},"cascores":[{}],)"
        R"("wtlevel":{},"wtlife":3,"wtposx":-500,"wtposy":640}})",
        std::min(LAST_OPEN_REGION, regionOf(rows - 1, cols - 1)), unlocked, active, items, times, now,
        FREED_ANIMALS + 1, scores, LAST_OPEN_REGION - 1);
    writeStore(game.data);
    return game;
}

}  // namespace bench
