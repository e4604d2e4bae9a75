// The merge: which items join the one dragged over an equal item, how the group is shown while hovering,
// and the merge itself: the gather, then the new items on the merged cells nearest the target. What a
// merge of n gives is decided in MergeRules.h.

#include <algorithm>
#include <cmath>
#include <vector>

#include "board/MergeBoardBase.h"
#include "board/MergeCell.h"
#include "board/MergeRules.h"
#include "data/MergeGameData.h"
#include "data/SoundEffects.h"
#include "data/TaskManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "items/BigMergeItem.h"
#include "items/CastleMergeItem.h"
#include "items/GlassMergeItem.h"
#include "items/HouseMergeItem.h"
#include "pro/Math.h"
#include "pro/SoundManager.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

/// The sway of a candidate toward the target: tagged so it can be stopped alone.
constexpr int CANDIDATE_SWAY_TAG = 99;
constexpr float SWAY_IN_TIME = 0.45f;
constexpr float SWAY_OUT_TIME = 0.25f;
/// The sway reaches this fraction of a cell height.
constexpr float SWAY_DIVISOR = 2.5f;
constexpr uint8_t FULL_OPACITY = 255;
// The merge resolves after this time, while the 0.45 s cell flash is still running.
constexpr float GATHER_TIME = 0.18f;
constexpr float FLASH_IN_TIME = 0.2f;
constexpr float FLASH_OUT_TIME = 0.25f;
constexpr float RESULT_SLIDE_TIME = 0.12f;
/// Board units a second of a new castle level's flight to its castle.
constexpr float CASTLE_FLIGHT_SPEED = 480;
/// The tutorial steps that a merge finishes, and the pause before the next one shows.
constexpr int FIRST_MERGE_TUTORIAL_STEP = 5;
constexpr int LAST_MERGE_TUTORIAL_STEP = 7;
constexpr float TUTORIAL_DELAY = 0.12f;

// Goes by the item's grid position, not by where it is drawn, so a dragged or swaying item still
// yields its own cell.
engine::Vec2 cellCentre(MergeBoardBase* board, const MergeItem* item) {
    return board->getCellPos(item->row, item->col);
}

}  // namespace

// Rebuilds the list from nothing: dragged item first, then the target, then the target's connected
// equals. Any early return leaves it empty, which startCandidateAnims and mergeItems both take as
// no merge.
void MergeBoardBase::getCandidateItems() {
    drag.mergeCandidates.clear();
    MergeItem* dragged = drag.draggedItem.get();
    MergeItem* target = drag.hoveredItem.get();
    if (!dragged || !dragged->isMergable() || !target) return;
    const MergeKind kind = dragged->kind;
    auto equal = [kind](MergeCell* cell, MergeItem* item) {
        return cell && !cell->locked && cell->active && item && item->isMergable() && sameItem(item->kind, kind);
    };
    pro::List<MergeItem*> found;
    found.add(dragged);
    if (target != dragged && equal(target->getCell(), target)) found.add(target);
    // The dragged item is not expanded: the group is the dragged item and the target's connected group.
    if (found.count == 2) {
        // The bound is read again on each pass, so items that getNeighborItems adds are expanded
        // in their turn until the group stops growing. Starting at 1 skips the dragged item.
        for (int i = 1; i < found.count; ++i)
            getNeighborItems(found[i], equal, found);
    }
    if (found.count < MERGE_MIN_COUNT) return;
    // The order carries over into mergeItems, which destroys from the front and keeps leftovers
    // from the back, so the dragged item and the target are the first to be used up.
    for (MergeItem* item : found)
        drag.mergeCandidates.add(item);
}

