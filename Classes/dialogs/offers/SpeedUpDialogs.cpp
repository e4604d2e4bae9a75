/*
 * Lets the player end a countdown early, by diamonds or by a rewarded video, or stop it. The panel
 * that opened a dialog passes the seconds left to setTime, which stores the price that the buttons
 * later charge. Each finishing path takes a strong reference to the panel, settles the payment,
 * closes the dialog and then tells the panel the outcome. That order matters, because closing runs
 * the link's callback and panel_ may be emptied on the way.
 */
#include "dialogs/offers/SpeedUpDialogs.h"

#include <algorithm>

#include "app/VellBridge.h"
#include "data/MergeGameData.h"
#include "data/TaskManager.h"
#include "items/MergeItem.h"
#include "items/panels/ItemCollectingUI.h"
#include "items/panels/TreeCollectUI.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

constexpr int SHOP_TAB_DIAMOND = 4;

// Does nothing without a scene.
void openDiamondShop(MergeGameSceneBase* scene) {
    if (scene) scene->showShopDlg(static_cast<SHOP_BUTTON_ITEM>(SHOP_TAB_DIAMOND), true);
}

}  // namespace

// The tree's finish-now.

CompleteNowDialog* CompleteNowDialog::open(TreeCollectUI* ui, MergeGameSceneBase* scene) {
    return scene ? scene->openDialog<CompleteNowDialog>(false, ui, scene) : nullptr;
}

bool CompleteNowDialog::initWithDialog(TreeCollectUI* ui, MergeGameSceneBase* scene) {
    panel_ = ui;
    build(scene, "merge/scene/SpeedAndFinishTimeDlg1.csb", {.openSound = false});
    onPress("dlg_time2/btn", [this] { finish(); });
    text("title").setKey("Complete Now");
    text("dlg_time2/lbl_content").setKey("Complete this action now?");
    applyTexts();
    return true;
}

// The price is kept in price_ so that finish charges the amount last shown. With 300 seconds left
// it is (300 + 29) / 60 = 5 diamonds. Negative seconds are shown as zero time and cost 0.
void CompleteNowDialog::setTime(int seconds) {
    price_ = speedUpPrice(seconds);
    text("dlg_time2/lbl_time").setString(pro::Util::getTimeString(std::max(seconds, 0), false));
    textIn(node("dlg_time2/btn"), "label").setNumber(price_);
}

void CompleteNowDialog::finish() {
    // Locked before any close: the local reference keeps the panel usable for onFinish even if
    // panel_ is cleared meanwhile.
    engine::Ref<TreeCollectUI> panel = panel_.lock();
    if (!panel) {
        close();
        return;
    }
    MergeGameData* data = MergeGameData::getInstance();
    if (data->diamondCount < price_) {
        // Short of diamonds: this offer makes way for the shop.
        close();
        openDiamondShop(scene_);
        return;
    }
    // In the last 30 seconds the price is 0 and the diamond count is left alone.
    if (price_ > 0) data->addGameDiamondCount(-price_);
    close();  // the panel forgets this dialog
    panel->onFinish();
}

// The house's or producer's finish-or-stop.

CompleteStopDialog* CompleteStopDialog::create() { return createDialog<CompleteStopDialog>(_instance); }

CompleteStopDialog* CompleteStopDialog::open(ItemCollectingUI* ui, MergeGameSceneBase* scene) {
    return scene ? scene->openDialog<CompleteStopDialog>(false, ui, scene) : nullptr;
}

CompleteStopDialog::~CompleteStopDialog() { forgetInstance(_instance); }

bool CompleteStopDialog::initWithDialog(ItemCollectingUI* ui, MergeGameSceneBase* scene) {
    panel_ = ui;
    build(scene, "merge/scene/SpeedAndFinishTimeDlg.csb", {.openSound = false});
    onPress("dlg_time2/btn_stop", [this] { onStop(); });
    onPress("dlg_time2/btn_diam", [this] { onComplete(false); });
    onPress("dlg_time2/btn_free", [this] { onComplete(false); });
    onPress("dlg_time2/btn_finish", [this] { watch(); });
    // Free starts hidden; setTime swaps it in for the video button when the price reaches 0.
    node("dlg_time2/btn_free")->setVisible(false);
    // The result's code is ignored: house and producer videos both end in complete, and the panel
    // knows which item it serves.
    VellBridge::setRewardVideoListener(RewardVideoDialog::CompleteStop, this, [this](int) { complete(); });
    text("title").setKey("Complete Now");
    text("dlg_time2/lbl_content").setKey("Complete this action now?");
    textIn(node("dlg_time2/btn_stop"), "label").setKey("Stop");
    textIn(node("dlg_time2/btn_finish"), "label").setKey("Finish");
    textIn(node("dlg_time2/btn_free"), "label").setKey("Free");
    applyTexts();
    return true;
}

void CompleteStopDialog::setTime(int seconds) {
    price_ = speedUpPrice(seconds);
    text("dlg_time2/lbl_time").setString(pro::Util::getTimeString(std::max(seconds, 0), false));
    textIn(node("dlg_time2/btn_diam"), "label").setNumber(price_);
    if (price_ == 0) {
        node("dlg_time2/btn_finish")->setVisible(false);
        node("dlg_time2/btn_free")->setVisible(true);
    }
}

void CompleteStopDialog::onComplete(bool byVideo) {
    // The panel is checked before payment, so a countdown that has already ended costs no
    // diamonds.
    engine::Ref<ItemCollectingUI> panel = panel_.lock();
    if (!panel) {
        close();
        return;
    }
    if (!byVideo && !payDiamonds(price_)) return;  // the shop is open; this dialog stays
    close();
    panel->onFinish(byVideo ? ItemCollectingUI::FINISH_BY_VIDEO : ItemCollectingUI::FINISH_BY_DIAMONDS);
}

void CompleteStopDialog::onStop() {
    // Taken before close for the same reason as in the finishing paths: afterwards panel_ may be
    // empty.
    engine::Ref<ItemCollectingUI> panel = panel_.lock();
    close();
    if (panel) panel->onStop();
}

void CompleteStopDialog::watch() {
    // Both the callback and its answer are tested, since calling an empty std::function throws.
    if (!GameDialog::rewardVideos.isReady || !GameDialog::rewardVideos.isReady()) {
        requestVideo(REWARD_VIDEO_FINISH_HOUSE);  // shows the not-ready notice
        return;
    }
    if (!panel_) {
        close();
        return;
    }
    // A panel without an item counts as ITEM_NONE, which matches neither branch, so no video is
    // requested. The dialog stays open during the video and is closed by complete.
    const int type = panel_->item ? panel_->item->kind.type : static_cast<int>(ITEM_NONE);
    if (type == ITEM_HOUSE)
        requestVideo(REWARD_VIDEO_FINISH_HOUSE);
    else if (type == ITEM_RESOURCE)
        requestVideo(REWARD_VIDEO_FINISH_RESOURCE);
}

void CompleteStopDialog::complete() {
    if (isClosing()) return;  // a result after the dialog went finishes nothing
    // The watched video counts for the tasks even when the panel has gone and there is nothing
    // left to finish.
    TaskManager::getInstance()->onWatchAds();
    engine::Ref<ItemCollectingUI> panel = panel_.lock();
    close();
    if (panel) panel->onFinish(ItemCollectingUI::FINISH_BY_VIDEO);
}
