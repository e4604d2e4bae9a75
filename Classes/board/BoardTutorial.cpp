// The first tutorial's guidance on the main island: a hand that shows a drag, an arrow that points at an
// item, and the items the player may touch meanwhile. The island's layout is fixed, so some steps name
// fixed cells.

#include <vector>

#include "board/BoardGuidance.h"
#include "board/MergeBoard1.h"
#include "board/MergeCell.h"
#include "data/MergeGameData.h"
#include "engine/action/Action.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "items/MergeItem.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

// The steps of the first tutorial that the board guides.
enum TutorialStep : int {
    STEP_SHOW_CAGES = 0,
    STEP_FIRST_MERGE = 1,
    STEP_TAKE_KEYS = 3,
    STEP_TREES = 5,
    STEP_MOVE_TREE = 6,
    STEP_MERGE_TREES = 7,
    STEP_HARVEST = 8,
    STEP_COLLECT_FOOD = 9,
    STEP_COLLECT_MORE_FOOD = 10,
    STEP_FEED = 11,
    STEP_FEEDING = 12,
    STEP_THROW_BALL = 13,
    STEP_PRODUCER = 15,
};

// Fixed cells (row, column) of the island's first region.
constexpr pro::IntVec2 FIRST_MERGE_FROM{59, 7};
constexpr pro::IntVec2 FIRST_MERGE_TO{58, 8};
constexpr pro::IntVec2 TREE_FROM{58, 6};
constexpr pro::IntVec2 TREE_TO{57, 6};
constexpr pro::IntVec2 TREE_PLACE{56, 8};
constexpr pro::IntVec2 TREE_MERGE_FROM{56, 10};
constexpr pro::IntVec2 PRODUCER_CELL{52, 10};

/// The region the tutorial plays in.
constexpr int TUTORIAL_REGION = 1;

constexpr const char* HAND_FRAME = "merge/images/ui/Guide_1.png";
constexpr float HAND_SCALE = 0.5f;
constexpr engine::Vec2 HAND_ANCHOR{0.5f, 0};
constexpr float HAND_SLIDE_SECONDS = 0.8f;
/// The view moves right by this many cell widths when the trees come out, over TREES_MOVE_SECONDS.
constexpr float TREES_MOVE_CELLS = 1.5f;
constexpr float TREES_MOVE_SECONDS = 1;

/// Appends the position of every item of region 1 equal to item (type, index and level).
void allowEquals(MergeBoard1& board, const MergeItem* item) {
    pro::List<MergeItem*> equals;
    board.getUnlockedCellsAndItems(
        [item](MergeCell* cell, MergeItem* other) {
            return other && cell->region == TUTORIAL_REGION && sameItem(other->kind, item->kind);
        },
        nullptr, &equals);
    for (MergeItem* other : equals)
        board.guidance.allowedPositions.add({other->row, other->col});
}

/// The first item of a type on an uncovered cell, in grid order; null when none.
MergeItem* firstOfType(MergeBoard1& board, int type) {
    pro::List<MergeItem*> found;
    board.getUnlockedCellsAndItems([type](MergeCell*, MergeItem* item) { return item && item->kind.type == type; },
                                   nullptr, &found);
    return found.empty() ? nullptr : found[0];
}

/// The arrow over the first item of a type; the cell it points at, or none.
std::vector<pro::IntVec2> pointAtFirst(MergeBoard1& board, int type) {
    MergeItem* item = firstOfType(board, type);
    if (!item) return {};
    board.showTutorialArrow(pro::IntVec2{item->row, item->col});
    return {{item->row, item->col}};
}

/// Seconds the view takes to bring guided cells into it.
constexpr float GUIDE_FOCUS_SECONDS = 0.5f;

/// The player can't pan the view while the tutorial runs, so the cells the guidance points at must lie in
/// it, clear of the edges by half a cell: when one doesn't, the view slides to the middle of them all.
void bringIntoView(MergeBoard1& board, const std::vector<pro::IntVec2>& cells) {
    engine::Director* director = engine::Director::current();
    if (cells.empty() || !director || !board.mapLayer) return;
    const engine::Size view = director->getVisibleSize();
    engine::Vec2 sum{0, 0};
    bool inView = true;
    for (const pro::IntVec2& cell : cells) {
        const engine::Vec2 p = board.getCellPos(cell);
        const engine::Vec2 at = board.mapLayer->convertToWorldSpace(p);
        const engine::Vec2 margin =
            board.mapLayer->convertToWorldSpace(p + engine::Vec2{board.cellSize.width, board.cellSize.height} / 2.f) -
            at;
        inView = inView && at.x >= margin.x && at.x <= view.width - margin.x && at.y >= margin.y &&
                 at.y <= view.height - margin.y;
        sum = sum + p;
    }
    if (!inView) board.focus(sum / static_cast<float>(cells.size()), GUIDE_FOCUS_SECONDS);
}

/// Shows or hides the items on uncovered cells that pass the test.
void setItemsVisible(MergeBoard1& board, bool visible, const std::function<bool(const MergeItem*)>& test) {
    board.getUnlockedCellsAndItems(
        [&](MergeCell*, MergeItem* item) {
            if (item && test(item)) item->setVisible(visible);
            return false;
        },
        nullptr, nullptr);
}

}  // namespace

