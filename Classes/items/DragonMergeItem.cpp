// The dragon: a picture at level 1, a skeleton from level 2 that sulks while it has no gift to give and
// is happy while one waits; only the level-5 dragon gives gifts.

#include "items/DragonMergeItem.h"

#include "Static/Spine.h"
#include "engine/layout/Timeline.h"
#include "items/BalanceTables.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

/// The skeleton of each level; level 1 is a plain picture.
constexpr const char* gDragonSpineNames[DragonMergeItem::GIFT_LEVEL] = {"", "longdan", "xiaolong", "zhonglong",
                                                                        "dalong"};
constexpr float SPINE_SCALE = 0.23f;
constexpr engine::Vec2 SPINE_POSITION{0, -20};
constexpr const char* ANIM_READY = "idle";
constexpr const char* ANIM_WAITING = "weiqu";

}  // namespace

DragonMergeItem* DragonMergeItem::create() { return engine::makeAutoreleased<DragonMergeItem>(); }

const GiftParam& DragonMergeItem::getParam() const { return gDragonGiftParam; }

void DragonMergeItem::initWithKind(const MergeKind& k, MergeBoardBase* owner) {
    GiftMergeItem::initWithKind(k, owner);
    spine = nullptr;
    if (kind.level < 2 || kind.level > GIFT_LEVEL) return;
    if (image) image->removeFromParent();
    image = nullptr;
    timeline = nullptr;
    spine = pro::Spine::create(gDragonSpineNames[kind.level - 1]);
    if (!spine) return;
    spine->setScale(SPINE_SCALE);
    spine->setPosition(SPINE_POSITION);
    addChild(spine);
    spine->setAnimation(0, ANIM_WAITING, true);
}

void DragonMergeItem::onClickWithoutGifts() {
    if (MergeGameSceneBase* scene = MergeGameSceneBase::_instance) scene->showItemHintDlg(kind);
}

void DragonMergeItem::onTipShown(bool shown) {
    if (spine) spine->setAnimation(0, shown ? ANIM_READY : ANIM_WAITING, true);
}
