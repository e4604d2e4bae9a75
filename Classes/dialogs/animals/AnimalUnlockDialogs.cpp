/*
 * Fills the two dialogs about one animal: the item that unlocks it, and the celebration that pays
 * gold, diamonds and energy. The celebration copies its rewards into fields while it is built,
 * then both shows and pays from those fields, so the amounts on screen are the ones handed out.
 */
#include "dialogs/animals/AnimalUnlockDialogs.h"

#include "data/ItemLevelLimits.h"
#include "engine/layout/Timeline.h"
#include "items/ItemNames.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

// Animals are numbered from 1, and the tables are read at animalIndex - 1: animal 1 uses row 0.
// Number 0 would read before the table, so each table access sits behind this check.
bool isAnimal(int index) { return index >= 1 && index <= ANIMAL_COUNT; }

}  // namespace

// The key that opens a cage.

bool AnimalUnlockDialog::initWithDialog(int animalIndex, MergeGameSceneBase* scene) {
    build(scene, "merge/scene/AnimalUnlockDlg.csb");
    animal_ = animalIndex;
    // Without a layout root there is nothing to wire or label, so the remaining steps are skipped.
    if (!root_) return false;
    onPress("btn_ok", [this] { close(); });
    text("btn_ok/label").setKey("Ok");
    text("lbl_hint").setKey("to unlock");
    if (isAnimal(animalIndex)) {
        engine::Node* source = node("source");
        // Shows the unlocking item at its highest level. No box is given, so the picture fills the
        // room the layout gave the node.
        fitPicture(source,
                   getItemAtlasUISpriteFrameName({ITEM_UNLOCK, animalIndex, unlockMaxLevelOf(animalIndex), 0, 0}));
        engine::Node* animal = node("animal");
        fitPicture(animal, getItemAtlasUISpriteFrameName({ITEM_ANIMAL, animalIndex, 0, 0, 0}));
        // The title is drawn twice: its shade below, the letters on top.
        text("title").setKey(gAnimalItemNames[animalIndex - 1]);
        text("title2").setKey(gAnimalItemNames[animalIndex - 1]);
    }
    applyTexts();
    return true;
}

// A freed animal's celebration.

bool AnimalCompletedDialog::initWithDialog(MergeGameSceneBase* scene, int animalIndex) {
    build(scene, "merge/scene/AnimalCompletedDlg.csb", {.playTimeline = true});
    animal_ = animalIndex;
    if (isAnimal(animalIndex)) {
        gold_ = gAnimalCompletedRewards[animalIndex - 1][0];
        diamonds_ = gAnimalCompletedRewards[animalIndex - 1][1];
        energy_ = gAnimalCompletedRewards[animalIndex - 1][2];
    }
    if (!root_) return false;
    if (timeline_) timeline_->gotoFrameAndPlay(0, true);

    engine::Node* body = node("body");
    if (isAnimal(animalIndex)) {
        engine::Node* target = nodeIn(body, "img_target");
        fitPicture(target, getItemAtlasUISpriteFrameName({ITEM_ANIMAL, animalIndex, 0, 0, 0}));
    }
    // Slots 1, 2 and 3 stand for gold, diamonds and energy; claim() relies on the same order for
    // "reward1" to "reward3".
    engine::Node* rewards = nodeIn(body, "rewards_3");
    textIn(rewards, "lbl_cnt1").setNumber(gold_);
    textIn(rewards, "lbl_cnt2").setNumber(diamonds_);
    textIn(rewards, "lbl_cnt3").setNumber(energy_);
    textIn(body, "lbl_title").setKey("Completed!");
    textIn(body, "lbl_content").setKey("Reward:");
    text("lbl_click").setKey("Click to continue");
    // Acts at once, without the bounce; once the dialog closes no further tap gets through.
    onPress(
        "btn_click", [this] { claim(); }, false);
    applyTexts();
    return true;
}

// Closing comes first, so a second tap finds the dialog already closing and pays nothing more.
void AnimalCompletedDialog::claim() {
    close();
    if (!scene_) return;
    engine::Node* rewards = nodeIn(node("body"), "rewards_3");
    // Gives the world position where a reward's effect starts. When the picture is missing it
    // falls back to a default Vec2, and the reward is still paid.
    auto from = [rewards](const char* name) {
        engine::Node* n = rewards ? rewards->getChildByName(name) : nullptr;
        return n ? pro::Util::getWorldPosition(n) : engine::Vec2{};
    };
    scene_->addGoldWithEffect(from("reward1"), gold_, true);
    scene_->addDiamondWithEffect(from("reward2"), diamonds_, true);
    scene_->addEnergyWithEffect(from("reward3"), energy_, true);
}
