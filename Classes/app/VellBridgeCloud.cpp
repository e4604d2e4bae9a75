// The cloud save: not connected yet. The download ends at once with nothing restored, so the splash goes
// on with the local progress; nothing is uploaded.
#include "app/AppGlobals.h"
#include "app/VellBridge.h"

#include <utility>

void VellBridge::download_data(const char*, bool) { g_downloadFinish = true; }

// NOLINTNEXTLINE(performance-unnecessary-value-param): the texts are the request's once it is sent
void VellBridge::upload_data(std::string, std::string) {}

void VellBridge::upload_client(std::string username, std::string data) {
    upload_data(std::move(username), std::move(data));
}

void VellBridge::uploadData() { upload_data({}, {}); }

int VellBridge::getCrownAndExp(const char*, int&, int&) { return 1; }