void MergeBoardBase::startCandidateAnims() {
    MergeItem* target = drag.hoveredItem.get();
    if (!target || drag.mergeCandidates.empty()) return;
    if (drag.dropMarker) drag.dropMarker->setVisible(false);
    engine::Vec2 t = cellCentre(this, target);
    for (const auto& weak : drag.mergeCandidates) {
        MergeItem* item = weak.get();
        if (!item || item == drag.draggedItem.get()) continue;
        if (MergeCell* cell = item->getCell()) {
            if (engine::Node* glow = cell->findNode(CELL_NODE_HIGHLIGHT)) {
                glow->setVisible(true);
                glow->setOpacity(FULL_OPACITY);
            }
        }
        // The target glows but does not sway, being the point the others lean toward.
        if (item == target) continue;
        engine::Vec2 from = cellCentre(this, item);
        engine::Vec2 d = t - from;
        float length = std::sqrt(d.x * d.x + d.y * d.y);
        // An item on the very same point has no direction, and the division below would be by
        // zero.
        if (length <= 0) continue;
        // Dividing by length makes the sway equally long for near and far items: with cells 100
        // high it is 40 units toward the target.
        engine::Vec2 o = d * (cellSize.height / SWAY_DIVISOR / length);
        // Each round moves out by o and back by the same amount, so an item does not drift.
        // Stopped midway it stands off its cell, which clearCandidateAnims corrects.
        auto* sway = engine::RepeatForever::create(
            engine::Sequence::create({engine::EaseSineIn::create(engine::MoveBy::create(SWAY_IN_TIME, o)),
                                      engine::EaseSineOut::create(engine::MoveBy::create(SWAY_OUT_TIME, -o))}));
        sway->setTag(CANDIDATE_SWAY_TAG);
        item->runAction(sway);
    }
}

// Works from the current candidate list, so it has to run before getCandidateItems empties that
// list; otherwise the old group would go on glowing and swaying.
void MergeBoardBase::clearCandidateAnims() {
    for (const auto& weak : drag.mergeCandidates) {
        MergeItem* item = weak.get();
        if (!item) continue;
        // Only an item that was swaying is put back on its cell. The dragged item has no sway and
        // keeps its place under the drag.
        if (item->getActionByTag(CANDIDATE_SWAY_TAG)) {
            item->stopAllActionsByTag(CANDIDATE_SWAY_TAG);
            item->setPosition(cellCentre(this, item));
        }
        if (MergeCell* cell = item->getCell()) {
            if (engine::Node* glow = cell->findNode(CELL_NODE_HIGHLIGHT)) glow->setVisible(false);
        }
    }
}

