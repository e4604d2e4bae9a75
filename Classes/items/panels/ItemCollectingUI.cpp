/*
 * Runs a countdown that ends by time, by diamonds or by a stop, and reports that end to the owning
 * item. Each setTime call recomputes the price, updates the buttons and passes the time to a
 * linked dialog, then finishes at 0. Taps either pay, finish for free or open the dialog, whose
 * results come back through onFinish and onStop. Both ends share finished_, so the first one
 * silences the other until a positive time is set.
 */
#include "items/panels/ItemCollectingUI.h"

#include <algorithm>

#include "data/MergeGameData.h"
#include "data/SoundEffects.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "items/panels/ItemDialogLink.h"
#include "pro/SoundManager.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

namespace {
constexpr const char* COLLECTING_LAYOUT = "merge/additive/item_collecting.csb";
constexpr int SHOP_TAB_DIAMOND = 4;
/// Seconds a panel starts with before the item sets its time.
constexpr int INITIAL_SECONDS = 30;

/// One diamond a minute, a half minute rounded down.
int32_t priceOf(int32_t seconds) { return (seconds + 29) / 60; }

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
}  // namespace

bool ItemCollectingUI::initWithItem(MergeItem* owner) {
    item = owner;
    dialog = nullptr;
    // Both callbacks are cleared here, so the item has to set them after this call.
    finishCallback = nullptr;
    stopCallback = nullptr;
    showDiamondButton = shown = visibleFlag = true;
    finished_ = false;

    engine::Node* root = engine::LayoutLoader::createNode(COLLECTING_LAYOUT);
    if (!root) return false;
    addChild(root);
    timeLabel = layoutNode<engine::ui::Text>(root, "time");
    diamondButton = layoutNode<engine::ui::Button>(root, "btn_diam");
    dialogButton = layoutNode<engine::ui::Button>(root, "btn_dlg");
    videoButton = layoutNode<engine::ui::Button>(root, "btn_ad");
    if (!timeLabel || !diamondButton || !dialogButton || !videoButton) return false;

    diamondButton->addClickEventListener([this](engine::ui::Widget* button) {
        pro::SoundManager::playEffectSound(SOUND_CLICK);
        // The captured reference keeps the panel alive until doButtonClick has run the callback,
        // even if the item drops the panel meanwhile.
        engine::Ref<ItemCollectingUI> self(this);
        pro::Util::doButtonClick(static_cast<engine::ui::Button*>(button), [self] { self->onDiamondButton(); });
    });
    dialogButton->addClickEventListener([this](engine::ui::Widget*) { onClick(); });
    videoButton->addClickEventListener([this](engine::ui::Widget*) { onClick(); });
    addCloseListener([this](CloseReason) { disconnectFromDlg(); });

    price = 0;
    time = INITIAL_SECONDS;
    refresh();
    onLanguageChanged();
    return true;
}

void ItemCollectingUI::onDiamondButton() {
    // The panel may have been closed between the tap and this callback; a closed one must not take
    // diamonds.
    if (isClosed()) return;
    MergeGameData* data = MergeGameData::getInstance();
    if (data->diamondCount < price) {
        if (MergeGameSceneBase* scene = MergeGameSceneBase::_instance)
            scene->showShopDlg(static_cast<SHOP_BUTTON_ITEM>(SHOP_TAB_DIAMOND), true);
        return;
    }
    if (price > 0) data->addGameDiamondCount(-price);
    finish(FINISH_BY_DIAMONDS);
}

void ItemCollectingUI::setTime(int seconds) {
    time = std::max(seconds, 0);
    if (time > 0) finished_ = false;  // a new countdown
    if (timeLabel) timeLabel->setString(pro::Util::getTimeString(time, false));
    // With the 29 added before the division, 30 s costs 59 / 60 = 0, 31 s costs 1, 90 s still
    // costs 1 and 91 s costs 2.
    price = priceOf(time);
    if (diamondButton) {
        if (auto* label = layoutNode<engine::ui::Text>(diamondButton, "label")) label->setString(std::to_string(price));
    }
    refresh();
    // The dialog gets the time before finish, which drops the link; at 0 it therefore still
    // receives the last value.
    if (dialog) dialog->setTime(time);
    if (time == 0) finish(FINISH_TIME_UP);
}

