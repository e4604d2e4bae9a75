#pragma once
// The records of a board layout: the item record with its item number, one cell of a layout with its
// packed form, and a whole layout as read from "merge/map/1.txt" or "merge/map/2.txt".

#include <cstdint>
#include <string>

#include "data/MergeKind.h"

/// The largest board: rows and columns of every grid.
constexpr int MERGE_MAX_ROWS = 80;
constexpr int MERGE_MAX_COLS = 40;

/// The five fields of an item, in the order of MergeKind, with the item-number codec.
struct MergeItemInfo {
    MergeItemType type = ITEM_NONE;
    int32_t index = 0;
    int32_t level = 0;
    int32_t extra = 0;
    int32_t time = 0;

    MergeItemInfo() = default;
    MergeItemInfo(MergeItemType type_, int index_, int level_, int extra_, int time_)
        : type(type_), index(index_), level(level_), extra(extra_), time(time_) {}
    explicit MergeItemInfo(const MergeKind& k)
        : type(static_cast<MergeItemType>(k.type)), index(k.index), level(k.level), extra(k.extra), time(k.time) {}

    /// Type, index, level and extra from an item number (each 0..255); time keeps its value.
    void init(int number);
    /// The item number of the record; time is not part of it.
    int getNumber() const;
    MergeKind toKind() const { return {type, index, level, extra, time}; }
};

/// One cell of a layout.
struct MergeCellInfo {
    bool valid = false;        // the position belongs to the playing field
    int32_t region = 0;        // locked and unlocked as a whole
    int32_t cloudVariant = 0;  // the cloud picture over the cell while its region is locked
    bool active = true;        // false: the cell starts grey until the board activates it
    int32_t cellTag = 0;       // chooses the cell's plate picture

    MergeCellInfo() = default;
    MergeCellInfo(bool valid_, int region_, int cloudVariant_, bool active_, int cellTag_)
        : valid(valid_), region(region_), cloudVariant(cloudVariant_), active(active_), cellTag(cellTag_) {}

    /// From a packed cell int: bit 0 valid, bit 1 inactive, bits 8..15 region, 16..19 cloud variant,
    /// 24..31 tag; the other bits are ignored.
    void init(int packed);
};

/// A board layout. The grids always have the full size; entries outside rows x cols are a default cell
/// that is not valid and an empty item.
struct MergeBoardInfo {
    int32_t rows = 0;  // 0..80
    int32_t cols = 0;  // 0..40
    MergeCellInfo cellInfos[MERGE_MAX_ROWS][MERGE_MAX_COLS];
    MergeItemInfo itemInfos[MERGE_MAX_ROWS][MERGE_MAX_COLS];

    /// Reads a layout file (an asset name) into the record, rewriting every entry. A file that is
    /// missing, doesn't parse, or isn't a complete layout (rows and cols integers, "map" and "layout"
    /// holding at least rows arrays of cols 32-bit integers) reads as an empty board of 0 x 0.
    void init(const std::string& path);
    /// The same from the text of a layout.
    void initWithText(const std::string& text);
};
