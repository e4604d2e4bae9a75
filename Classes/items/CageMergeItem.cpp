#include "items/CageMergeItem.h"

#include <memory>
#include <new>

#include "board/MergeBoardBase.h"
#include "data/MergeGameData.h"
#include "data/SoundEffects.h"
#include "data/TaskManager.h"
#include "engine/layout/Timeline.h"
#include "items/AnimalMergeItem.h"
#include "pro/SoundManager.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

constexpr const char* CAGED_ANIMAL = "caged_animal";
constexpr int CAGED_ANIMAL_Z = -1;  // behind the bars
constexpr const char* OPEN_ANIMATION = "open";
constexpr const char* UNLOCK_EFFECT = "merge/effects/unlockanimal.csb";
/// Freeing the first animal moves the tutorial on instead of showing the freed-animal dialog.
constexpr int TUTORIAL_ANIMAL = 1;

/// The burst where the cage stood; it takes itself away at its last frame.
void addUnlockEffect(MergeBoardBase* board, engine::Vec2 at) {
    engine::Node* effect =
        pro::Util::loadCsb(UNLOCK_EFFECT, nullptr, false, [](engine::Node* node, engine::Timeline* t) {
            if (t) t->setLastFrameCallFunc([node] { node->removeFromParent(); });
        });
    if (!effect) return;
    effect->setPosition(at);
    board->addEffect(effect);
}

/// The end of "open": the freed animal takes the cage's cell, the game records it and the board saves.
void releaseAnimal(CageMergeItem* cage, std::shared_ptr<void> busy) {
    engine::Ref<CageMergeItem> keep(cage);
    MergeBoardBase* board = cage->board;
    if (!board) return;
    const int index = cage->kind.index;
    addUnlockEffect(board, cage->getPosition());
    pro::SoundManager::playEffectSound(SOUND_ANIMAL_UNLOCK);

    if (board->getItem(cage->row, cage->col) == cage) board->itemGrid[cage->row][cage->col] = nullptr;
    // A freed animal starts at level 0, whatever the cage showed.
    MergeItem* animal = board->addNewItem(cage->row, cage->col, {ITEM_ANIMAL, index, 0, 0, 0});
    if (animal) animal->onStartLife();
    cage->destroy();

    MergeGameData* data = MergeGameData::getInstance();
    data->onUnlockAnimal(index);
    board->onAnimalUnlocked(dynamic_cast<AnimalMergeItem*>(animal));
    MergeGameSceneBase* scene = MergeGameSceneBase::_instance;
    if (index == TUTORIAL_ANIMAL) {
        if (scene) scene->closeHelpDialog();
        ++data->tutorialStep;
        if (scene) scene->showTutorial();
    } else if (scene) {
        scene->showAnimalCompletedDlg(index);
    }
    TaskManager::getInstance()->onSaveAnimal(index);
    busy.reset();
    board->saveState(false);
    data->make_netdata();
}

}  // namespace

CageMergeItem* CageMergeItem::create() { return createMergeItem<CageMergeItem>(); }

void CageMergeItem::initWithKind(const MergeKind& k, MergeBoardBase* owner) {
    if (engine::Node* old = getChildByName(CAGED_ANIMAL)) old->removeFromParent();
    MergeItem::initWithKind(k, owner);
    claimed = false;
    // The animal inside is a picture only: it is on no cell and runs no timer.
    MergeItem* animal = owner ? owner->spawnNewItem({ITEM_ANIMAL, k.index, k.level, 0, 0}) : nullptr;
    if (!animal) return;
    animal->setName(CAGED_ANIMAL);
    addChild(animal, CAGED_ANIMAL_Z);
}

bool CageMergeItem::onClick() {
    playClickAnim();
    if (MergeGameSceneBase* scene = MergeGameSceneBase::_instance) scene->showAnimalUnlockDlg(kind.index);
    return false;
}

void CageMergeItem::unlock() {
    if (!board) return;
    pro::SoundManager::playEffectSound(SOUND_TILE_CLICK);
    // One hold shared by every copy of the callback, let go when the animal is out (or the cage went).
    auto busy = std::make_shared<std::shared_ptr<void>>(board->holdBusy());
    playAnim(OPEN_ANIMATION, false, [weak = engine::WeakRef<CageMergeItem>(this), busy] {
        std::shared_ptr<void> hold = std::move(*busy);
        if (CageMergeItem* cage = weak.get(); cage && hold) releaseAnimal(cage, std::move(hold));
    });
}
