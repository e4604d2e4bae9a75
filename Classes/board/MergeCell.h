#pragma once
// One position of a board's grid: its layout record, whether items on it live (active) and whether it
// lies under a cloud (locked), and the decoration nodes the board drew for it. Items act only on cells
// that are valid, not locked and active.

#include <string>

#include "data/MergeBoardInfo.h"
#include "engine/core/Object.h"
#include "pro/List.h"

namespace engine {
class Node;
}
class MergeBoardBase;
class MergeItem;

/// Names of a cell's decoration nodes.
inline constexpr const char* CELL_NODE_PLATE = "plate";
inline constexpr const char* CELL_NODE_HIGHLIGHT = "mergebg";
inline constexpr const char* CELL_NODE_CLOUD = "cloud";
inline constexpr const char* CELL_NODE_MARK = "mark";

class MergeCell {
public:
    /// Copies the layout record; the cell is locked when its region is not unlocked in the board's state.
    MergeCell(int row, int col, MergeBoardBase* board, const MergeCellInfo& info);
    virtual ~MergeCell() = default;
    MergeCell(const MergeCell&) = delete;
    MergeCell& operator=(const MergeCell&) = delete;

    /// The record as it is now (an activated cell reports active).
    MergeCellInfo getInfo() const;
    /// The item standing on the cell, or null.
    MergeItem* getItem() const;
    /// Valid, not locked and active: items here run, and the searches and touches take it.
    bool isLiving() const { return valid && !locked && active; }

    // Neighbours in the four diagonal directions; null where there is none.
    MergeCell* getLeftTopCell() const;
    MergeCell* getTopRightCell() const;
    MergeCell* getRightBottomCell() const;
    MergeCell* getBottomLeftCell() const;

    /// Keeps a decoration node (owned by a layer), with cascading opacity so a fade reaches its children.
    void addNode(engine::Node* node);
    /// The first decoration node of that name that is still alive, or null.
    engine::Node* findNode(const std::string& name) const;
    /// Takes the first decoration node of that name off the list (the layer still holds it); null when
    /// there is none.
    engine::Node* takeNode(const std::string& name);

    /// Makes an inactive cell active: its plate and item in colour, the item's life started, and the spread
    /// through the inactive, uncovered cells of its region, which stops at producers, cages, dragon and
    /// energy resources and castles. An active cell stays as it is.
    void activate();

    int32_t row = 0;
    int32_t col = 0;
    bool valid = false;
    int32_t region = 0;  // above 89: a magic island
    int32_t cloudVariant = 0;
    bool active = true;
    bool locked = false;
    int32_t cellTag = 0;
    MergeBoardBase* board = nullptr;  // not owned
    /// The decoration nodes in the order added; the layers own them.
    pro::List<engine::WeakRef<engine::Node>> nodes;
    /// Scratch space of the searches: a squared distance to a reference point.
    float sortKey = 0;
};
