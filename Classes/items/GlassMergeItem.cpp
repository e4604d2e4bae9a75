/*
 * Holds one item on show for a limited time and lets the player take it through an offer dialog.
 * setContentKind spawns the shown item as a child, outside the grid; a tap opens the dialog, and
 * accepting puts a new item of the same kind on the board. onUpdate counts elapsed up to
 * LIFE_SECONDS and then removes the glass unless videoPending holds it. The dialog's callbacks
 * keep weak references, because the glass can go first.
 */
#include "items/GlassMergeItem.h"

#include <new>

#include "board/MergeBoardBase.h"
#include "data/ItemLevelLimits.h"
#include "data/MergeGameData.h"
#include "data/TaskManager.h"
#include "items/HouseMergeItem.h"
#include "items/panels/ItemDialogLink.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

void setGlassContent(MergeItem* item, const MergeKind& kind) {
    // The cast gives null for a null item as well as for another class, so both pass through
    // untouched.
    if (auto* glass = dynamic_cast<GlassMergeItem*>(item)) glass->setContentKind(kind);
}

namespace {

/// The glass's picture parts that stand behind what it holds.
constexpr const char* GLASS_BACK_PARTS[] = {"bottom", "top"};
constexpr int GLASS_BACK_Z = -1;
constexpr int CONTENT_Z = 0;
/// A house one level below its castle is shown a little smaller, so it fits under the dome.
constexpr float BIG_HOUSE_SCALE = 0.9f;

bool isHouse(const MergeKind& k) { return k.type == ITEM_HOUSE; }

/// A house inside the glass shows built, and one taken out arrives built.
void showBuilt(MergeItem* item) {
    if (auto* house = dynamic_cast<HouseMergeItem*>(item)) house->setActive(true);
}
void activate(MergeItem* item) {
    if (auto* house = dynamic_cast<HouseMergeItem*>(item)) house->activate();
}

}  // namespace

GlassMergeItem* GlassMergeItem::create() { return createMergeItem<GlassMergeItem>(); }

void GlassMergeItem::initWithKind(const MergeKind& k, MergeBoardBase* owner) {
    MergeItem::initWithKind(k, owner);
    if (image) {
        for (const char* name : GLASS_BACK_PARTS) {
            if (engine::Node* part = pro::Util::getChildByName<engine::Node>(image, name))
                part->setLocalZOrder(GLASS_BACK_Z);
        }
    }
    if (content) content->removeFromParent();
    content = nullptr;
    offerDialog = nullptr;
    videoPending = false;
}

MergeKind GlassMergeItem::getContentKind() const { return content ? content->kind : MergeKind{}; }

void GlassMergeItem::setContentKind(const MergeKind& k) {
    if (!board) return;
    // Spawned before the old content is removed: when the spawn fails, the glass keeps what it
    // showed.
    MergeItem* item = board->spawnNewItem(k);
    if (!item) return;
    if (content) content->removeFromParent();
    if (isHouse(k)) {
        showBuilt(item);
        if (k.level + 1 == houseMaxLevelOf(k.index)) item->setScale(BIG_HOUSE_SCALE);
    }
    addChild(item, CONTENT_Z);
    content = item;
}

bool GlassMergeItem::onClick() {
    if (offerDialog) return false;
    MergeGameSceneBase* scene = MergeGameSceneBase::_instance;
    if (!scene) return false;
    ItemDialogLink* dialog = scene->showExtraOfferDlg(this, [weak = engine::WeakRef<GlassMergeItem>(this)] {
        if (GlassMergeItem* glass = weak.get()) glass->onAccept();
    });
    if (!dialog) return false;
    offerDialog = dialog;
    // The callback compares dialogs, so a late close of an earlier one can't clear the link to a
    // newer one.
    dialog->setLinkCloseCallback([weak = engine::WeakRef<GlassMergeItem>(this), dialog] {
        GlassMergeItem* glass = weak.get();
        if (glass && glass->offerDialog == dialog) glass->notifyOfferDlgClose();
    });
    onUpdate(0);  // the offer shows the time left at once
    return false;
}

void GlassMergeItem::onAccept() {
    if (!board || !content) return;
    engine::Ref<GlassMergeItem> self(this);
    MergeBoardBase* owner = board;
    // One copy of the shown kind serves the new item and both task reports, whatever happens to
    // the glass in between.
    const MergeKind k = getContentKind();
    if (MergeItem* item = owner->addNewItem(row, col, k)) {
        if (isHouse(k)) activate(item);
        item->onStartLife();
    }
    owner->saveState(false);
    MergeGameData::getInstance()->make_netdata();
    owner->notifyGlassDestroy(this);
    TaskManager::getInstance()->onActivateItem(k);
    TaskManager::getInstance()->onCreateItem(k);
    destroy();
}

bool GlassMergeItem::onUpdate(float dt) {
    if (dt > 0) elapsed += dt;
    // A video running past 120 s delays the end: elapsed keeps growing, so the first update after
    // videoPending clears breaks the glass.
    if (elapsed >= LIFE_SECONDS && !videoPending) {
        engine::Ref<GlassMergeItem> self(this);
        if (board) {
            // The cell is emptied only while it still holds this glass, so another item standing
            // there stays.
            if (board->getItem(row, col) == this) board->itemGrid[row][col] = nullptr;
            board->notifyGlassDestroy(this);
        }
        destroy();  // its content goes with it
        return false;
    }
    if (offerDialog) offerDialog->setTime(static_cast<int>(LIFE_SECONDS - elapsed));
    return false;
}

void GlassMergeItem::onBeforeDestroy() {
    // An offer still open about this glass closes with it.
    if (ItemDialogLink* dialog = offerDialog) {
        // Cleared first, so a close callback run by notifyUIClose finds no match and leaves the
        // dying glass alone.
        offerDialog = nullptr;
        dialog->notifyUIClose();
    }
    MergeItem::onBeforeDestroy();
}
