// A house: built for a magic wand held while it builds; the finished house reports its activation.

#include "items/HouseMergeItem.h"

#include "data/SoundEffects.h"
#include "data/TaskManager.h"
#include "items/BalanceTables.h"
#include "items/panels/HouseBuildUI.h"
#include "pro/SoundManager.h"
#include "scenes/MergeGameSceneBase.h"

bool isActiveHouse(const MergeItem* item) {
    // A null item fails the cast too and counts as no active house.
    const auto* house = dynamic_cast<const HouseMergeItem*>(item);
    return house && house->isActive();
}

HouseMergeItem* HouseMergeItem::create() { return engine::makeAutoreleased<HouseMergeItem>(); }

// Index comes first, then level: houses of equal level but different index have separate times.
int32_t HouseMergeItem::getBuildTime() const { return getHouseBuildTime(kind.index, kind.level); }

ItemUI* HouseMergeItem::createOffer(const std::function<void()>& accept) {
    HouseBuildUI* offer = HouseBuildUI::create();
    // A panel that can't be set up is given up here, and null stands for no offer.
    if (!offer || !offer->initWithItem(this, accept)) return nullptr;
    return offer;
}

bool HouseMergeItem::payForWork() { return takeWand(); }

void HouseMergeItem::onBuiltClick() {
    // Without a scene the tap has no effect.
    if (MergeGameSceneBase* scene = MergeGameSceneBase::_instance) scene->showItemHintDlg(kind);
}

void HouseMergeItem::onBuilt() {
    TaskManager::getInstance()->onActivateItem(kind);
    pro::SoundManager::playEffectSound(SOUND_BUILD_DONE);
}