// True means that the merge is under way, not finished: the grid changes only in resolve,
// GATHER_TIME later. False leaves the board as it was.
bool MergeBoardBase::mergeItems() {
    MergeItem* target = drag.hoveredItem.get();
    if (!target || !target->getCell()) return false;
    std::vector<engine::Ref<MergeItem>> group;
    for (const auto& weak : drag.mergeCandidates) {
        if (MergeItem* item = weak.get(); item && item->getCell()) group.emplace_back(item);
    }
    if (static_cast<int>(group.size()) < MERGE_MIN_COUNT) return false;
    // The callback carries a copy of this hold, so the board stays busy through the gather, after
    // this function has returned.
    std::shared_ptr<void> busy = holdBusy();
    const int n = static_cast<int>(group.size());
    // Only type, index and level of the target enter the plan; the last two fields are zeroed.
    const MergeKind kind{target->kind.type, target->kind.index, target->kind.level, 0, 0};
    const MergePlan plan = planMerge(kind, n, getType() == 0);
    const engine::Vec2 targetPos = cellCentre(this, target);
    const engine::Vec2 worldPos = pro::Util::getWorldPosition(mapLayer, targetPos);

    drag.mergeTargetCells.clear();
    for (const auto& item : group) {
        MergeCell* cell = item->getCell();
        // Squared distance is enough for ordering. The sorted cells are handed out from the front:
        // results, then bonus items, then leftovers.
        cell->sortKey = pro::Math::squaredDistance(getCellPos(cell->row, cell->col), targetPos);
        drag.mergeTargetCells.add(cell);
    }
    // The exchange sort the searches use: the target's own cell (key 0) comes first.
    for (int i = 0; i + 1 < drag.mergeTargetCells.count; ++i) {
        for (int k = i + 1; k < drag.mergeTargetCells.count; ++k) {
            if (drag.mergeTargetCells[i]->sortKey > drag.mergeTargetCells[k]->sortKey)
                std::swap(drag.mergeTargetCells[i], drag.mergeTargetCells[k]);
        }
    }

    MergeItem* dragged = drag.draggedItem.get();
    for (const auto& item : group) {
        item->runAction(engine::EaseSineOut::create(engine::MoveTo::create(GATHER_TIME, targetPos)));
        if (item.get() == dragged) continue;
        if (engine::Node* glow = item->getCell()->findNode(CELL_NODE_HIGHLIGHT)) {
            glow->setVisible(true);
            // The flash starts from dark and ends with the node visible at opacity 0. That is why
            // startCandidateAnims sets the opacity as well as the visibility.
            glow->setOpacity(0);
            glow->runAction(engine::Sequence::create(
                {engine::FadeIn::create(FLASH_IN_TIME), engine::FadeOut::create(FLASH_OUT_TIME)}));
        }
    }

    // Copies for the callback, so a later change to the drag lists cannot alter this merge.
    // Members are watched weakly, and one that is gone by then is skipped.
    std::vector<MergeCell*> cells(drag.mergeTargetCells.begin(), drag.mergeTargetCells.end());
    std::vector<engine::WeakRef<MergeItem>> members(group.begin(), group.end());
    auto resolve = [this, busy, plan, targetPos, worldPos, cells, members]() mutable {
        pro::SoundManager::playEffectSound(SOUND_MERGE);
        const int count = static_cast<int>(members.size());
        // Every member leaves the grid before anything is placed, so clearing one cannot wipe out
        // a leftover just put there. The identity test spares a cell that holds another item by
        // now.
        for (const auto& weak : members) {
            MergeItem* item = weak.get();
            if (item && getItem(item->row, item->col) == item) itemGrid[item->row][item->col] = nullptr;
        }
        const int destroyed = count - plan.leftovers;
        for (int i = 0; i < count; ++i) {
            engine::Ref<MergeItem> item = members[i].lock();
            if (!item) continue;
            if (i < destroyed) {
                item->destroy();
                continue;
            }
            // Results, bonus and leftovers each take one cell, so their sum must not exceed count.
            // Were 4 members to give 2 results, no bonus and 1 leftover, items 0 to 2 would be
            // destroyed, item 3 would take cells[2], and the results cells[0] and cells[1].
            MergeCell* cell = cells[plan.results + plan.bonus + (i - destroyed)];
            pro::IntVec2 at{cell->row, cell->col};
            // The grid entry is set before the slide, so the cell already counts as taken when the
            // new items are added below.
            itemGrid[at.x][at.y] = item.get();
            item->row = at.x;
            item->col = at.y;
            // Ends the gather move, which could otherwise still pull the item toward the target
            // during its slide.
            item->stopAllActions();
            item->setPosition(targetPos);
            item->runAction(engine::Sequence::create(
                {engine::EaseSineIn::create(engine::MoveTo::create(RESULT_SLIDE_TIME, getCellPos(at))),
                 engine::CallFunc::create([this, item = item.get(), at] { locateItem(item, at); })}));
        }

        for (int i = 0; i < plan.results + plan.bonus; ++i) {
            MergeCell* cell = cells[i];
            pro::IntVec2 at{cell->row, cell->col};
            bool result = i < plan.results;
            MergeItem* item = addNewItem(at, result ? plan.next : plan.bonusKind);
            if (!item) continue;
            // A glass bonus holds an item of the kind that the merge produces.
            if (!result && plan.glassBonus) setGlassContent(item, plan.next);
            item->setPosition(targetPos);
            if (result && plan.completesCastle) {
                // flyToCastle takes the item over and frees its cell again. The slide and the
                // arrive step, with its onStartLife and task reports, are left out for it.
                flyToCastle(item);
                continue;
            }
            // Each slide has its own hold, so the board stays busy after the merge's hold is
            // released below, until the last new item has arrived.
            std::shared_ptr<void> slide = holdBusy();
            bool mainIsland = getType() == 0;
            MergeKind next = plan.next;
            auto arrive = [item, slide, mainIsland, next, result]() mutable {
                // Keeps the item alive to the end of the callback, even if onStartLife or a task
                // handler removes it.
                engine::Ref<MergeItem> self(item);
                item->onStartLife();
                slide.reset();
                if (!mainIsland) return;
                TaskManager* tasks = TaskManager::getInstance();
                // Reports the item's own kind, since a bonus item differs from plan.next.
                tasks->onCreateItem(item->kind);
                if (next.type == ITEM_TREE && next.level == TREE_RIPE_LEVEL) tasks->onFoodCrop(next);
                if (result && next.type == ITEM_HOUSE && isActiveHouse(item)) tasks->onActivateItem(next);
            };
            item->runAction(engine::Sequence::create(
                {engine::EaseSineIn::create(engine::MoveTo::create(RESULT_SLIDE_TIME, getCellPos(at))),
                 engine::CallFunc::create(std::move(arrive))}));
        }

        addMergeEffect(targetPos);
        if (scene) scene->addExperienceWithEffect(worldPos, count, true);
        if (getType() == 0) TaskManager::getInstance()->onMergeItems(count);
        busy.reset();
        saveState(false);
        MergeGameData* data = MergeGameData::getInstance();
        // The step rises only in the delayed callback. A merge at step 7 leads to 8, which is
        // outside the range, so later merges no longer advance it.
        if (getType() == 0 && data->tutorialStep >= FIRST_MERGE_TUTORIAL_STEP &&
            data->tutorialStep <= LAST_MERGE_TUTORIAL_STEP) {
            runAction(
                engine::Sequence::create({engine::DelayTime::create(TUTORIAL_DELAY), engine::CallFunc::create([this] {
                                              ++MergeGameData::getInstance()->tutorialStep;
                                              if (scene) scene->showTutorial();
                                          })}));
        }
    };
    // Run by the board rather than by a member, so the merge resolves even if an item goes during
    // the gather.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(GATHER_TIME), engine::CallFunc::create(std::move(resolve))}));
    return true;
}

