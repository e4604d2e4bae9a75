#include "app/VellBridge.h"

void VellBridge::downloadImage() {}
