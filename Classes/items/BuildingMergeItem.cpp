// What houses and fountains share: the grey unfinished state with its mark, the tap that offers to build,
// the countdown, and the finish that puts the building in colour.

#include "items/BuildingMergeItem.h"

#include "board/MergeBoardBase.h"
#include "data/SoundEffects.h"
#include "engine/scene/Sprite.h"
#include "pro/Grey.h"
#include "pro/SoundManager.h"

namespace {
constexpr const char* BUILD_MARK_FRAME = "merge/images/atlas/marks/UI_state_tips.png";
constexpr int Z_BUILD_MARK = 1;
}  // namespace

void BuildingMergeItem::initWithKind(const MergeKind& k, MergeBoardBase* owner) {
    WorkMergeItem::initWithKind(k, owner);
    buildMark = nullptr;  // the old picture took its mark with it
}

bool BuildingMergeItem::isActive() const {
    const int32_t t = getBuildTime();
    return t == 0 || kind.time > t;
}

void BuildingMergeItem::onStartLife() {
    WorkMergeItem::onStartLife();
    if (isActive()) return;
    if (image) pro::setBlackwhite(image, true);
    showBuildMark(true);
    resumeWork();  // a building saved while it was being built shows its countdown again
}

bool BuildingMergeItem::onClick() {
    pro::SoundManager::playEffectSound(SOUND_TILE_CLICK);
    if (isActive()) {
        onBuiltClick();
    } else if (isBuildingNow()) {
        if (ItemCollectingUI* panel = getCollectingUI()) panel->onClick();
    } else {
        openOffer();
    }
    return false;
}

bool BuildingMergeItem::onUpdate(float dt) { return updateWork(dt); }

void BuildingMergeItem::activate() {
    const int32_t t = getBuildTime();
    if (kind.time <= t) kind.time = t + 1;
    setActive(true);
}

void BuildingMergeItem::setActive(bool active) {
    if (image) pro::setBlackwhite(image, !active);
    showBuildMark(!active);
}

void BuildingMergeItem::showBuildMark(bool show) {
    if (!show) {
        if (buildMark) buildMark->setVisible(false);
        return;
    }
    if (!buildMark && image) {
        buildMark = engine::Sprite::createWithSpriteFrameName(BUILD_MARK_FRAME);
        if (!buildMark) return;
        const engine::Size picture = image->getContentSize();
        const engine::Size cell = board ? board->cellSize : engine::Size{0, 0};
        buildMark->setAnchorPoint({0.5f, 1});
        buildMark->setPosition(picture.width / 2 - cell.width / 4, picture.height / 2 + cell.height / 3);
        image->addChild(buildMark, Z_BUILD_MARK);
    }
    if (buildMark) buildMark->setVisible(true);
}

void BuildingMergeItem::onWorkFinished(ItemCollectingUI::FinishReason reason) {
    const int32_t t = getBuildTime();
    if (kind.time <= t) kind.time = t + 1;
    setActive(true);
    onBuilt();
    // The countdown's own end comes in a frame, which saves. A finish bought with diamonds or a video is
    // saved here: a restart must not build the house a second time.
    if (reason != ItemCollectingUI::FINISH_TIME_UP && board) board->saveState(false);
}

void BuildingMergeItem::onWorkStopped() {
    if (board) board->saveState(false);
}
