/*
 * Puts guide arrows over items, finds the running job that ends soonest and lets go of a dragged
 * glass. pointAtFirstWork ties most of it together: firstFinishingWork scans the active cells
 * through busyWork, showArrow hangs an arrow made by addArrow at the height arrowLift gives, and
 * the board slides its view to the same cell. Nothing is remembered between calls; layers and drag
 * state belong to the board passed in.
 */
#include "board/BoardGuidance.h"

#include "board/MergeBoardBase.h"
#include "board/MergeCell.h"
#include "data/ItemLevelLimits.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "items/WorkMergeItem.h"
#include "pro/Util.h"

namespace board_guidance {

namespace {

constexpr float NO_EXTRA_WAND_ARROW_SECONDS = 2;
constexpr float NO_EXTRA_WAND_FOCUS_SECONDS = 1;

/// Running work of a producer, or of a house below castle level.
const WorkMergeItem* busyWork(MergeItem* item) {
    if (!item) return nullptr;
    // A castle-level house is turned away here by its kind, before the cast, so it never counts as
    // busy whatever its class.
    const bool worker = item->kind.type == ITEM_RESOURCE || (item->kind.type == ITEM_HOUSE && !isCastle(item->kind));
    const auto* work = worker ? dynamic_cast<const WorkMergeItem*>(item) : nullptr;
    return work && work->isWorkingNow() ? work : nullptr;
}

}  // namespace

float arrowLift(int type, ArrowKind arrow) {
    switch (type) {
        case ITEM_ANIMAL:
            return arrow == ArrowKind::TUTORIAL ? 90 : 30;
        case ITEM_RESOURCE:
            return 15;
        case ITEM_TREE:
            return 40;
        case ITEM_MAGICBALL:
            // The tutorial's arrow tip stands well above its point; a ball is small and sits low in its cell,
            // so that arrow comes down to touch it rather than the cell above.
            return arrow == ArrowKind::TUTORIAL ? -35 : 0;
        default:
            return 0;
    }
}

engine::Node* addArrow(MergeBoardBase& board) {
    engine::Node* arrow = pro::Util::loadCsb(ARROW_LAYOUT, nullptr, true);
    if (!arrow || !board.movingLayer) return nullptr;
    arrow->setScale(ARROW_SCALE);
    board.movingLayer->addChild(arrow, GUIDE_Z);
    return arrow;
}

void showArrow(MergeBoardBase& board, const pro::IntVec2& pos, float seconds) {
    engine::Node* arrow = addArrow(board);
    if (!arrow) return;
    engine::Vec2 point = board.getCellPos(pos);
    // The lift is added to the cell's centre: a producer's arrow stands 15 above it, a tree's 40.
    // Over an empty cell the arrow sits on the centre itself.
    if (MergeItem* item = board.getItem(pos)) point.y += arrowLift(item->kind.type, ArrowKind::PLAIN);
    arrow->setPosition(point);
    arrow->runAction(engine::Sequence::create({engine::DelayTime::create(seconds), engine::RemoveSelf::create()}));
}

void endGlassDrag(MergeBoardBase& board, const MergeItem* glass) {
    // Compared by identity, so the end of another glass leaves the current drag untouched.
    if (!glass || board.drag.draggedItem.get() != glass) return;
    board.drag.touchedComponent = nullptr;
    board.drag.draggedItem = nullptr;
    if (board.drag.dropMarker) board.drag.dropMarker->setVisible(false);
}

MergeItem* firstFinishingWork(MergeBoardBase& board) {
    MergeItem* best = nullptr;
    int32_t bestTime = 0;
    board.getActiveCellsAndItems(
        [&](MergeCell*, MergeItem* item) {
            const WorkMergeItem* work = busyWork(item);
            // Strictly less keeps the earlier of two equals: with 30, 20 and 20 left, the second
            // item stays best. The starting bestTime of 0 is not compared while best is null.
            if (work && (!best || work->getWorkRemainTime() < bestTime)) {
                best = item;
                bestTime = work->getWorkRemainTime();
            }
            return false;
        },
        nullptr, nullptr);
    return best;
}

void pointAtFirstWork(MergeBoardBase& board) {
    MergeItem* item = firstFinishingWork(board);
    if (!item) return;
    const pro::IntVec2 pos{item->row, item->col};
    showArrow(board, pos, NO_EXTRA_WAND_ARROW_SECONDS);
    // The arrow lasts longer than the slide, so it still shows for about a second once the view
    // has arrived.
    board.focus(board.getCellPos(pos), NO_EXTRA_WAND_FOCUS_SECONDS);
}

}  // namespace board_guidance
