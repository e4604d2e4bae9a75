/*
 * Fills the travel popup and, on a press of "Go", closes it and sends the scene to its second
 * board.
 */
#include "dialogs/castles/ZonesPortalDialog.h"

#include "data/MergeGameData.h"
#include "engine/core/Clock.h"
#include "engine/ui/Widget.h"
#include "scenes/MergeGameSceneBase.h"

void ZonesPortalDialog::initWithScene(MergeGameSceneBase* scene) {
    build(scene, "merge/scene/ZonesPortalDlg.csb", {.mask = false, .openSound = false});
    text("title").setKey("Travel");
    text("title2").setKey("Travel");
    text("1/btn_go/lbl").setKey("Go");
    text("2/lbl").setKey("Coming soon");
    onPress("1/btn_go", [this] {
        close();
        if (scene_) scene_->gotoBoard2();
    });
    // Decided once: the button keeps its state while the dialog is open.
    const bool open = isDragonWindowOpen(engine::now(), MergeGameData::getInstance()->dragonActivityStartTime);
    if (auto* go = node<engine::ui::Widget>("1/btn_go")) go->setEnabled(open);
    applyTexts();
}
