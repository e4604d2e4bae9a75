/*
 * Drives paid work from offer to end, with kind.time as the saved progress and armed_ as the guard
 * in memory. openOffer shows the family's panel, whose button leads to acceptOffer; that pays,
 * sets the time to 1 and shows the countdown, which updateWork feeds with whole seconds. The
 * countdown's callbacks lead to finishWork or stopWork, and whichever comes first clears armed_
 * and returns the wand. After loading, resumeWork has to set armed_ again, or the restored
 * countdown could neither finish nor stop.
 */
#include "items/WorkMergeItem.h"

#include "board/MergeBoardBase.h"
#include "data/MergeGameData.h"
#include "data/TaskManager.h"
#include "items/ItemTimer.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

/// Puts a panel of the board's panel layer over its item again (after a drag, or when shown anew).
void placeOver(engine::Node* panel, const MergeItem* item) {
    panel->setPosition(item->getPosition());
    panel->setLocalZOrder(item->getLocalZOrder());
}

}  // namespace

// For work of 10 seconds, time 1 leaves 10, time 10 leaves 1, and time 11 is past the end and no
// longer running.
bool WorkMergeItem::isWorkingNow() const { return kind.time > 0 && kind.time <= getWorkTime(); }

// ---- The offer ----

void WorkMergeItem::openOffer() {
    if (!board || isWorkingNow()) return;
    ItemUI* offer = createOffer([weak = engine::WeakRef<WorkMergeItem>(this)] {
        if (WorkMergeItem* item = weak.get()) item->acceptOffer();
    });
    if (!offer) return;
    offer->addCloseListener([weak = engine::WeakRef<WorkMergeItem>(this), offer](ItemUI::CloseReason reason) {
        if (WorkMergeItem* item = weak.get()) item->onOfferClose(offer, reason);
    });
    offerUI_ = offer;
    board->addItemUI(this, offer, true);
}

void WorkMergeItem::onOfferClose(ItemUI* offer, ItemUI::CloseReason reason) {
    // A late close of an older offer leaves the pointer to a newer one alone. The board is told
    // only when it didn't close the panel itself.
    if (offerUI_.get() == offer) offerUI_ = nullptr;
    if (reason != ItemUI::CLOSE_BY_BOARD && board) board->notifyCurrentItemUIClose(offer);
    onOfferClosed(reason);
}

void WorkMergeItem::acceptOffer() {
    // A second press after the start would pay again.
    if (isWorkingNow()) return;
    engine::Ref<WorkMergeItem> self(this);
    if (closesOfferFirst()) {
        if (engine::Ref<ItemUI> offer = offerUI_.lock()) offer->close(ItemUI::CLOSE_BY_ITEM);
    }
    if (!payForWork()) return;
    // Reached only once payment went through, so an offer kept open during a refusal lets the
    // player try again.
    if (engine::Ref<ItemUI> offer = offerUI_.lock()) offer->close(ItemUI::CLOSE_BY_ITEM);
    kind.time = 1;
    elapsed = 0;
    // Both flags are set before the countdown appears, because finishWork and stopWork do nothing
    // while armed_ is false.
    armed_ = true;
    wandOut_ = holdsWand();
    showCollectingUI();
    onWorkStarted();
    saveBoard();
}

// ---- Paying ----

bool WorkMergeItem::checkEnergy(int cost, bool offerPlayTutorial) {
    MergeGameData* data = MergeGameData::getInstance();
    if (data->powerCount >= cost) return true;
    if (MergeGameSceneBase* scene = MergeGameSceneBase::_instance) {
        if (offerPlayTutorial && !data->playTutorialShown) scene->showTutorial_Play();
        scene->showShopDlg(static_cast<SHOP_BUTTON_ITEM>(SHOP_TAB_ENERGY), true);
    }
    return false;
}

