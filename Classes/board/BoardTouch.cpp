// Touches on the board: picking what is under a finger, tapping it, dragging it with the drop marker and
// the merge group under it, and the drop rules that decide where a released item goes. A touch on nothing,
// and any touch with two fingers, belongs to the scroll-and-zoom layer.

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

/// A house an active castle of its index would eat: built and below castle level.
bool isActiveHouse(const MergeItem* item) {
    const auto* house = dynamic_cast<const HouseMergeItem*>(item);
    return house && house->isActive();
}

bool isActiveCastle(BigMergeItem* castle) {
    auto* c = dynamic_cast<CastleMergeItem*>(castle);
    return c && c->isActive();
}
void showEatingState(BigMergeItem* castle, bool show) {
    if (auto* c = dynamic_cast<CastleMergeItem*>(castle)) c->showEatingState(show);
}
void feedCastle(BigMergeItem* castle, int level) {
    if (auto* c = dynamic_cast<CastleMergeItem*>(castle)) c->onEat(level);
}

MergeItem* asItem(MergeComponent* c) {
    return c && c->getComponentType() == COMPONENT_ITEM ? static_cast<MergeItem*>(c) : nullptr;
}

float distance(engine::Vec2 a, engine::Vec2 b) {
    engine::Vec2 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

}  // namespace

bool MergeBoardBase::isTutorialRunning() const {
    return MergeGameData::getInstance()->tutorialStep <= TUTORIAL_LAST_STEP;
}

// ---- Picking ----

void MergeBoardBase::getSelectedPositions(const engine::Touch* touch, pro::List<pro::IntVec2>& out) {
    if (!touch || !mapLayer) return;
    engine::Vec2 p = mapLayer->convertToNodeSpace(touch->getLocation());
    const engine::Rect& m = gMergeBoardMargin;
    int g = static_cast<int>(std::floor(2 * (boardSize.height - p.y - m.origin.y) / cellSize.height));
    float u = (p.x - m.origin.x) / cellSize.width;
    float h = std::floor(u);
    float f = u - h;
    // From the front row back: the order in which items cover each other.
    for (int row : {g + 2, g + 1, g, g - 1}) {
        // Odd rows sit half a cell to the right.
        int col = static_cast<int>(h) - (row % 2 != 0 && f < 0.5f ? 1 : 0);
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
        for (MergeComponent* c : free) {
            if (c->checkHit(*touch)) return c;
        }
    }
    pro::List<pro::IntVec2> positions;
    getSelectedPositions(touch, positions);
    for (const pro::IntVec2& p : positions) {
        MergeItem* item = getItem(p);
        if (!item) continue;
        if (excludeDragged && (item == draggedItem.get() || item == draggedMaster.get())) continue;
        if (item->checkHit(*touch)) return item;
    }
    return nullptr;
}

void MergeBoardBase::getSelectedItemAndCell(const engine::Touch* touch, MergeComponent** outComponent,
                                            MergeCell** outCell, bool excludeDragged, bool withFreeComponents) {
    MergeComponent* c = getSelectedItem(touch, excludeDragged, withFreeComponents);
    MergeCell* cell = nullptr;
    if (c) {
        if (MergeItem* item = asItem(c)) cell = item->getCell();
    } else if ((cell = getSelectedCell(touch))) {
        MergeItem* item = cell->getItem();
        if (excludeDragged && (item == draggedItem.get() || item == draggedMaster.get())) item = nullptr;
        c = item;
    }
    if (outComponent) *outComponent = c;
    if (outCell) *outCell = cell;
}

