#include "dialogs/offers/HalloweenDialog.h"

#include "data/MergeGameData.h"
#include "engine/storage/KeyValueStore.h"
#include "items/ItemNames.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

constexpr const char* CLAIMED_KEY = "Haloweenday";
/// The gift is for players past the first levels.
constexpr int FIRST_LEVEL = 4;
/// The side of a gift's picture, inside its slot.
constexpr float ICON_BOX = 124;

}  // namespace

bool HalloweenDialog::isDue() {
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
    // The bubble shows over the dialog where "bubble_pos" stands and flies into view as the dialog closes.
    grantItem(GIFT_BALL, 1);
    grantItem(GIFT_BOX, 1);
    MergeGameData* data = MergeGameData::getInstance();
    data->addPowerCount(GIFT_ENERGY);
    data->addGameGoldCount(GIFT_GOLD);
    data->addGameDiamondCount(GIFT_DIAMONDS);
    auto* store = engine::KeyValueStore::getInstance();
    store->setBoolForKey(CLAIMED_KEY, true);
    store->flush();
}