bool WorkMergeItem::takeWand() {
    if (!MergeGameData::getInstance()->useWand()) {
        if (MergeGameSceneBase* scene = MergeGameSceneBase::_instance) scene->showExtraWandDlg(true);
        return false;
    }
    TaskManager::getInstance()->onUseWand(kind);
    return true;
}

void WorkMergeItem::saveBoard() {
    if (board) board->saveState(false);
    if (postsSnapshot()) MergeGameData::getInstance()->make_netdata();
}

// ---- The countdown ----

void WorkMergeItem::showCollectingUI() {
    if (!board) return;
    ItemCollectingUI* panel = collectingUI_.get();
    if (panel) {
        placeOver(panel, this);
        panel->show();  // the last work's end hid it
        panel->setVisible(true);
    } else {
        panel = ItemCollectingUI::create();
        if (!panel || !panel->initWithItem(this)) return;
        board->addItemUI(this, panel, false);  // not current: a touch elsewhere leaves it open
        collectingUI_ = panel;
    }
    if (!showsCountdown()) panel->setVisible(false);
    panel->showDiamond(false);
    panel->finishCallback = [weak = engine::WeakRef<WorkMergeItem>(this)](ItemCollectingUI::FinishReason reason) {
        if (WorkMergeItem* item = weak.get()) item->finishWork(reason);
    };
    panel->stopCallback = [weak = engine::WeakRef<WorkMergeItem>(this)] {
        if (WorkMergeItem* item = weak.get()) item->stopWork();
    };
    onCountdownShown();
    // The time goes in last, when both callbacks are wired, so work with nothing left can still
    // report its end.
    panel->setTime(getWorkRemainTime());
}

void WorkMergeItem::resumeWork() {
    if (!isWorkingNow()) return;
    armed_ = true;
    // A board that was saved with the work running still counts its wand out (the board recounts them).
    wandOut_ = holdsWand();
    elapsed = 0;
    showCollectingUI();
}

bool WorkMergeItem::updateWork(float dt) {
    if (ItemCollectingUI* panel = collectingUI_.get(); panel && panel->isVisible()) placeOver(panel, this);
    if (!isWorkingNow()) return false;
    int32_t d = moveWholeSeconds(dt, elapsed, kind.time);
    if (d == 0) return false;
    engine::Ref<WorkMergeItem> self(this);  // the finish may replace the item
    // kind.time has already moved, so the panel gets the same number of seconds to stay in step
    // with it, and it reports the end through finishCallback.
    if (ItemCollectingUI* panel = collectingUI_.get())
        panel->decTime(d);
    else if (getWorkRemainTime() <= 0)
        finishWork(ItemCollectingUI::FINISH_TIME_UP);
    return true;
}

void WorkMergeItem::finishWork(ItemCollectingUI::FinishReason reason) {
    if (!armed_) return;  // the work ends once: one wand back, one report
    // Cleared before anything else, so a callback that comes back in here finds the work ended.
    // kind.time is left as it is; the family marks the work done.
    armed_ = false;
    if (ItemCollectingUI* panel = collectingUI_.get()) panel->hide();
    if (wandOut_) {
        wandOut_ = false;
        MergeGameData::getInstance()->returnWand();
    }
    onWorkFinished(reason);
}

void WorkMergeItem::stopWork() {
    if (!armed_) return;
    armed_ = false;
    if (ItemCollectingUI* panel = collectingUI_.get()) panel->hide();
    // Back to idle before the hook, since a family may save the board there.
    kind.time = 0;
    if (wandOut_) {
        wandOut_ = false;
        MergeGameData::getInstance()->returnWand();
    }
    onWorkStopped();
}

// ---- Dragging ----

void WorkMergeItem::onStartMoving() {
    if (ItemCollectingUI* panel = collectingUI_.get()) panel->hide();
}

void WorkMergeItem::onEndMoving() {
    ItemCollectingUI* panel = collectingUI_.get();
    if (!panel) return;
    // A finished or stopped countdown stays hidden; running work shows its time again.
    if (armed_) panel->show();
    placeOver(panel, this);
}
