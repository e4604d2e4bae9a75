// The cloud save of the bridge: the requests and the download decision are CloudSave's.
#include <utility>

#include "app/CloudSave.h"
#include "app/VellBridge.h"

void VellBridge::download_data(const char* username, bool) { CloudSave::download(username ? username : ""); }

// NOLINTNEXTLINE(performance-unnecessary-value-param): the texts are the request's once it is sent
void VellBridge::upload_data(std::string username, std::string data) { CloudSave::upload(username, data); }

void VellBridge::upload_client(std::string username, std::string data) {
    upload_data(std::move(username), std::move(data));
}

void VellBridge::uploadData() { upload_data({}, {}); }

int VellBridge::getCrownAndExp(const char* fields, int& crown, int& exp) {
    return CloudSave::getCrownAndExp(fields, crown, exp);
}
