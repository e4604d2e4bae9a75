// Touches on the board: tapping what is under a finger (found by BoardPicking.cpp), dragging it with the
// drop marker and the merge group under it, and the drop rules that decide where a released item goes. A
// touch on nothing, and any touch with two fingers, belongs to the scroll-and-zoom layer.

#include <cmath>

#include "board/Dandelion.h"
#include "board/MergeBoardBase.h"
#include "board/MergeCell.h"
#include "board/MergeRules.h"
#include "data/MergeGameData.h"
#include "data/SoundEffects.h"
#include "engine/scene/Sprite.h"
#include "items/BigMergeItem.h"
#include "items/BubbleMergeItem.h"
#include "items/CastleMergeItem.h"
#include "items/HouseMergeItem.h"
#include "pro/HitDetectHelper.h"
#include "pro/SoundManager.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

/// Locked regions from this number on are magic islands, bought in a dialog that a tap opens.
constexpr int FIRST_MAGIC_ISLAND = 90;

// The edge scroll: a finger this near an edge of the design screen (720 x 1280) drags the view along.
constexpr float EDGE_LEFT = 150;
constexpr float EDGE_RIGHT = 570;
constexpr float EDGE_BOTTOM = 120;
/// Below EDGE_BOTTOM the push is measured from this line, so it starts with a step.
constexpr float EDGE_BOTTOM_BASE = 150;
constexpr float EDGE_TOP = 1160;
constexpr float EDGE_SCROLL_FACTOR = 0.3f;
constexpr float EDGE_SCROLL_TIME = 1.2f;

float distance(engine::Vec2 a, engine::Vec2 b) {
    engine::Vec2 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

}  // namespace

bool MergeBoardBase::isTutorialRunning() const {
    return MergeGameData::getInstance()->tutorialStep <= TUTORIAL_LAST_STEP;
}

// ---- The touch ----

namespace {

bool isUnderClouds(const MergeItem* item) {
    const MergeCell* cell = item ? item->getCell() : nullptr;
    return cell && (cell->locked || !cell->active);
}

/// The item on an open cell whose picture lies under the touch, front row first; null when none.
MergeItem* openItemUnder(MergeBoardBase& board, const engine::Touch* touch) {
    pro::List<pro::IntVec2> positions;
    board.getSelectedPositions(touch, positions);
    for (const pro::IntVec2& p : positions) {
        MergeItem* item = board.getItem(p);
        if (item && !isUnderClouds(item) && item->checkHit(*touch)) return item;
    }
    return nullptr;
}

/// What a touch on the board does with the touch state between its phases.
struct TouchSteps {
    MergeBoardBase* board;

    engine::Vec2 inMap(const engine::Touch* t) const { return board->mapLayer->convertToNodeSpace(t->getLocation()); }

    /// The node a drag moves: the castle's master, or the item itself.
    MergeItem* dragNode() const {
        if (BigMergeItem* master = board->drag.draggedMaster.get()) return master;
        return board->drag.draggedItem.get();
    }

    bool allowedInTutorial(const MergeItem* item) const {
        return item && board->guidance.allowedPositions.indexOf(pro::IntVec2{item->row, item->col}) >= 0;
    }

    /// The dragged node goes back to its own cell, at once.
    void back(MergeItem* node) const {
        if (!node) return;
        board->makeAsItem(node);
        board->locateItem(node, {node->row, node->col});
    }

    /// Ends the touch: nothing it pointed at is kept.
    void clear() const {
        board->drag.touchedComponent = nullptr;
        board->drag.draggedItem = nullptr;
        board->drag.draggedMaster = nullptr;
        board->drag.hoveredItem = nullptr;
        board->drag.eatingCastle = nullptr;
        board->drag.touchPicked = false;
        board->drag.touchMoved = false;
    }

    /// A released or cancelled bubble stays where the finger left it over the map, else where the finger
    /// was last over the map.
    void placeBubble(MergeItem* bubble, const engine::Touch* t) const {
        bool overMap = t && pro::HitDetectHelper::hitAllChildren(board->mapLayer, *t);
        bubble->setPosition(overMap ? board->movingLayer->convertToNodeSpace(t->getLocation()) - board->drag.dragOffset
                                    : board->drag.bubbleHomePos);
    }

    /// The castle master standing active on an unlocked cell that eats houses of this index, or null.
    BigMergeItem* hungryCastle(int index) const {
        pro::List<MergeItem*> found;
        board->getActiveCellsAndItems(
            [index](MergeCell*, MergeItem* item) {
                auto* big = dynamic_cast<BigMergeItem*>(item);
                return big && big->kind.type == ITEM_HOUSE && big->kind.index == index && isCastlePart(big->kind) &&
                       big->isMaster() && isActiveCastle(big);
            },
            nullptr, &found);
        return found.empty() ? nullptr : static_cast<BigMergeItem*>(found[0]);
    }

