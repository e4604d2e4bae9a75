/*
 * Draws a slot from the stored unlock state of its kind and turns a tap into a payment. fillSlot
 * shows at most one of picture, question mark and button, and wires the button while a reward
 * waits. A press runs the click effect and then claim, which reads the state again, pays, stores
 * the kind as seen and calls onClaimed last.
 */
#include "dialogs/shop/BookBase.h"

#include "data/MergeGameData.h"
#include "engine/ui/Widget.h"
#include "items/ItemNames.h"
#include "pro/SoundManager.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

void setShown(engine::Node* n, bool visible) {
    if (n) n->setVisible(visible);
}

}  // namespace

bool BookBase::fillSlot(engine::Node* slot, const MergeKind& kind) {
    engine::Node* img = nodeIn(slot, "img");
    setPicture(img, getItemAtlasUISpriteFrameName(kind));
    int state = MergeGameData::getInstance()->getItemUnlockState(kind);
    // A "btn" that is missing or no widget gives null here, so the slot reports no waiting reward
    // even in state UNLOCK_NEW.
    auto* button = dynamic_cast<engine::ui::Widget*>(nodeIn(slot, "btn"));
    setShown(img, state == UNLOCK_SEEN);
    setShown(nodeIn(slot, "quest"), state == UNLOCK_NEVER_MET);
    setShown(button, state == UNLOCK_NEW);
    if (state != UNLOCK_NEW || !button) return false;
    if (button->getChildByName("gold"))
        textIn(button, "gold").setString("+" + pro::Util::getString(ARCHIVE_CLAIM_GOLD));
    button->setTouchEnabled(true);
    button->addClickEventListener([this, slot, kind](engine::ui::Widget* pressed) {
        if (isClosing()) return;
        pro::SoundManager::playEffectSound(SOUND_ARCHIVE_CLAIM);
        pro::Util::doButtonClick(pressed, [this, slot, kind] { claim(slot, kind); });
    });
    return true;
}

void BookBase::claim(engine::Node* slot, const MergeKind& kind) {
    MergeGameData* data = MergeGameData::getInstance();
    // Claimed once: a second tap that slipped in before the button went pays nothing.
    if (data->getItemUnlockState(kind) != UNLOCK_NEW) return;
    engine::Node* button = slot->getChildByName("btn");
    setShown(button, false);
    setShown(slot->getChildByName("img"), true);
    if (scene_) scene_->addGoldWithEffect(pro::Util::getWorldPosition(button), ARCHIVE_CLAIM_GOLD, true);
    // Stored before onClaimed, so an override that reads the states again finds this kind already
    // claimed.
    data->setItemUnlockState(kind, UNLOCK_SEEN);
    onClaimed();
}
