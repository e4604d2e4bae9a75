// The system dialogs the bridge puts on screen.
#include "app/AccountDialogs.h"
#include "app/VellBridge.h"
#include "dialogs/ExitDialogs.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

void VellBridge::showWarningDialog() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    if (ExitWarningDialog* warning = ExitWarningDialog::create()) warning->show(scene, ExitWarningDialog::Z);
}

void VellBridge::showupdatedlg(engine::Node* node) {
    if (!node) return;
    // Held until the next tick; a node that has left the stage by then gets no dialog.
    engine::Ref<engine::Node> target(node);
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([target] {
        engine::Node* parent = target.get();
        if (!parent->isRunning()) return;
        UpdateDialog* dialog = UpdateDialog::create();
        if (dialog && dialog->initWithScene()) dialog->show(parent, UpdateDialog::Z);
    });
}
