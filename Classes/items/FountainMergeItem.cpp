// A fountain of the dragon event: built for nothing; a built fountain tells the board which region it opens.

#include "items/FountainMergeItem.h"

#include "board/MergeBoardBase.h"
#include "data/SoundEffects.h"
#include "items/BalanceTables.h"
#include "items/panels/FountainBuildUI.h"
#include "pro/SoundManager.h"
#include "scenes/MergeGameSceneBase.h"

FountainMergeItem* FountainMergeItem::create() { return engine::makeAutoreleased<FountainMergeItem>(); }

int32_t FountainMergeItem::getBuildTime() const { return getFountainBuildTime(kind.level); }

void FountainMergeItem::onStartLife() {
    BuildingMergeItem::onStartLife();
    if (isActive() && board) board->onFountainActivated(kind.level);
}

void FountainMergeItem::activate() {
    BuildingMergeItem::activate();
    if (board) board->onFountainActivated(kind.level);
}

ItemUI* FountainMergeItem::createOffer(const std::function<void()>& accept) {
    FountainBuildUI* offer = FountainBuildUI::create();
    if (!offer || !offer->initWithItem(this, accept)) return nullptr;
    return offer;
}

void FountainMergeItem::onBuiltClick() {
    if (kind.level >= TOP_LEVEL) return;  // the last fountain has nothing to tell
    if (MergeGameSceneBase* scene = MergeGameSceneBase::_instance) scene->showItemHintDlg(kind);
}

void FountainMergeItem::onBuilt() {
    if (board) board->onFountainActivated(kind.level);
    pro::SoundManager::playEffectSound(SOUND_BUILD_DONE);
}