pro::IntVec2 MergeBoardBase::getSelectedRoughPosition(const engine::Vec2& worldPoint) {
    return getSelectedRoughPositionLocal(mapLayer ? mapLayer->convertToNodeSpace(worldPoint) : worldPoint);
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
        if (BigMergeItem* master = board->draggedMaster.get()) return master;
        return board->draggedItem.get();
    }

    bool allowedInTutorial(const MergeItem* item) const {
        return item && board->allowedPositions.indexOf(pro::IntVec2{item->row, item->col}) >= 0;
    }

    /// The dragged node goes back to its own cell, at once.
    void back(MergeItem* node) const {
        if (!node) return;
        board->makeAsItem(node);
        board->locateItem(node, {node->row, node->col});
    }

    /// Ends the touch: nothing it pointed at is kept.
    void clear() const {
        board->touchedComponent = nullptr;
        board->draggedItem = nullptr;
        board->draggedMaster = nullptr;
        board->hoveredItem = nullptr;
        board->eatingCastle = nullptr;
        board->touchPicked = false;
        board->touchMoved = false;
    }

    /// A released or cancelled bubble stays where the finger left it over the map, else where the finger
    /// was last over the map.
    void placeBubble(MergeItem* bubble, const engine::Touch* t) const {
        bool overMap = t && pro::HitDetectHelper::hitAllChildren(board->mapLayer, *t);
        bubble->setPosition(overMap ? board->movingLayer->convertToNodeSpace(t->getLocation()) - board->dragOffset
                                    : board->bubbleHomePos);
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
        MergeItem* dragged = board->draggedItem.get();
        BigMergeItem* master = board->draggedMaster.get();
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
        if (board->mergeCandidates.count >= MERGE_MIN_COUNT) {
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
        BigMergeItem* eating = board->eatingCastle.get();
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
    if (touchPicked || touchedComponent.get()) onTouchesCancelled(touches, event);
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
        touchedComponent = c;
        draggedItem = item;
        if (item && cell && (cell->locked || !cell->active)) {
            touchedComponent = nullptr;
            draggedItem = nullptr;
        } else if (isTutorialRunning()) {
            MergeItem* designated = designatedItem.get();
            if (!item || (designated && designated != item) || !steps.allowedInTutorial(item)) {
                touchedComponent = nullptr;
                draggedItem = nullptr;
            }
        }
        touchMoved = false;
        touchStartPos = steps.inMap(t);
        eatingCastle = nullptr;
        tappedRegion = 0;
        draggedMaster = nullptr;
        MergeItem* dragged = draggedItem.get();
        if (!dragged) {
            MergeComponent* picked = touchedComponent.get();
            if (cell && cell->locked && cell->region >= FIRST_MAGIC_ISLAND) {
                tappedRegion = cell->region;
            } else if (picked && picked->getComponentType() == COMPONENT_DANDELION) {
                dragOffset = touchStartPos - picked->getPosition();
                static_cast<Dandelion*>(picked)->stopMoving();
            }
        } else {
            auto* part = dynamic_cast<BigMergeItem*>(dragged);
            if (part && isCastlePart(dragged->kind) && part->getMaster()) {
                draggedMaster = part->getMaster();
                dragOffset = touchStartPos - draggedMaster->getPosition();
            } else {
                dragOffset = touchStartPos - dragged->getPosition();
                if (dragged->kind.type == ITEM_BUBBLE) bubbleHomePos = dragged->getPosition();
            }
            if (dragged->kind.type == ITEM_HOUSE && !isCastlePart(dragged->kind) && isActiveHouse(dragged)) {
                if (BigMergeItem* castle = steps.hungryCastle(dragged->kind.index)) {
                    eatingCastle = castle;
                    showEatingState(castle, true);
                }
            }
        }
        hoveredItem = nullptr;
        mergeCandidates.clear();
        touchPicked = touchedComponent.get() != nullptr;
    }
    if (!touchedComponent.get() && !isTutorialRunning()) ScrollZoomLayer::onTouchesBegan(touches, event);
}

