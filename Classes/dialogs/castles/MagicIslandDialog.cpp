/*
 * Offers a magic island for diamonds: createForRegion() turns other regions away and looks up the
 * price, and initWithDialog() fills the layout and wires the purchase to the button.
 */
#include "dialogs/castles/MagicIslandDialog.h"

#include "board/MergeBoardBase.h"
#include "scenes/MergeGameSceneBase.h"

MagicIslandDialog* MagicIslandDialog::createForRegion(int region, MergeGameSceneBase* scene) {
    if (!isMagicIsland(region)) return nullptr;
    MagicIslandDialog* dialog = create();
    if (dialog) dialog->initWithDialog(region, magicIslandPrice(region), scene);
    return dialog;
}

void MagicIslandDialog::initWithDialog(int region, int price, MergeGameSceneBase* scene) {
    build(scene, "merge/scene/MagicIslandDlg.csb", {.openSound = false});
    text("title").setKey("Magic Island");
    text("text").setFormat("Magic Island Des", magicIslandTreasures(region));
    text("diamond").setNumber(price);
    text("btn_unlock/label").setKey("Unlock");
    onPress("btn_unlock", [=, this] {
        // The board is touched only once payDiamonds() reports success; the dialog closes after a
        // refusal too.
        if (payDiamonds(price)) {
            if (MergeBoardBase* board = scene ? scene->getBoard() : nullptr) board->unlockRegion(region, false);
        }
        close();
    });
    applyTexts();
}