    /// A castle master of that kind stands on an unlocked cell.
    bool hasCastleMaster(const MergeKind& castle) const {
        return board->getUnlockedCellsAndItems(
                   [castle](MergeCell*, MergeItem* item) {
                       auto* big = dynamic_cast<BigMergeItem*>(item);
                       return big && sameItem(big->kind, castle) && big->isMaster();
                   },
                   nullptr, nullptr) > 0;
    }

    /// The drop rules, in order; the first that applies decides.
    void drop(MergeCell* cell, MergeItem* target) const {
        MergeItem* dragged = board->drag.draggedItem.get();
        BigMergeItem* master = board->drag.draggedMaster.get();
        MergeItem* node = dragNode();
        if (board->isTutorialRunning() && !allowedInTutorial(target)) return back(node);
        if (!cell || cell->locked || !cell->active) return back(node);
        pro::IntVec2 at{cell->row, cell->col};
        if (master) {
            if (at == pro::IntVec2{master->row, master->col}) return back(node);
            if (!board->canResideBigItem(master, at)) return back(node);
            board->makeAsItem(master);
            if (!board->moveBigItem({master->row, master->col}, at)) return back(node);
            board->saveState(false);
            return;
        }
        if (board->drag.mergeCandidates.count >= MERGE_MIN_COUNT) {
            const MergeKind& k = dragged->kind;
            if (isHouseBelowCastle(k) && !hasCastleMaster({k.type, k.index, k.level + 1, 0, 0})) return back(node);
            if (!board->mergeItems()) back(node);
            return;
        }
        // The tutorial's drags are merges: one that doesn't merge goes back rather than swap, which could
        // push an item the next step needs off the cells it may be picked from.
        if (board->isTutorialRunning()) return back(node);
        const pro::IntVec2 from{dragged->row, dragged->col};
        auto forgetOldCell = [&] {
            if (board->getItem(from) == dragged) board->itemGrid[from.x][from.y] = nullptr;
        };
        if (!target) {
            board->makeAsItem(dragged);
            forgetOldCell();
            board->locateItem(dragged, at);
            board->saveState(false);
            return;
        }
        BigMergeItem* eating = board->drag.eatingCastle.get();
        auto* part = dynamic_cast<BigMergeItem*>(target);
        if (eating && part && isCastlePart(target->kind) && part->getMaster() == eating) {
            forgetOldCell();
            feedCastle(eating, dragged->kind.level);
            dragged->destroy();
            board->saveState(false);
            return;
        }
        if (target->isMovable() && !isCastlePart(target->kind) && hasRoomToPush(dragged, at)) {
            engine::Ref<MergeItem> pushed(target);
            board->makeAsItem(dragged);
            forgetOldCell();
            board->locateItem(dragged, at);
            pushed->row = pushed->col = -1;
            board->shiftItem(at, pushed.get());
            board->saveState(false);
            return;
        }
        back(node);
    }

    /// A swap onto at finds a free cell for the item pushed away, counting the dragged item's own cell.
    bool hasRoomToPush(MergeItem* dragged, const pro::IntVec2& at) const {
        if (!board->isInside(dragged->row, dragged->col)) return board->getNearestEmptyCell(at.x, at.y, false);
        MergeItem*& own = board->itemGrid[dragged->row][dragged->col];
        MergeItem* kept = own;
        if (own == dragged) own = nullptr;
        bool room = board->getNearestEmptyCell(at.x, at.y, false) != nullptr;
        own = kept;
        return room;
    }
};

}  // namespace

