// Picking: which cells, items and floating components lie under a finger. Items cover each other from the
// front row back, and a hit is on a picture's drawn pixels (pro::HitDetectHelper).

#include <cmath>

#include "board/Dandelion.h"
#include "board/MergeBoardBase.h"
#include "board/MergeCell.h"
#include "items/BigMergeItem.h"
#include "items/BubbleMergeItem.h"
#include "items/MergeItem.h"
#include "pro/HitDetectHelper.h"

// Fills out with the four grid positions that may lie under the finger, front row first, as {row,
// column}. They are computed from the point alone and can fall outside the grid, so callers check
// what getCell or getItem returns. Without a touch or map layer, out stays as it was.
void MergeBoardBase::getSelectedPositions(const engine::Touch* touch, pro::List<pro::IntVec2>& out) {
    if (!touch || !mapLayer) return;
    engine::Vec2 p = mapLayer->convertToNodeSpace(touch->getLocation());
    const engine::Rect& m = gMergeBoardMargin;
    // Rows are half a cell height apart and count downwards from the top, hence the factor 2 and
    // the flipped y. With cells 80 high, a point 130 below the top margin gives floor(260 / 80) =
    // 3, so rows 5, 4, 3 and 2 are tried.
    int g = static_cast<int>(std::floor(2 * (boardSize.height - p.y - m.origin.y) / cellSize.height));
    float u = (p.x - m.origin.x) / cellSize.width;
    float h = std::floor(u);
    float f = u - h;
    // From the front row back: the order in which items cover each other.
    for (int row : {g + 2, g + 1, g, g - 1}) {
        // Odd rows sit half a cell to the right.
        int col = static_cast<int>(h) - (row % 2 != 0 && f < 0.5f ? 1 : 0);
        // For u = 3.3 an even row gives column 3, but an odd row gives 2, whose cell spans 2.5 to
        // 3.5.
        out.add({row, col});
    }
}

MergeCell* MergeBoardBase::getSelectedCell(const engine::Touch* touch) {
    pro::List<pro::IntVec2> positions;
    getSelectedPositions(touch, positions);
    for (const pro::IntVec2& p : positions) {
        MergeCell* cell = getCell(p);
        if (!cell || !cell->valid) continue;
        engine::Node* plate = cell->findNode(CELL_NODE_PLATE);
        if (plate && pro::HitDetectHelper::hitObject(plate, *touch, 0, 0)) return cell;
    }
    return nullptr;
}

MergeComponent* MergeBoardBase::getSelectedItem(const engine::Touch* touch, bool excludeDragged,
                                                bool withFreeComponents) {
    if (!touch) return nullptr;
    if (withFreeComponents) {
        pro::List<MergeComponent*> free;
        for (Dandelion* d : dandelionList)
            free.add(d);
        for (BubbleMergeItem* b : bubbleList)
            free.add(b);
        appendFreeComponents(free);
        // Free components are tested before the grid, so one floating over an item takes the
        // touch; among them the first hit in list order wins.
        for (MergeComponent* c : free) {
            if (c->checkHit(*touch)) return c;
        }
    }
    pro::List<pro::IntVec2> positions;
    getSelectedPositions(touch, positions);
    for (const pro::IntVec2& p : positions) {
        MergeItem* item = getItem(p);
        if (!item) continue;
        // The dragged picture follows the finger and would otherwise hide the item beneath it.
        if (excludeDragged && (item == drag.draggedItem.get() || item == drag.draggedMaster.get())) continue;
        if (item->checkHit(*touch)) return item;
    }
    return nullptr;
}

void MergeBoardBase::getSelectedItemAndCell(const engine::Touch* touch, MergeComponent** outComponent,
                                            MergeCell** outCell, bool excludeDragged, bool withFreeComponents) {
    MergeComponent* c = getSelectedItem(touch, excludeDragged, withFreeComponents);
    MergeCell* cell = nullptr;
    if (c) {
        // A hit component that is no item leaves the cell null.
        if (MergeItem* item = asItem(c)) cell = item->getCell();
    } else if ((cell = getSelectedCell(touch))) {
        // The finger missed the pictures but is on a plate, so that cell's item counts as
        // selected. If it is the dragged one, the cell is still reported, without an item.
        MergeItem* item = cell->getItem();
        if (excludeDragged && (item == drag.draggedItem.get() || item == drag.draggedMaster.get())) item = nullptr;
        c = item;
    }
    if (outComponent) *outComponent = c;
    if (outCell) *outCell = cell;
}

pro::IntVec2 MergeBoardBase::getSelectedRoughPosition(const engine::Vec2& worldPoint) {
    return getSelectedRoughPositionLocal(mapLayer ? mapLayer->convertToNodeSpace(worldPoint) : worldPoint);
}
