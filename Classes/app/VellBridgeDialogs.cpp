// The system dialogs the bridge puts on screen: not in the game yet, so there is nothing to show.
#include "app/VellBridge.h"

void VellBridge::showWarningDialog() {}

void VellBridge::showupdatedlg(engine::Node*) {}