void MergeBoardBase::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    if (drag.touchPicked || drag.touchedComponent.get()) onTouchesCancelled(touches, event);
    if (busyCount > 0 || !mapLayer || stateClosed) return;
    closeCurrentItemUI();
    TouchSteps steps{this};
    if (touches.size() == 1) {
        const engine::Touch* t = touches[0];
        MergeComponent* c = getSelectedItem(t, false, true);
        // A tall picture on a front cell still under the clouds doesn't hide the open cell's item behind it.
        if (isUnderClouds(asItem(c))) c = openItemUnder(*this, t);
        MergeCell* cell = nullptr;
        if (c) {
            if (MergeItem* item = asItem(c)) cell = item->getCell();
        } else if ((cell = getSelectedCell(t))) {
            c = cell->getItem();
        }
        MergeItem* item = asItem(c);
        drag.touchedComponent = c;
        drag.draggedItem = item;
        if (item && cell && (cell->locked || !cell->active)) {
            drag.touchedComponent = nullptr;
            drag.draggedItem = nullptr;
        } else if (isTutorialRunning()) {
            MergeItem* designated = guidance.designatedItem.get();
            if (!item || (designated && designated != item) || !steps.allowedInTutorial(item)) {
                drag.touchedComponent = nullptr;
                drag.draggedItem = nullptr;
            }
        }
        drag.touchMoved = false;
        drag.touchStartPos = steps.inMap(t);
        drag.eatingCastle = nullptr;
        drag.tappedRegion = 0;
        drag.draggedMaster = nullptr;
        MergeItem* dragged = drag.draggedItem.get();
        if (!dragged) {
            MergeComponent* picked = drag.touchedComponent.get();
            if (cell && cell->locked && cell->region >= FIRST_MAGIC_ISLAND) {
                drag.tappedRegion = cell->region;
            } else if (picked && picked->getComponentType() == COMPONENT_DANDELION) {
                drag.dragOffset = drag.touchStartPos - picked->getPosition();
                static_cast<Dandelion*>(picked)->stopMoving();
            }
        } else {
            auto* part = dynamic_cast<BigMergeItem*>(dragged);
            if (part && isCastlePart(dragged->kind) && part->getMaster()) {
                drag.draggedMaster = part->getMaster();
                drag.dragOffset = drag.touchStartPos - drag.draggedMaster->getPosition();
            } else {
                drag.dragOffset = drag.touchStartPos - dragged->getPosition();
                if (dragged->kind.type == ITEM_BUBBLE) drag.bubbleHomePos = dragged->getPosition();
            }
            if (dragged->kind.type == ITEM_HOUSE && !isCastlePart(dragged->kind) && isActiveHouse(dragged)) {
                if (BigMergeItem* castle = steps.hungryCastle(dragged->kind.index)) {
                    drag.eatingCastle = castle;
                    showCastleEating(castle, true);
                }
            }
        }
        drag.hoveredItem = nullptr;
        drag.mergeCandidates.clear();
        drag.touchPicked = drag.touchedComponent.get() != nullptr;
    }
    if (!drag.touchedComponent.get() && !isTutorialRunning()) ScrollZoomLayer::onTouchesBegan(touches, event);
}

void MergeBoardBase::onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    if (busyCount > 0 || stateClosed) {
        if (drag.touchPicked) onTouchesCancelled(touches, event);
        return;
    }
    if (touches.empty() || !mapLayer) return;
    // What the touch picked went away meanwhile: the touch ends here, leaving nothing behind.
    if (drag.touchPicked && !drag.touchedComponent.get()) return onTouchesCancelled(touches, event);
    TouchSteps steps{this};
    const engine::Touch* t = touches[0];
    float d = distance(steps.inMap(t), drag.touchStartPos);
    MergeComponent* picked = drag.touchedComponent.get();
    if (!picked) {
        if (isTutorialRunning()) return;
        ScrollZoomLayer::onTouchesMoved(touches, event);
        if (drag.tappedRegion && !drag.touchMoved && d >= DRAG_THRESHOLD) drag.touchMoved = true;
        return;
    }
    if (touches.size() > 1) return onTouchesCancelled(touches, event);

    MergeItem* dragged = drag.draggedItem.get();
    if (!drag.touchMoved && d >= DRAG_THRESHOLD) {
        if (dragged && dragged->isMovable()) {
            if (dragged->kind.type != ITEM_BUBBLE) {
                MergeItem* node = steps.dragNode();
                makeAsEffect(node);
                node->onStartMoving();
            }
            drag.touchMoved = true;
        } else if (!dragged && picked->getComponentType() == COMPONENT_DANDELION) {
            drag.touchMoved = true;
        }
    }
    if (!drag.touchMoved) return;

    engine::Vec2 pos = movingLayer->convertToNodeSpace(t->getLocation()) - drag.dragOffset;
    if (dragged) {
        steps.dragNode()->setPosition(pos);
        MergeItem* x = asItem(getSelectedItem(t, true, false));
        MergeCell* cell = x ? x->getCell() : nullptr;
        if (!x && (cell = getSelectedCell(t))) {
            x = cell->getItem();
            if (x == dragged || x == drag.draggedMaster.get()) x = nullptr;
        }
        if (dragged->kind.type == ITEM_BUBBLE) {
            if (pro::HitDetectHelper::hitAllChildren(mapLayer, *t)) drag.bubbleHomePos = pos;
        } else if (cell && cell == dragged->getCell()) {
            if (drag.dropMarker) drag.dropMarker->setVisible(false);
        } else {
            if (cell && cell->isLiving()) {
                if (drag.moveMarker) drag.moveMarker->setVisible(false);
                drag.dropMarker = drag.validCellMarker;
            } else {
                if (drag.validCellMarker) drag.validCellMarker->setVisible(false);
                drag.dropMarker = drag.moveMarker;
            }
            if (drag.dropMarker) {
                drag.dropMarker->setPosition(pos);
                drag.dropMarker->setVisible(true);
            }
        }
        // A hovered item that went away leaves its group behind: that counts as a change too.
        if (x != drag.hoveredItem.get() || (!x && !drag.mergeCandidates.empty())) {
            clearCandidateAnims();
            drag.hoveredItem = x;
            getCandidateItems();
            if (!drag.mergeCandidates.empty()) startCandidateAnims();
        }
    } else {
        picked->setPosition(pos);
    }

    engine::Vec2 at = t->getLocation();
    float dx = at.x < EDGE_LEFT ? EDGE_LEFT - at.x : at.x > EDGE_RIGHT ? EDGE_RIGHT - at.x : 0;
    float dy = at.y < EDGE_BOTTOM ? EDGE_BOTTOM_BASE - at.y : at.y > EDGE_TOP ? EDGE_TOP - at.y : 0;
    if (dx != 0 || dy != 0) move({EDGE_SCROLL_FACTOR * dx, EDGE_SCROLL_FACTOR * dy}, false, EDGE_SCROLL_TIME);
}

