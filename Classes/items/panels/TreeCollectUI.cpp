/*
 * Runs the countdown panel of a regrowing tree and keeps a linked dialog in step with it. A new
 * time goes to the label and the dialog, and zero leads into the finish path. The dialog link is
 * cleared from whichever side closes first.
 */
#include "items/panels/TreeCollectUI.h"

#include <algorithm>

#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "items/TreeMergeItem.h"
#include "items/panels/ItemDialogLink.h"
#include "items/panels/ItemStepBarUI.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

namespace {
constexpr const char* COLLECT_LAYOUT = "merge/additive/tree_collect_time.csb";
}

bool TreeCollectUI::initWithItem(TreeMergeItem* tree) {
    item = tree;
    const WorkMergeItem* work = tree;
    if (!work || !isAnimalIndex(work->kind.index)) return false;
    engine::Node* box = adoptLayoutChild(COLLECT_LAYOUT, "box");
    if (!box) return false;
    // The table row is one below the kind index: kind 1 reads row 0.
    initStepBar(gTreeGrowParams[work->kind.index - 1][0], work->kind.extra,
                layoutNode<engine::ui::LoadingBar>(box, "bar"), layoutNode<engine::Sprite>(box, "gap"));
    timeLabel = layoutNode<engine::ui::Text>(box, "time");
    button = layoutNode<engine::ui::Button>(box, "btn");
    if (!timeLabel || !button) return false;
    button->addClickEventListener([this](engine::ui::Widget*) { openDialog(); });
    addCloseListener([this](CloseReason) { disconnectFromDlg(); });
    onLanguageChanged();
    return true;
}

void TreeCollectUI::openDialog() {
    MergeGameSceneBase* scene = MergeGameSceneBase::_instance;
    ItemDialogLink* opened = scene ? scene->showCompleteNowDlg(this) : nullptr;
    if (!opened) return;
    dialog = opened;
    dialog->setTime(time);
    // The panel may be gone or linked to a newer dialog when this one closes; the weak reference
    // covers the first case, the comparison the second.
    opened->setLinkCloseCallback([weak = engine::WeakRef<TreeCollectUI>(this), opened] {
        TreeCollectUI* panel = weak.get();
        if (panel && panel->dialog == opened) panel->dialog = nullptr;
    });
}

void TreeCollectUI::setTime(int seconds) {
    time = std::max(seconds, 0);
    // A positive time re-arms the finish, so the next zero runs the callback again.
    if (time > 0) finished_ = false;
    if (timeLabel) timeLabel->setString(pro::Util::getTimeString(time, false));
    if (dialog) dialog->setTime(time);
    if (time == 0) onFinish();
}

void TreeCollectUI::onFinish() {
    if (finished_) return;  // the regrowth ends once, by time or early
    finished_ = true;
    disconnectFromDlg();
    // Keeps the panel, and with it the running callback, alive if the callback releases it.
    engine::Ref<TreeCollectUI> self(this);
    if (finishCallback) finishCallback();
}

void TreeCollectUI::disconnectFromDlg() {
    ItemDialogLink* open = dialog;
    // Cleared before the notice, so a nested call finds no dialog to notify again.
    dialog = nullptr;
    if (open) open->notifyUIClose();
}

void TreeCollectUI::onLanguageChanged() {
    if (button) setLocalizedText(layoutNode<engine::ui::Text>(button, "label"), "Harvest now");
}
