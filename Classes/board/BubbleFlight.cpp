// The board's side of a bubble's flight: whether a point lies over the island, and where a bubble lands.

#include "board/BubbleFlight.h"

#include <algorithm>

#include "board/MergeBoardBase.h"
#include "board/MergeCell.h"
#include "board/WaterEffectSprite.h"
#include "engine/action/Actions.h"
#include "engine/input/Event.h"
#include "items/BubbleMergeItem.h"
#include "pro/HitDetectHelper.h"

// Distances stay squared because only their order matters, which saves a root. With others at (3,
// 4) and (6, 8), the spot (0, 0) scores min(25, 100) = 25.
float bubbleSpotScore(engine::Vec2 spot, const pro::List<engine::Vec2>& others) {
    float nearest = BUBBLE_SPOT_ALONE;
    for (const engine::Vec2& other : others) {
        engine::Vec2 d = spot - other;
        nearest = std::min(nearest, d.x * d.x + d.y * d.y);
    }
    return nearest;
}

int pickBubbleSpot(const pro::List<engine::Vec2>& spots, const pro::List<engine::Vec2>& others) {
    int best = -1;
    float bestScore = 0;
    for (int i = 0; i < spots.count; ++i) {
        float score = bubbleSpotScore(spots[i], others);
        // The test on best lets the first spot in even at score 0, when a bubble floats exactly on
        // it, so -1 comes back for an empty list alone. The strict > keeps the earlier of two
        // equal spots.
        if (best < 0 || score > bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

bool MergeBoardBase::isOverMap(const engine::Vec2& p) {
    if (!mapLayer || !mapLayer->isVisible()) return false;
    engine::Touch probe;
    // The hit tests work on touches in world space, so the map point is dressed up as a touch that
    // has not moved.
    probe.location = probe.previous = probe.start = mapLayer->convertToWorldSpace(p);
    // The sea lies under everything; what counts is the island drawn over it (plates, pictures, portal).
    for (engine::Node* child : mapLayer->getChildren()) {
        if (!child->isVisible() || dynamic_cast<WaterEffectSprite*>(child)) continue;
        if (pro::HitDetectHelper::hitObject(child, probe, 0, 0) || pro::HitDetectHelper::hitAllChildren(child, probe))
            return true;
    }
    return false;
}

void MergeBoardBase::locateBubble(BubbleMergeItem* bubble, const engine::Vec2& target, float duration) {
    if (!bubble) return;
    engine::Vec2 destination = target;
    if (!isOverMap(target)) {
        pro::IntVec2 at = getSelectedRoughPositionLocal(target);
        pro::List<MergeCell*> cells;
        getNearCells(
            at.x, at.y, BUBBLE_SPOT_CANDIDATES, [](MergeCell* cell) { return cell && cell->valid; }, cells, true);
        const engine::Vec2 lift(0, cellSize.height * 0.5f);
        pro::List<engine::Vec2> spots;
        for (MergeCell* cell : cells)
            spots.add(getCellPos(cell->row, cell->col) + lift);
        pro::List<engine::Vec2> others;
        for (BubbleMergeItem* other : bubbleList) {
            // The bubble's own place must not count, or it would push itself away from spots close
            // to where it floats now.
            if (other != bubble) others.add(other->getPosition());
        }
        int best = pickBubbleSpot(spots, others);
        // Leaving before stopAllActions keeps a flight already under way.
        if (best < 0) return;  // nowhere to go: it floats on where it is
        destination = spots[best];
    }
    // An earlier flight left running would go on setting the position against the new one.
    bubble->stopAllActions();
    if (duration > 0) {
        bubble->runAction(engine::EaseSineOut::create(engine::MoveTo::create(duration, destination)));
    } else {
        bubble->setPosition(destination);
    }
}