void MergeBoardBase::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    if (stateClosed) return;
    if (drag.touchPicked && !drag.touchedComponent.get()) return onTouchesCancelled(touches, event);
    TouchSteps steps{this};
    if (!drag.touchedComponent.get()) {
        if (isTutorialRunning()) return;
        ScrollZoomLayer::onTouchesEnded(touches, event);
        int region = drag.tappedRegion;
        drag.tappedRegion = 0;
        if (region && !drag.touchMoved && scene) scene->showMagicIslandDlg(region);
        drag.touchMoved = false;
        return;
    }
    if (touches.size() != 1) return onTouchesCancelled(touches, event);
    if (BigMergeItem* castle = drag.eatingCastle.get()) showCastleEating(castle, false);
    const engine::Touch* t = touches[0];
    MergeItem* dragged = drag.draggedItem.get();

    if (!drag.touchMoved) {
        engine::Ref<MergeComponent> tapped(dragged ? dragged : drag.touchedComponent.get());
        bool save = tapped->onClick();
        steps.clear();
        if (save) saveState(false);
        return;
    }
    if (!dragged) {
        if (MergeComponent* picked = drag.touchedComponent.get(); picked->getComponentType() == COMPONENT_DANDELION)
            static_cast<Dandelion*>(picked)->startMoving();
        steps.clear();
        return;
    }

    pro::SoundManager::playEffectSound(SOUND_TILE_MOVE);
    if (dragged->kind.type == ITEM_BUBBLE) {
        steps.placeBubble(dragged, t);
        steps.clear();
        saveState(false);
        return;
    }
    engine::Ref<MergeItem> node(steps.dragNode());
    engine::Ref<MergeItem> keep(dragged);
    if (drag.dropMarker) drag.dropMarker->setVisible(false);
    node->onEndMoving();

    engine::Vec2 pos = movingLayer->convertToNodeSpace(t->getLocation()) - drag.dragOffset;
    if (drag.draggedMaster.get()) pos.y += cellSize.height / 2;
    engine::Touch at = *t;
    at.location = movingLayer->convertToWorldSpace(pos);
    MergeCell* cell = getSelectedCell(&at);
    MergeItem* target = cell ? cell->getItem() : nullptr;
    if (target == dragged && !drag.draggedMaster.get()) {
        cell = nullptr;
        target = nullptr;
    }
    clearCandidateAnims();
    drag.hoveredItem = target;
    getCandidateItems();
    steps.drop(cell, target);
    steps.clear();
}

void MergeBoardBase::onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event*) {
    TouchSteps steps{this};
    if (BigMergeItem* castle = drag.eatingCastle.get()) showCastleEating(castle, false);
    if (drag.touchMoved) {
        MergeItem* dragged = drag.draggedItem.get();
        MergeItem* node = steps.dragNode();
        if (dragged && dragged->kind.type == ITEM_BUBBLE) {
            pro::SoundManager::playEffectSound(SOUND_TILE_MOVE);
            steps.placeBubble(dragged, touches.empty() ? nullptr : touches[0]);
            steps.clear();
            saveState(false);
            return;
        }
        if (drag.dropMarker) drag.dropMarker->setVisible(false);
        clearCandidateAnims();
        if (node) {
            pro::SoundManager::playEffectSound(SOUND_TILE_MOVE);
            node->onEndMoving();
            steps.back(node);
        }
    }
    // A dandelion held still by the finger drifts on, moved or not: held for good it would never leave.
    if (MergeComponent* picked = drag.touchedComponent.get();
        picked && !drag.draggedItem.get() && picked->getComponentType() == COMPONENT_DANDELION)
        static_cast<Dandelion*>(picked)->startMoving();
    steps.clear();
}
