/*
 * Lets a key at its top level open a cage of the same index. A tap picks the first unclaimed one
 * and starts a flight whose landing removes the key and unlocks the cage. The claim is raised at
 * takeoff, so a second key can't pick the same cage, and the board's busy hold lasts until the
 * landing. The key keeps its cell while it flies, and goes back there if the cage is gone.
 */
#include "items/UnlockMergeItem.h"

#include <cmath>
#include <memory>
#include <new>

#include "board/MergeBoardBase.h"
#include "board/MergeCell.h"
#include "data/ItemLevelLimits.h"
#include "data/MergeGameData.h"
#include "data/SoundEffects.h"
#include "engine/action/Actions.h"
#include "items/CageMergeItem.h"
#include "pro/SoundManager.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

constexpr const char* ARROW_LAYOUT = "merge/effects/arrow.csb";
constexpr float ARROW_SCALE = 0.67f;
constexpr int ARROW_Z = 1;
/// A key flies to its cage at this many board units a second, and the view follows as fast.
constexpr float KEY_FLIGHT_SPEED = 480;
/// The first animal's key at its top level moves the tutorial on.
constexpr int TUTORIAL_ANIMAL = 1;

bool isTopLevel(const MergeKind& k) { return k.level >= unlockMaxLevelOf(k.index); }

}  // namespace

UnlockMergeItem* UnlockMergeItem::create() { return createMergeItem<UnlockMergeItem>(); }

void UnlockMergeItem::initWithKind(const MergeKind& k, MergeBoardBase* owner) {
    // A key started anew may be below its top level, so the old arrow goes; onStartLife adds one
    // again when the level calls for it.
    if (arrow) arrow->removeFromParent();
    arrow = nullptr;
    MergeItem::initWithKind(k, owner);
}

bool UnlockMergeItem::isMergable() { return kind.level < unlockMaxLevelOf(kind.index); }

void UnlockMergeItem::showArrow(bool show) {
    if (!show) {
        if (arrow) arrow->removeFromParent();
        arrow = nullptr;
        return;
    }
    if (arrow) return;
    arrow = pro::Util::loadCsb(ARROW_LAYOUT, nullptr, true);
    if (!arrow) return;
    arrow->setScale(ARROW_SCALE);
    addChild(arrow, ARROW_Z);
}

void UnlockMergeItem::onStartLife() {
    MergeItem::onStartLife();
    if (!isTopLevel(kind)) return;
    showArrow(true);
    MergeGameData* data = MergeGameData::getInstance();
    if (data->isTutorialSkip()) showArrow(false);
    if (kind.index != TUTORIAL_ANIMAL) return;
    MergeGameSceneBase* scene = MergeGameSceneBase::_instance;
    if (scene) scene->closeHelpDialog();
    ++data->tutorialStep;
    if (scene) scene->showTutorial();
}

bool UnlockMergeItem::onClick() {
    pro::SoundManager::playEffectSound(SOUND_TILE_CLICK);
    if (!isTopLevel(kind)) {
        if (MergeGameSceneBase* scene = MergeGameSceneBase::_instance) scene->showItemHintDlg(kind);
        return false;
    }
    if (board) {
        pro::List<MergeItem*> cages;
        const int index = kind.index;
        board->getActiveCellsAndItems(
            [index](MergeCell*, MergeItem* item) {
                auto* cage = dynamic_cast<CageMergeItem*>(item);
                return cage && cage->kind.type == ITEM_CAGE && cage->kind.index == index && !cage->claimed;
            },
            nullptr, &cages);
        // One key opens one cage, so further matches are ignored. With no match the key stays
        // where it is.
        if (cages.count > 0) flyToCage(static_cast<CageMergeItem*>(cages[0]));
    }
    MergeGameData::getInstance()->setGetProc(0);
    return false;
}

void UnlockMergeItem::flyToCage(CageMergeItem* cage) {
    if (!board || !cage) return;
    showArrow(false);
    cage->claimed = true;
    // The hold sits in a shared box so that the landing can move it out: it is released when that
    // call ends, not when the finished action is dropped.
    auto busy = std::make_shared<std::shared_ptr<void>>(board->holdBusy());
    const engine::Vec2 target = board->getCellPos(cage->row, cage->col);
    const engine::Vec2 d = target - getPosition();
    // A cage 288 across and 384 up is 480 units away, which makes a flight of 1 second.
    const float duration = std::sqrt(d.x * d.x + d.y * d.y) / KEY_FLIGHT_SPEED;
    board->focus(target, duration);
    board->makeAsEffect(this);  // over the items between
    auto arrive = [this, busy, weakCage = engine::WeakRef<CageMergeItem>(cage)] {
        engine::Ref<UnlockMergeItem> self(this);  // the landing takes the key away
        std::shared_ptr<void> hold = std::move(*busy);
        engine::Ref<CageMergeItem> opened = weakCage.lock();
        MergeBoardBase* owner = self->board;
        if (!owner) return;
        // Only a weak reference was kept during the flight, so the cage may be destroyed or off
        // this board by now.
        if (!opened || opened->board != owner) {
            // The cage went while the key flew: the key goes back to its cell.
            owner->makeAsItem(self.get());
            owner->locateItem(self.get(), {self->row, self->col});
            return;
        }
        // The key held its cell until now, so a save during the flight keeps it.
        if (owner->getItem(self->row, self->col) == self.get()) owner->itemGrid[self->row][self->col] = nullptr;
        // The cell is emptied first, so the grid keeps no pointer to a destroyed key; if another
        // item holds the cell by now, it is left alone.
        self->destroy();
        opened->unlock();
    };
    runAction(engine::Sequence::create(
        {engine::MoveTo::create(duration, target), engine::CallFunc::create(std::move(arrive))}));
}