void MergeBoard1::processTutorial() {
    pro::IntVec2 remembered{0, 0};
    for (const pro::IntVec2& pos : guidance.allowedPositions) {
        if (getItem(pos)) {
            remembered = pos;
            break;
        }
    }
    clearTutorial();

    MergeGameData* data = MergeGameData::getInstance();
    std::vector<pro::IntVec2> guided;  // the cells that hand or arrow point at
    switch (data->tutorialStep) {
        case STEP_SHOW_CAGES:
            // Only the keys and the cages they open are on show at first.
            setItemsVisible(*this, false, [](const MergeItem* item) {
                return item->kind.type != ITEM_UNLOCK && item->kind.type != ITEM_CAGE;
            });
            break;
        case STEP_FIRST_MERGE:
            showTutorialHand(FIRST_MERGE_FROM, FIRST_MERGE_TO, false);
            break;
        case STEP_TAKE_KEYS: {
            pro::List<MergeItem*> keys;
            getUnlockedCellsAndItems([](MergeCell*, MergeItem* item) { return item && item->kind.type == ITEM_UNLOCK; },
                                     nullptr, &keys);
            for (MergeItem* key : keys)
                guidance.allowedPositions.add({key->row, key->col});
            break;
        }
        case STEP_TREES:
            setItemsVisible(*this, true, [](const MergeItem* item) { return item->kind.type == ITEM_TREE; });
            showTutorialHand(TREE_FROM, TREE_TO, false);
            move({TREES_MOVE_CELLS * cellSize.width, 0}, true, TREES_MOVE_SECONDS);
            break;
        case STEP_MOVE_TREE:
            showTutorialHand(remembered, TREE_PLACE, true);
            guided = {remembered, TREE_PLACE};
            break;
        case STEP_MERGE_TREES:
            showTutorialHand(TREE_MERGE_FROM, remembered, false);
            guided = {TREE_MERGE_FROM, remembered};
            break;
        case STEP_HARVEST:
            guided = pointAtFirst(*this, ITEM_TREE);
            break;
        case STEP_COLLECT_FOOD:
        case STEP_COLLECT_MORE_FOOD:
            if (MergeItem* food = firstOfType(*this, ITEM_FOOD)) {
                showTutorialArrow(pro::IntVec2{food->row, food->col});
                guided = {{food->row, food->col}};
            } else {
                // Nothing to collect: on to the next step.
                ++data->tutorialStep;
                if (scene) scene->showTutorial();
                return;
            }
            break;
        case STEP_FEED:
            guided = pointAtFirst(*this, ITEM_ANIMAL);
            break;
        case STEP_FEEDING:
            // The feeding dialog may be closed without feeding: the animal stays open to a tap, so that the
            // dialog can be opened again.
            if (MergeItem* animal = firstOfType(*this, ITEM_ANIMAL))
                guidance.allowedPositions.add({animal->row, animal->col});
            break;
        case STEP_THROW_BALL:
            guided = pointAtFirst(*this, ITEM_MAGICBALL);
            break;
        case STEP_PRODUCER:
            showTutorialArrow(PRODUCER_CELL);
            guided = {PRODUCER_CELL};
            break;
        default:
            break;
    }
    // A skipped tutorial keeps what may be touched but shows no guidance.
    if (data->isTutorialSkip()) {
        clearTutorial1();
        return;
    }
    bringIntoView(*this, guided);
}

void MergeBoard1::showTutorialHand(const pro::IntVec2& from, const pro::IntVec2& to, bool designate) {
    engine::Sprite* hand = tutorialHand.get();
    if (hand) {
        hand->stopAllActions();
        hand->setVisible(true);
    } else {
        hand = engine::Sprite::createWithSpriteFrameName(HAND_FRAME);
        if (!hand) return;
        hand->setScale(HAND_SCALE);
        // The picture's fingertip is its bottom centre: that is what touches the cell.
        hand->setAnchorPoint(HAND_ANCHOR);
        movingLayer->addChild(hand, board_guidance::GUIDE_Z);
        tutorialHand = hand;
    }
    const engine::Vec2 start = getCellPos(from), end = getCellPos(to);
    hand->setPosition(start);
    hand->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveTo::create(HAND_SLIDE_SECONDS, end), engine::MoveTo::create(HAND_SLIDE_SECONDS, start)})));

    MergeItem* item = getItem(from);
    guidance.designatedItem = designate ? item : nullptr;
    if (item) allowEquals(*this, item);
}

void MergeBoard1::showTutorialArrow(const pro::IntVec2& pos) {
    engine::Vec2 point = getCellPos(pos);
    if (MergeItem* item = getItem(pos)) {
        point.y += board_guidance::arrowLift(item->kind.type, board_guidance::ArrowKind::TUTORIAL);
        // A producer is the one to tap, not its equals.
        if (item->kind.type == ITEM_RESOURCE) {
            guidance.allowedPositions.add(pos);
        } else {
            allowEquals(*this, item);
        }
    }
    showTutorialArrow(point);
}

void MergeBoard1::showTutorialArrow(const engine::Vec2& point) {
    engine::Node* arrow = tutorialArrow.get();
    if (arrow) {
        arrow->setVisible(true);
    } else {
        arrow = board_guidance::addArrow(*this);
        if (!arrow) return;
        tutorialArrow = arrow;
    }
    arrow->setPosition(point);
}

void MergeBoard1::hideTutorialArrow() {
    if (engine::Node* arrow = tutorialArrow.get()) arrow->setVisible(false);
}

void MergeBoard1::clearTutorial() {
    clearTutorial1();
    guidance.designatedItem = nullptr;
    guidance.allowedPositions.clear();
}

void MergeBoard1::clearTutorial1() {
    if (engine::Sprite* hand = tutorialHand.get()) {
        hand->stopAllActions();
        hand->setVisible(false);
    }
    hideTutorialArrow();
}

void MergeBoard1::showArrow(const pro::IntVec2& pos, float seconds) { board_guidance::showArrow(*this, pos, seconds); }
