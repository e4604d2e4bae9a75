// The main island's producer: energy and a wand start a step; its houses, unlock items and trees take the
// animal indexes of the island's progress.

#include "items/ResourceMergeItem.h"

#include <new>

#include "board/MergeBoardBase.h"
#include "data/ItemLevelLimits.h"
#include "data/MergeGameData.h"
#include "items/BalanceTables.h"
#include "items/panels/ResourceCollectUI.h"
#include "scenes/MergeGameSceneBase.h"

// Supplies what the shared step chain leaves open: the step tables, the offer, the price, the
// choice of result kinds and the tutorial's advance. A start is paid in payForWork; at the
// collection resolveResultKind replaces the table's indexes by ones taken from the player's
// progress or the producer's own index.
ResourceMergeItem* ResourceMergeItem::create() { return createMergeItem<ResourceMergeItem>(); }

const ResourceParam* ResourceMergeItem::getParam() const { return getResourceParam(kind.level); }

int ResourceMergeItem::getStepCount() const { return kind.type == ITEM_RESOURCE ? getResourceStepCount(kind) : 0; }

const ResourceStepParam* ResourceMergeItem::getStepParam() const {
    return kind.type == ITEM_RESOURCE ? getResourceStepParam(kind) : nullptr;
}

ItemUI* ResourceMergeItem::createOffer(const std::function<void()>& accept) {
    ResourceCollectUI* offer = ResourceCollectUI::create();
    if (!offer || !offer->initWithItem(this, accept)) return nullptr;
    return offer;
}

bool ResourceMergeItem::payForWork() {
    const ResourceStepParam* step = getStepParam();
    // The order matters: too little energy stops before a wand is taken, and a missing wand stops
    // before energy is spent.
    if (!step || !checkEnergy(step->cost, true) || !takeWand()) return false;
    spendStepEnergy(step->cost);
    return true;
}

void ResourceMergeItem::onWorkStarted() {
    if (tutorialGuidesNow() && board) board->hideTutorialArrow();
}

MergeKind ResourceMergeItem::resolveResultKind(const MergeKind& line, int randomAnimal) const {
    MergeKind k = line;
    switch (line.type) {
        case ITEM_UNLOCK: {
            // The key of the next animal to free; once all are free, a house of this producer instead.
            const int next = MergeGameData::getInstance()->topUnlockedAnimal + 1;
            // With 4 animals unlocked the key is for animal 5.
            if (isAnimalIndex(next)) {
                k.index = next;
            } else {
                k = MergeKind{ITEM_HOUSE, kind.index, line.level, 0, 0};
            }
            break;
        }
        case ITEM_TREE:
            // randomAnimal counts from 0, indexes from 1: with 4 unlocked, 0..3 becomes 1..4.
            k.index = randomAnimal + 1;
            break;
        case ITEM_HOUSE:
            k.index = kind.index;
            break;
        default:
            break;
    }
    return k;
}

MergeKind ResourceMergeItem::resultTipKind(const MergeKind& firstLine) const {
    MergeKind k = firstLine;
    // Houses alone are settled before the collection; an unlock or tree line keeps the table's
    // index in the tip.
    if (k.type == ITEM_HOUSE) k.index = kind.index;
    return k;
}

void ResourceMergeItem::onCollected(bool) {
    MergeGameData* data = MergeGameData::getInstance();
    if (data->tutorialStep != TUTORIAL_STEP_PRODUCER) return;
    // Set before showTutorial, and past the guard above, so later collections change nothing.
    data->tutorialStep = TUTORIAL_STEP_AFTER_PRODUCER;
    if (MergeGameSceneBase* scene = MergeGameSceneBase::_instance) scene->showTutorial();
}