void MergeBoardBase::onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    if (busyCount > 0 || stateClosed) {
        if (touchPicked) onTouchesCancelled(touches, event);
        return;
    }
    if (touches.empty() || !mapLayer) return;
    // What the touch picked went away meanwhile: the touch ends here, leaving nothing behind.
    if (touchPicked && !touchedComponent.get()) return onTouchesCancelled(touches, event);
    TouchSteps steps{this};
    const engine::Touch* t = touches[0];
    float d = distance(steps.inMap(t), touchStartPos);
    MergeComponent* picked = touchedComponent.get();
    if (!picked) {
        if (isTutorialRunning()) return;
        ScrollZoomLayer::onTouchesMoved(touches, event);
        if (tappedRegion && !touchMoved && d >= DRAG_THRESHOLD) touchMoved = true;
        return;
    }
    if (touches.size() > 1) return onTouchesCancelled(touches, event);

    MergeItem* dragged = draggedItem.get();
    if (!touchMoved && d >= DRAG_THRESHOLD) {
        if (dragged && dragged->isMovable()) {
            if (dragged->kind.type != ITEM_BUBBLE) {
                MergeItem* node = steps.dragNode();
                makeAsEffect(node);
                node->onStartMoving();
            }
            touchMoved = true;
        } else if (!dragged && picked->getComponentType() == COMPONENT_DANDELION) {
            touchMoved = true;
        }
    }
    if (!touchMoved) return;

    engine::Vec2 pos = movingLayer->convertToNodeSpace(t->getLocation()) - dragOffset;
    if (dragged) {
        steps.dragNode()->setPosition(pos);
        MergeItem* x = asItem(getSelectedItem(t, true, false));
        MergeCell* cell = x ? x->getCell() : nullptr;
        if (!x && (cell = getSelectedCell(t))) {
            x = cell->getItem();
            if (x == dragged || x == draggedMaster.get()) x = nullptr;
        }
        if (dragged->kind.type == ITEM_BUBBLE) {
            if (pro::HitDetectHelper::hitAllChildren(mapLayer, *t)) bubbleHomePos = pos;
        } else if (cell && cell == dragged->getCell()) {
            if (dropMarker) dropMarker->setVisible(false);
        } else {
            if (cell && cell->isLiving()) {
                if (moveMarker) moveMarker->setVisible(false);
                dropMarker = validCellMarker;
            } else {
                if (validCellMarker) validCellMarker->setVisible(false);
                dropMarker = moveMarker;
            }
            if (dropMarker) {
                dropMarker->setPosition(pos);
                dropMarker->setVisible(true);
            }
        }
        // A hovered item that went away leaves its group behind: that counts as a change too.
        if (x != hoveredItem.get() || (!x && !mergeCandidates.empty())) {
            clearCandidateAnims();
            hoveredItem = x;
            getCandidateItems();
            if (!mergeCandidates.empty()) startCandidateAnims();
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
    if (touchPicked && !touchedComponent.get()) return onTouchesCancelled(touches, event);
    TouchSteps steps{this};
    if (!touchedComponent.get()) {
        if (isTutorialRunning()) return;
        ScrollZoomLayer::onTouchesEnded(touches, event);
        int region = tappedRegion;
        tappedRegion = 0;
        if (region && !touchMoved && scene) scene->showMagicIslandDlg(region);
        touchMoved = false;
        return;
    }
    if (touches.size() != 1) return onTouchesCancelled(touches, event);
    if (BigMergeItem* castle = eatingCastle.get()) showEatingState(castle, false);
    const engine::Touch* t = touches[0];
    MergeItem* dragged = draggedItem.get();

    if (!touchMoved) {
        engine::Ref<MergeComponent> tapped(dragged ? dragged : touchedComponent.get());
        bool save = tapped->onClick();
        steps.clear();
        if (save) saveState(false);
        return;
    }
    if (!dragged) {
        if (MergeComponent* picked = touchedComponent.get(); picked->getComponentType() == COMPONENT_DANDELION)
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
    if (dropMarker) dropMarker->setVisible(false);
    node->onEndMoving();

    engine::Vec2 pos = movingLayer->convertToNodeSpace(t->getLocation()) - dragOffset;
    if (draggedMaster.get()) pos.y += cellSize.height / 2;
    engine::Touch at = *t;
    at.location = movingLayer->convertToWorldSpace(pos);
    MergeCell* cell = getSelectedCell(&at);
    MergeItem* target = cell ? cell->getItem() : nullptr;
    if (target == dragged && !draggedMaster.get()) {
        cell = nullptr;
        target = nullptr;
    }
    clearCandidateAnims();
    hoveredItem = target;
    getCandidateItems();
    steps.drop(cell, target);
    steps.clear();
}

void MergeBoardBase::onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event*) {
    TouchSteps steps{this};
    if (BigMergeItem* castle = eatingCastle.get()) showEatingState(castle, false);
    if (touchMoved) {
        MergeItem* dragged = draggedItem.get();
        MergeItem* node = steps.dragNode();
        if (dragged && dragged->kind.type == ITEM_BUBBLE) {
            pro::SoundManager::playEffectSound(SOUND_TILE_MOVE);
            steps.placeBubble(dragged, touches.empty() ? nullptr : touches[0]);
            steps.clear();
            saveState(false);
            return;
        }
        if (dropMarker) dropMarker->setVisible(false);
        clearCandidateAnims();
        if (node) {
            pro::SoundManager::playEffectSound(SOUND_TILE_MOVE);
            node->onEndMoving();
            steps.back(node);
        }
    }
    // A dandelion held still by the finger drifts on, moved or not: held for good it would never leave.
    if (MergeComponent* picked = touchedComponent.get();
        picked && !draggedItem.get() && picked->getComponentType() == COMPONENT_DANDELION)
        static_cast<Dandelion*>(picked)->startMoving();
    steps.clear();
}
