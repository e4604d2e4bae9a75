/*
 * Offers the holiday gift and pays it when the claim button is pressed. openIfDue asks isDue
 * before it creates, fills and shows the dialog. The claim button runs addGift and then close,
 * while the close button leaves the gift unpaid and the claim flag unwritten. addGift splits the
 * gift: the two items go to the board in a bubble, and the energy, gold and diamonds go straight
 * into the game data.
 */
#include "dialogs/offers/HalloweenDialog.h"

#include "board/MergeBoardBase.h"
#include "data/MergeGameData.h"
#include "engine/storage/KeyValueStore.h"
#include "items/BubbleMergeItem.h"
#include "items/ItemNames.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

constexpr const char* CLAIMED_KEY = "Haloweenday";
/// The gift is for players past the first levels.
constexpr int FIRST_LEVEL = 4;
/// Where the gift's bubble appears (world units), and its flight into view (seconds).
constexpr engine::Vec2 BUBBLE_START{360, 1024};
constexpr float BUBBLE_FLIGHT = 0.3f;
/// The side of a gift's picture, inside its slot.
constexpr float ICON_BOX = 124;

}  // namespace

bool HalloweenDialog::isDue() {
    // FIRST_LEVEL is itself included: crown level 4 passes, 3 does not.
    MergeGameData* data = MergeGameData::getInstance();
    return data->crownLevel >= FIRST_LEVEL && data->isHaloweenday();
}

HalloweenDialog* HalloweenDialog::openIfDue(MergeGameSceneBase* scene) {
    if (!scene || !isDue()) return nullptr;
    HalloweenDialog* dialog = create();
    if (!dialog) return nullptr;
    dialog->initWithScene(scene);
    scene->showDialog(dialog, true);
    return dialog;
}

bool HalloweenDialog::initWithScene(MergeGameSceneBase* scene) {
    build(scene, "merge/scene/HalloweenGift.csb", {.openSound = false});
    onPress(
        "btn",
        [this] {
            addGift();
            close();
        },
        false);
    onPress(
        "btn_close", [this] { close(); }, false);
    // The gift in pictures, with the amounts it pays.
    fitPicture(node("img_ball"), getItemAtlasUISpriteFrameName(GIFT_BALL), {ICON_BOX, ICON_BOX});
    fitPicture(node("img_box"), getItemAtlasUISpriteFrameName(GIFT_BOX), {ICON_BOX, ICON_BOX});
    const struct {
        const char* row;
        MergeBonusType bonus;
        int amount;
    } amounts[] = {{"energy", BONUS_ENERGY, GIFT_ENERGY},
                   {"gold", BONUS_GOLD, GIFT_GOLD},
                   {"diamond", BONUS_DIAMOND, GIFT_DIAMONDS}};
    // Each row has children of the same names, "icon" and "count", so they are looked up inside
    // their row and not from the dialog's root.
    for (const auto& a : amounts) {
        setPicture(nodeIn(node(a.row), "icon"), getBonusSpriteFrameNames(a.bonus));
        textIn(node(a.row), "count").setNumber(a.amount);
    }
    text("title").setKey("halloweenday1");
    text("label").setKey("halloweenday2");
    text("btn/lbl_cn_0_0").setKey("Claim");
    applyTexts();
    return true;
}

void HalloweenDialog::addGift() {
    // The bubble comes out on the board under the dialog's middle and flies into view.
    MergeBoardBase* board = scene_ ? scene_->getBoard() : nullptr;
    // Without a board or a new bubble the two items are skipped, but the currencies below are
    // still paid and the gift still counts as claimed.
    if (BubbleMergeItem* bubble = board ? board->addNewBubble() : nullptr) {
        // BUBBLE_START is in world units, so it is converted to the space of the bubble's parent
        // before it is set.
        if (engine::Node* parent = bubble->getParent())
            bubble->setPosition(pro::Util::getLocalPosition(parent, BUBBLE_START));
        bubble->addContent(GIFT_BALL, 1);
        bubble->addContent(GIFT_BOX, 1);
        board->locateBubble(bubble, board->getCurrentFocus(), BUBBLE_FLIGHT);
        // Saved after both items are in the bubble and it has been sent to its place, so the saved
        // board includes the filled bubble.
        board->saveState(true);
    }
    MergeGameData* data = MergeGameData::getInstance();
    data->addPowerCount(GIFT_ENERGY);
    data->addGameGoldCount(GIFT_GOLD);
    data->addGameDiamondCount(GIFT_DIAMONDS);
    auto* store = engine::KeyValueStore::getInstance();
    store->setBoolForKey(CLAIMED_KEY, true);
    // Flushed at once, so the claim does not wait for a later write of the store.
    store->flush();
}
