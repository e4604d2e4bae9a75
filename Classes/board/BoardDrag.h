#pragma once
// What a touch on the board is doing between its phases: what it picked, where it began, the drop markers
// under a dragged item and the merge group the item is over. The board holds one (MergeBoardBase::drag);
// the touch code (BoardTouch.cpp), picking (BoardPicking.cpp) and the merge (BoardMerge.cpp) work on it.

#include "engine/core/Object.h"
#include "engine/core/Types.h"
#include "pro/List.h"

namespace engine {
class Sprite;
}
class BigMergeItem;
class MergeCell;
class MergeComponent;
class MergeItem;

struct BoardDrag {
    // Drop markers under a dragged item, nodes of the board's layers; dropMarker is the one in use.
    engine::Sprite* dropMarker = nullptr;
    engine::Sprite* validCellMarker = nullptr;
    engine::Sprite* moveMarker = nullptr;

    // Everything a touch points at is watched, so a component that goes away in the middle of a gesture
    // reads as null.
    engine::WeakRef<MergeComponent> touchedComponent;
    engine::WeakRef<MergeItem> draggedItem;
    engine::WeakRef<BigMergeItem> draggedMaster;
    /// The current touch picked something at its start; it stays the board's even when that goes away.
    bool touchPicked = false;
    bool touchMoved = false;
    engine::Vec2 touchStartPos{0, 0};
    engine::Vec2 dragOffset{0, 0};
    engine::Vec2 bubbleHomePos{0, 0};
    /// The castle shown eating while a house it can eat is held (a castle master).
    engine::WeakRef<BigMergeItem> eatingCastle;
    int tappedRegion = 0;
    engine::WeakRef<MergeItem> hoveredItem;
    pro::List<engine::WeakRef<MergeItem>> mergeCandidates;
    pro::List<MergeCell*> mergeTargetCells;
};
