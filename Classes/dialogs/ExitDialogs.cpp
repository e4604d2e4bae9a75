/*
 * Builds two small dialogs on GameDialog::build, which has to succeed before texts and buttons are
 * looked up in the layout; the button handlers run later, on a press.
 */
#include "dialogs/ExitDialogs.h"

#include "app/VellBridge.h"
#include "data/MergeGameData.h"
#include "engine/scene/Director.h"
#include "scenes/MergeGameScene1.h"

bool ExitGameDialog::initWithScene(MergeGameScene1* scene) {
    if (!build(scene, "merge/scene/ExitDlg.csb", {.mask = false, .openSound = false})) return false;
    text("title").setKey("Exit");
    text("lb_text").setKey("Do you want to Exit?");
    textIn(node("btn_ok"), "label").setKey("Ok");
    textIn(node("btn_cancel"), "label").setKey("Cancel");
    onPress("btn_ok", [this] {
        close();
        engine::Director::getInstance()->end();
    });
    onPress("btn_cancel", [this] { close(); });
    // The last save reaches the cloud before the player may leave.
    MergeGameData::upload_netdata();
    applyTexts();
    return true;
}

bool UpdateDialog::initWithScene() {
    // With no scene, the base class can neither prepare reward bubbles nor open the shop from this
    // dialog.
    if (!build(nullptr, "merge/scene/UpdateWarning.csb", {.backKey = false, .openSound = false})) return false;
    text("title").setKey("Notice");
    text("lbl_explain").setKey("UpdateText");
    textIn(node("btn_ok"), "label").setKey("Update");
    // The final false turns the bounce off, so the handler runs directly inside the click event.
    onPress(
        "btn_ok",
        [this] {
            VellBridge::gotoGooglePlayStore();
            close();
        },
        false);
    applyTexts();
    return true;
}