void ItemCollectingUI::refresh() {
    if (!diamondButton || !videoButton) return;
    engine::Node* icon = layoutNode(diamondButton, "icon");
    engine::Node* label = layoutNode(diamondButton, "label");
    engine::Node* free = layoutNode(diamondButton, "free");
    // This limit matches the price formula: up to 30 s the price is 0, and from 31 s it is at
    // least 1. The free finish ignores showDiamondButton.
    const bool freeFinish = time <= FREE_SECONDS;
    diamondButton->setVisible(freeFinish || (price >= 1 && showDiamondButton));
    setShown(icon, !freeFinish);
    setShown(label, !freeFinish);
    setShown(free, freeFinish);
    videoButton->setVisible(!freeFinish);
}

void ItemCollectingUI::showDiamond(bool show) {
    showDiamondButton = show;
    refresh();
}

void ItemCollectingUI::show() {
    shown = true;
    // Calling the base method leaves visibleFlag untouched, so a setVisible(false) made while
    // hidden still holds after show().
    Node::setVisible(visibleFlag);
}

void ItemCollectingUI::hide() {
    shown = false;
    Node::setVisible(false);
}

void ItemCollectingUI::setVisible(bool visible) {
    visibleFlag = visible;
    Node::setVisible(visible && shown);
}

bool ItemCollectingUI::onClick() {
    pro::SoundManager::playEffectSound(SOUND_CLICK);
    // A price of 0 means the free range, where the tap ends the work at once without a dialog.
    if (price != 0) {
        MergeGameSceneBase* scene = MergeGameSceneBase::_instance;
        ItemDialogLink* opened = scene ? scene->showCompleteStopDlg(this) : nullptr;
        if (opened) {
            dialog = opened;
            dialog->setTime(time);
            // The dialog may outlive the panel, hence the weak reference. Comparing with opened
            // keeps the late close of an older dialog from clearing the link to a newer one.
            opened->setLinkCloseCallback([weak = engine::WeakRef<ItemCollectingUI>(this), opened] {
                ItemCollectingUI* panel = weak.get();
                if (panel && panel->dialog == opened) panel->dialog = nullptr;
            });
        }
        return false;
    }
    finish(FINISH_BY_DIAMONDS);
    return false;
}

void ItemCollectingUI::onFinish(FinishReason reason) { finish(reason); }

void ItemCollectingUI::finish(FinishReason reason) {
    if (finished_) return;  // a countdown ends once, whoever reports it
    // Set before any outside call, so a dialog or callback that reports an end again returns at
    // the check above.
    finished_ = true;
    disconnectFromDlg();
    engine::Ref<ItemCollectingUI> self(this);  // the callback may close the panel
    if (finishCallback) finishCallback(reason);
}

void ItemCollectingUI::onStop() {
    if (finished_) return;
    finished_ = true;
    disconnectFromDlg();
    engine::Ref<ItemCollectingUI> self(this);
    if (stopCallback) stopCallback();
}

void ItemCollectingUI::disconnectFromDlg() {
    ItemDialogLink* open = dialog;
    // The link is cleared before the dialog is told, because its close callback may run inside
    // notifyUIClose; that callback then finds no matching link, and a repeated disconnect does
    // nothing.
    dialog = nullptr;
    if (open) open->notifyUIClose();
}

void ItemCollectingUI::onLanguageChanged() {
    if (!diamondButton) return;
    setLocalizedText(layoutNode<engine::ui::Text>(diamondButton, "free"), "Free");
}