// Takes the item off the grid at once and flies it to the first unlocked castle master of its
// kind. It is used up on arrival, whether the castle is still there or not.
void MergeBoardBase::flyToCastle(MergeItem* item) {
    engine::Ref<MergeItem> self(item);
    if (getItem(item->row, item->col) == item) itemGrid[item->row][item->col] = nullptr;
    // While flying the item belongs to no cell; row and column -1 mark that.
    item->row = item->col = -1;
    const MergeKind next = item->kind;
    pro::List<MergeItem*> masters;
    getUnlockedCellsAndItems(
        [next](MergeCell*, MergeItem* other) {
            auto* big = dynamic_cast<BigMergeItem*>(other);
            return big && sameItem(big->kind, next) && big->isMaster();
        },
        nullptr, &masters);
    // Without a matching castle the new item is simply destroyed.
    if (masters.empty()) {
        item->destroy();
        return;
    }
    // The filter above lets only BigMergeItem through, which the static cast relies on.
    auto* castle = static_cast<BigMergeItem*>(masters[0]);
    makeAsEffect(item);
    std::shared_ptr<void> busy = holdBusy();
    engine::Vec2 c = getCellPos(castle->row, castle->col);
    engine::Vec2 d = c - item->getPosition();
    // Constant speed: 240 units take half a second. The view slides for the same time, so it
    // arrives together with the item.
    float seconds = std::sqrt(d.x * d.x + d.y * d.y) / CASTLE_FLIGHT_SPEED;
    focus(c, seconds);
    // Watched, not held: a castle that goes during the flight is not completed.
    auto target = std::make_shared<engine::WeakRef<BigMergeItem>>(castle);
    auto arrive = [this, item, busy, target]() mutable {
        engine::Ref<MergeItem> flying(item);
        if (BigMergeItem* castle = target->get()) {
            if (MergeCell* cell = castle->getCell()) cell->activate();
            // An already active castle is fed the item's level; an inactive one becomes active,
            // shows its dialog and is reported through onCastleActivated.
            if (isActiveCastle(castle)) {
                feedCastle(castle, flying->kind.level);
            } else if (auto* completed = dynamic_cast<CastleMergeItem*>(castle)) {
                completed->setActive(true);
                if (scene) scene->showCastleCompletedDlg(completed);
                onCastleActivated(completed);
            }
        }
        flying->destroy();
        busy.reset();
        saveState(false);
        MergeGameData::getInstance()->make_netdata();
    };
    item->runAction(engine::Sequence::create(
        {engine::EaseSineIn::create(engine::MoveTo::create(seconds, c)), engine::CallFunc::create(std::move(arrive))}));
}
