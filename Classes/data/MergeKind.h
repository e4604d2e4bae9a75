#pragma once
// What stands on a board cell: its type, theme, level and per-type state, and the packed 32-bit item
// number in which layout and state files store it.

#include <cstdint>

/// The item types; 15 to 24 live on the dragon event's board.
enum MergeItemType : int32_t {
    ITEM_NONE = 0,
    ITEM_ANIMAL = 1,
    ITEM_RESOURCE = 2,
    ITEM_UNLOCK = 3,
    ITEM_CAGE = 4,
    ITEM_HOUSE = 5,
    ITEM_TREE = 6,
    ITEM_FOOD = 7,
    ITEM_DIAMOND = 8,
    ITEM_GOLD = 9,
    ITEM_MAGICBALL = 10,
    ITEM_BOX = 11,
    ITEM_BUBBLE = 12,
    ITEM_WAND = 13,
    ITEM_GLASS = 14,
    ITEM_WISH = 15,
    ITEM_FLOWER = 16,
    ITEM_FOUNTAIN = 17,
    ITEM_CHEST = 18,
    ITEM_ENERGY = 19,
    ITEM_DRAGON_RESOURCE1 = 20,
    ITEM_DRAGON_RESOURCE2 = 21,
    ITEM_ENERGY_RESOURCE = 22,
    ITEM_DRAGON = 23,
    ITEM_FOUNTAIN_MAX = 24,
};

/// The number of item types, counting "none".
constexpr int MERGE_ITEM_TYPE_COUNT = 25;

/// Types that only the dragon event's board holds.
constexpr bool isMode2Type(int type) { return type >= ITEM_WISH && type <= ITEM_FOUNTAIN_MAX; }

/// One item: five signed integers, copied by value. Two kinds are the same item for merging when
/// type, index and level agree.
struct MergeKind {
    int32_t type = 0;   // a MergeItemType; 0 means no item
    int32_t index = 0;  // theme or animal 1..11; 0 for kinds without a theme
    int32_t level = 0;  // 1-based place in the merge chain
    int32_t extra = 0;  // per-type state (steps done, activation, harvest step, feed option, castle slave mark)
    int32_t time = 0;   // whole seconds counted by a timed item; 0 is idle
};

constexpr bool sameItem(const MergeKind& a, const MergeKind& b) {
    return a.type == b.type && a.index == b.index && a.level == b.level;
}

/// The item number: type in bits 0..7, index 8..15, level 16..23, extra 24..31 (low 8 bits of each);
/// time is not packed. Written to files as a signed decimal.
constexpr int32_t packItemNumber(const MergeKind& k) {
    uint32_t n = (static_cast<uint32_t>(k.type) & 0xFF) | (static_cast<uint32_t>(k.index) & 0xFF) << 8 |
                 (static_cast<uint32_t>(k.level) & 0xFF) << 16 | (static_cast<uint32_t>(k.extra) & 0xFF) << 24;
    return static_cast<int32_t>(n);
}

/// Unpacks every field as 0..255 and leaves `time` as it was.
constexpr void unpackItemNumber(int32_t number, MergeKind& k) {
    auto n = static_cast<uint32_t>(number);
    k.type = static_cast<int32_t>(n & 0xFF);
    k.index = static_cast<int32_t>(n >> 8 & 0xFF);
    k.level = static_cast<int32_t>(n >> 16 & 0xFF);
    k.extra = static_cast<int32_t>(n >> 24 & 0xFF);
}
