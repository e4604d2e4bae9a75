// The periodic gift of the dragon and the top fountain: the tip of a ready gift, the gift itself, and the
// countdown to the next one.

#include "items/GiftMergeItem.h"

#include <algorithm>

#include "board/MergeBoardBase.h"
#include "data/MergeGameData.h"
#include "data/SoundEffects.h"
#include "items/BalanceTables.h"
#include "items/ItemTimer.h"
#include "items/panels/DragonCollectingUI.h"
#include "items/panels/ItemStatusTipUI.h"
#include "pro/Math.h"
#include "pro/SoundManager.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

constexpr int Z_STATUS_TIP = 2;
constexpr int MAX_GIFT_LINES = 10;
/// extra of an item whose gift timer counts; 0 is a ready gift.
constexpr int32_t GIFT_COUNTING = 1;

}  // namespace

void GiftMergeItem::initWithKind(const MergeKind& k, MergeBoardBase* owner) {
    MergeItem::initWithKind(k, owner);
    statusTip = nullptr;
    collectingUI = nullptr;
    hideOnTap_ = false;
}

int GiftMergeItem::getState() const { return kind.extra != 0 && kind.time < getParam().interval ? 1 : 0; }

int32_t GiftMergeItem::getRemainTime() const { return std::max(getParam().interval - kind.time, 0); }

void GiftMergeItem::onStartLife() {
    MergeItem::onStartLife();
    if (givesGifts() && getState() == 0) showStatusTip(true);
}

// ---- The tip ----

void GiftMergeItem::showStatusTip(bool show) {
    if (show) {
        if (!statusTip) {
            statusTip = ItemStatusTipUI::create();
            if (!statusTip) return;
            addChild(statusTip, Z_STATUS_TIP);
            const GiftParam& gift = getParam();
            if (gift.n > 0) statusTip->setIcon(gift.results[std::min(gift.n, MAX_GIFT_LINES) / 2].kind);
            statusTip->clickCallback = [weak = engine::WeakRef<GiftMergeItem>(this)] {
                engine::Ref<GiftMergeItem> item = weak.lock();
                if (!item || item->getState() != 0) return;
                item->showStatusTip(false);
                item->emitResults();
                if (item->board) item->board->saveState(false);
                if (item->tipPostsSnapshot()) MergeGameData::getInstance()->make_netdata();
            };
        }
        statusTip->setVisible(true);
    } else if (statusTip) {
        statusTip->setVisible(false);
    }
    onTipShown(show);
}

// ---- The tap ----

bool GiftMergeItem::onClick() {
    pro::SoundManager::playEffectSound(SOUND_TILE_CLICK);
    if (!givesGifts()) {
        onClickWithoutGifts();
        return false;
    }
    if (getState() == 0) {
        showStatusTip(false);
        emitResults();
        return true;
    }
    // The touch that began this tap closed an open countdown: the tap meant to hide it.
    if (hideOnTap_) {
        hideOnTap_ = false;
        return false;
    }
    toggleCollectingUI();
    return false;
}

void GiftMergeItem::toggleCollectingUI() {
    if (collectingUI && collectingUI->isVisible())
        showCollectingUI(false);
    else
        showCollectingUI(true);
}

// ---- The countdown ----

void GiftMergeItem::showCollectingUI(bool show) {
    if (!show) {
        if (collectingUI) collectingUI->setVisible(false);
        return;
    }
    if (!board) return;
    if (collectingUI) {
        collectingUI->setPosition(getPosition());
        collectingUI->setVisible(true);
    } else {
        DragonCollectingUI* panel = DragonCollectingUI::create();
        if (!panel || !panel->initWithItem(this)) return;
        panel->addCloseListener([weak = engine::WeakRef<GiftMergeItem>(this), panel](ItemUI::CloseReason reason) {
            GiftMergeItem* item = weak.get();
            if (!item || item->collectingUI != panel) return;
            item->collectingUI = nullptr;  // a closed panel leaves the board
            // Closed by a touch: when that touch is a tap on this item, the tap only hides the countdown.
            if (reason == ItemUI::CLOSE_BY_BOARD) item->hideOnTap_ = true;
        });
        panel->finishCallback = [weak = engine::WeakRef<GiftMergeItem>(this)] {
            if (engine::Ref<GiftMergeItem> item = weak.lock()) {
                if (item->collectingUI) item->collectingUI->setVisible(false);
                item->onReady();
                if (item->board) item->board->saveState(false);
            }
        };
        board->addItemUI(this, panel, true);  // current: the next touch elsewhere closes it
        collectingUI = panel;
    }
    collectingUI->setTime(getParam().interval - kind.time);
}

void GiftMergeItem::onReady() {
    if (collectingUI) collectingUI->setVisible(false);
    kind.extra = 0;
    showStatusTip(true);
}

bool GiftMergeItem::onUpdate(float dt) {
    // A tap's end comes in the frame of its start or later; by the next frame of any other touch the
    // countdown it closed is simply closed.
    if (hideOnTap_ && (!board || board->drag.touchedComponent.get() != this)) hideOnTap_ = false;
    if (!givesGifts() || getState() != 1) return false;
    const int32_t d = moveWholeSeconds(dt, elapsed, kind.time);
    if (d == 0) return false;
    engine::Ref<GiftMergeItem> self(this);
    if (collectingUI) {
        collectingUI->decTime(d);
    } else if (kind.time >= getParam().interval) {
        onReady();
    }
    return true;
}

// ---- The gift ----

void GiftMergeItem::emitResults() {
    const GiftParam& gift = getParam();
    const int unlocked = MergeGameData::getInstance()->topUnlockedAnimal;
    pro::List<MergeKind> kinds;
    for (int i = 0; i < std::clamp(gift.n, 0, MAX_GIFT_LINES); ++i) {
        const ResultRange& line = gift.results[i];
        MergeKind k = line.kind;
        // A food of no animal is the food of one freed animal, drawn once for the line (the first animal's
        // while none is freed).
        if (k.type == ITEM_FOOD && k.index == 0) k.index = pro::Math::random(unlocked) + 1;
        k.time = 0;
        for (int c = drawResultCount(line); c > 0; --c)
            kinds.add(k);
    }
    engine::Ref<GiftMergeItem> self(this);
    const engine::Vec2 from = pro::Util::getWorldPosition(this);
    emitNewItems(kinds, false, nullptr);
    if (MergeGameSceneBase* scene = MergeGameSceneBase::_instance) scene->addExperienceWithEffect(from, gift.exp, true);
    kind.extra = GIFT_COUNTING;
    kind.time = 0;
    elapsed = 0;
}
